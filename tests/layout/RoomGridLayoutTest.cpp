// SPDX-License-Identifier: GPL-3.0-or-later
// Layouts with grids of the rooms' own: each room as laid out alone, one packing, one bill.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "LayoutFixture.h"
#include "layout/RoomGridParts.h"
#include "model/Rooms.h"

namespace {

// A plan of the given contours of Plan only, with one grid at Offsets.
void Alone(TLayoutPlan& plan, const std::vector<int32_t>& contours, TOffsets o, TLayoutPlan& out) {
  CopyContours(plan.C(), contours, out.C());
  out.S.SetXOffset(o.X);
  out.S.SetYOffset(o.Y);
  out.Open();
}

// Two rooms 2 m apart and a column in the second one.
void TwoRooms(TContours& c) {
  AddRectangle(c, 0, 0, 4300, 3100);
  AddRectangle(c, 6300, 0, 12000, 4900);
  AddRectangle(c, 8000, 2000, 8500, 2500);
}

TEST(RoomGridLayout, EachRoomAsLaidOutAloneAndOnePacking) {
  TLayoutPlan plan;
  TwoRooms(plan.C());
  plan.S.SetRoomGrid(1, {125, 40, TRoomRule::Manual});
  plan.S.SetRoomGrid(2, {300, 505, TRoomRule::Manual});
  plan.Open();
  TLayoutPlan a, b;
  Alone(plan, {1}, {125, 40}, a);
  Alone(plan, {2, 3}, {300, 505}, b);
  // The tiles of each room where its own grid puts them, room after room.
  std::vector<TSlabRect> full = a.S.FullSlabs().Items();
  full.insert(full.end(), b.S.FullSlabs().Items().begin(), b.S.FullSlabs().Items().end());
  EXPECT_EQ(plan.S.FullSlabs().Items(), full);
  std::vector<TCutSlab> cut = a.S.CutSlabs().Items();
  cut.insert(cut.end(), b.S.CutSlabs().Items().begin(), b.S.CutSlabs().Items().end());
  EXPECT_EQ(plan.S.CutSlabs().Items(), cut);
  // The cut tiles packed together, or room by room where that takes fewer.
  EXPECT_LE(plan.R().SlabCount, a.R().SlabCount + b.R().SlabCount);
  EXPECT_GE(plan.R().SlabCount, int32_t(full.size()));
  // The real area and the wall angle are the plan's.
  EXPECT_EQ(plan.R().RealArea, a.R().RealArea + b.R().RealArea);
  EXPECT_EQ(plan.R().PerimeterLength, a.R().PerimeterLength + b.R().PerimeterLength);
  // Whole runner pieces of each grid's own lines, the offcuts combined.
  for (int32_t f = 1; f <= 3; ++f)
    EXPECT_LE(plan.R().BindCount(f), a.R().BindCount(f) + b.R().BindCount(f)) << f;
  EXPECT_TRUE(plan.S.LayoutCurrent());
}

// A room whose mains run the other way lays its runners, and with rectangular tiles its cells,
// as that room alone with its mains turned; the other room keeps the plan's.
TEST(RoomGridLayout, ARoomsOwnMainsTurnItsRunnersAndCells) {
  for (TTileSystem system : {TTileSystem::ts610, TTileSystem::ts1200x600}) {
    TLayoutPlan plan;
    plan.S.SetTileSystem(system);
    TwoRooms(plan.C());
    plan.S.SetRoomGrid(1, {125, 40, TRoomRule::Manual});
    plan.S.SetRoomGrid(2, {300, 505, TRoomRule::Manual, TRoomMains::AlongY});
    plan.Open();
    TLayoutPlan a, b;
    a.S.SetTileSystem(system);
    b.S.SetTileSystem(system);
    b.S.SetMains(TMainsDirection::mdAlongY);
    Alone(plan, {1}, {125, 40}, a);
    Alone(plan, {2, 3}, {300, 505}, b);
    std::vector<TSlabRect> full = a.S.FullSlabs().Items();
    full.insert(full.end(), b.S.FullSlabs().Items().begin(), b.S.FullSlabs().Items().end());
    EXPECT_EQ(plan.S.FullSlabs().Items(), full) << int(system);
    // The whole main runners; the cut pieces combine over both rooms.
    auto whole = [](const TStorage& s) {
      std::vector<TBind> out;
      for (const TBind& r : s.Binds1().Items())
        if (r.Full) out.push_back(r);
      return out;
    };
    std::vector<TBind> mains = whole(a.S), second = whole(b.S);
    mains.insert(mains.end(), second.begin(), second.end());
    EXPECT_EQ(whole(plan.S), mains) << int(system);
    // The plan's own direction and cells are back after the layout.
    EXPECT_EQ(plan.S.Mains(), TMainsDirection::mdAlongX);
    EXPECT_EQ(plan.S.GridWidth(), TileSystemRow(system).CellWidth(TMainsDirection::mdAlongX));
    EXPECT_LE(plan.R().SlabCount, a.R().SlabCount + b.R().SlabCount) << int(system);
    EXPECT_GE(plan.R().SlabCount, int32_t(full.size())) << int(system);
    // Long main runner pieces of each room run as that room's alone: along Y in the second.
    auto lines = [](const TStorage& s, bool second, bool vertical) {
      int32_t n = 0;
      for (const TBind& r : s.Binds1().Items())
        n += r.Length > 1000 && (r.X1 >= 6300) == second && (r.X1 == r.X2) == vertical;
      return n;
    };
    // (With rectangular tiles, cross pieces may be cut from main stock and counted with it.)
    if (system != TTileSystem::ts610) continue;
    for (bool vertical : {false, true}) {
      EXPECT_EQ(lines(plan.S, false, vertical), lines(a.S, false, vertical)) << int(system);
      EXPECT_EQ(lines(plan.S, true, vertical), lines(b.S, true, vertical)) << int(system);
    }
    EXPECT_GT(lines(plan.S, true, true), lines(plan.S, true, false)) << int(system);
  }
}

// A room with the plan's own grid for its grid lays out as the plan-wide grid does, and the
// rooms without a grid of their own still share the plan's.
TEST(RoomGridLayout, TheSameGridAsThePlanChangesNothing) {
  TLayoutPlan wide, own;
  for (TLayoutPlan* p : {&wide, &own}) {
    TwoRooms(p->C());
    AddPolygon(p->C(), {{13000, 100}, {16000, 100}, {16000, 3000}, {14000, 1700}});
    p->S.SetXOffset(37);
    p->S.SetYOffset(211);
  }
  const std::vector<TRoom> rooms = FindRooms(own.C());
  ASSERT_GT(rooms.size(), 2u);
  own.S.SetRoomGrid(rooms.back().Outer(), {37, 211, TRoomRule::Manual});
  wide.Open();
  own.Open();
  // The same tiles, in another order: room after room.
  const auto sorted = [](std::vector<TSlabRect> v) {
    std::sort(v.begin(), v.end(), [](const TSlabRect& a, const TSlabRect& b) {
      return std::tie(a.Top, a.Left) < std::tie(b.Top, b.Left);
    });
    return v;
  };
  EXPECT_EQ(sorted(own.S.FullSlabs().Items()), sorted(wide.S.FullSlabs().Items()));
  EXPECT_EQ(own.S.CutSlabs().Count(), wide.S.CutSlabs().Count());
  EXPECT_EQ(own.R().RealArea, wide.R().RealArea);
  EXPECT_EQ(own.R().PerimeterLength, wide.R().PerimeterLength);
}

TEST(RoomGridLayout, SnapsOfARoomMoveOnlyItsGrid) {
  TLayoutPlan plan;
  AddRectangle(plan.C(), 0, 0, 1220, 1220);
  AddRectangle(plan.C(), 2100, 250, 3320, 1470);
  plan.S.SetXOffset(5);
  plan.S.SetYOffset(6);
  plan.S.SetRoomGrid(2, {0, 0, TRoomRule::Corner});
  plan.Open();
  EXPECT_EQ(plan.S.RoomGrids().at(2), (TRoomGrid{2100 % 610, 250, TRoomRule::Corner}));
  EXPECT_EQ(plan.S.XOffset(), 5);
  EXPECT_EQ(plan.S.YOffset(), 6);
  // The second room's four tiles are whole on its snapped grid.
  int32_t inSecond = 0;
  for (const TSlabRect& t : plan.S.FullSlabs().Items())
    inSecond += t.Left > 2000;
  EXPECT_EQ(inSecond, 4);
  // Laying out again leaves the snapped grid where it is.
  plan.Open();
  EXPECT_EQ(plan.S.RoomGrids().at(2).XOffset, 2100 % 610);
}

TEST(RoomGridLayout, BordersOfTheGrid) {
  const TBounds b{100, 0, 4400, 3100};
  const TGridExtent g = GridExtentAt(b, 610, 610, 100, 0);
  const TBorders d = BordersOf(b, g, 610, 610);
  // Sides on grid lines have whole tiles beside them.
  EXPECT_EQ(d.Left, 610);
  EXPECT_EQ(d.Top, 610);
  EXPECT_EQ(d.Right, 4300 - 7 * 610);
  EXPECT_EQ(d.Bottom, 3100 - 5 * 610);
}

} // namespace
