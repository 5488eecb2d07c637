// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's windows open: where the user last left them, or centred on the screen.
#pragma once

#include <QSize>
#include <QString>

class QWidget;

// Gives Window the size and place kept under Key; the first time, DefaultSize (no larger than
// the screen) in the middle of the screen. Places are kept only once the application has an
// organisation name, as the program sets and tests of their own do.
void PlaceWindow(QWidget& Window, const QString& Key, QSize DefaultSize);
// Keeps Window's size and place under Key for the next start.
void KeepWindowPlace(const QWidget& Window, const QString& Key);
