// SPDX-License-Identifier: GPL-3.0-or-later
// The tile style dialog's form and SlabStyleDlg.
#include "app/SlabStyleForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSpinBox>

#include "app/SLabel.h"

namespace {
// The items of the fill style list, in list order.
constexpr TBrushStyle FillStyles[] = {TBrushStyle::bsClear, TBrushStyle::bsBDiagonal,
                                      TBrushStyle::bsCross, TBrushStyle::bsDiagCross,
                                      TBrushStyle::bsSolid};
} // namespace

// Adds the rows from top to bottom. Both swatches are given the same ColorDialog1, so hooks set on
// that one dialog serve the tile's fill and its outline alike.
TSlabStyleForm::TSlabStyleForm(QWidget* parent) : QDialog(parent) {
  SetUpDialog(*this, 0, 0, tr("Стиль плитки"));
  QGridLayout* rows = StyleRows(*this);
  SLabel1 = NewSwatch(*this, ColorDialog1);
  AddRow(rows, QT_TRANSLATE_NOOP("TStyleDialogs", "Цвет закраски плитки ..........................."), SLabel1);
  ComboBox1 = new QComboBox;
  // The order must match FillStyles, which pairs each item with a style by its position: the third
  // item is bsCross, the last bsSolid. A new item needs its entry at the same place there.
  ComboBox1->addItems({tr("Прозрачная закраска"), tr("Диагональная закраска"), tr("Горизонтальная  Х-закраска"),
                       tr("Диагональная  Х-закраска"), tr("Сплошная закраска")});
  AddRow(rows, QT_TRANSLATE_NOOP("TStyleDialogs", "Стиль закраски плитки ..........................."), ComboBox1);
  SLabel2 = NewSwatch(*this, ColorDialog1);
  AddRow(rows, QT_TRANSLATE_NOOP("TStyleDialogs", "Цвет обводки плитки ..........................."), SLabel2);
  SpinEdit1 = new QSpinBox;
  SpinEdit1->setRange(1, 3);
  AddRow(rows, QT_TRANSLATE_NOOP("TStyleDialogs", "Толщина обводки плитки ..."), SpinEdit1);
  std::tie(Button1, Button2) = AddButtons(*this, rows, QT_TRANSLATE_NOOP("TStyleDialogs", "Ок"));
}

// Copies the style into the form, runs it, and copies the form back only when it was accepted;
// after a cancel SlabStyle is as it was.
bool SlabStyleDlg(const QString& Caption, TSlabStyle& SlabStyle, const TDialogHooks* Hooks) {
  TSlabStyleForm form;
  // Set before the form runs, as the swatches may open the colour dialog from then on.
  form.ColorDialog1.Hooks = Hooks;
  form.setWindowTitle(Caption);
  form.SLabel1->BkGrBrush().SetColor(SlabStyle.Brush().Color());
  ShowBrushStyle(form.ComboBox1, FillStyles, SlabStyle.Brush().Style());
  form.SLabel2->BkGrBrush().SetColor(SlabStyle.Pen().Color());
  // The spin box holds the value to 1..3, so a pen of width 5 shows as 3, and accepting the form
  // stores 3.
  form.SpinEdit1->setValue(SlabStyle.Pen().Width());
  if (RunModal(form) != QDialog::Accepted) return false;
  // The chosen colours live in the swatches' own background brushes, so they are read back from
  // there.
  SlabStyle.Brush().SetColor(form.SLabel1->BkGrBrush().Color());
  TakeBrushStyle(form.ComboBox1, FillStyles, SlabStyle.Brush());
  SlabStyle.Pen().SetColor(form.SLabel2->BkGrBrush().Color());
  SlabStyle.Pen().SetWidth(form.SpinEdit1->value());
  return true;
}
