// SPDX-License-Identifier: GPL-3.0-or-later
// The report builder: the six pages of a plan's report written into a report box.
#pragma once

#include <cstdint>
#include <string>

#include <vector>

#include "layout/RoomGridParts.h"
#include "report/ReportSheets.h"

class TStorage;
class TReportBox;

// Writes the table page and the five drawing pages into Box and leaves page 1 current; where the
// plan lies on the drawing pages is left in Box.Placement. Numbers use the given decimal
// separator. At a fixed scale each drawing page is as many sheets as the plan needs (unless
// that passes MaxDrawingSheets, when the plan is fitted to the page as by default).
// With Rooms (the rooms of a plan where some room has a grid of its own) a page of the rooms
// follows the cutting list.
void BuildReport(TStorage& Storage, TReportBox& Box, const std::string& DecimalSeparator,
                 const TReportLayout& Layout = {},
                 const std::vector<TRoomSummary>* Rooms = nullptr);
// The sheets each drawing page takes with Layout: 1 when fitted to the page.
int64_t DrawingSheets(TStorage& Storage, const TReportLayout& Layout);

// The steps of BuildReport, each on the current page of Box.
void AddTablePage(TStorage& Storage, TReportBox& Box, const std::string& DecimalSeparator);
void AddTiles(TStorage& Storage, TReportBox& Box);
void AddRulers(TStorage& Storage, TReportBox& Box);
void AddContours(TStorage& Storage, TReportBox& Box);
// The cutting list on pages of its own after the drawings, numbered on from FirstPage.
void AddCuttingPages(TStorage& Storage, TReportBox& Box, int32_t FirstPage);
// The rooms one a line on pages of their own, numbered on from FirstPage: contours, area,
// perimeter, whole and cut tiles, borders, offsets, the mains and whose grid.
void AddRoomsPages(TReportBox& Box, const std::vector<TRoomSummary>& Rooms,
                   const std::string& DecimalSeparator, int32_t FirstPage);
// A room's cells as the rooms' page and the spreadsheet write them.
std::string RoomContoursText(const TRoomSummary& Room);
std::string RoomBordersText(const TRoomSummary& Room);
