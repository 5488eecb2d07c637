// SPDX-License-Identifier: GPL-3.0-or-later
// The line style dialog's form and LineStyleDlg.
#include "app/LineStyleForm.h"

#include <QGridLayout>
#include <QPushButton>
#include <QSpinBox>

#include "app/SLabel.h"

// Builds a form with a colour swatch and a width box; LineStyleDlg fills both from the pen, runs
// the form and writes them back only once it is accepted, so cancelling leaves the pen untouched.
TLineStyleForm::TLineStyleForm(QWidget* parent) : QDialog(parent) {
  SetUpDialog(*this, 0, 0, tr("Стиль линии"));
  QGridLayout* rows = StyleRows(*this);
  SLabel1 = NewSwatch(*this, ColorDialog1);
  AddRow(rows, QT_TRANSLATE_NOOP("TStyleDialogs", "Цвет линии ..........................."), SLabel1);
  SpinEdit1 = new QSpinBox;
  // The spin box clamps what setValue gives it: a pen 5 wide shows as 3, and accepting writes 3
  // back.
  SpinEdit1->setRange(1, 3);
  AddRow(rows, QT_TRANSLATE_NOOP("TStyleDialogs", "Толщина линии ...................."), SpinEdit1);
  std::tie(Button1, Button2) = AddButtons(*this, rows, QT_TRANSLATE_NOOP("TStyleDialogs", "Ок"));
}

bool LineStyleDlg(const QString& Caption, TPen& Pen, const TDialogHooks* Hooks) {
  TLineStyleForm form;
  // Must precede RunModal, as the swatch was built with this ColorDialog1.
  form.ColorDialog1.Hooks = Hooks;
  form.setWindowTitle(Caption);
  form.SLabel1->BkGrBrush().SetColor(Pen.Color());
  form.SpinEdit1->setValue(Pen.Width());
  if (RunModal(form) != QDialog::Accepted) return false;
  Pen.SetColor(form.SLabel1->BkGrBrush().Color());
  Pen.SetWidth(form.SpinEdit1->value());
  return true;
}
