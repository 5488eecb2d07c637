// SPDX-License-Identifier: GPL-3.0-or-later
// The bill at given offsets: the report table's figures, the same whatever ran before.
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "support/Bill.h"

namespace {

// Prices one plan through BillAt and, at the same offsets, through a second plan's own layout and
// report table, then expects equal totals, counts and records.
TEST(Bill, AtOffsetsEqualsTheReportOfThatLayout) {
  for (TTileSystem system : {TTileSystem::ts610, TTileSystem::ts600}) {
    TLayoutPlan search, report;
    // Both plans need the same system, margin and contours, or the comparisons below would fail
    // for reasons other than the layout.
    for (TLayoutPlan* p : {&search, &report}) {
      p->S.SetTileSystem(system);
      p->S.Purchase().Margin = 5;
      TypicalPlan(p->C());
    }
    int64_t cheapest = INT64_MAX, dearest = 0;
    // Offset 0 returns after 305, so it is checked on a new plan and again on one already laid out
    // elsewhere; Y is twice X, as 246 for 123.
    for (int32_t x : {0, 123, 305, 0}) {
      const TBill bill = BillAt(search.S, search.Grid, x, 2 * x);
      report.S.SetXOffset(x);
      report.S.SetYOffset(2 * x);
      report.Open();
      const TReportTable t = ReportTable(report.S);
      EXPECT_EQ(bill.TotalKopecks, t.TotalKopecks) << x;
      EXPECT_EQ(bill.Tiles, t.Purchase.Tiles) << x;
      EXPECT_EQ(bill.Table.Purchase.Hangers, t.Purchase.Hangers) << x;
      EXPECT_EQ(search.S.FullSlabs().Items(), report.S.FullSlabs().Items()) << x;
      EXPECT_EQ(search.S.Binds2().Items(), report.S.Binds2().Items()) << x;
      EXPECT_TRUE(search.S.LayoutCurrent());
      cheapest = std::min(cheapest, bill.TotalKopecks);
      dearest = std::max(dearest, bill.TotalKopecks);
    }
    // If both sides ignored the offsets, the equalities above could still hold; four equal totals
    // fail here.
    EXPECT_LT(cheapest, dearest); // the offsets matter to the price
  }
}

} // namespace
