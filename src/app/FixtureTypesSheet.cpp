// SPDX-License-Identifier: GPL-3.0-or-later
// The list of fixture types of the options dialog.
#include "app/FixtureTypesSheet.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Edits a list of fixture types in a table, one row per type and one column per editable property.
// SetTypes fills the table through AddRow, and Types reads the widgets back into a new list.
// FShown runs parallel to the rows and keeps each type as it was given, so whatever has no widget
// survives editing. Each insertion or removal of a row must therefore change both, and the rows
// must not be reordered on their own.
enum TColumn { cName, cCells, cPrice, cHangers, cScreen, cPrint, cColumns };

QColor QColorOf(TColor c) {
  return QColor(int(GetRValue(c)), int(GetGValue(c)), int(GetBValue(c)));
}

} // namespace

TFixtureTypesSheet::TFixtureTypesSheet(QWidget* parent) : QDialog(parent) {
  SetUpDialog(*this, 0, 0, tr("Светильники и вставки"));
  auto* layout = new QVBoxLayout(this);
  Table = new QTableWidget(0, cColumns, this);
  Table->setHorizontalHeaderLabels({tr("Название"), tr("Клеток"), tr("Цена, руб."),
                                    tr("Доп. подвесов"), tr("Экран"), tr("Печать")});
  Table->horizontalHeader()->setSectionResizeMode(cName, QHeaderView::Stretch);
  Table->verticalHeader()->hide();
  layout->addWidget(Table);
  auto* rows = new QHBoxLayout;
  AddButton = new QPushButton(tr("Добавить"), this);
  DeleteButton = new QPushButton(tr("Удалить"), this);
  rows->addWidget(AddButton);
  rows->addWidget(DeleteButton);
  rows->addStretch();
  layout->addLayout(rows);
  layout->addLayout(OkCancelLine(*this, OkButton, CancelButton));
  connect(AddButton, &QPushButton::clicked, this, [this] {
    AddRow({tr("Новый тип").toStdString(), 1, 0, 0, {}, {}});
    Table->setCurrentCell(Table->rowCount() - 1, cName);
  });
  connect(DeleteButton, &QPushButton::clicked, this, [this] {
    const int row = Table->currentRow();
    // There is no current row when the table is empty or nothing is selected.
    if (row < 0) return;
    Table->removeRow(row);
    FShown.erase(FShown.begin() + row);
  });
  resize(620, 260);
}

// The property holds the colour that Types() reads back; the style sheet only displays it.
void TFixtureTypesSheet::SetColourButton(QPushButton* b, TColor c) {
  b->setProperty("colour", static_cast<uint>(c));
  b->setStyleSheet(QString("background-color: %1").arg(QColorOf(c).name()));
}

void TFixtureTypesSheet::AddRow(const TFixtureType& t) {
  const int row = Table->rowCount();
  Table->insertRow(row);
  FShown.push_back(t);
  Table->setItem(row, cName, new QTableWidgetItem(QString::fromStdString(t.Name)));
  auto* cells = new QComboBox;
  cells->addItems({"1 × 1", "1 × 2"});
  // The index is the cell count less one, and Types() adds the one back. A count other than 2
  // shows as 1 × 1.
  cells->setCurrentIndex(t.Cells == 2 ? 1 : 0);
  Table->setCellWidget(row, cCells, cells);
  auto* price = new QDoubleSpinBox;
  price->setDecimals(2);
  // Price is kept in hundredths and shown in whole units: 1250 appears as 12.50. The range comes
  // before the value, which would otherwise be clamped to the default maximum.
  price->setRange(0, TFixtureType::MaxPrice / 100.0);
  price->setValue(t.Price / 100.0);
  Table->setCellWidget(row, cPrice, price);
  auto* hangers = new QSpinBox;
  hangers->setRange(0, TFixtureType::MaxExtraHangers);
  hangers->setValue(t.ExtraHangers);
  Table->setCellWidget(row, cHangers, hangers);
  for (int column : {int(cScreen), int(cPrint)}) {
    auto* b = new QPushButton;
    SetColourButton(b, column == cScreen ? t.Screen.Fill : t.Print.Fill);
    // Captures the button, not its row number, so it still works after rows above it are deleted.
    connect(b, &QPushButton::clicked, this, [this, b] {
      ColorDialog.Color = static_cast<TColor>(b->property("colour").toUInt());
      if (ColorDialog.Execute(this)) SetColourButton(b, ColorDialog.Color);
    });
    Table->setCellWidget(row, column, b);
  }
}

void TFixtureTypesSheet::SetTypes(const TFixtureTypes& types) {
  Table->setRowCount(0);
  FShown.clear();
  for (const TFixtureType& t : types)
    AddRow(t);
}

// Reads rows from top to bottom and leaves out those without a usable name, so the result can be
// shorter than the table.
TFixtureTypes TFixtureTypesSheet::Types() const {
  TFixtureTypes types;
  for (int row = 0; row < Table->rowCount(); ++row) {
    // Starts from the stored type and overwrites only what the table edits.
    TFixtureType t = FShown[static_cast<size_t>(row)];
    const QTableWidgetItem* name = Table->item(row, cName);
    t.Name = name ? name->text().trimmed().toStdString() : std::string();
    if (t.Name.size() > static_cast<size_t>(TFixtureType::MaxNameBytes))
      t.Name.resize(static_cast<size_t>(TFixtureType::MaxNameBytes));
    // Checked after trimming and cutting, so names that become equal that way count as duplicates.
    // The upper row wins.
    if (t.Name.empty() || FixtureTypeNamed(types, t.Name)) continue;
    t.Cells = qobject_cast<QComboBox*>(Table->cellWidget(row, cCells))->currentIndex() + 1;
    // Rounds because the product can fall just short: 19.99 * 100 is slightly below 1999, and a
    // plain cast would give 1998.
    t.Price = static_cast<int32_t>(
        std::lround(qobject_cast<QDoubleSpinBox*>(Table->cellWidget(row, cPrice))->value() * 100));
    t.ExtraHangers = qobject_cast<QSpinBox*>(Table->cellWidget(row, cHangers))->value();
    t.Screen.Fill =
        static_cast<TColor>(Table->cellWidget(row, cScreen)->property("colour").toUInt());
    t.Print.Fill = static_cast<TColor>(Table->cellWidget(row, cPrint)->property("colour").toUInt());
    types.push_back(std::move(t));
    // Rows below the one that reaches the limit are dropped; skipped rows do not count towards it.
    if (types.size() == MaxFixtureTypes) break;
  }
  return types;
}
