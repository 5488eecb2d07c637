// SPDX-License-Identifier: GPL-3.0-or-later
// Grid placement, tile classification, cut-tile cells, snapping, guards and the real area.
#include <functional>
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "LayoutFixture.h"

namespace {

TEST(LayTiles, SquareOnTheGridGivesFourWholeTiles) {
  TLayoutPlan p;
  AddRectangle(p.C(), 0, 0, 1220, 1220);
  p.Grid.LayTiles();
  // The sides lie on grid lines; the 1 mm inset keeps them from cutting the tiles beside them.
  ASSERT_EQ(p.S.FullSlabs().Count(), 4);
  EXPECT_EQ(p.S.CutSlabs().Count(), 0);
  EXPECT_EQ(p.R().SlabCount, 4);
  // Row-major order, each rectangle 1 mm inside its grid lines.
  EXPECT_EQ(p.S.FullSlabs()[0], (TSlabRect{1, 1, 609, 609}));
  EXPECT_EQ(p.S.FullSlabs()[1], (TSlabRect{611, 1, 1219, 609}));
  EXPECT_EQ(p.S.FullSlabs()[2], (TSlabRect{1, 611, 609, 1219}));
}

TEST(LayTiles, SquareOffTheGridCutsThreeTilesAndPacksThemIntoThree) {
  TLayoutPlan p;
  AddRectangle(p.C(), 0, 0, 1000, 1000);
  p.Grid.LayTiles();
  ASSERT_EQ(p.S.FullSlabs().Count(), 1);
  ASSERT_EQ(p.S.CutSlabs().Count(), 3);
  EXPECT_EQ(p.S.FullSlabs()[0], (TSlabRect{1, 1, 609, 609}));
  // The tile right of the whole one spans 611..1219; cell column 5 has its centre at
  // round(946.5) = 946 (inside), column 6 at round(1007.5) = 1008 (outside).
  const TCutSlab& right = p.S.CutSlabs()[0];
  EXPECT_EQ(right.Left, 611);
  EXPECT_EQ(right.Top, 1);
  for (int32_t col = 0; col < 10; ++col)
    for (int32_t row = 0; row < 10; ++row)
      EXPECT_EQ(right.Cells[col][row], col <= 5 ? 1 : 0) << col << "," << row;
  // 6 x 10, 10 x 6 and 6 x 6 cells: no two share a tile, so 1 + 3.
  EXPECT_EQ(p.R().SlabCount, 4);
}

TEST(LayTiles, SmallColumnAwayFromTheMiddleLineDoesNotCutItsTile) {
  TLayoutPlan p;
  AddRectangle(p.C(), 0, 0, 1220, 1220);
  // Inside the top left tile (1..609), above its middle line 305.
  AddRectangle(p.C(), 100, 100, 120, 120);
  p.Open();
  EXPECT_EQ(p.S.FullSlabs().Count(), 4);
  EXPECT_EQ(p.S.CutSlabs().Count(), 0);
  // 244 strips of 1220 mm, less 4 strips (Y 105..120) of the 20 mm column: its own area.
  EXPECT_EQ(p.R().RealArea, 1220 * 1220 - 4 * 20 * 5);
}

TEST(LayTiles, ColumnAcrossTheMiddleLineCutsItsTile) {
  TLayoutPlan p;
  AddRectangle(p.C(), 0, 0, 1220, 1220);
  AddRectangle(p.C(), 100, 300, 120, 320);
  p.Grid.LayTiles();
  ASSERT_EQ(p.S.CutSlabs().Count(), 1);
  EXPECT_EQ(p.S.FullSlabs().Count(), 3);
  // Cell column 1 (centre 92) is partly the column's X, but no cell centre lies inside it.
  EXPECT_EQ(p.R().SlabCount, 4);
}

TEST(LayTiles, SnapCornerPutsGridLinesThroughTheFirstPoints) {
  TLayoutPlan p;
  AddRectangle(p.C(), 100, 250, 1320, 1470);
  p.Grid.SetSnapCorner(true);
  p.S.Saved = true;
  p.Grid.LayTiles();
  EXPECT_EQ(p.S.XOffset(), 100);
  EXPECT_EQ(p.S.YOffset(), 250);
  EXPECT_FALSE(p.S.Saved); // the offsets went through the document's writers
  EXPECT_EQ(p.S.FullSlabs().Count(), 4);
  EXPECT_EQ(p.S.CutSlabs().Count(), 0);
}

// The snaps are worked out apart from the document: asking for them moves no offset.
TEST(SnappedOffsets, AskingMovesNothing) {
  TLayoutPlan p;
  AddRectangle(p.C(), 100, 250, 1320, 1470);
  p.S.Saved = true;
  EXPECT_EQ(SnappedOffsets(p.C(), 610, 610, {5, 6}, true, false), (TOffsets{100, 250}));
  EXPECT_EQ(SnappedOffsets(p.C(), 610, 610, {5, 6}, false, true), (TOffsets{100, 250}));
  EXPECT_EQ(SnappedOffsets(p.C(), 610, 610, {5, 6}, false, false), (TOffsets{5, 6}));
  EXPECT_EQ(p.S.XOffset(), 0);
  EXPECT_EQ(p.S.YOffset(), 0);
  EXPECT_TRUE(p.S.Saved);
}

TEST(LayTiles, SnapSidesTakesTheNearestSideModuloTheTile) {
  TLayoutPlan p;
  // Vertical sides: remainders 390 (distance 390), then 100 (100); horizontal 250, then 290.
  AddRectangle(p.C(), 100, 250, 1000, 900);
  p.Grid.SetSnapSides(true);
  p.Grid.LayTiles();
  EXPECT_EQ(p.S.XOffset(), 100);
  EXPECT_EQ(p.S.YOffset(), 250);
  const int32_t tiles = p.R().SlabCount;
  // A second placement from there changes nothing.
  p.S.ClearResults();
  p.Grid.LayTiles();
  EXPECT_EQ(p.S.XOffset(), 100);
  EXPECT_EQ(p.S.YOffset(), 250);
  EXPECT_EQ(p.R().SlabCount, tiles);
}

TEST(LayTiles, SnapSidesKeepsTheOffsetWithoutAxisParallelSides) {
  TLayoutPlan p;
  AddPolygon(p.C(), {{0, 0}, {1000, 300}, {400, 900}});
  p.S.SetXOffset(17);
  p.S.SetYOffset(23);
  p.Grid.SetSnapSides(true);
  p.Grid.LayTiles();
  EXPECT_EQ(p.S.XOffset(), 17);
  EXPECT_EQ(p.S.YOffset(), 23);
}

TEST(LayTiles, OffsetBeyondTheTileNamesTheSameGridLines) {
  // 700 and 90 put the lines at the same places; without reducing 700 the grid would begin at
  // 90 and leave the room's first 90 mm untiled.
  TLayoutPlan a, b;
  for (TLayoutPlan* p : {&a, &b})
    AddRectangle(p->C(), 0, 0, 1220, 1220);
  a.S.SetXOffset(700);
  a.S.SetYOffset(-520);
  b.S.SetXOffset(90);
  b.S.SetYOffset(90);
  a.Open();
  b.Open();
  EXPECT_EQ(a.S.XOffset(), 700); // the stored values stay as loaded
  EXPECT_EQ(a.S.CutSlabs().Items(), b.S.CutSlabs().Items());
  EXPECT_EQ(a.S.FullSlabs().Items(), b.S.FullSlabs().Items());
  EXPECT_EQ(a.BindCounts(), b.BindCounts());
  EXPECT_EQ(a.S.CutSlabs().Count(), 8); // 3 x 3 cells around the room, the middle one whole
  EXPECT_EQ(a.S.CutSlabs()[0].Left, -519);
}

TEST(LayTiles, GridReachesARoomLeftOfTheOrigin) {
  TLayoutPlan p;
  AddRectangle(p.C(), -600, 0, 620, 1220);
  p.S.SetXOffset(500);
  p.Grid.LayTiles();
  // Lines at -720, -110, 500, 1110: the room's left side cuts the first column of tiles, which a
  // grid starting at -110 would not have held at all.
  ASSERT_EQ(p.S.CutSlabs().Count(), 4);
  EXPECT_EQ(p.S.CutSlabs()[0].Left, -719);
  EXPECT_EQ(p.S.CutSlabs()[1].Left, 501);
}

TEST(Layout, TwoPointsOrFewerChangeNothingButTheIntervalsCopy) {
  TLayoutPlan p;
  p.C().SelectContour(4);
  p.C().AddPoint({0, 0});
  p.C().AddPoint({5000, 5000});
  p.S.SetIntervals(6);
  p.R().PerimeterLength = 77;
  p.R().RealArea = 99;
  p.S.Saved = true;
  p.Grid.SetSnapCorner(true);
  p.C().SelectContour(3);
  p.Grid.LayTiles();
  p.Grid.LayRunners();
  p.Grid.MeasureArea();
  EXPECT_EQ(p.Grid.Tetris().Intervals(), 6);
  EXPECT_EQ(p.S.FullSlabs().Count() + p.S.CutSlabs().Count(), 0);
  EXPECT_EQ(p.RunnerPieces(), (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(p.R().PerimeterLength, 77);
  EXPECT_EQ(p.R().RealArea, 0);
  EXPECT_TRUE(p.S.Saved);
  EXPECT_EQ(p.C().CurrentContour(), 3);
}

TEST(Layout, WithoutDocumentOrPlanBoxNothingHappens) {
  TStorage s;
  AddRectangle(s.Contours(), 0, 0, 1220, 1220);
  s.Results().RealArea = 5;
  TSlabGrid g;
  g.SetHasPlanBox(false);
  g.SetStorage(&s);
  g.LayTiles();
  g.LayRunners();
  g.MeasureArea();
  EXPECT_EQ(s.FullSlabs().Count(), 0);
  EXPECT_EQ(s.Binds2().Count(), 0);
  EXPECT_EQ(s.Results().RealArea, 5);
  TSlabGrid none;
  none.LayTiles();
  none.LayRunners();
  none.MeasureArea();
}

// An offset read from a plan file may lie anywhere in 32 bits; the distances to the sides must
// not overflow (the fuzzer's find). Every side is farther than any snap looks, so the offsets
// stay, and the grid is laid from them.
TEST(LayTiles, SnapSidesFromOffsetsAtTheEndsOf32Bits) {
  TLayoutPlan p;
  AddRectangle(p.C(), 100, 250, 1000, 900);
  p.S.SetXOffset(INT32_MIN);
  p.S.SetYOffset(INT32_MAX);
  p.Grid.SetSnapSides(true);
  p.Grid.LayTiles();
  EXPECT_EQ(p.S.XOffset(), INT32_MIN);
  EXPECT_EQ(p.S.YOffset(), INT32_MAX);
  EXPECT_GT(p.R().SlabCount, 0);
}

// The limit every way in holds a plan to; beyond it the grid of a 100 km square asked for
// 27 GB. Just inside it the layout runs as anywhere else.
TEST(Layout, PlansBeyondTheCoordinateRangeAreLeftAlone) {
  TLayoutPlan far, edge;
  AddRectangle(far.C(), 0, 0, 100000000, 100000000);
  far.Open();
  EXPECT_EQ(far.S.FullSlabs().Count() + far.S.CutSlabs().Count(), 0);
  EXPECT_EQ(far.S.Binds1().Count() + far.S.Binds2().Count() + far.S.Binds3().Count(), 0);
  EXPECT_EQ(far.R().RealArea, 0);
  AddRectangle(edge.C(), CoordinateRange - 2440, CoordinateRange - 2440, CoordinateRange,
               CoordinateRange);
  edge.Grid.SetPlanWidth(30000);
  edge.Open();
  EXPECT_GT(edge.R().SlabCount, 0);
  EXPECT_GT(edge.S.Binds2().Count(), 0);
}

// A run that cannot get its memory leaves no half layout and no exception, only the message.
TEST(Layout, FailedAllocationBecomesAMessage) {
  struct Starved : TSlabGrid {
    int32_t PlanWidth() const override { throw std::bad_alloc(); }
  };
  TStorage s;
  AddRectangle(s.Contours(), 0, 0, 2440, 2440);
  Starved g;
  g.SetStorage(&s);
  std::vector<std::string> messages;
  g.OnError = [&](const std::string& m) { messages.push_back(m); };
  g.LayTiles();
  g.LayRunners();
  ASSERT_GT(s.FullSlabs().Count(), 0);
  s.Contours().SelectContour(1);
  g.MeasureArea(); // the strips are bounded by the plan width
  EXPECT_EQ(messages, std::vector<std::string>{"Out of memory"});
  EXPECT_EQ(s.FullSlabs().Count() + s.Binds2().Count(), 0);
  EXPECT_EQ(s.Results().SlabCount, 0);
  EXPECT_EQ(s.Results().BindCount(2), 0);
  EXPECT_EQ(s.Contours().CurrentContour(), 1);
}

TEST(Layout, EveryOperationRestoresTheCurrentContour) {
  TLayoutPlan p;
  AddRectangle(p.C(), 0, 0, 2440, 1830);
  AddRectangle(p.C(), 300, 300, 700, 700);
  p.C().SelectContour(7);
  p.Grid.LayTiles();
  EXPECT_EQ(p.C().CurrentContour(), 7);
  p.Grid.LayRunners();
  EXPECT_EQ(p.C().CurrentContour(), 7);
  p.Grid.MeasureArea();
  EXPECT_EQ(p.C().CurrentContour(), 7);
}

TEST(Layout, RunningTwiceGivesTheSameResults) {
  TLayoutPlan p;
  TypicalPlan(p.C());
  p.Open();
  const auto tiles = p.S.CutSlabs().Items();
  const auto b1 = p.S.Binds1().Items(), b2 = p.S.Binds2().Items(), b3 = p.S.Binds3().Items();
  const auto counts = p.BindCounts();
  const int32_t slabs = p.R().SlabCount, area = p.R().RealArea;
  p.Open();
  EXPECT_EQ(p.S.CutSlabs().Items(), tiles);
  EXPECT_EQ(p.S.Binds1().Items(), b1);
  EXPECT_EQ(p.S.Binds2().Items(), b2);
  EXPECT_EQ(p.S.Binds3().Items(), b3);
  EXPECT_EQ(p.BindCounts(), counts);
  EXPECT_EQ(p.R().SlabCount, slabs);
  EXPECT_EQ(p.R().RealArea, area);
}

// A report lays the plan out again exactly when its results no longer belong to it.
TEST(Layout, LaidOutAgainOnlyWhenThePlanChangedSince) {
  TLayoutPlan p;
  AddRectangle(p.C(), 0, 0, 2440, 2440);
  EXPECT_FALSE(p.S.LayoutCurrent());
  p.Grid.LayOutIfStale();
  EXPECT_EQ(p.R().SlabCount, 16);
  EXPECT_TRUE(p.S.LayoutCurrent());
  p.Grid.LayTiles(); // results appended twice would show a stale second run
  const std::function<void(TStorage&)> changes[] = {
      [](TStorage& s) {
        s.Contours().SetPoint(2, {2500, 2440});
      },
      [](TStorage& s) { s.SetXOffset(100); },
      [](TStorage& s) { s.SetGridWidth(600); },
      [](TStorage& s) { s.ClearLayout(); },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    p.S.ClearResults();
    p.Grid.LayTiles();
    p.Grid.LayRunners();
    EXPECT_TRUE(p.S.LayoutCurrent()) << i;
    const int32_t slabs = p.R().SlabCount;
    changes[i](p.S);
    EXPECT_FALSE(p.S.LayoutCurrent()) << i;
    p.Grid.LayOutIfStale();
    EXPECT_TRUE(p.S.LayoutCurrent()) << i;
    EXPECT_GT(p.R().SlabCount, 0) << i;
    if (i == 3) {
      EXPECT_EQ(p.R().SlabCount, slabs);
    }
  }
  // Tiles alone do not make a layout.
  p.S.ClearResults();
  p.Grid.LayTiles();
  EXPECT_FALSE(p.S.LayoutCurrent());
}

struct AreaCase {
  const char* name;
  std::vector<std::vector<TPlanPoint>> contours;
  int32_t planWidth;
  int32_t area;
};

class MeasureAreaTest : public testing::TestWithParam<AreaCase> {};

TEST_P(MeasureAreaTest, StripsOfFiveMillimetres) {
  TLayoutPlan p;
  for (const auto& c : GetParam().contours)
    AddPolygon(p.C(), c);
  p.Grid.SetPlanWidth(GetParam().planWidth);
  p.Grid.MeasureArea();
  EXPECT_EQ(p.R().RealArea, GetParam().area);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeasureAreaTest,
    testing::Values(
        // 200 strips Y = 5 .. 1000 of 5000 mm^2, the last one on the bottom side included.
        AreaCase{"square", {{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}}, 10000, 1000000},
        // A room whose top side lies on a strip line counts from the strip below it: 20
        // strips each, the rooms' own areas.
        AreaCase{"second_room_lower",
                 {{{0, 0}, {100, 0}, {100, 100}, {0, 100}},
                  {{200, 50}, {300, 50}, {300, 150}, {200, 150}}},
                 10000,
                 20 * 100 * 5 + 20 * 100 * 5},
        // Rooms sharing a wall, and a column against a wall, cross the strips twice at the
        // wall: 3 x 4 m twice is 24 m^2; the column's 200 x 500 comes off the room.
        AreaCase{"rooms_sharing_a_wall",
                 {{{0, 0}, {3000, 0}, {3000, 4000}, {0, 4000}},
                  {{3000, 0}, {6000, 0}, {6000, 4000}, {3000, 4000}}},
                 10000,
                 24000000},
        AreaCase{"column_against_a_wall",
                 {{{0, 0}, {3000, 0}, {3000, 4000}, {0, 4000}},
                  {{0, 1000}, {200, 1000}, {200, 1500}, {0, 1500}}},
                 10000,
                 12000000 - 100000},
        AreaCase{"rooms_sharing_a_corner",
                 {{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}},
                  {{1000, 1000}, {2000, 1000}, {2000, 2000}, {1000, 2000}}},
                 10000,
                 2000000},
        // The plan size sets only the view: rooms past its width or left of the origin count
        // whole.
        AreaCase{"past_the_plan_width",
                 {{{0, 0}, {1000, 0}, {1000, 100}, {0, 100}}},
                 600,
                 20 * 1000 * 5},
        AreaCase{"six_by_four_on_five_metres",
                 {{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}},
                 5000,
                 24000000},
        AreaCase{"left_of_the_origin",
                 {{{-500, 0}, {500, 0}, {500, 100}, {-500, 100}}},
                 10000,
                 20 * 1000 * 5},
        // The slanted side crosses strip Y at round(Y / 3), never a half: the widths 2, 3, 5,
        // 7, 8, ... of the 600 strips add up to 300500 mm.
        AreaCase{"triangle", {{{0, 0}, {1000, 3000}, {0, 3000}}}, 10000, 300500 * 5}),
    [](const testing::TestParamInfo<AreaCase>& i) { return std::string(i.param.name); });

} // namespace
