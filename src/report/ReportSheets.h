// SPDX-License-Identifier: GPL-3.0-or-later
// The paper and scale of the report's drawings, and the sheets a drawing at a fixed scale is
// split over, with the clipping of figures to one sheet.
#pragma once

#include <cstdint>

enum class TPaper { A4, A3 };

// What the report's drawings are laid out on. The defaults are the report as it always was.
struct TReportLayout {
  int32_t Scale = 0; // the drawings at 1:Scale; 0 fits the plan to one page
  TPaper Paper = TPaper::A4;
  bool operator==(const TReportLayout&) const = default;
};

// The scales offered for the drawings, besides fitting the plan to the page.
inline constexpr int32_t ReportScales[] = {50, 100, 200, 500};
// A drawing needing more sheets than this is not split: the report would be unprintable.
inline constexpr int32_t MaxDrawingSheets = 400;

struct TPaperSize {
  int32_t Width = 2100, Height = 2970; // page units (0.1 mm), portrait
};
TPaperSize PaperSize(TPaper Paper);

// A rectangle of a page, in page units, both corners inside.
struct TPageWindow {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// Where a sheet at a fixed scale has its drawing and its key plan.
struct TSheetFrame {
  TPageWindow Drawing; // the part of the plan this sheet shows
  TPageWindow Key;     // the small plan of all sheets, beside the horizontal ruler
};
TSheetFrame SheetFrame(TPaperSize Paper);

// The sheets over a plan's extent, row by row from the top-left; the grid is centred on the
// plan, so the margins of the outer sheets are alike.
struct TSheetGrid {
  int32_t Columns = 1, Rows = 1;
  int64_t Left = 0, Top = 0;               // mm of the plan at the grid's top-left corner
  int64_t SheetWidth = 1, SheetHeight = 1; // mm of the plan a sheet shows
  int64_t Count() const { return int64_t{Columns} * Rows; }
};
// The plan from (MinX, MinY) to (MaxX, MaxY) mm at 1:Scale on sheets of Frame.
TSheetGrid SplitPlan(int64_t MinX, int64_t MinY, int64_t MaxX, int64_t MaxY, int32_t Scale,
                     const TSheetFrame& Frame);

// Cut a line to the window; false when nothing of it is inside.
bool ClipLine(const TPageWindow& W, int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2);
// Cut a rectangle (corners in any order) to the window; false when they do not overlap.
bool ClipRect(const TPageWindow& W, int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2);
