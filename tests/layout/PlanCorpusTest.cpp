// SPDX-License-Identifier: GPL-3.0-or-later
// Runner stock and area on whole plans: main runners enough for the main lines, a cutting list
// that adds up to the counts, and the area of rooms that touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "LayoutFixture.h"
#include "layout/ReportTable.h"

namespace {

TEST(RunnerStock, FiveByTenRoomBuysMainRunnersForItsMainLines) {
  // Main lines along the 5 m side: 8 lines of 5000, 40 m. Each line is a head of a whole main
  // runner (F = 0) and a tail of 1350 (1400) meeting it at a joint; two tails per runner.
  struct Case {
    TTileSystem system;
    int32_t atLeast, bought;
  };
  for (const Case& c : {Case{TTileSystem::ts610, 11, 12}, Case{TTileSystem::ts600, 12, 12}}) {
    TLayoutPlan p;
    p.S.SetTileSystem(c.system);
    AddRectangle(p.C(), 0, 0, 5000, 10000);
    p.Open();
    const int32_t main = std::accumulate(p.S.MainStretches().begin(), p.S.MainStretches().end(), 0);
    EXPECT_EQ(main, 40000);
    EXPECT_GE(p.R().BindCount(1), c.atLeast);
    EXPECT_EQ(p.R().BindCount(1), c.bought);
    EXPECT_GE(p.R().BindCount(1) * p.S.BindsLength().Bind1(), main);
  }
}

TEST(RealArea, TouchingRoomsInTheReport) {
  TLayoutPlan p;
  AddRectangle(p.C(), 0, 0, 3000, 4000);
  AddRectangle(p.C(), 3000, 0, 6000, 4000);
  p.Open();
  EXPECT_DOUBLE_EQ(ReportTable(p.S).R, 24.0);
  // A column against the left wall: 12 m^2 less its 0.5 x 1 m.
  TLayoutPlan q;
  AddRectangle(q.C(), 0, 0, 3000, 4000);
  AddRectangle(q.C(), 0, 1000, 500, 2000);
  q.Open();
  EXPECT_DOUBLE_EQ(ReportTable(q.S).R, 11.5);
}

// What every layout must satisfy, whatever the plan.
void CheckStock(TStorage& s, const std::string& what) {
  SCOPED_TRACE(what);
  const TBindsLength& bl = s.BindsLength();
  const TResultStorage& r = s.Results();
  const int64_t main =
      std::accumulate(s.MainStretches().begin(), s.MainStretches().end(), int64_t(0));
  EXPECT_GE(int64_t(r.BindCount(1)) * bl.Bind1(), main);
  std::map<int32_t, int32_t> bought;
  std::vector<int32_t> cut, laid;
  for (const TCutStock& c : s.Cutting()) {
    ++bought[c.Stock];
    int32_t used = 0;
    for (const TCutPiece& p : c.Pieces) {
      used += p.Length;
      cut.push_back(p.Length);
    }
    EXPECT_FALSE(c.Pieces.empty());
    EXPECT_GE(c.Left, 0);
    EXPECT_EQ(used + c.Left, c.Stock);
  }
  EXPECT_EQ(bought[bl.Bind1()], r.BindCount(1));
  EXPECT_EQ(bought[bl.Bind2()], r.BindCount(2));
  EXPECT_EQ(bought[bl.Bind3()], r.BindCount(3));
  for (TBinds* list : {&s.Binds1(), &s.Binds2(), &s.Binds3()})
    for (const TBind& b : list->Items())
      laid.push_back(b.Length);
  std::sort(cut.begin(), cut.end());
  std::sort(laid.begin(), laid.end());
  EXPECT_EQ(cut, laid);
}

TEST(RunnerStock, EveryPlanOfTheCorpusBuysEnoughAndListsEveryPiece) {
  struct Plan {
    const char* name;
    void (*make)(TContours&);
  };
  const Plan fixed[] = {{"typical", TypicalPlan},
                        {"large office", LargeOffice},
                        {"worst case", WorstCase},
                        {"comb", [](TContours& c) { Comb(c, 200); }}};
  for (const TTileSystem system : {TTileSystem::ts610, TTileSystem::ts600}) {
    for (const Plan& plan : fixed)
      for (const int32_t offset : {0, 137}) {
        TLayoutPlan p;
        p.S.SetTileSystem(system);
        plan.make(p.C());
        p.S.SetXOffset(offset);
        p.S.SetYOffset(offset / 2);
        p.Open();
        CheckStock(p.S, std::string(plan.name) + " at " + std::to_string(offset));
      }
    for (uint32_t seed = 1; seed <= 60; ++seed) {
      TLayoutPlan p;
      p.S.SetTileSystem(system);
      RandomPlan(p.C(), seed);
      p.S.SetXOffset(static_cast<int32_t>(seed * 37 % 610));
      p.S.SetYOffset(static_cast<int32_t>(seed * 91 % 610));
      p.Open();
      CheckStock(p.S, "seed " + std::to_string(seed));
    }
  }
}

} // namespace
