// SPDX-License-Identifier: GPL-3.0-or-later
// The node style dialog: size, shape, fill and outline of one node marker.
#pragma once

#include <QDialog>

#include "app/DialogParts.h"
#include "model/PlotDef.h"

class QComboBox;
class QPushButton;
class QSpinBox;

class TNodeStyleForm : public QDialog {
  Q_OBJECT
public:
  explicit TNodeStyleForm(QWidget* parent = nullptr);
  QSpinBox* SpinEdit1;  // size
  QComboBox* ComboBox1; // shape
  TSLabel* SLabel1;     // fill colour
  QComboBox* ComboBox2; // fill style
  TSLabel* SLabel2;     // outline colour
  QSpinBox* SpinEdit2;  // outline width
  QPushButton* Button1;
  QPushButton* Button2;
  TColorDialog ColorDialog1;
};

// Edits NodeStyle in place when the user presses "Ok"; returns whether they did.
bool NodeStyleDlg(const QString& Caption, TNodeStyle& NodeStyle, const TDialogHooks* Hooks = nullptr);
