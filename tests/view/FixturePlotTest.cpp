// SPDX-License-Identifier: GPL-3.0-or-later
// Fixtures on the plan view: filled in their type's screen style over their tiles, a frame
// inside, those off whole tiles crossed out in red; drawn whatever kinds the view shows.
#include <gtest/gtest.h>

#include "ViewFakes.h"
#include "layout/SlabGrid.h"
#include "model/Storage.h"
#include "view/PlanBox.h"
#include "view/Plotter.h"

namespace {

TEST(FixturePlot, FilledFramedAndConflictsCrossedOut) {
  FakeHost host;
  TPlanBox box;
  TStorage storage;
  TPlotter plotter;
  box.SetHost(&host);
  plotter.SetPlanBox(&box);
  plotter.SetStorage(&storage);
  plotter.Activate();
  storage.Contours().SelectContour(1);
  for (TPlanPoint p : {TPlanPoint{0, 0}, {2440, 0}, {2440, 1700}, {0, 1700}, {0, 0}})
    storage.Contours().AddPoint(p);
  storage.SetFixtures({{1, 1, 0, "Светильник 600×600", false},   // on its whole tile
                       {1, 3, 2, "Светильник 600×600", false}}); // on a cut one
  // Before the plan is laid out nothing is crossed out; the layout finds the second off.
  plotter.SetObjects(0);
  box.Redraw();
  EXPECT_EQ(CountOf(host.Snapshot(), Rgb(clRed)), 0);
  TSlabGrid grid;
  grid.SetStorage(&storage);
  grid.LayOut();
  const TColor fill = DefaultFixtureTypes()[0].Screen.Fill;
  box.Redraw(); // no tiles, no contours: the fixtures all the same
  const QImage shot = host.Snapshot();
  // 100 pixels a metre: the tile from 61 to 122 across, 0 to 61 down, its frame 10 inside.
  EXPECT_EQ(shot.pixel(64, 30), Rgb(fill));
  EXPECT_EQ(shot.pixel(71, 30), Rgb(clBlack));
  EXPECT_EQ(shot.pixel(90, 30), Rgb(fill)); // the frame is not filled again
  EXPECT_EQ(CountOf(shot.copy(61, 0, 62, 62), Rgb(clRed)), 0);
  EXPECT_GT(CountOf(shot.copy(183, 122, 62, 62), Rgb(clRed)), 60);
  EXPECT_EQ(shot.pixel(213, 152), Rgb(clRed)); // where the two strokes cross
  KeepIfFailed(shot);
}

} // namespace
