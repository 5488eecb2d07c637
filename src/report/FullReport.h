// SPDX-License-Identifier: GPL-3.0-or-later
// The report builder: the six pages of a plan's report written into a report box.
#pragma once

#include <cstdint>
#include <string>

#include "report/ReportSheets.h"

class TStorage;
class TReportBox;

// Writes the table page and the five drawing pages into Box and leaves page 1 current; where the
// plan lies on the drawing pages is left in Box.Placement. Numbers use the given decimal
// separator. At a fixed scale each drawing page is as many sheets as the plan needs (unless
// that passes MaxDrawingSheets, when the plan is fitted to the page as by default).
void BuildReport(TStorage& Storage, TReportBox& Box, const std::string& DecimalSeparator,
                 const TReportLayout& Layout = {});
// The sheets each drawing page takes with Layout: 1 when fitted to the page.
int64_t DrawingSheets(TStorage& Storage, const TReportLayout& Layout);

// The steps of BuildReport, each on the current page of Box.
void AddTablePage(TStorage& Storage, TReportBox& Box, const std::string& DecimalSeparator);
void AddTiles(TStorage& Storage, TReportBox& Box);
void AddRulers(TStorage& Storage, TReportBox& Box);
void AddContours(TStorage& Storage, TReportBox& Box);
// The cutting list on pages of its own after the drawings, numbered on from FirstPage.
void AddCuttingPages(TStorage& Storage, TReportBox& Box, int32_t FirstPage);
