// SPDX-License-Identifier: GPL-3.0-or-later
// Page element renderers: pixel rounding, pen widths, font scaling, ruler ticks, paint order.
#include <gtest/gtest.h>

#include <algorithm>

#include "ReportFakes.h"
#include "model/TypesDef.h"
#include "report/PageDefs.h"

// The expected widths fit width * scale / 200 rounded up: 250 / 200 = 1.25 gives 2 and 2286 / 200
// = 11.43 gives 12. Rounding up keeps a thin pen visible at small scales, while width 0 stays 0.
TEST(PageDefs, LineWidthFollowsTheScale) {
  const struct {
    int32_t Width, Scale, Pixels;
  } cases[] = {{1, 100, 1}, {1, 160, 1}, {1, 250, 2}, {1, 2286, 12}, {0, 2286, 0}, {3, 160, 3}};
  for (const auto& c : cases) {
    RecordingCanvas cv;
    DrawLineRec(cv, {0, 0, 1000, 2000, clRed, c.Width, TPenStyle::psDash}, c.Scale);
    ASSERT_EQ(cv.Figures.size(), 1u);
    EXPECT_EQ(cv.Figures[0].PenWidth, c.Pixels) << c.Width << " at " << c.Scale;
    EXPECT_EQ(cv.Pen().Color(), clRed);
    EXPECT_EQ(cv.Pen().Style(), TPenStyle::psDash);
  }
}

// Two ties are needed to pin half-even rounding: 462.5 goes down to 462 and 147.5 goes up to 148,
// so neither half-up nor half-down would pass both. The added 1 applies to the right and bottom
// edges only.
TEST(PageDefs, RectangleCornersRoundHalfEvenAndIncludeBothCorners) {
  RecordingCanvas cv;
  DrawRectRec(
      cv, {200, 500, 1850, 590, clBlack, 1, TPenStyle::psSolid, clBlue, TBrushStyle::bsCross}, 250);
  ASSERT_EQ(cv.Figures.size(), 1u);
  const TFigure& f = cv.Figures[0];
  EXPECT_EQ(f.X1, 50);
  EXPECT_EQ(f.Y1, 125);
  EXPECT_EQ(f.X2, 463); // 462.5 -> 462, + 1
  EXPECT_EQ(f.Y2, 149); // 147.5 -> 148, + 1
  EXPECT_EQ(cv.Brush().Color(), clBlue);
  EXPECT_EQ(cv.Brush().Style(), TBrushStyle::bsCross);
}

// Heights scale by scale / 100, unlike positions, which scale by scale / 1000: 5 at 250 is 12.5,
// cut to 12.
TEST(PageDefs, TextHeightScalesWithTheFractionCut) {
  for (auto [scale, height] : {std::pair{100, 5}, {250, 12}, {160, 8}}) {
    RecordingCanvas cv;
    TTextRec r;
    r.X = 130;
    r.Y = 100;
    r.FontHeight = 5;
    r.FontName = "Times New Roman";
    r.FontStyle = fsBold;
    r.Text = "Отчет";
    DrawTextRec(cv, r, scale);
    ASSERT_EQ(cv.Figures.size(), 1u);
    EXPECT_EQ(cv.Figures[0].FontHeight, height) << scale;
    EXPECT_EQ(cv.Figures[0].X1, PagePixels(scale, 130));
    EXPECT_EQ(cv.Font().Style(), fsBold);
    EXPECT_EQ(cv.Font().Color(), clBlack);
  }
}

namespace {

// Positions are canvas pixels in drawing order, not offsets from the ruler's start.
struct Ticks {
  std::vector<int32_t> Major, Middle, Minor; // positions along the ruler
  std::vector<std::string> Labels;
};

// Draws the ruler and sorts its ticks by their length, since the recorded lines carry no rank. The
// caller owns the canvas, so it can still inspect the box and the labels afterwards.
Ticks RulerTicks(const TRulerRec& r, int32_t scale, RecordingCanvas& cv) {
  DrawRulerRec(cv, r, scale);
  Ticks t;
  const bool vertical = r.Orientation == 1;
  const int32_t across = PagePixels(scale, vertical ? r.X : r.Y);
  for (const TFigure& f : cv.Of('L')) {
    const int32_t at = vertical ? f.Y1 : f.X1;
    // Lengths are compared after scaling, so 50 and 40 must differ in pixels: at scale 160 they
    // are 8 and 6.
    const int32_t reach = (vertical ? f.X2 : f.Y2) - across;
    if (reach == PagePixels(scale, 50))
      t.Major.push_back(at);
    else if (reach == PagePixels(scale, 40))
      t.Middle.push_back(at);
    else
      t.Minor.push_back(at);
  }
  for (const TFigure& f : cv.Of('T'))
    t.Labels.push_back(f.Text);
  return t;
}

} // namespace

// The scale starts 50 units inside the box, so metre 0 is at (100 + 50) / 10 = 15 and metre 1 is
// 100 pixels on. The tick count is 10 * (1100 - 100) / 1000 = 10 intervals, hence 11 ticks: 2
// major, 1 middle, 8 minor.
TEST(PageDefs, HorizontalRulerOfOneMetre) {
  RecordingCanvas cv;
  const Ticks t = RulerTicks({100, 200, 1100, 0, clWhite, TBrushStyle::bsSolid, 1000}, 100, cv);
  EXPECT_EQ(t.Major, (std::vector<int32_t>{15, 115}));
  EXPECT_EQ(t.Middle, (std::vector<int32_t>{65}));
  EXPECT_EQ(t.Minor.size(), 8u);
  EXPECT_EQ(t.Labels, (std::vector<std::string>{"0", "1"}));
  const auto box = cv.Of('R');
  ASSERT_EQ(box.size(), 1u);
  EXPECT_EQ(box[0].X1, 10);
  EXPECT_EQ(box[0].Y1, 20);
  EXPECT_EQ(box[0].X2, 120);
  EXPECT_EQ(box[0].Y2, 31);
  // Labels centred on their tick: "1" is 6 wide, so its left edge is 3 before the tick.
  EXPECT_EQ(cv.Of('T')[1].X1, 112);
  EXPECT_EQ(cv.Of('T')[1].Y1, 26);
}

// A tenth of a metre is only 2.5 pixels here, and just the whole and half metres are drawn: 11 and
// 10 ticks over ten metres.
TEST(PageDefs, ShortMetresHaveNoMinorTicks) {
  RecordingCanvas cv;
  const Ticks t = RulerTicks({0, 0, 1100, 0, clWhite, TBrushStyle::bsSolid, 100}, 250, cv);
  EXPECT_EQ(t.Major.size(), 11u);
  EXPECT_EQ(t.Middle.size(), 10u);
  EXPECT_TRUE(t.Minor.empty());
  EXPECT_EQ(t.Labels.front(), "0");
  EXPECT_EQ(t.Labels.back(), "10");
}

TEST(PageDefs, TickOffsetsAreRoundedEachFromItsNumber) {
  // MetreLength 165 at scale 160: d(i) = round(2.64 i); summing round(2.64) = 3 would drift.
  RecordingCanvas cv;
  const Ticks t = RulerTicks({0, 0, 1750, 0, clWhite, TBrushStyle::bsSolid, 165}, 160, cv);
  // The three ranks are merged and sorted to get back tick i at index i.
  std::vector<int32_t> all = t.Major;
  all.insert(all.end(), t.Middle.begin(), t.Middle.end());
  all.insert(all.end(), t.Minor.begin(), t.Minor.end());
  std::sort(all.begin(), all.end());
  ASSERT_EQ(all.size(), 101u); // n = 10 * 1650 / 165 = 100
  const int32_t first = PagePixels(160, 50);
  // Tick 100 must lie 264 pixels from the first; adding up rounded steps of 3 would put it at 300.
  for (int i = 0; i <= 100; ++i)
    EXPECT_EQ(all[i] - first, RoundHalfEven(160.0 * (i / 10.0 * 165) / 1000)) << i;
}

TEST(PageDefs, RulerTickCountEdges) {
  {
    RecordingCanvas cv;
    const Ticks t = RulerTicks({0, 0, 95, 0, clWhite, TBrushStyle::bsSolid, 1000}, 100, cv);
    EXPECT_EQ(t.Major.size(), 1u); // 10 * -5 / 1000 cuts to 0
    EXPECT_EQ(t.Labels, (std::vector<std::string>{"0"}));
  }
  {
    RecordingCanvas cv;
    // 10 * (0 - 100) / 100 = -10 intervals, so not even tick 0 is drawn.
    const Ticks t = RulerTicks({0, 0, 0, 0, clWhite, TBrushStyle::bsSolid, 100}, 100, cv);
    EXPECT_TRUE(t.Major.empty() && t.Middle.empty() && t.Minor.empty());
    EXPECT_EQ(cv.Of('R').size(), 1u); // the box is still drawn
  }
  {
    // MetreLength 0 counts as 1: a long ruler with ten ticks per page unit, no division by 0.
    RecordingCanvas cv;
    // With a metre of 1 the count is 10 * (101 - 100) / 1 = 10, giving major ticks 0 and 10.
    const Ticks t = RulerTicks({0, 0, 101, 0, clWhite, TBrushStyle::bsSolid, 0}, 100, cv);
    EXPECT_EQ(t.Major.size(), 2u);
  }
}

TEST(PageDefs, VerticalRulerExchangesTheAxes) {
  RecordingCanvas cv;
  // Only the axes swap for the ticks: Y = 100 gives the same 15 and 115 as the horizontal ruler.
  const Ticks t = RulerTicks({500, 100, 1100, 1, clWhite, TBrushStyle::bsSolid, 1000}, 100, cv);
  EXPECT_EQ(t.Major, (std::vector<int32_t>{15, 115}));
  const auto box = cv.Of('R');
  EXPECT_EQ(box[0].X2 - box[0].X1, 12); // 120 across, not 110
  EXPECT_EQ(box[0].Y2 - box[0].Y1, 110);
  const auto labels = cv.Of('T');
  EXPECT_EQ(labels[1].X1, 56);      // x0 + px(60)
  EXPECT_EQ(labels[1].Y1, 115 - 3); // round(9 / 3)
  EXPECT_EQ(cv.Brush().Style(), TBrushStyle::bsClear);
}

// The paint order holds kinds, not record indexes, so drawing must keep a separate position in
// each list. Interleaving the kinds shows a position that is shared or restarted.
TEST(PageDefs, EachKindTakesTheNextRecordOfItsList) {
  TPageElements page;
  int refreshes = 0;
  // Set before the first add, so that each of the five adds is counted once.
  page.PaintOrder.OnNeedRefresh = [&](TObject*) { ++refreshes; };
  page.AddRectangle(
      {0, 0, 100, 100, clBlack, 1, TPenStyle::psSolid, clWhite, TBrushStyle::bsSolid});
  page.AddLine({1, 1, 2, 2, clBlack, 1, TPenStyle::psSolid});
  TTextRec t;
  t.Text = "a";
  page.AddText(t);
  page.AddRectangle(
      {1000, 0, 2000, 100, clBlack, 1, TPenStyle::psSolid, clWhite, TBrushStyle::bsSolid});
  page.AddLine({3, 3, 4, 4, clBlack, 1, TPenStyle::psSolid});
  EXPECT_EQ(refreshes, 5);
  RecordingCanvas cv;
  // At scale 1000 a page unit is one pixel, so X1 identifies the record that was drawn.
  page.DrawElements(cv, 1000);
  ASSERT_EQ(cv.Figures.size(), 5u);
  std::string kinds;
  for (const TFigure& f : cv.Figures)
    kinds += f.Kind;
  EXPECT_EQ(kinds, "RLTRL");
  EXPECT_EQ(cv.Figures[3].X1, 1000); // the second rectangle record
  EXPECT_EQ(cv.Figures[4].X1, 3);

  RecordingCanvas empty;
  TPageElements().DrawElements(empty, 100);
  EXPECT_TRUE(empty.Figures.empty());
}
