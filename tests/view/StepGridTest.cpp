// SPDX-License-Identifier: GPL-3.0-or-later
// The grid tool: its clamped settings, soft and hard snapping, snapping for every later tool,
// and the dots it paints.
#include <gtest/gtest.h>

#include <cmath>

#include "ViewFakes.h"
#include "view/PlanBox.h"
#include "view/StepGrid.h"

namespace {

struct StepGridTest : ::testing::Test {
  FakeHost host;
  TPlanBox box;
  TStepGrid grid;
  int paints = 0;
  TPaintRecord counter{[this](TObject*, TCanvas&) { ++paints; }};
  StepGridTest() {
    box.SetHost(&host);
    box.AddPaintHandler(&counter, false);
    grid.SetPlanBox(&box);
  }
};

TEST_F(StepGridTest, SettingsClampAndRedrawOnlyOnChange) {
  grid.SetGridSize(5);
  EXPECT_EQ(grid.GridSize(), 10);
  grid.SetGridSize(2000);
  EXPECT_EQ(grid.GridSize(), 1000);
  EXPECT_EQ(paints, 2);
  grid.SetGridSize(1000);
  grid.SetInvisible(false);
  grid.SetGridColor(clBlack);
  EXPECT_EQ(paints, 2);
  grid.SetGridColor(clBlue);
  grid.SetInvisible(true);
  EXPECT_EQ(paints, 4);
}

struct SnapCase {
  bool snap, soft;
  TPlanPoint in, out;
};

class SnapPoint : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapPoint, MovesToTheGridPoint) {
  const SnapCase c = GetParam();
  TStepGrid grid;
  grid.SetSnapToGrid(c.snap);
  grid.SetSoftSnap(c.soft);
  TPlanPoint p = c.in;
  grid.SnapPoint(p.X, p.Y);
  EXPECT_EQ(p, c.out) << c.in.X << "," << c.in.Y;
}

INSTANTIATE_TEST_SUITE_P(
    Grid610, SnapPoint,
    ::testing::Values(SnapCase{true, true, {1215, 600}, {1220, 610}}, // 11 mm away
                      SnapCase{true, true, {1150, 600}, {1150, 600}}, // 71 mm: too far
                      SnapCase{true, true, {1159, 610}, {1220, 610}}, // exactly a tenth away
                      SnapCase{true, true, {-20, 30}, {0, 0}},        // cell of the cut values
                      SnapCase{true, true, {-600, 0}, {-600, 0}},     // ... so -610 is never tried
                      SnapCase{true, false, {1219, 1525}, {1220, 1220}}, // 2.5 rounds to 2
                      SnapCase{true, false, {305, 0}, {0, 0}},           // 0.5 rounds to 0
                      SnapCase{true, false, {-300, 916}, {0, 1220}},
                      SnapCase{false, false, {1219, 1525}, {1219, 1525}},
                      SnapCase{false, true, {1215, 600}, {1215, 600}}));

// At the front of the lists the grid snaps what every later tool receives, while the position
// panel shows where the mouse really is. Moves are snapped only during a left drag.
TEST_F(StepGridTest, LaterToolsReceiveTheSnappedPosition) {
  FakeStatusBar bar;
  box.SetStatusBar(&bar);
  std::vector<std::string> log;
  Recorder tool("tool", log);
  tool.SetPlanBox(&box);
  tool.Activate();
  grid.SetSnapToGrid(true);
  grid.Activate();
  host.Move(123, 58); // no button: passes unchanged
  host.Down(123, 58, TMouseButton::mbRight);
  host.Move(124, 58);
  host.Up(124, 58, TMouseButton::mbRight);
  host.Down(123, 58);
  host.Move(124, 58);
  EXPECT_EQ(bar.PanelText(0), "X: 124 см., Y: 58 см.");
  host.Up(124, 58, TMouseButton::mbRight); // any release after a left press
  host.Move(124, 58);
  EXPECT_EQ(log, (std::vector<std::string>{"tool move 1230,580", "tool down 1230,580",
                                           "tool move 1240,580", "tool up 1240,580",
                                           "tool down 1220,610", "tool move 1220,610",
                                           "tool up 1220,610", "tool move 1240,580"}));
}

// Dots at every inner grid point: 15 x 15 on a 10 x 10 m plan, each 2 x 2 pixels.
TEST_F(StepGridTest, DotsOnTheInnerGridPoints) {
  box.SetPixPerMetre(50);
  box.SetPlanWidth(10000);
  box.SetPlanHeight(10000);
  grid.SetGridColor(clBlue);
  grid.Activate();
  box.Redraw();
  QImage shot = host.Snapshot();
  EXPECT_EQ(CountOf(shot, Rgb(clBlue)), 15 * 15 * 4);
  // 610 mm is pixel 30.5, rounded to 30; 9150 mm is 457.5, rounded to 458.
  EXPECT_EQ(PixelsOf(shot, Rgb(clBlue)), QRect(QPoint(29, 29), QPoint(458, 458)));
  EXPECT_EQ(shot.pixel(29, 60), Rgb(clBlue)) << "1220 mm is pixel 61: the dot takes 60..61";
  EXPECT_EQ(shot.pixel(29, 62), kWhite);
  KeepIfFailed(shot);
  grid.SetInvisible(true);
  EXPECT_EQ(CountOf(host.Snapshot(), Rgb(clBlue)), 0);
}

// A plan box reaching left of and above the origin has dots there too, up to its edges.
TEST_F(StepGridTest, DotsLeftOfAndAboveTheOrigin) {
  box.SetPixPerMetre(50);
  box.SetPlanWidth(10000);
  box.SetPlanHeight(10000);
  box.SetPlanOrigin({-1830, -1220}); // three and two cells
  grid.SetGridColor(clBlue);
  grid.Activate();
  box.Redraw();
  const QImage shot = host.Snapshot();
  // Rows at -610 .. 9150 mm, columns at -1220 .. 9150 mm.
  EXPECT_EQ(CountOf(shot, Rgb(clBlue)), 17 * 18 * 4);
  // The image starts at -1830 mm, pixel -92 (91.5 rounded to even): -1220 mm is 31 px in.
  EXPECT_EQ(PixelsOf(shot, Rgb(clBlue)).topLeft(), QPoint(-61 + 92 - 1, -30 + 61 - 1));
  KeepIfFailed(shot);
}

// Only the visible dots are drawn, those cut by the edge included: in a 92-pixel view the
// dots at 30 and 61 show whole and the one at 92 shows its left column only.
TEST(StepGrid, DotsAtTheEdgeOfTheVisiblePart) {
  FakeHost host(92, 92);
  TPlanBox box;
  box.SetHost(&host);
  box.SetPixPerMetre(50);
  box.SetPlanWidth(10000);
  box.SetPlanHeight(10000);
  TStepGrid grid;
  grid.SetPlanBox(&box);
  grid.SetGridColor(clBlue);
  grid.Activate();
  box.Redraw();
  EXPECT_EQ(CountOf(host.Snapshot(), Rgb(clBlue)), (2 + 2 + 1) * (2 + 2 + 1));
}

} // namespace
