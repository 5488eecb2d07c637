// SPDX-License-Identifier: GPL-3.0-or-later
// The polygon tool: which clicks add points, the angle and length panels, closing the contour,
// and a full contour set.
#include <gtest/gtest.h>

#include "ToolFixture.h"
#include "tools/PolyCntr.h"

namespace {

struct PolyCntr : ToolFixture {
  TPolyCntr tool;
  PolyCntr() {
    Attach(tool);
    tool.Activate();
  }
  std::vector<TPlanPoint> Drawn() { return PointsOf(tool.NewContour()); }
};

TEST_F(PolyCntr, ClicksCloserThanTenMillimetresToTheLastPointAddNothing) {
  ASSERT_EQ(tool.NewContour(), 1);
  EXPECT_TRUE(storage.Contours().Drawing());
  Click(1000, 1000);
  Click(1005, 1000);
  EXPECT_EQ(Drawn(), Points({{1000, 1000}}));
  Click(1010, 1000);
  // A double click: the second press lands on the point just added.
  Click(2000, 1500);
  Click(2000, 1500);
  EXPECT_EQ(Drawn(), Points({{1000, 1000}, {1010, 1000}, {2000, 1500}}));
}

struct BorderCase {
  TPlanPoint at;
  bool accepted;
};

class PolyBorder : public PolyCntr, public ::testing::WithParamInterface<BorderCase> {};

// Plan 5000 x 5000 mm, border 20 mm: the drawing area is 20..4980 both ways, bounds included.
TEST_P(PolyBorder, PointsOnlyInTheDrawingArea) {
  const BorderCase c = GetParam();
  Click(c.at.X, c.at.Y);
  EXPECT_EQ(Drawn().size(), c.accepted ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Edges, PolyBorder,
                         ::testing::Values(BorderCase{{20, 20}, true},
                                           BorderCase{{4980, 4980}, true},
                                           BorderCase{{19, 500}, false},
                                           BorderCase{{500, 4981}, false}));

TEST_F(PolyCntr, ReleaseAfterLeavingTheAreaOrTheViewOrWithTheRightButtonAddsNothing) {
  Click(1000, 1000);
  Down(2000, 1000);
  Move(2000, 4990); // into the margin
  Up(2000, 4990);
  Down(2000, 1000);
  host.CursorAtClient(-1, 100);
  Move(2000, 1200);
  Up(2000, 1200);
  host.CursorAtClient(100, 100);
  Down(2000, 1000);
  const int before = paints;
  Up(2000, 1000, TMouseButton::mbRight);
  EXPECT_EQ(paints, before + 1) << "the cancelled band is painted away";
  EXPECT_EQ(Drawn(), Points({{1000, 1000}}));
}

// The point stored is where the button went up, after the band followed the pointer.
TEST_F(PolyCntr, DragPlacesThePointAtTheRelease) {
  Click(1000, 1000);
  Down(1200, 1000);
  Move(1600, 1300);
  Move(1700, 1400);
  Up(1700, 1400);
  EXPECT_EQ(Drawn(), Points({{1000, 1000}, {1700, 1400}}));
}

struct StatusCase {
  std::vector<TPlanPoint> fixed;
  TPlanPoint pointer;
  const char* angle;
  const char* length;
};

class PolyStatus : public PolyCntr, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(PolyStatus, AngleAtTheLastPointAndLengthOfTheBand) {
  const StatusCase& c = GetParam();
  for (TPlanPoint p : c.fixed)
    Click(p.X, p.Y);
  Down(c.fixed.back().X, c.fixed.back().Y + 20);
  Move(c.pointer.X, c.pointer.Y);
  EXPECT_EQ(Panel(0), c.angle);
  EXPECT_EQ(Panel(1), c.length);
  Up(c.pointer.X, c.pointer.Y);
  EXPECT_EQ(Panel(0), "Угол: 0°0'") << "idle again after the release";
  EXPECT_EQ(Panel(1), "Длина: 0 см.");
}

INSTANTIATE_TEST_SUITE_P(
    Bands, PolyStatus,
    ::testing::Values(
        StatusCase{{{1000, 1000}, {4000, 1000}}, {4000, 4000}, "Угол: 90°0'", "Длина: 300 см."},
        // The three sides are whole mm before the cosine rule: 1414, not 1414.2.
        StatusCase{{{1000, 1000}, {2000, 1000}}, {2000, 2000}, "Угол: 89°58'", "Длина: 100 см."},
        StatusCase{{{1000, 1000}, {2000, 1000}}, {3000, 1000}, "Угол: 180°0'", "Длина: 100 см."},
        StatusCase{{{1000, 1000}, {2000, 1000}}, {1500, 1000}, "Угол: 0°0'", "Длина: 50 см."},
        StatusCase{{{1000, 1000}, {2000, 1000}}, {2000, 2239}, "Угол: 89°59'", "Длина: 123 см."},
        StatusCase{{{1000, 1000}}, {1000, 1019}, "Угол: 0°0'", "Длина: 1 см."}));

// The example of the 5000 mm pointer needs a taller plan.
TEST_F(PolyCntr, RightAngleOnATallPlan) {
  box.SetPlanHeight(10000);
  Click(1000, 1000);
  Click(4000, 1000);
  Down(4000, 1100);
  Move(4000, 5000);
  EXPECT_EQ(Panel(0), "Угол: 90°0'");
  EXPECT_EQ(Panel(1), "Длина: 400 см.");
}

TEST_F(PolyCntr, SwitchingOffClosesTheContourAndMakesItActive) {
  tool.Deactivate();
  AddRect(1, 1000, 1000, 2000, 2000); // taken: the next switch-on draws into 2
  tool.Activate();
  ASSERT_EQ(tool.NewContour(), 2);
  Click(1000, 3000);
  Click(3000, 3000);
  Click(3000, 4000);
  tool.Deactivate();
  EXPECT_EQ(PointsOf(2), Points({{1000, 3000}, {3000, 3000}, {3000, 4000}, {1000, 3000}}));
  EXPECT_EQ(storage.Contours().ActiveContour(), 2);
  EXPECT_FALSE(storage.Contours().Drawing());
  EXPECT_EQ(bar.PanelCount(), 1);
}

TEST_F(PolyCntr, SwitchingOffWithoutAClickChangesNothing) {
  storage.Saved = true;
  tool.Deactivate();
  EXPECT_TRUE(storage.Contours().Points().empty());
  EXPECT_EQ(storage.Contours().ActiveContour(), 0);
  EXPECT_FALSE(storage.Contours().Drawing());
  EXPECT_TRUE(storage.Saved);
}

// The help says to close a polygon by clicking its first point again: that click is its closing
// point, and switching off adds no second copy (moving the corner would leave a spike).
TEST_F(PolyCntr, ClosedByClickingTheFirstPointItIsNotClosedTwice) {
  for (TPlanPoint p : {TPlanPoint{1000, 1000}, {3000, 1000}, {3000, 2000}, {1000, 1000}})
    Click(p.X, p.Y);
  tool.Deactivate();
  EXPECT_EQ(PointsOf(1), Points({{1000, 1000}, {3000, 1000}, {3000, 2000}, {1000, 1000}}));
  EXPECT_EQ(storage.Contours().ActiveContour(), 1);
}

// A point or a line would be a room of no area with a wall angle around it: the tool leaves no
// contour of fewer than three distinct points.
TEST_F(PolyCntr, FewerThanThreeCornersAreDropped) {
  using Clicks = std::vector<TPlanPoint>;
  const std::vector<Clicks> drawn = {
      {{1000, 1000}}, {{1000, 1000}, {3000, 1000}}, {{1000, 1000}, {3000, 1000}, {1000, 1000}}};
  for (const Clicks& clicks : drawn) {
    tool.Activate();
    const int32_t n = tool.NewContour();
    for (TPlanPoint p : clicks)
      Click(p.X, p.Y);
    ASSERT_EQ(PointsOf(n), clicks);
    tool.Deactivate();
    EXPECT_TRUE(PointsOf(n).empty()) << clicks.size();
    EXPECT_FALSE(storage.Contours().Drawing());
  }
  EXPECT_EQ(storage.Contours().ContourCount(0), 0);
}

// Undo may leave another contour current while the tool is on; drawing goes on in the new one.
TEST_F(PolyCntr, KeepsDrawingIntoItsOwnContour) {
  AddRect(5, 100, 100, 400, 400);
  Click(1000, 1000);
  storage.Contours().SelectContour(5);
  Click(2000, 1000);
  storage.Contours().SelectContour(5);
  Click(2000, 2000);
  tool.Deactivate();
  EXPECT_EQ(PointsOf(1), Points({{1000, 1000}, {2000, 1000}, {2000, 2000}, {1000, 1000}}));
  EXPECT_EQ(PointsOf(5).size(), 5u);
}

// A release within a few pixels of the first point closes the contour on that point exactly,
// and the clicks after it draw a new contour instead of running on through the closed one.
TEST_F(PolyCntr, ClosingOnTheFirstPointFinishesTheContour) {
  ASSERT_EQ(box.PixPerMetre(), 100); // 5 pixels are 50 mm
  for (TPlanPoint p : {TPlanPoint{1000, 1000}, {3000, 1000}, {3000, 2000}, {1000, 2000}})
    Click(p.X, p.Y);
  Click(1030, 1040); // 50 mm from the first point
  EXPECT_EQ(PointsOf(1),
            Points({{1000, 1000}, {3000, 1000}, {3000, 2000}, {1000, 2000}, {1000, 1000}}));
  EXPECT_EQ(storage.Contours().ActiveContour(), 1);
  EXPECT_TRUE(storage.Contours().Drawing());
  EXPECT_EQ(tool.NewContour(), 2);
  for (TPlanPoint p : {TPlanPoint{4000, 1000}, {4500, 1000}, {4500, 2000}})
    Click(p.X, p.Y);
  EXPECT_EQ(PointsOf(1).size(), 5u);
  EXPECT_EQ(PointsOf(2), Points({{4000, 1000}, {4500, 1000}, {4500, 2000}}));
  // Farther than the snap distance a click near the first point is a corner of its own.
  Click(4000, 2000);
  Click(4000, 1060);
  tool.Deactivate();
  EXPECT_EQ(PointsOf(2), Points({{4000, 1000}, {4500, 1000}, {4500, 2000}, {4000, 2000},
                                 {4000, 1060}, {4000, 1000}}));
  EXPECT_TRUE(PointsOf(3).empty());
}

// An undo took the last point; a press outside the area still starts the band at the point
// that is now last.
TEST_F(PolyCntr, BandStartsAtTheLastPointThatIsLeft) {
  Click(1000, 1000);
  Click(3000, 1000);
  storage.Contours().DeletePoint(1);
  Down(19, 1000);
  Move(1000, 2000);
  EXPECT_EQ(Panel(1), "Длина: 100 см.");
  Up(1000, 2000);
  EXPECT_EQ(Drawn(), Points({{1000, 1000}, {1000, 2000}}));
}

// With no free contour the tool is on but inert, and switching it off must not touch the
// contour that happens to be current.
using PolyCntrFull = ToolFixture;

TEST_F(PolyCntrFull, AllContoursTakenLeavesEverythingAlone) {
  FillAllContours();
  TPolyCntr tool;
  Attach(tool);
  tool.Activate();
  EXPECT_EQ(tool.NewContour(), 0);
  EXPECT_EQ(bar.PanelCount(), 1);
  EXPECT_FALSE(storage.Contours().Drawing());
  Click(1000, 1000);
  EXPECT_FALSE(tool.Pressed());
  tool.Deactivate();
  EXPECT_EQ(bar.PanelCount(), 1);
  EXPECT_EQ(storage.Contours().Points().size(), size_t(TContours::MaxContour));
  EXPECT_EQ(storage.Contours().ActiveContour(), 0);
}

// Pixels at 100 px/m: the band runs from the last point to the pointer and ends in a marker
// of 6 x 6 pixels; moving redraws it at the new place without trace of the old one.
TEST_F(PolyCntr, RubberBandPixels) {
  Click(1000, 1000);
  box.Redraw();
  Down(2000, 1000);
  QImage shown = host.Snapshot();
  const QRgb black = qRgb(0, 0, 0);
  EXPECT_EQ(shown.pixel(150, 100), black) << "the band";
  EXPECT_EQ(shown.pixel(197, 97), black) << "the marker's corner";
  EXPECT_EQ(shown.pixel(202, 102), black);
  EXPECT_EQ(shown.pixel(203, 103), kWhite);
  Move(1000, 2000);
  shown = host.Snapshot();
  EXPECT_EQ(shown.pixel(150, 100), kWhite) << "the old band is gone";
  EXPECT_EQ(shown.pixel(197, 97), kWhite);
  EXPECT_EQ(shown.pixel(100, 150), black);
  Up(1000, 2000);
  EXPECT_EQ(Drawn().size(), 2u);
  EXPECT_FALSE(tool.Shown());
  KeepIfFailed(shown);
}

} // namespace
