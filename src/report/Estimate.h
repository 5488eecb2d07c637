// SPDX-License-Identifier: GPL-3.0-or-later
// The estimate as spreadsheets: the report table, the purchase list and the cutting list.
#pragma once

#include <string>
#include <vector>

#include "layout/RoomGridParts.h"

class TStorage;

// Both throw EInOutError when the file cannot be written. The document's layout must be current
// (the report's figures are taken as they are). XLSX holds two sheets, "Смета" and "Раскрой",
// a third, "Светильники", for a plan with fixtures, and "Комнаты" when Rooms is given (a plan
// where some room has a grid of its own); CSV holds the same one after the other, UTF-8 with ";"
// between the cells and a decimal comma.
// Names and headings are in the program's language; the CSV's form stays the same in English,
// so that what reads it need not know the language.
void ExportEstimateXlsx(TStorage& Storage, const std::string& Path,
                        const std::vector<TRoomSummary>* Rooms = nullptr);
void ExportEstimateCsv(TStorage& Storage, const std::string& Path,
                       const std::vector<TRoomSummary>* Rooms = nullptr);
