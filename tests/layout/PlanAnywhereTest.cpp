// SPDX-License-Identifier: GPL-3.0-or-later
// A plan moved anywhere in the coordinate range lays out the same, and large floors measure true.
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "support/Bill.h"

namespace {

// A room with a slanted wall, a column and an ellipse, its grid offsets given.
void Room(TContours& c, int32_t dx, int32_t dy) {
  AddPolygon(c, {{dx + 0, dy + 0},
                 {dx + 10000, dy + 0},
                 {dx + 10000, dy + 7000},
                 {dx + 7000, dy + 10000},
                 {dx + 0, dy + 10000}});
  AddRectangle(c, dx + 4000, dy + 4000, dx + 4400, dy + 4400);
  AddEllipse(c, {dx + 1000, dy + 6000}, {dx + 2500, dy + 9000});
}

struct TOutcome {
  int32_t Whole, Cut, Slabs, Perimeter;
  int64_t Area, Total;
  std::vector<int32_t> Binds, Pieces;
  friend bool operator==(const TOutcome&, const TOutcome&) = default;
};

TOutcome LayOutMoved(int32_t dx, int32_t dy) {
  TLayoutPlan p;
  Room(p.C(), dx, dy);
  // The grid moves along with the plan: the same lines through the same walls.
  const TBill bill = BillAt(p.S, p.Grid, 150 + dx, 70 + dy);
  p.Grid.MeasureArea();
  return {p.S.FullSlabs().Count(), p.S.CutSlabs().Count(), p.R().SlabCount, p.R().PerimeterLength,
          p.R().RealArea,          bill.TotalKopecks,      p.BindCounts(),  p.RunnerPieces()};
}

// Left of the origin the even-odd ray used to start at X = 0 and saw no wall: no whole tile.
TEST(PlanAnywhere, MovedPlanLaysOutTheSame) {
  const TOutcome home = LayOutMoved(0, 0);
  ASSERT_GT(home.Whole, 100);
  ASSERT_GT(home.Cut, 20);
  const struct {
    int32_t Dx, Dy;
  } moves[] = {{-1, -1}, {-1, 0}, {0, -1}, {-500000, -500000}, {-5000, 3000}, {987654, -123457}};
  for (auto m : moves)
    EXPECT_EQ(LayOutMoved(m.Dx, m.Dy), home) << m.Dx << ", " << m.Dy;
}

// 3 000 m² do not fit the 32 bits of square millimetres the area once had.
TEST(PlanAnywhere, LargeHallMeasuresItsWholeArea) {
  TLayoutPlan p;
  AddRectangle(p.C(), -20000, 0, 40000, 50000);
  p.Open();
  EXPECT_EQ(p.R().RealArea, int64_t(3000) * 1000 * 1000);
  EXPECT_DOUBLE_EQ(ReportTable(p.S).R, 3000.0);
}

} // namespace
