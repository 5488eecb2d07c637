// SPDX-License-Identifier: GPL-3.0-or-later
// Whole plans laid out as opening and reporting do, every result worked out by hand below.
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "layout/ReportTable.h"

namespace {

struct Expected {
  int32_t full, cut, slabs;
  std::vector<int32_t> bindCounts, runnerPieces;
  int32_t perimeter, area;
  // Report table: A, R, Lr, La, K, C, Rm, total.
  double a, r, lr, la;
  int32_t k;
  double c, rm, total;
};

void Check(TLayoutPlan& p, const Expected& e) {
  p.Grid.SetPlanWidth(5000);
  p.Open();
  EXPECT_EQ(p.S.FullSlabs().Count(), e.full);
  EXPECT_EQ(p.S.CutSlabs().Count(), e.cut);
  EXPECT_EQ(p.R().SlabCount, e.slabs);
  EXPECT_EQ(p.BindCounts(), e.bindCounts);
  EXPECT_EQ(p.RunnerPieces(), e.runnerPieces);
  EXPECT_EQ(p.R().PerimeterLength, e.perimeter);
  EXPECT_EQ(p.R().RealArea, e.area);
  const TReportTable t = ReportTable(p.S);
  EXPECT_DOUBLE_EQ(t.A, e.a);
  EXPECT_DOUBLE_EQ(t.R, e.r);
  EXPECT_DOUBLE_EQ(t.Lr, e.lr);
  EXPECT_DOUBLE_EQ(t.O, 0);
  EXPECT_DOUBLE_EQ(t.La, e.la);
  EXPECT_EQ(t.K, e.k);
  EXPECT_DOUBLE_EQ(t.C, e.c);
  EXPECT_DOUBLE_EQ(t.Rm, e.rm);
  EXPECT_NEAR(t.Total, e.total, 1e-9);
  EXPECT_EQ(p.S.XOffset(), 0);
  EXPECT_EQ(p.S.YOffset(), 0);
}

TEST(WholePlan, SquareRoomInTheMetricSystem) {
  // (0,0)-(2400,2400) with tiles of 600: 16 whole tiles. Main line Y 1200: a tail piece of 2400
  // (3600 > 2400). Long cross X 600, 1200, 1800: head 1200 and one whole piece each (B2 3).
  // Short cross Y 600, 1800: head 600 and three whole pieces each (B3 6). Pairing: 2400 with a
  // 1200 from one 3600 without waste (B1 1), 1200 + 1200 from two 1200 (B2 2), 600 + 600 from
  // one 1200 (B2 1). Binds1 holds the 2400 and its partner, Binds2 3 whole and 4 cut pieces.
  // A = R = 5.76, Lr = 14.4, La = 9.6, K = 3, C = ((9600 - 9000) div 10) / 100,
  // Rm = ((12000 - 9600) div 100) / 10; total 5.76 x 54 + 9.6 x 10 = 407.04.
  TLayoutPlan p;
  p.S.SetTileSystem(TTileSystem::ts600);
  AddRectangle(p.C(), 0, 0, 2400, 2400);
  Check(
      p,
      {16, 0, 16, {1, 6, 6}, {2, 7, 6}, 9600, 5760000, 5.76, 5.76, 14.4, 9.6, 3, 0.6, 2.4, 407.04});
  const TPurchase b = ReportTable(p.S).Purchase;
  EXPECT_EQ(b.Tiles, 16);
  EXPECT_EQ(b.WallAngle, 4);
  EXPECT_EQ(b.Hangers, 1); // 2400 in two spans of 1200
}

TEST(WholePlan, SquareRoom) {
  // (0,0)-(2440,2440): 4 x 4 whole tiles, sides on grid lines.
  // Runners: main line Y 1220, one stretch of 2440 with F = 0 but no head (3650 > 2440): a tail
  // piece of 2440. Long cross X 610, 1220, 1830: head 1220 + one whole piece each (B2 3).
  // Short cross Y 610, 1830: head 610 + three whole pieces each (B3 6). Stock: the 2440, a main
  // piece with both ends at walls, from a 3650 (B1 1); the three 1220 heads do not fit into its
  // 1210 left and take a 1220 each; the first 610 head does (600 left), the second buys a 610.
  // B = 1, 6, 7: Binds1 the 2440 and a 610, Binds2 3 whole + 3 cut, Binds3 6 whole + 1 cut.
  // Perimeter 4 x 2440.
  // Area: 488 strips of 2440 x 5. A = trunc(16 x 372100 / 10000) / 100 = 5.95, R = 5.95,
  // Lr = trunc(152.4) / 10 = 15.2, La = 97 / 10, K = 3, C = ((9760 - 9150) div 10) / 100,
  // Rm = ((4 x 3050 - 9760) div 100) / 10 = 2.4; total 5.95 x 54 + 9.7 x 10 = 418.3.
  TLayoutPlan p;
  AddRectangle(p.C(), 0, 0, 2440, 2440);
  Check(
      p,
      {16, 0, 16, {1, 6, 7}, {2, 6, 7}, 9760, 5953600, 5.95, 5.95, 15.2, 9.7, 3, 0.61, 2.4, 418.3});
  // The long-cross whole pieces run from the main runner line to the room's bottom.
  int32_t full = 0;
  for (const TBind& b : p.S.Binds2().Items())
    if (b.Full) {
      EXPECT_EQ(b.Y1, 1220);
      EXPECT_EQ(b.Y2, 2440);
      EXPECT_EQ(b.X1 % 610, 0);
      ++full;
    }
  EXPECT_EQ(full, 3);
}

TEST(WholePlan, LShapedRoomWithAColumn) {
  // L: (0,0),(2440,0),(2440,1220),(1220,1220),(1220,2440),(0,2440); column (300,500)-(500,700).
  // Tiles: 12 cells lie in the L; the column crosses the line Y 610 and cuts the two tiles of
  // column 0 above and below it (its sides cross their bottom and top sides); 10 whole. The two
  // pieces hold 94 and 97 cells, so each takes its own tile: 10 + 2 = 12.
  // Runners: main Y 1220 crosses at 0, 1220 and (the side on the line) 1220, 2440, 2440, 2440:
  // 0..1220 is inside (tail 1220), 1220..2440 lies on the side (rejected). Long cross X 610:
  // 0..2440, head 1220 + whole 1220..2440 (B2 1); X 1220 and 1830: 0..1220, head 1220 each
  // (the rest of X 1220 lies on the side). Short cross Y 610: 0..300 (tail 300), the column
  // (rejected by the midpoint), 500..2440 (F = 500, head 110, whole 610..2440: B3 3);
  // Y 1830: 0..1220, head 610 + whole 610..1220 (B3 1).
  // Stock: the main 1220 (walls at both ends) from a 3650; into what it leaves the X 610 head
  // (a factory end), the 610 head of Y 1830 (the second end) and the 300 (walls at both ends);
  // the other two 1220 heads reach their stretches' ends and take a 1220 each; the 110 head
  // needs a factory end and buys a 610. B = 1, 2 + 1, 1 + 4; Binds1 4, Binds2 1 + 2, Binds3 4 + 1.
  // Perimeter 9760 + 800. Area: strips Y 5..1220 of 2440 (244: at Y 1220 the L's inner
  // corner crosses nothing, its sides start there), Y 1225..2440 of 1220 (244), less the
  // column's 40 strips Y 505..700 of 200: (595360 + 297680 - 8000) x 5, the L's own area less
  // the column's. A = trunc(446.52) / 100, R = 4.42,
  // Lr = trunc(103.6) / 10, La = 10.5, K = 3, C = 1.41, Rm = (1640 div 100) / 10;
  // total 4.46 x 54 + 10.5 x 10.
  TLayoutPlan p;
  AddPolygon(p.C(), {{0, 0}, {2440, 0}, {2440, 1220}, {1220, 1220}, {1220, 2440}, {0, 2440}});
  AddRectangle(p.C(), 300, 500, 500, 700);
  Check(p, {10,
            2,
            12,
            {1, 3, 5},
            {4, 3, 5},
            10560,
            4425200,
            4.46,
            4.42,
            10.3,
            10.5,
            3,
            1.41,
            1.6,
            345.84});
  // Cell centres 336, 398, 458 (columns 5..7) and 520, 580 (rows 8, 9) lie in the column.
  const TCutSlab& above = p.S.CutSlabs()[0];
  for (int32_t col = 0; col < 10; ++col)
    for (int32_t row = 0; row < 10; ++row)
      EXPECT_EQ(above.Cells[col][row], (col >= 5 && col <= 7 && row >= 8) ? 0 : 1);
}

TEST(WholePlan, TwoRooms) {
  // (0,0)-(1220,1220) and (2440,0)-(3660,610), a gap of 1220 between them: 4 + 2 whole tiles.
  // No main line (one row of 1220). Long cross X 610: 0..1220 head 1220; X 1220 and X 2440 run
  // along a side (rejected by the edge lists); X 1830 meets nothing; X 3050: 0..610, no head
  // (1220 > 610), tail 610. Short cross Y 610: 0..1220 (head 610 + whole 610..1220, B3 1); the
  // gap and the second room's bottom side are rejected. Pairing of 1220, 610, 610: 1220 alone
  // from one 1220, then 610 + 610 from one 1220: B = 0, 2, 1. Perimeter 4880 + 3660.
  // Area: Y 5..610 both rooms (122 strips of 2440), Y 615..1220 the first (122 of 1220).
  // A = R = 2.23, Lr = 3.05 -> 3, La = 8.5, K = 2, C = 2.44, Rm = 0.6; total 120.42 + 85.
  TLayoutPlan p;
  AddRectangle(p.C(), 0, 0, 1220, 1220);
  AddRectangle(p.C(), 2440, 0, 3660, 610);
  Check(p,
        {6, 0, 6, {0, 2, 1}, {0, 3, 1}, 8540, 2232600, 2.23, 2.23, 3, 8.5, 2, 2.44, 0.6, 205.42});
}

TEST(WholePlan, Ellipse) {
  // The ellipse tool's circle for a drag (0,0)-(1220,1220): 12 vertices 30 degrees apart,
  // (610 + round(610 cos t), 610 + round(610 sin t)): (1220,610), (1138,915), (915,1138), ...
  // All four tiles are cut; each holds 75 inside cell centres, so no two share a tile: 4.
  // Runners: X 610 from vertex (610,0) to (610,1220): head 1220; Y 610 from (0,610) to
  // (1220,610): head 610 + whole 610..1220 (B3 1). 1220 alone from one 1220, 610 alone from one
  // 610: B = 0, 1, 2. Perimeter: per quarter 316 + 315 + 316 (sqrt 99749, 99458, 99749).
  // Area by the strips: 1115700 (the polygon's own area is 1115718).
  // A = 1.48, R = 1.11, Lr = 2.4, La = 3.7, K = 1, C = ((3788 - 3050) div 10) / 100,
  // Rm = ((6100 - 3788) div 100) / 10 = 2.3; total 79.92 + 37.
  TLayoutPlan p;
  AddEllipse(p.C(), {0, 0}, {1220, 1220});
  ASSERT_EQ(p.C().PointCount(), 13);
  Check(p,
        {0, 4, 4, {0, 1, 2}, {0, 1, 2}, 3788, 1115700, 1.48, 1.11, 2.4, 3.7, 1, 0.73, 2.3, 116.92});
  for (const TCutSlab& s : p.S.CutSlabs().Items()) {
    int32_t inside = 0;
    for (const auto& col : s.Cells)
      for (uint8_t c : col)
        inside += c;
    EXPECT_EQ(inside, 75) << s.Left << "," << s.Top;
  }
}

} // namespace
