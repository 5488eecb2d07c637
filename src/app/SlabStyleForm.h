// SPDX-License-Identifier: GPL-3.0-or-later
// The tile style dialog: fill and outline of one tile style.
#pragma once

#include <QDialog>

#include "app/DialogParts.h"
#include "model/PlotDef.h"

class QComboBox;
class QPushButton;
class QSpinBox;

class TSlabStyleForm : public QDialog {
  Q_OBJECT
public:
  explicit TSlabStyleForm(QWidget* parent = nullptr);
  TSLabel* SLabel1;     // fill colour
  QComboBox* ComboBox1; // fill style
  TSLabel* SLabel2;     // outline colour
  QSpinBox* SpinEdit1;  // outline width
  QPushButton* Button1;
  QPushButton* Button2;
  TColorDialog ColorDialog1;
};

// Edits SlabStyle in place when the user presses "Ок"; returns whether they did.
bool SlabStyleDlg(const QString& Caption, TSlabStyle& SlabStyle, const TDialogHooks* Hooks = nullptr);
