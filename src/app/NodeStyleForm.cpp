// SPDX-License-Identifier: GPL-3.0-or-later
// The node style dialog's form and NodeStyleDlg.
#include "app/NodeStyleForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSpinBox>

#include "app/SLabel.h"

namespace {
// The items of the fill style list, in list order.
constexpr TBrushStyle FillStyles[] = {TBrushStyle::bsClear, TBrushStyle::bsBDiagonal,
                                      TBrushStyle::bsCross, TBrushStyle::bsSolid};
} // namespace

// The form opens without a style's values: NodeStyleDlg puts them into these controls and reads
// them back, so the two must agree on list order and ranges. Both swatches are given the one
// ColorDialog1.
TNodeStyleForm::TNodeStyleForm(QWidget* parent) : QDialog(parent) {
  SetUpDialog(*this, 0, 0, tr("Стиль узелка"));
  QGridLayout* rows = StyleRows(*this);
  SpinEdit1 = new QSpinBox;
  // A size outside 1 to 5 is clamped by the spin box when loaded, so Ok on an untouched form still
  // changes it: 8 is shown and written back as 5.
  SpinEdit1->setRange(1, 5);
  AddRow(rows, QT_TRANSLATE_NOOP("TStyleDialogs", "Размер узелка ....................."), SpinEdit1);
  ComboBox1 = new QComboBox;
  ComboBox1->addItems({tr("Квадратный узелок"), tr("Круглый узелок")});
  AddRow(rows, QT_TRANSLATE_NOOP("TStyleDialogs", "Форма узелка ....................."), ComboBox1);
  SLabel1 = NewSwatch(*this, ColorDialog1);
  AddRow(rows, QT_TRANSLATE_NOOP("TStyleDialogs", "Цвет закраски узелка ........"), SLabel1);
  ComboBox2 = new QComboBox;
  // These items must keep the order of FillStyles, the array NodeStyleDlg passes along with this
  // list to match entries with brush styles.
  ComboBox2->addItems({tr("Прозрачная закраска"), tr("Диагональная закраска"), tr("Перекрестная закраска"),
                       tr("Сплошная закраска")});
  AddRow(rows, QT_TRANSLATE_NOOP("TStyleDialogs", "Стиль закраски узелка ......."), ComboBox2);
  SLabel2 = NewSwatch(*this, ColorDialog1);
  AddRow(rows, QT_TRANSLATE_NOOP("TStyleDialogs", "Цвет обводки узелка ..........."), SLabel2);
  SpinEdit2 = new QSpinBox;
  SpinEdit2->setRange(1, 3);
  AddRow(rows, QT_TRANSLATE_NOOP("TStyleDialogs", "Толщина обводки узелка ...."), SpinEdit2);
  std::tie(Button1, Button2) = AddButtons(*this, rows, "Ok");
}

// NodeStyle is read before the form runs and written only after acceptance, so a cancelled dialog
// leaves it as it was.
bool NodeStyleDlg(const QString& Caption, TNodeStyle& NodeStyle, const TDialogHooks* Hooks) {
  TNodeStyleForm form;
  form.ColorDialog1.Hooks = Hooks;
  form.setWindowTitle(Caption);
  form.SpinEdit1->setValue(NodeStyle.Size());
  // Index 1 is the round marker. A shape other than the ellipse shows as the square one and is
  // stored as a rectangle on Ok.
  form.ComboBox1->setCurrentIndex(NodeStyle.Shape() == TNodeShape::nsEllipse ? 1 : 0);
  form.SLabel1->BkGrBrush().SetColor(NodeStyle.Brush().Color());
  ShowBrushStyle(form.ComboBox2, FillStyles, NodeStyle.Brush().Style());
  form.SLabel2->BkGrBrush().SetColor(NodeStyle.Pen().Color());
  form.SpinEdit2->setValue(NodeStyle.Pen().Width());
  if (RunModal(form) != QDialog::Accepted) return false;
  NodeStyle.SetSize(form.SpinEdit1->value());
  NodeStyle.SetShape(form.ComboBox1->currentIndex() == 1 ? TNodeShape::nsEllipse
                                                         : TNodeShape::nsRectangle);
  NodeStyle.Brush().SetColor(form.SLabel1->BkGrBrush().Color());
  TakeBrushStyle(form.ComboBox2, FillStyles, NodeStyle.Brush());
  NodeStyle.Pen().SetColor(form.SLabel2->BkGrBrush().Color());
  NodeStyle.Pen().SetWidth(form.SpinEdit2->value());
  return true;
}
