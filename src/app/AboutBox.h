// SPDX-License-Identifier: GPL-3.0-or-later
// TAboutBox: the program's name, its version and an "Ok" button.
#pragma once

#include <QDialog>

class TAboutBox : public QDialog {
  Q_OBJECT
public:
  explicit TAboutBox(QWidget* parent = nullptr);
};
