// SPDX-License-Identifier: GPL-3.0-or-later
// Every row of the tile systems table laid out: rectangular panels, the mains along either axis,
// and the packing that turns a piece of a panel only by half a turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LayoutFixture.h"
#include "layout/PackedTetris.h"
#include "layout/Tetris.h"

namespace {

struct TCounts {
  int32_t Whole = 0, Cut = 0, Slabs = 0;
  std::vector<int32_t> Binds, Pieces;
  int32_t Perimeter = 0;
  friend bool operator==(const TCounts&, const TCounts&) = default;
};

std::ostream& operator<<(std::ostream& o, const TCounts& c) {
  o << "whole " << c.Whole << " cut " << c.Cut << " slabs " << c.Slabs << " binds";
  for (int32_t b : c.Binds)
    o << " " << b;
  return o << " perimeter " << c.Perimeter;
}

TCounts LaidOut(TLayoutPlan& p) {
  p.Open();
  return {p.S.FullSlabs().Count(), p.S.CutSlabs().Count(), p.R().SlabCount,
          p.BindCounts(),          p.RunnerPieces(),       p.R().PerimeterLength};
}

TCounts Room(TTileSystem system, TMainsDirection mains, int32_t w, int32_t h, int32_t x = 0,
             int32_t y = 0) {
  TLayoutPlan p;
  p.S.SetTileSystem(system);
  p.S.SetMains(mains);
  AddRectangle(p.C(), 0, 0, w, h);
  p.S.SetXOffset(x);
  p.S.SetYOffset(y);
  return LaidOut(p);
}

TEST(RectangularTiles, CellsLieWithTheirLongSideAcrossTheMains) {
  TStorage s;
  s.SetTileSystem(TTileSystem::ts1200x600);
  EXPECT_EQ(std::pair(s.GridWidth(), s.GridHeight()), std::pair(600, 1200));
  s.SetMains(TMainsDirection::mdAlongY);
  EXPECT_EQ(std::pair(s.GridWidth(), s.GridHeight()), std::pair(1200, 600));
  s.SetTileSystem(TTileSystem::ts1220x610);
  EXPECT_EQ(std::pair(s.GridWidth(), s.GridHeight()), std::pair(1220, 610));
  // Square cells do not turn.
  s.SetTileSystem(TTileSystem::ts600);
  EXPECT_EQ(std::pair(s.GridWidth(), s.GridHeight()), std::pair(600, 600));
}

// A room of whole panels both ways: every cell whole, no short cross runner anywhere.
TEST(RectangularTiles, RoomOfWholePanelsEitherWay) {
  struct Case {
    TTileSystem system;
    int32_t w, h;
  };
  for (const Case& c :
       {Case{TTileSystem::ts1200x600, 4800, 3600}, Case{TTileSystem::ts1220x610, 4880, 3660}}) {
    const TCounts along = Room(c.system, TMainsDirection::mdAlongX, c.w, c.h);
    EXPECT_EQ(along.Whole, 24);
    EXPECT_EQ(along.Cut, 0);
    EXPECT_EQ(along.Slabs, 24);
    EXPECT_EQ(along.Binds[2], 0);
    EXPECT_EQ(along.Pieces[2], 0);
    const TCounts turned = Room(c.system, TMainsDirection::mdAlongY, c.h, c.w);
    EXPECT_EQ(turned, along);
  }
}

// A room that is no whole number of panels: counted by hand, 8 columns of 600 and 200 mm
// left, 2 rows of 1200 and 600 mm left: 8 x 2 whole panels, 8 + 2 + 1 cut ones.
TEST(RectangularTiles, CutPanelsAsCountedByHand) {
  const TCounts c = Room(TTileSystem::ts1200x600, TMainsDirection::mdAlongX, 5000, 3000);
  EXPECT_EQ(c.Whole, 16);
  EXPECT_EQ(c.Cut, 11);
  // Two half-height pieces make a panel when one is turned half a turn: the eight of the bottom
  // row take four panels; the three pieces of 200 mm (two of them whole height) share one.
  EXPECT_EQ(c.Slabs, 16 + 4 + 1);
  EXPECT_EQ(c.Binds[2], 0);
}

// The engine lays the same grid whichever way the mains run: a room with the mains along Y
// counts what the room turned a quarter counts with the mains along X, tile for tile and
// runner for runner. Only the greedy packing's count of tiles for the cut pieces may differ, as
// it takes the cut tiles row by row and slides them along Y.
TEST(MainsDirection, AlongYCountsTheTurnedRoom) {
  struct Shape {
    const char* what;
    std::vector<TPlanPoint> points;
    std::vector<TPlanPoint> column; // empty for none
  };
  const Shape shapes[] = {
      {"rectangle", {{0, 0}, {7300, 0}, {7300, 4100}, {0, 4100}}, {}},
      {"L", {{0, 0}, {9000, 0}, {9000, 2500}, {4000, 2500}, {4000, 6100}, {0, 6100}}, {}},
      {"column",
       {{100, 50}, {6100, 50}, {6100, 5250}, {100, 5250}},
       {{2000, 2000}, {2500, 2000}, {2500, 2700}, {2000, 2700}}},
  };
  auto transposed = [](std::vector<TPlanPoint> v) {
    for (TPlanPoint& p : v)
      std::swap(p.X, p.Y);
    return v;
  };
  for (const TTileSystemRow& row : TileSystems())
    for (const Shape& shape : shapes) {
      SCOPED_TRACE(std::string(row.Name) + " " + shape.what);
      TLayoutPlan a, b;
      a.S.SetTileSystem(row.System);
      b.S.SetTileSystem(row.System);
      b.S.SetMains(TMainsDirection::mdAlongY);
      AddPolygon(a.C(), shape.points);
      AddPolygon(b.C(), transposed(shape.points));
      if (!shape.column.empty()) {
        AddPolygon(a.C(), shape.column);
        AddPolygon(b.C(), transposed(shape.column));
      }
      a.S.SetXOffset(137);
      a.S.SetYOffset(411);
      b.S.SetXOffset(411);
      b.S.SetYOffset(137);
      const TCounts along = LaidOut(a), turned = LaidOut(b);
      EXPECT_EQ(turned.Whole, along.Whole);
      EXPECT_EQ(turned.Cut, along.Cut);
      EXPECT_EQ(turned.Binds, along.Binds);
      EXPECT_EQ(turned.Pieces, along.Pieces);
      EXPECT_EQ(turned.Perimeter, along.Perimeter);
      EXPECT_GT(along.Binds[0], 0);
    }
}

// Left half against top half: they make one tile only when the second turns a quarter, which
// the cells of a panel do not allow.
TEST(CutTilePacking, QuarterTurnsOnlyOnSquareCells) {
  TCutSlab left, top;
  for (int m = 0; m < 10; ++m)
    for (int k = 0; k < 10; ++k) {
      left.Cells[m][k] = m < 5;
      top.Cells[m][k] = k < 5;
    }
  for (bool quarter : {true, false}) {
    TTetris tetris;
    tetris.SetQuarterTurns(quarter);
    tetris.Input().Add(left);
    tetris.Input().Add(top);
    tetris.Pack();
    EXPECT_EQ(tetris.UsedTiles, quarter ? 1 : 2) << quarter;
    TPackedTetris packed(10, quarter);
    EXPECT_EQ(packed.Pack({BitSheetOf(left, 10), BitSheetOf(top, 10)}), quarter ? 1 : 2);
  }
  // Two top halves fit by half a turn on either cell.
  for (bool quarter : {true, false}) {
    TTetris tetris;
    tetris.SetQuarterTurns(quarter);
    tetris.Input().Add(top);
    tetris.Input().Add(top);
    tetris.Pack();
    EXPECT_EQ(tetris.UsedTiles, 1) << quarter;
  }
}

} // namespace
