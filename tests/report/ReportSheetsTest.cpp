// SPDX-License-Identifier: GPL-3.0-or-later
// The report's drawings at a fixed scale over several sheets, on A4 or A3: the split of the plan,
// the clipping to a sheet, and the pages the builder writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "model/Storage.h"
#include "report/FullReport.h"
#include "report/ReportBox.h"
#include "report/ReportSheets.h"

namespace {

TEST(ReportSheets, APlanIsSplitIntoTheSheetsItNeedsCentred) {
  const TSheetFrame a4 = SheetFrame(PaperSize(TPaper::A4));
  const TSheetFrame a3 = SheetFrame(PaperSize(TPaper::A3));
  // An A4 sheet's drawing is 1680 x 2130 units: 16,8 x 21,3 m at 1:100.
  EXPECT_EQ(a4.Drawing.Right - a4.Drawing.Left, 1680);
  EXPECT_EQ(a4.Drawing.Bottom - a4.Drawing.Top, 2130);
  const struct {
    int64_t w, h;
    int32_t scale;
    const TSheetFrame& frame;
    int32_t columns, rows;
  } cases[] = {
      {28000, 20000, 100, a4, 2, 1},  {16800, 21300, 100, a4, 1, 1}, // exactly one sheet
      {16801, 21301, 100, a4, 2, 2},  {120000, 60000, 200, a4, 4, 2},
      {120000, 60000, 200, a3, 3, 1}, {120000, 60000, 50, a4, 15, 6},
      {0, 0, 500, a4, 1, 1},          {1000000, 10, 500, a3, 8, 1},
  };
  for (const auto& c : cases) {
    const TSheetGrid g = SplitPlan(-500, 700, -500 + c.w, 700 + c.h, c.scale, c.frame);
    EXPECT_EQ(g.Columns, c.columns) << c.w << " at 1:" << c.scale;
    EXPECT_EQ(g.Rows, c.rows) << c.h << " at 1:" << c.scale;
    // The grid holds the plan with equal margins left and right (to the millimetre).
    EXPECT_LE(g.Left, -500);
    EXPECT_GE(g.Left + g.Columns * g.SheetWidth, -500 + c.w);
    EXPECT_LE(std::abs((-500 - g.Left) - (g.Left + g.Columns * g.SheetWidth - (-500 + c.w))), 1);
    EXPECT_LE(g.Top, 700);
    EXPECT_GE(g.Top + g.Rows * g.SheetHeight, 700 + c.h);
  }
}

TEST(ReportSheets, FiguresAreCutToTheSheet) {
  const TPageWindow w{100, 200, 1100, 1200};
  const struct {
    int32_t x1, y1, x2, y2;
    bool kept;
    int32_t cx1, cy1, cx2, cy2;
  } lines[] = {
      {300, 300, 600, 900, true, 300, 300, 600, 900},     // inside
      {0, 500, 2000, 500, true, 100, 500, 1100, 500},     // across
      {600, 1500, 600, 0, true, 600, 1200, 600, 200},     // across, upwards
      {0, 200, 200, 0, false, 0, 0, 0, 0},                // past the corner
      {0, 0, 1200, 1300, true, 185, 200, 1100, 1192},     // a slant in at the top, out right
      {1100, 700, 1500, 700, true, 1100, 700, 1100, 700}, // touching the edge
      {1101, 700, 1500, 700, false, 0, 0, 0, 0},          // a unit beyond it
  };
  for (const auto& c : lines) {
    int32_t x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    ASSERT_EQ(ClipLine(w, x1, y1, x2, y2), c.kept) << c.x1 << "," << c.y1;
    if (c.kept) {
      EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{c.cx1, c.cy1, c.cx2, c.cy2}));
    }
  }
  int32_t x1 = 1000, y1 = 1300, x2 = 50, y2 = 1000;
  ASSERT_TRUE(ClipRect(w, x1, y1, x2, y2)); // corners in any order
  EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{100, 1000, 1000, 1200}));
  x1 = 1200, y1 = 300, x2 = 1300, y2 = 400;
  EXPECT_FALSE(ClipRect(w, x1, y1, x2, y2));
}

struct Floor {
  TStorage Storage;
  TReportBox Box;
  static constexpr int32_t Columns = 45, Rows = 32; // 610 mm tiles over 27,45 x 19,52 m
  Floor() {
    Box.RptOffsetX = Box.RptOffsetY = 50;
    TContours& c = Storage.Contours();
    c.SelectContour(1);
    for (TPlanPoint p : {TPlanPoint{0, 0}, {28000, 0}, {28000, 20000}, {0, 20000}, {0, 0}})
      c.AddPoint(p);
    for (int32_t i = 0; i < Columns; ++i)
      for (int32_t j = 0; j < Rows; ++j)
        Storage.FullSlabs().Add({1 + 610 * i, 1 + 610 * j, 609 + 610 * i, 609 + 610 * j});
  }
  // The rectangles of a page before its first ruler: the tiles of a tile page.
  std::vector<TRectRec> Tiles(int32_t n) const {
    const TPageElements& e = Box.Page(n)->Elements();
    std::vector<TRectRec> out;
    for (int32_t i = 0, r = 0; i < e.PaintOrder.Count(); ++i) {
      if (e.PaintOrder.Kind(i) == ekRuler) break;
      if (e.PaintOrder.Kind(i) == ekRectangle) out.push_back(e.Rectangles.Get(r++));
    }
    return out;
  }
};

std::vector<std::string> Texts(const TPageBox& page) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < page.Elements().Texts.Count(); ++i)
    out.push_back(page.Elements().Texts.Get(i).Text);
  return out;
}

// At 1:100 the floor takes two A4 sheets a drawing; together they hold every tile exactly once,
// cut where the sheets meet, and nothing of the drawing leaves a sheet's window.
TEST(ReportSheets, EachDrawingOverItsSheetsWithNumbersAndAKeyPlan) {
  Floor f;
  BuildReport(f.Storage, f.Box, ",", {100, TPaper::A4});
  ASSERT_EQ(DrawingSheets(f.Storage, {100, TPaper::A4}), 2);
  ASSERT_GE(f.Box.PageCount(), 11);
  const TPageWindow d = SheetFrame(PaperSize(TPaper::A4)).Drawing;
  int64_t area = 0;
  for (int32_t n = 2; n <= 3; ++n) {
    const std::vector<std::string> texts = Texts(*f.Box.Page(n));
    EXPECT_EQ(
        texts[0],
        "Страница  № 2                                                                Плитка");
    EXPECT_EQ(texts[1], "Лист " + std::to_string(n - 1) + " из 2, масштаб 1:100");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Схема листов"), texts.end());
    for (const TRectRec& r : f.Tiles(n)) {
      EXPECT_TRUE(r.X1 >= d.Left && r.X2 <= d.Right && r.Y1 >= d.Top && r.Y2 <= d.Bottom);
      area += int64_t{r.X2 - r.X1} * (r.Y2 - r.Y1);
    }
    const TPageElements& e = f.Box.Page(n)->Elements();
    // The metre of the rulers is 100 units of paper at 1:100.
    EXPECT_EQ(e.Rulers.Get(0).MetreLength, 100);
  }
  EXPECT_EQ(area, int64_t{Floor::Columns} * Floor::Rows * 61 * 61);
  // Pages 3 to 6 follow, two sheets each, then the cutting list numbered on from 7.
  EXPECT_TRUE(Texts(*f.Box.Page(4))[0].starts_with("Страница  № 3"));
  EXPECT_TRUE(Texts(*f.Box.Page(10))[0].starts_with("Страница  № 6"));
  EXPECT_EQ(Texts(*f.Box.Page(10))[1], "Лист 1 из 2, масштаб 1:100");
  EXPECT_TRUE(Texts(*f.Box.Page(12))[0].starts_with("Страница  № 7"));
}

TEST(ReportSheets, A3PagesAndTheFittedPlanOnThem) {
  Floor f;
  BuildReport(f.Storage, f.Box, ",", {0, TPaper::A3});
  ASSERT_EQ(f.Box.PageCount(), 7);
  for (int32_t n = 1; n <= f.Box.PageCount(); ++n) {
    EXPECT_EQ(f.Box.Page(n)->PageWidth(), 2970) << n;
    EXPECT_EQ(f.Box.Page(n)->PageHeight(), 4200) << n;
  }
  // The plan fills the larger paper: 2520 across for 28 m, where A4 gives 1650.
  EXPECT_DOUBLE_EQ(f.Box.Placement.Scale, 2520.0 / 280000);
  // On screen an A3 page is as wide as an A4 one.
  EXPECT_EQ(f.Box.Page(2)->Zoom(), 113);
  EXPECT_EQ(f.Box.Page(1)->Zoom(), 177);
}

// A scale that would need more sheets than a report can sensibly print falls back to the page;
// a report past the 255 pages of a fitted one keeps all its sheets and their print marks.
TEST(ReportSheets, TooManySheetsFitThePageAndManySheetsAreKept) {
  Floor f;
  TContours& c = f.Storage.Contours();
  c.SelectContour(2);
  c.AddPoint({400000, 200000}); // the extent becomes 400 x 200 m
  ASSERT_GT(DrawingSheets(f.Storage, {50, TPaper::A4}), MaxDrawingSheets);
  BuildReport(f.Storage, f.Box, ",", {50, TPaper::A4});
  EXPECT_EQ(f.Box.PageCount(), 7);

  TReportBox box;
  const int64_t sheets = DrawingSheets(f.Storage, {200, TPaper::A4});
  ASSERT_GT(1 + 5 * sheets, TReportBox::MaxPages);
  BuildReport(f.Storage, box, ",", {200, TPaper::A4});
  EXPECT_GE(box.PageCount(), 1 + 5 * sheets);
  box.SetPrintMark(300, false);
  EXPECT_FALSE(box.PrintMark(300));
  EXPECT_TRUE(box.PrintMark(301));
  box.Clear();
  EXPECT_EQ(box.PageCount(), 0);
  EXPECT_EQ(box.CurrentPage(), nullptr);
  EXPECT_TRUE(box.PrintMark(300)) << "a report built afresh starts with every page marked";
}

} // namespace
