// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Равномерно…".
#include "app/EvenFixturesForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

#include "app/DialogParts.h"

// Asks for a fixture type and a grid of rows and columns, filling the boxes from the given values
// and reading them back on acceptance. Cancelling leaves the caller's values as they were.
TEvenFixturesForm::TEvenFixturesForm(const QStringList& types, const TEvenFixtures& v,
                                     QWidget* parent)
    : QDialog(parent) {
  SetUpDialog(*this, 0, 0, tr("Светильники равномерно"));
  auto* layout = new QFormLayout(this);
  TypeBox = new QComboBox(this);
  TypeBox->addItems(types);
  // An index outside the list of types falls back to the first one, for example 5 with three
  // types.
  TypeBox->setCurrentIndex(v.Type >= 0 && v.Type < types.size() ? v.Type : 0);
  layout->addRow(tr("Тип:"), TypeBox);
  RowsBox = new QSpinBox(this);
  RowsBox->setRange(1, 100);
  RowsBox->setValue(v.Rows);
  layout->addRow(tr("Рядов:"), RowsBox);
  ColumnsBox = new QSpinBox(this);
  ColumnsBox->setRange(1, 100);
  ColumnsBox->setValue(v.Columns);
  layout->addRow(tr("В ряду:"), ColumnsBox);
  layout->addRow(OkCancelLine(*this, OkButton, CancelButton));
}

TEvenFixtures TEvenFixturesForm::Values() const {
  // The order must match the fields of TEvenFixtures: Rows, Columns, Type.
  return {RowsBox->value(), ColumnsBox->value(), TypeBox->currentIndex()};
}

bool EvenFixturesDlg(QWidget* parent, const QStringList& types, TEvenFixtures& values,
                     const TDialogHooks* hooks) {
  TEvenFixturesForm form(types, values, parent);
  if (RunOrHook(form, hooks ? hooks->EvenFixtures : nullptr) != QDialog::Accepted) return false;
  values = form.Values();
  return true;
}
