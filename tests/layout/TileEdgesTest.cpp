// SPDX-License-Identifier: GPL-3.0-or-later
// Outlines that meet a tile's sides at their vertices or pass through its corners: dense curves
// must cut the tiles a coarse one cuts, and no tile inside the ceiling may be left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutFixture.h"
#include "layout/TileClassification.h"

namespace {

struct SplitCase {
  const char* what;
  std::vector<TPlanPoint> outline, split; // the column as stored, and with extra vertices
};

// Tiles of 610 at offset 0: the top left tile spans 1..609, its middle line is 305.
const SplitCase SplitCases[] = {
    // A column reaching up into the tile from below: its sides meet the bottom side at Y 609.
    {"vertical sides ending on the bottom side",
     {{250, 500}, {350, 500}, {350, 900}, {250, 900}},
     {{250, 500}, {350, 500}, {350, 609}, {350, 900}, {250, 900}, {250, 609}}},
    // From the right, across the right side X 609, and from above across the top side Y 1.
    {"horizontal sides ending on the right side",
     {{500, 150}, {900, 150}, {900, 250}, {500, 250}},
     {{500, 150}, {609, 150}, {900, 150}, {900, 250}, {609, 250}, {500, 250}}},
    {"vertical sides ending on the top side",
     {{250, -300}, {350, -300}, {350, 100}, {250, 100}},
     {{250, -300}, {350, -300}, {350, 1}, {350, 100}, {250, 100}, {250, 1}}},
    // A wedge from the left whose slanted sides have integer points on the left side's line X 1.
    {"slanted sides ending on the left side",
     {{-200, 100}, {100, 200}, {-200, 300}},
     {{-200, 100}, {1, 167}, {100, 200}, {1, 233}, {-200, 300}}},
};

class VertexOnASide : public ::testing::TestWithParam<SplitCase> {};

// A vertex that splits an edge where it crosses a side changes nothing: each half of a chain
// through the line counts once, not never.
TEST_P(VertexOnASide, LaysOutAsTheEdgeThroughIt) {
  const SplitCase& c = GetParam();
  TLayoutPlan plain, split;
  for (TLayoutPlan* p : {&plain, &split}) {
    AddRectangle(p->C(), -610, -610, 1830, 1830);
    AddPolygon(p->C(), p == &plain ? c.outline : c.split);
    p->Open();
  }
  // The tile the column pokes into is cut, not whole.
  ASSERT_GE(plain.S.CutSlabs().Count(), 1);
  bool topLeftCut = false;
  for (const TCutSlab& s : split.S.CutSlabs().Items())
    topLeftCut |= s.Left == 1 && s.Top == 1;
  EXPECT_TRUE(topLeftCut);
  EXPECT_EQ(split.S.CutSlabs().Items(), plain.S.CutSlabs().Items());
  EXPECT_EQ(split.S.FullSlabs().Items(), plain.S.FullSlabs().Items());
  EXPECT_EQ(split.R().SlabCount, plain.R().SlabCount);
}

INSTANTIATE_TEST_SUITE_P(Outlines, VertexOnASide, ::testing::ValuesIn(SplitCases),
                         [](const auto& info) {
                           std::string n = info.param.what;
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

// A curve flattened into short edges has vertices on many side lines; it must cut the same
// tiles as the same curve in long edges.
TEST(DenseOutline, CircleOfManyPointsCutsTheTilesOfTheCoarseOne) {
  TLayoutPlan coarse, dense;
  DenseCircle(coarse.C(), 10000, 400);
  DenseCircle(dense.C(), 10000, 16000);
  coarse.Open();
  dense.Open();
  EXPECT_EQ(coarse.S.CutSlabs().Count(), 64);
  EXPECT_EQ(dense.S.CutSlabs().Count(), 64);
  EXPECT_EQ(dense.S.FullSlabs().Items(), coarse.S.FullSlabs().Items());
}

// An edge through a tile's corner touches it at that point only: neither cut nor outside.
TEST(TileCorner, AnEdgeThroughACornerLeavesTheTileWhole) {
  TLayoutPlan p;
  AddRectangle(p.C(), 0, 0, 1830, 1830);
  // A diamond column whose side (518,700)-(700,518) passes through (609,609), the bottom right
  // corner of the top left tile.
  AddPolygon(p.C(), {{700, 518}, {882, 700}, {700, 882}, {518, 700}});
  p.Open();
  const std::vector<TSlabRect>& whole = p.S.FullSlabs().Items();
  EXPECT_NE(std::find(whole.begin(), whole.end(), TSlabRect{1, 1, 609, 609}), whole.end());
}

// Every tile whose centre is inside the ceiling is in the bill, whole or cut, at every offset.
void ExpectNoHoles(TLayoutPlan& p, const std::string& what) {
  const int32_t gw = p.S.GridWidth(), gh = p.S.GridHeight();
  for (int32_t y = 0; y < gh; ++y)
    for (int32_t x = 0; x < gw; ++x) {
      p.S.SetXOffset(x);
      p.S.SetYOffset(y);
      p.S.ClearResults();
      p.Grid.LayTiles();
      const TGridExtent g = GridExtentAt(p.C().Bounds(), gw, gh, x, y);
      std::vector<uint8_t> laid(static_cast<size_t>(g.Rows) * g.Columns, 0);
      auto mark = [&](const TSlabRect& t) {
        laid[static_cast<size_t>((t.Top - 1 - g.Top) / gh) * g.Columns + (t.Left - 1 - g.Left) / gw] =
            1;
      };
      for (const TSlabRect& t : p.S.FullSlabs().Items())
        mark(t);
      for (const TCutSlab& t : p.S.CutSlabs().Items())
        mark({t.Left, t.Top, t.Right, t.Bottom});
      for (int32_t r = 0; r < g.Rows; ++r)
        for (int32_t c = 0; c < g.Columns; ++c) {
          const TSlabRect t = TileRect(g, r, c, gw, gh);
          const TPlanPoint centre = TileCentre(t);
          if (!PointInContours(centre.X, centre.Y, p.C())) continue;
          ASSERT_TRUE(laid[static_cast<size_t>(r) * g.Columns + c])
              << what << ": a hole at offset " << x << ", " << y << ", tile " << t.Left << ", "
              << t.Top;
        }
    }
}

TEST(TileCorner, NoTileInsideTheCeilingIsLeftOutAtAnyOffset) {
  struct Plan {
    const char* what;
    int32_t tile;
    void (*fill)(TContours&);
  };
  const Plan plans[] = {
      {"room with an elliptic column", 40,
       [](TContours& c) {
         AddRectangle(c, 0, 0, 260, 200);
         AddEllipse(c, {70, 50}, {170, 130});
       }},
      {"diamond column", 30,
       [](TContours& c) {
         AddRectangle(c, 0, 0, 200, 200);
         AddPolygon(c, {{100, 40}, {160, 100}, {100, 160}, {40, 100}});
       }},
      {"slanted room and a column", 37,
       [](TContours& c) {
         AddPolygon(c, {{10, 10}, {180, 10}, {230, 70}, {230, 190}, {10, 190}});
         AddRectangle(c, 60, 60, 80, 90);
       }},
      {"triangle", 32, [](TContours& c) { AddPolygon(c, {{5, 200}, {150, 3}, {260, 180}}); }},
  };
  for (const Plan& plan : plans) {
    TLayoutPlan p;
    plan.fill(p.C());
    p.S.SetGridWidth(plan.tile);
    p.S.SetGridHeight(plan.tile);
    p.S.SetIntervals(5);
    ExpectNoHoles(p, plan.what);
  }
}

} // namespace
