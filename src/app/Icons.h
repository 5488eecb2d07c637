// SPDX-License-Identifier: GPL-3.0-or-later
// Button pictures drawn from the SVG files of the program's resources, and their greyed variants.
#pragma once

#include <QPixmap>
#include <QString>

// The picture Name ("zoomin", ...) at Size x Size pixels; a null pixmap for an unknown name.
QPixmap ButtonFace(const QString& Name, int Size);
// The disabled look of a picture: grey and pale, with the same transparency.
QPixmap DisabledFace(const QPixmap& Face);
// The program's icon.
QPixmap ProgramIcon(int Size);
