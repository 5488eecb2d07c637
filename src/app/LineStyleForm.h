// SPDX-License-Identifier: GPL-3.0-or-later
// The line style dialog: the colour and width of one pen.
#pragma once

#include <QDialog>

#include "app/DialogParts.h"

class QPushButton;
class QSpinBox;

class TLineStyleForm : public QDialog {
  Q_OBJECT
public:
  explicit TLineStyleForm(QWidget* parent = nullptr);
  TSLabel* SLabel1;
  QSpinBox* SpinEdit1;
  QPushButton* Button1;
  QPushButton* Button2;
  TColorDialog ColorDialog1;
};

// Edits Pen in place when the user presses "Ок"; returns whether they did.
bool LineStyleDlg(const QString& Caption, TPen& Pen, const TDialogHooks* Hooks = nullptr);
