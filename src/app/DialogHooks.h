// SPDX-License-Identifier: GPL-3.0-or-later
// TDialogHooks: where the program's own dialogs meet the user, for tests to answer instead.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "platform/Graphics.h"

class TDxfLayersForm;
class TDxfRoomsForm;
class TRoomOptionsForm;
class TEvenFixturesForm;
class TRprtForm;

// Handed to the dialogs that ask the user something; each member that is set is asked instead
// of the real dialog, each unset one shows it.
struct TDialogHooks {
  // Gets the colour dialog's colour to start from, may change it; whether the user confirmed.
  std::function<bool(TColor& Color)> Color;
  // The confirmation dialog: the answer code.
  std::function<uint8_t(const QString& Caption, const QString& Text)> Question;
  // Called with the shown layer form instead of running it; ticks layers and presses a button.
  std::function<void(TDxfLayersForm& Form)> DxfLayers;
  // The same for the list of rooms found in the background drawing, and for the room search's
  // settings.
  std::function<void(TDxfRoomsForm& Form)> DxfRooms;
  std::function<void(TRoomOptionsForm& Form)> RoomOptions;
  // The same for "Равномерно…": rows, columns and type of the fixtures.
  std::function<void(TEvenFixturesForm& Form)> EvenFixtures;
  // The choice of the fixture tool's type: gets the names and the current one, may change it;
  // whether the user confirmed.
  std::function<bool(const QStringList& Types, QString& Type)> FixtureType;
  // The import's summary (assumed units, what was left out) instead of a message box.
  std::function<void(const QString& Message)> DxfSummary;
  // Called with the built report window instead of showing it modally.
  std::function<void(TRprtForm& Form)> ReportForm;
  // Answers the question for a PDF file name instead of the save dialog, given what the dialog
  // would propose.
  std::function<QString(const QString& Suggested)> ReportPdfPath;
  // Shown the report window's error message instead of the error box.
  std::function<void(const QString& Message)> ReportError;
};
