// SPDX-License-Identifier: GPL-3.0-or-later
// TFixtureTypesSheet: the options' list of fixture types, in a dialog of its own.
#pragma once

#include <QDialog>

#include "app/DialogParts.h"
#include "model/Fixtures.h"

class QPushButton;
class QTableWidget;

// A row per type: name, cells (1 × 1 or 1 × 2), price a piece in roubles, extra hangers a
// piece, and the fill colours on screen and on paper, which a click on them asks for.
class TFixtureTypesSheet : public QDialog {
  Q_OBJECT
public:
  explicit TFixtureTypesSheet(QWidget* parent = nullptr);

  void SetTypes(const TFixtureTypes& Types);
  // The rows as types: rows without a name are left out, and of two rows of one name the first
  // is kept, since fixtures find their type by its name.
  TFixtureTypes Types() const;
  void AddRow(const TFixtureType& Type);

  QTableWidget* Table;
  QPushButton *AddButton, *DeleteButton, *OkButton, *CancelButton;
  TColorDialog ColorDialog;

private:
  void SetColourButton(QPushButton* Button, TColor Colour);
  TFixtureTypes FShown; // the styles' other parts, kept by row
};
