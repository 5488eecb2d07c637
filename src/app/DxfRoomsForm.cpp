// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog "Все комнаты".
#include "app/DxfRoomsForm.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/DialogParts.h"


// Holds two dialogs for finding rooms: one edits the search settings, the other lists the rooms
// found so that the user can untick some. Each has a wrapper function that builds the form, runs
// it or hands it to a hook, and copies the result out only on acceptance. The settings and room
// areas are in millimetres and square millimetres, while areas are shown in square metres.
TRoomOptionsForm::TRoomOptionsForm(const TDxfRoomOptions& o, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Поиск комнат"));
  auto* layout = new QFormLayout(this);
  DoorGapBox = new QSpinBox(this);
  DoorGapBox->setRange(100, 5000);
  DoorGapBox->setSingleStep(50);
  DoorGapBox->setValue(static_cast<int>(o.DoorGap));
  layout->addRow(tr("Закрывать проемы шириной до, мм:"), DoorGapBox);
  IslandBox = new QDoubleSpinBox(this);
  IslandBox->setRange(0, 50);
  IslandBox->setSingleStep(0.1);
  IslandBox->setDecimals(2);
  // Square millimetres to square metres: 500000 shows as 0.5. The range and decimals are set first
  // because setValue clamps and rounds to them, so a value outside 0 to 50 comes back changed from
  // Options().
  IslandBox->setValue(o.MinIsland / 1e6);
  layout->addRow(tr("Не считать мебель площадью меньше, м²:"), IslandBox);
  layout->addRow(OkCancelLine(*this, OkButton, CancelButton));
}

// Starts from a default TDxfRoomOptions, so a setting without a box here would return at its
// default, not at the caller's value.
TDxfRoomOptions TRoomOptionsForm::Options() const {
  TDxfRoomOptions o;
  o.DoorGap = DoorGapBox->value();
  o.MinIsland = IslandBox->value() * 1e6;
  return o;
}

bool RoomOptionsDlg(QWidget* parent, TDxfRoomOptions& options, const TDialogHooks* hooks) {
  TRoomOptionsForm form(options, parent);
  if (RunOrHook(form, hooks ? hooks->RoomOptions : nullptr) != QDialog::Accepted) return false;
  options = form.Options();
  return true;
}

TDxfRoomsForm::TDxfRoomsForm(const std::vector<TDxfRoom>& rooms, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("Все комнаты"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Комнаты чертежа, которые станут контурами плана:"), this));
  RoomList = new QListWidget(this);
  // Rows follow the order of rooms, and the number shown is the index plus one.
  for (size_t i = 0; i < rooms.size(); ++i) {
    QString text = tr("Комната %1 — %2 м²")
                       .arg(QString::number(i + 1), QLocale().toString(rooms[i].Area / 1e6, 'f', 2));
    if (!rooms[i].Columns.empty())
      text += tr(", колонн: %1").arg(rooms[i].Columns.size());
    auto* item = new QListWidgetItem(text, RoomList);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  layout->addWidget(RoomList);
  layout->addLayout(OkCancelLine(*this, OkButton, CancelButton));
  resize(360, 320);
}

// Gives one flag per room, unticked ones included, so the result can be indexed like the rooms
// passed to the constructor.
std::vector<bool> TDxfRoomsForm::Ticked() const {
  std::vector<bool> ticked;
  ticked.reserve(static_cast<size_t>(RoomList->count()));
  for (int i = 0; i < RoomList->count(); ++i)
    ticked.push_back(RoomList->item(i)->checkState() == Qt::Checked);
  return ticked;
}

// The incoming content of ticked is not read: every room starts ticked, and the vector is replaced
// on acceptance.
bool DxfRoomsForm(QWidget* parent, const std::vector<TDxfRoom>& rooms, std::vector<bool>& ticked,
                 const TDialogHooks* hooks) {
  TDxfRoomsForm form(rooms, parent);
  if (RunOrHook(form, hooks ? hooks->DxfRooms : nullptr) != QDialog::Accepted) return false;
  ticked = form.Ticked();
  return true;
}
