// SPDX-License-Identifier: GPL-3.0-or-later
// Grids of the rooms' own: the cheapest grid of every room, each found by a small search, against
// the cheapest plan-wide grid, by time and by the bill's total, on the large office.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "support/PlanGenerator.h"
#include "session/PlanSession.h"

namespace {

struct TResult {
  double Seconds = 0;
  double Total = 0;
  size_t Rooms = 0;
};
TResult PlanWide, PerRoom, Guarded;

double Bill(TPlanSession& session) {
  session.LayOut();
  session.MeasureArea();
  return session.Bill().Total;
}

void BM_PlanWideBest(benchmark::State& state) {
  TStorage s;
  LargeOffice(s.Contours());
  TSlabGrid grid;
  grid.SetPlanWidth(30000);
  TPlanSession session(s, grid);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const TPlacementFound f = session.FindPlacement(TPlacementRule::Cheapest);
    PlanWide.Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    session.PlaceAt({f.Placement->XOffset, f.Placement->YOffset});
  }
  PlanWide.Total = Bill(session);
}

// The rooms' searches alone, or with the plan-wide search that keeps the bill from coming out
// dearer (as kavelund-calc --per-room --best runs them).
void PerRoomBest(benchmark::State& state, bool againstPlanWide, TResult& r) {
  TStorage s;
  LargeOffice(s.Contours());
  TSlabGrid grid;
  grid.SetPlanWidth(30000);
  TPlanSession session(s, grid);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const TRoomPlacements f =
        session.FindRoomPlacements(TRoomRule::Cheapest, nullptr, againstPlanWide);
    r.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    s.SetRoomGrids(*f.Grids);
    if (f.PlanWide) session.Place(*f.PlanWide);
    r.Rooms = f.Grids->size();
  }
  r.Total = Bill(session);
}

void BM_PerRoomBest(benchmark::State& state) {
  PerRoomBest(state, false, PerRoom);
}

void BM_PerRoomBestNeverDearer(benchmark::State& state) {
  PerRoomBest(state, true, Guarded);
}

} // namespace

BENCHMARK(BM_PlanWideBest)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PerRoomBest)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PerRoomBestNeverDearer)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\nlarge office: plan-wide cheapest %.2f s, %.2f руб.; %zu rooms each cheapest %.2f s, "
              "%.2f руб.; with the plan-wide search beside them %.2f s, %.2f руб.\n",
              PlanWide.Seconds, PlanWide.Total, PerRoom.Rooms, PerRoom.Seconds, PerRoom.Total,
              Guarded.Seconds, Guarded.Total);
  benchmark::Shutdown();
  return 0;
}
