// SPDX-License-Identifier: GPL-3.0-or-later
// The list of rooms found in the background drawing, for the user to tick those the plan takes.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "app/DialogHooks.h"
#include "cad/DxfRooms.h"

class QDoubleSpinBox;
class QListWidget;
class QSpinBox;
class QPushButton;

class TDxfRoomsForm : public QDialog {
  Q_OBJECT
public:
  // Every room ticked, with its area and its columns.
  TDxfRoomsForm(const std::vector<TDxfRoom>& Rooms, QWidget* parent = nullptr);
  std::vector<bool> Ticked() const;

  QListWidget* RoomList;
  QPushButton* OkButton;
  QPushButton* CancelButton;
};

// The settings of the room search: the widest opening closed, the largest furniture left out.
class TRoomOptionsForm : public QDialog {
  Q_OBJECT
public:
  TRoomOptionsForm(const TDxfRoomOptions& Options, QWidget* parent = nullptr);
  TDxfRoomOptions Options() const;

  QSpinBox* DoorGapBox;        // mm
  QDoubleSpinBox* IslandBox;   // m²
  QPushButton* OkButton;
  QPushButton* CancelButton;
};

// Asks for the settings; false when the user cancelled. The hooks' RoomOptions, when set, is
// handed the shown form instead.
bool RoomOptionsDlg(QWidget* Parent, TDxfRoomOptions& Options, const TDialogHooks* Hooks);

// Asks which rooms to take; false when the user cancelled. The hooks' DxfRooms, when set, is
// handed the shown form instead.
bool DxfRoomsForm(QWidget* Parent, const std::vector<TDxfRoom>& Rooms, std::vector<bool>& Ticked,
                 const TDialogHooks* Hooks);
