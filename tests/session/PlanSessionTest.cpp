// SPDX-License-Identifier: GPL-3.0-or-later
// The plan session: plans that come in whole or not at all, parameters without a screen, and
// placements found without moving the grid.
#include <gtest/gtest.h>

#include "ContourPoints.h"
#include "TestFiles.h"
#include "layout/FixtureCells.h"
#include "report/ReportBox.h"
#include "session/PlanSession.h"
#include "support/PlanGenerator.h"

namespace {

struct TSessionPlan {
  TStorage S;
  TSlabGrid Grid;
  TPlanSession Session{S, Grid};
};

TEST(PlanSession, APlanComesInWholeOrNotAtAll) {
  TempDir dir;
  TStorage saved;
  AddRectangle(saved.Contours(), 0, 0, 2400, 1800);
  AddRectangle(saved.Contours(), 600, 600, 900, 900);
  saved.SetTileSystem(TTileSystem::ts600);
  saved.SetXOffset(120);
  saved.SetYOffset(-40);
  saved.SaveToFile(dir / "plan.kdf");
  TStorage far;
  AddRectangle(far.Contours(), 0, 0, 2 * CoordinateRange, 1000);
  far.SaveToFile(dir / "far.kdf");

  TSessionPlan p;
  AddRectangle(p.S.Contours(), 0, 0, 500, 500);
  const TOpenResult missing = p.Session.OpenPlan(dir / "missing.kdf");
  ASSERT_TRUE(missing.Error);
  EXPECT_FALSE(missing.Ok);
  EXPECT_STREQ(missing.Error->what(), "File not found");
  const TOpenResult out = p.Session.OpenPlan(dir / "far.kdf");
  EXPECT_FALSE(out.Ok);
  EXPECT_FALSE(out.Error);
  // Neither touched the plan there was.
  EXPECT_EQ(PointsOf(p.S.Contours(), 1).size(), 5u);
  EXPECT_EQ(p.S.Contours().ContourCount(2), 0);

  const TOpenResult opened = p.Session.OpenPlan(dir / "plan.kdf");
  EXPECT_TRUE(opened.Ok);
  EXPECT_EQ(opened.Warning, "");
  EXPECT_EQ(p.S.TileSystem(), TTileSystem::ts600);
  EXPECT_EQ(p.S.XOffset(), 120);
  EXPECT_EQ(p.S.YOffset(), -40);
  EXPECT_EQ(PointsOf(p.S.Contours(), 1), PointsOf(saved.Contours(), 1));
  EXPECT_EQ(PointsOf(p.S.Contours(), 2), PointsOf(saved.Contours(), 2));
}

// The calculator reads parameters files without a screen: the document's parts arrive, the
// screen's are read past, not left to shift what follows them.
TEST(PlanSession, ParametersWithoutAScreenReachPricesAndPurchase) {
  TempDir dir;
  TSessionPlan from;
  from.S.Prices().CeilingCost = 777;
  from.S.Prices().SetPrice(4, 2500);
  from.S.Purchase().Margin = 7;
  from.S.Slab2Style().Brush().SetColor(0x123456);
  TContourStyle contour;
  TSlabStyle slab1, slab2, slab3;
  TBindStyle bind1, bind2, bind3;
  struct : TGridParams {
    int32_t GridSize() const override { return 250; }
    bool Invisible() const override { return true; }
    bool SnapToGrid() const override { return true; }
    bool SoftSnap() const override { return true; }
    TColor GridColor() const override { return 0xABCDEF; }
    void SetGridSize(int32_t) override {}
    void SetInvisible(bool) override {}
    void SetSnapToGrid(bool) override {}
    void SetSoftSnap(bool) override {}
    void SetGridColor(TColor) override {}
  } grid;
  from.Session.WriteParams(dir / "p.kpm",
                           {contour, slab1, slab2, slab3, bind1, bind2, bind3, grid});

  TSessionPlan to;
  to.Session.ReadParams(dir / "p.kpm");
  EXPECT_EQ(to.S.Prices().CeilingCost, 777);
  EXPECT_EQ(to.S.Prices().Price(4), 2500);
  EXPECT_EQ(to.S.Purchase().Margin, 7);
  EXPECT_EQ(to.S.Slab2Style().Brush().Color(), TColor(0x123456));
  EXPECT_THROW(to.Session.ReadParams(dir / "missing.kpm"), EInOutError);
}

TEST(PlanSession, FindingAPlacementMovesNothing) {
  TSessionPlan empty;
  const TPlacementFound none = empty.Session.FindPlacement(TPlacementRule::Centre);
  EXPECT_STREQ(none.Problem, "план пуст");
  EXPECT_FALSE(none.Placement);

  for (const TPlacementRule rule : {TPlacementRule::Centre, TPlacementRule::Cheapest}) {
    TSessionPlan p;
    AddRectangle(p.S.Contours(), 100, 200, 2000, 1500);
    p.S.SetXOffset(5);
    p.S.SetYOffset(6);
    const TPlacementFound found = p.Session.FindPlacement(rule);
    ASSERT_TRUE(found.Placement);
    EXPECT_EQ(found.Problem, nullptr);
    EXPECT_EQ(p.S.XOffset(), 5);
    EXPECT_EQ(p.S.YOffset(), 6);
    if (rule == TPlacementRule::Centre) {
      EXPECT_EQ((TOffsets{found.Placement->XOffset, found.Placement->YOffset}),
                CentreOffsets(p.S.Contours().Bounds(), 610, 610));
    }
    // Placed there and laid out, the bill is the one the search priced.
    p.Session.PlaceAt({found.Placement->XOffset, found.Placement->YOffset});
    p.Session.LayOut();
    if (rule == TPlacementRule::Cheapest) {
      EXPECT_EQ(p.Session.Bill().TotalKopecks, found.Placement->Cost.Total);
    }
  }
}

// With "Оптимально" free to turn the mains, each room chooses its own direction: a hall and the
// same hall turned into a corridor run their mains opposite ways. The rooms then lay out
// and are summed up with those directions.
TEST(PlanSession, EachRoomsCheapestGridTurnsItsOwnMains) {
  TSessionPlan p;
  AddRectangle(p.S.Contours(), 0, 0, 9000, 1900);
  AddRectangle(p.S.Contours(), 10000, 0, 11900, 9000);
  p.S.Placement().MainsAuto = true;
  // Small cells keep the searches short; the runners are the system's all the same.
  p.S.SetGridWidth(122);
  p.S.SetGridHeight(122);
  const TRoomPlacements found = p.Session.FindRoomPlacements(TRoomRule::Cheapest, nullptr, false);
  ASSERT_TRUE(found.Grids);
  EXPECT_EQ(found.Grids->at(1).Mains, TRoomMains::AlongY);
  EXPECT_EQ(found.Grids->at(2).Mains, TRoomMains::AsPlan);
  p.S.SetRoomGrids(*found.Grids);
  p.Grid.SetPlanWidth(30000);
  p.Session.LayOut();
  const std::vector<TRoomSummary> rooms = p.Session.RoomSummaries();
  ASSERT_EQ(rooms.size(), 2u);
  EXPECT_EQ(rooms[0].Mains, TMainsDirection::mdAlongY);
  EXPECT_EQ(rooms[1].Mains, TMainsDirection::mdAlongX);
  // A room keeps its direction when its grid is placed again by another rule.
  const TRoomPlacements centred = p.Session.FindRoomPlacements(TRoomRule::Centre);
  EXPECT_EQ(centred.Grids->at(1).Mains, TRoomMains::AlongY);
}

// Each room's cheapest grid keeps that room's fixtures on whole tiles. Three rooms of one shape:
// room 1 with a fixture on the tile its left wall cuts under the grid it would take without
// one, room 2 the same fixture as far from its corner on the same grid lines, room 3 none. A
// room whose fixture no offset keeps whole is named and keeps the grid it had.
TEST(PlanSession, EachRoomsCheapestGridKeepsItsFixturesWhole) {
  const char* const light = "Светильник 600×600";
  constexpr int32_t cell = 122, shift = 40 * cell; // rooms 1 and 2 on the same grid lines
  TSessionPlan p;
  AddRectangle(p.S.Contours(), 300, 1000, 3200, 2830);
  AddRectangle(p.S.Contours(), 300 + shift, 1000, 3200 + shift, 2830);
  AddRectangle(p.S.Contours(), 10300, 1000, 13200, 2830);
  p.S.SetGridWidth(cell);
  p.S.SetGridHeight(cell);
  p.S.SetXOffset(0);
  p.S.SetYOffset(0);
  p.Grid.SetPlanWidth(30000);
  const TRoomPlacements free = p.Session.FindRoomPlacements(TRoomRule::Cheapest, nullptr, false);
  ASSERT_TRUE(free.Grids);
  const TRoomGrid freeGrid = free.Grids->at(1);
  // The cell of room 1's left wall, and the row of its middle, under that grid.
  const int32_t column = static_cast<int32_t>(FloorDiv(300 - freeGrid.XOffset, cell));
  const int32_t row = static_cast<int32_t>(FloorDiv(1900 - freeGrid.YOffset, cell));
  p.S.SetFixtures({{1, column, row, light, false}, {2, column + 40, row, light, false}});
  p.S.SetRoomGrids(*free.Grids);
  p.Session.LayOut();
  ASSERT_EQ(FixturesPlaced(p.S), (std::vector<bool>{false, false})) << "the fixture shows nothing";
  // Fixtures count from the grid of their room: back to the plan's, where they were placed.
  p.S.SetRoomGrids({});

  const TRoomPlacements kept = p.Session.FindRoomPlacements(TRoomRule::Cheapest, nullptr, false);
  ASSERT_TRUE(kept.Grids);
  EXPECT_TRUE(kept.FixturesBlock.empty());
  EXPECT_NE(kept.Grids->at(1).XOffset, freeGrid.XOffset);
  // Room 3, without fixtures, shares nothing with them: its grid is the one it finds alone.
  EXPECT_EQ(kept.Grids->at(3),
            p.Session.FindRoomPlacements(TRoomRule::Cheapest, nullptr, false, {3}).Grids->at(3));
  p.S.SetRoomGrids(*kept.Grids);
  p.Session.LayOut();
  EXPECT_EQ(FixturesPlaced(p.S), (std::vector<bool>{true, true}));

  // A fixture outside its room is whole nowhere: room 3 keeps its grid, the others still move.
  const TRoomGrid before{7, 9, TRoomRule::Manual, TRoomMains::AsPlan};
  p.S.SetRoomGrids({{3, before}});
  p.S.SetFixtures({{1, column, row, light, false}, {3, -5, -5, light, false}});
  const TRoomPlacements blocked = p.Session.FindRoomPlacements(TRoomRule::Cheapest, nullptr, false);
  ASSERT_TRUE(blocked.Grids);
  EXPECT_EQ(blocked.FixturesBlock, std::vector<int32_t>{3});
  EXPECT_EQ(blocked.Grids->at(3), before);
  EXPECT_EQ(blocked.Grids->at(1).XOffset, kept.Grids->at(1).XOffset);
}

// Placing one room's grid searches that room alone and leaves the others out of the answer.
TEST(PlanSession, RoomPlacementsForTheRoomsAskedFor) {
  TSessionPlan p;
  AddRectangle(p.S.Contours(), 0, 0, 2000, 1500);
  AddRectangle(p.S.Contours(), 3000, 0, 4500, 2500);
  p.S.SetGridWidth(122);
  p.S.SetGridHeight(122);
  const TRoomPlacements all = p.Session.FindRoomPlacements(TRoomRule::Cheapest, nullptr, false);
  for (const TRoomRule rule : {TRoomRule::Cheapest, TRoomRule::Centre}) {
    TSearchControl control;
    const TRoomPlacements one = p.Session.FindRoomPlacements(rule, &control, true, {2});
    ASSERT_TRUE(one.Grids);
    ASSERT_EQ(one.Grids->size(), 1u);
    EXPECT_FALSE(one.PlanWide);
    if (rule == TRoomRule::Cheapest) {
      EXPECT_EQ(one.Grids->at(2), all.Grids->at(2));
      // Only room 2's offsets were searched.
      EXPECT_EQ(control.Done.load(), int64_t(122) * 122);
    }
  }
}

// The rooms' page follows the cutting list only where some room has a grid of its own, one line
// a room as laid out alone under its grid; the plan-wide report keeps its pages.
TEST(PlanSession, ReportOfTheRoomsWithGridsOfTheirOwn) {
  TSessionPlan p;
  AddRectangle(p.S.Contours(), 1000, 1000, 5300, 4100);
  AddRectangle(p.S.Contours(), 7300, 1000, 13000, 5900);
  p.Grid.SetPlanWidth(15000);
  TReportBox wide;
  p.Session.BuildReport(wide, ",");
  p.S.SetRoomGrid(2, {390, 95, TRoomRule::Centre, TRoomMains::AlongY});
  TReportBox own;
  p.Session.BuildReport(own, ",");
  ASSERT_EQ(own.PageCount(), wide.PageCount() + 1);
  const TPageElements& page = own.Page(own.PageCount())->Elements();
  std::vector<std::string> texts;
  for (int32_t i = 0; i < page.Texts.Count(); ++i)
    texts.push_back(page.Texts.Get(i).Text);
  const std::vector<TRoomSummary> rooms = p.Session.RoomSummaries();
  ASSERT_EQ(rooms.size(), 2u);
  // The title, nine heads, then nine cells a room.
  ASSERT_EQ(texts.size(), 1 + 9 + 9 * rooms.size());
  EXPECT_NE(texts[0].find("Комнаты"), std::string::npos);
  const std::vector<std::string> second(texts.begin() + 19, texts.end());
  EXPECT_EQ(second,
            (std::vector<std::string>{"2", "27,93", "21,2", std::to_string(rooms[1].FullSlabs),
                                      std::to_string(rooms[1].CutSlabs), "410/410/315/315",
                                      "390, 95", "Y", "своя"}));
  EXPECT_EQ(texts[10 + 8], "общая");
}

} // namespace
