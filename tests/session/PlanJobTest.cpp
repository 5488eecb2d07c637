// SPDX-License-Identifier: GPL-3.0-or-later
// Work on a copy of the plan on another thread: the same layout and placement as at home, and
// nothing of it taken into a plan that changed meanwhile.
#include <gtest/gtest.h>

#include <tuple>

#include "session/PlanJob.h"
#include "session/PlanSession.h"
#include "support/PlanGenerator.h"

namespace {

struct TSessionPlan {
  TStorage S;
  TSlabGrid Grid;
  TPlanSession Session{S, Grid};
};

// Everything a layout leaves in the document, to compare two of them.
struct TLaidOut {
  std::vector<TSlabRect> Full;
  std::vector<TCutSlab> Cut;
  std::vector<TBind> Binds1, Binds2, Binds3;
  int32_t SlabCount, Perimeter;
  int64_t Area;
  std::vector<TCutStock> Cutting;
  std::vector<int32_t> Stretches;
  int32_t X, Y;
  TRoomGrids Grids;
  bool Current, Saved;
  static TLaidOut Of(const TStorage& s) {
    return {s.FullSlabs().Items(),
            s.CutSlabs().Items(),
            s.Binds1().Items(),
            s.Binds2().Items(),
            s.Binds3().Items(),
            s.Results().SlabCount,
            s.Results().PerimeterLength,
            s.Results().RealArea,
            s.Cutting(),
            s.MainStretches(),
            s.XOffset(),
            s.YOffset(),
            s.RoomGrids(),
            s.LayoutCurrent(),
            s.Saved};
  }
};

void ExpectSame(const TLaidOut& a, const TLaidOut& b) {
  EXPECT_EQ(a.Full, b.Full);
  EXPECT_EQ(a.Cut, b.Cut);
  EXPECT_EQ(a.Binds1, b.Binds1);
  EXPECT_EQ(a.Binds2, b.Binds2);
  EXPECT_EQ(a.Binds3, b.Binds3);
  EXPECT_EQ(std::tuple(a.SlabCount, a.Perimeter, a.Area),
            std::tuple(b.SlabCount, b.Perimeter, b.Area));
  EXPECT_EQ(a.Cutting, b.Cutting);
  EXPECT_EQ(a.Stretches, b.Stretches);
  EXPECT_EQ(std::pair(a.X, a.Y), std::pair(b.X, b.Y));
  EXPECT_EQ(a.Grids, b.Grids);
  EXPECT_EQ(std::pair(a.Current, a.Saved), std::pair(b.Current, b.Saved));
}

enum class TCase { Plain, CornerSnap, RoomCorner };

// Two identical plans, one laid out at home and one by a job; the snaps move the grids as they
// lay out, so the offsets must come back with the tiles.
class PlanJobLayout : public testing::TestWithParam<TCase> {};

TEST_P(PlanJobLayout, IsTheLayoutAtHome) {
  TSessionPlan home, away;
  for (TSessionPlan* p : {&home, &away}) {
    TypicalPlan(p->S.Contours());
    p->S.SetXOffset(123);
    p->S.SetYOffset(45);
    p->Grid.SetPlanWidth(30000);
    p->Grid.SetSnapCorner(GetParam() == TCase::CornerSnap);
    if (GetParam() == TCase::RoomCorner) p->S.SetRoomGrid(1, {0, 0, TRoomRule::Corner});
    p->S.Results().RealArea = 777; // measured apart; a layout leaves it
    p->S.Saved = true;
  }
  home.Session.LayOut(TLayoutOrder::RunnersFirst);
  const std::unique_ptr<TPlanJob> job = TPlanJob::LayOut(away.Session, TLayoutOrder::RunnersFirst);
  EXPECT_EQ(away.S.FullSlabs().Count(), 0) << "the old layout stays on while the new one comes";
  ASSERT_TRUE(job->Wait(-1));
  std::string error;
  ASSERT_TRUE(job->TakeLayout(away.Session, error));
  EXPECT_EQ(error, "");
  ExpectSame(TLaidOut::Of(away.S), TLaidOut::Of(home.S));
  EXPECT_GT(away.S.FullSlabs().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Snaps, PlanJobLayout,
                         testing::Values(TCase::Plain, TCase::CornerSnap, TCase::RoomCorner));

TEST(PlanJob, APlanChangedMeanwhileTakesNothing) {
  TSessionPlan p;
  TypicalPlan(p.S.Contours());
  p.Grid.SetPlanWidth(30000);
  // An edit of a point, of an offset, of the rooms' grids or of the tile system.
  const std::vector<std::function<void(TStorage&)>> edits = {
      [](TStorage& s) { AddRectangle(s.Contours(), 100, 100, 900, 900); },
      [](TStorage& s) { s.SetXOffset(s.XOffset() + 1); },
      [](TStorage& s) {
        s.SetRoomGrid(1, {5, 5, TRoomRule::Manual});
      },
      [](TStorage& s) { s.SetTileSystem(TTileSystem::ts600); }};
  for (size_t i = 0; i < edits.size(); ++i) {
    const std::unique_ptr<TPlanJob> job = TPlanJob::LayOut(p.Session, TLayoutOrder::TilesFirst);
    edits[i](p.S);
    ASSERT_TRUE(job->Wait(-1));
    std::string error;
    EXPECT_FALSE(job->TakeLayout(p.Session, error)) << "edit " << i;
    EXPECT_FALSE(job->SamePlan(p.S)) << "edit " << i;
    EXPECT_EQ(p.S.FullSlabs().Count(), 0) << "edit " << i;
    EXPECT_FALSE(p.S.LayoutCurrent()) << "edit " << i;
  }
}

TEST(PlanJob, SearchesAsTheSessionDoesAndStopsWhenCancelled) {
  TSessionPlan p;
  p.S.SetGridWidth(40);
  p.S.SetGridHeight(40);
  AddRectangle(p.S.Contours(), 13, 7, 913, 418);
  AddRectangle(p.S.Contours(), 100, 100, 140, 160);
  const TPlacementFound home = p.Session.FindPlacement(TPlacementRule::Cheapest);
  ASSERT_TRUE(home.Placement);
  TPlacementFound away;
  TPlanJob job(p.Session, [&away](TPlanSession& copy, TSearchControl& c) {
    away = copy.FindPlacement(TPlacementRule::Cheapest, &c);
  });
  ASSERT_TRUE(job.Wait(-1));
  ASSERT_TRUE(away.Placement);
  EXPECT_EQ(away.Placement->XOffset, home.Placement->XOffset);
  EXPECT_EQ(away.Placement->YOffset, home.Placement->YOffset);
  EXPECT_EQ(away.Placement->Cost, home.Placement->Cost);
  EXPECT_EQ(job.Progress(), 100);
  EXPECT_TRUE(job.SamePlan(p.S));

  TPlacementFound cancelled;
  TPlanJob stopped(p.Session, [&cancelled](TPlanSession& copy, TSearchControl& c) {
    c.Cancel = true;
    cancelled = copy.FindPlacement(TPlacementRule::Cheapest, &c);
  });
  ASSERT_TRUE(stopped.Wait(-1));
  EXPECT_FALSE(cancelled.Placement);
  EXPECT_FALSE(cancelled.OutOfMemory);
}

} // namespace
