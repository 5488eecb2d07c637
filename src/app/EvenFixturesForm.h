// SPDX-License-Identifier: GPL-3.0-or-later
// TEvenFixturesForm: the dialog "Равномерно…": how many fixtures of which type, in rows and
// columns.
#pragma once

#include <QDialog>
#include <QStringList>

#include "app/DialogHooks.h"

class QComboBox;
class QPushButton;
class QSpinBox;

struct TEvenFixtures {
  int Rows = 2, Columns = 2;
  int Type = 0; // index into the type names
};

class TEvenFixturesForm : public QDialog {
  Q_OBJECT
public:
  TEvenFixturesForm(const QStringList& Types, const TEvenFixtures& Values,
                    QWidget* parent = nullptr);
  TEvenFixtures Values() const;

  QSpinBox* RowsBox;
  QSpinBox* ColumnsBox;
  QComboBox* TypeBox;
  QPushButton* OkButton;
  QPushButton* CancelButton;
};

// Asks for the rows, columns and type; false when the user cancelled. The hooks' EvenFixtures,
// when set, is handed the shown form instead.
bool EvenFixturesDlg(QWidget* Parent, const QStringList& Types, TEvenFixtures& Values,
                     const TDialogHooks* Hooks);
