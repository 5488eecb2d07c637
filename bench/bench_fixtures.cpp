// SPDX-License-Identifier: GPL-3.0-or-later
// Fixtures on the large office: the even layout of every room, the check of every fixture that
// the bill and the drawings make, the offsets mask of the placement search, and the cheapest
// search with fixtures against the one without.
#include <benchmark/benchmark.h>

#include "layout/FixtureCells.h"
#include "session/PlanSession.h"
#include "support/PlanGenerator.h"

namespace {

struct TOffice {
  TStorage S;
  TSlabGrid Grid;
  TPlanSession Session{S, Grid};
  TOffice() {
    LargeOffice(S.Contours());
    Grid.SetPlanWidth(30000);
    Session.LayOut();
  }
};

void BM_EvenFixtures(benchmark::State& state) {
  TOffice o;
  int32_t placed = 0;
  for (auto _ : state)
    placed = o.Session.PlaceEvenFixtures(0, 3, 4, DefaultFixtureTypes()[0].Name);
  state.counters["fixtures"] = placed;
}
BENCHMARK(BM_EvenFixtures)->Unit(benchmark::kMillisecond);

void BM_FixturesPlaced(benchmark::State& state) {
  TOffice o;
  o.Session.PlaceEvenFixtures(0, 3, 4, DefaultFixtureTypes()[0].Name);
  for (auto _ : state)
    benchmark::DoNotOptimize(FixturesPlaced(o.S));
  state.counters["fixtures"] = static_cast<double>(o.S.Fixtures().size());
}
BENCHMARK(BM_FixturesPlaced)->Unit(benchmark::kMillisecond);

void BM_FixtureOffsetsMask(benchmark::State& state) {
  TOffice o;
  o.Session.PlaceEvenFixtures(0, 3, 4, DefaultFixtureTypes()[0].Name);
  for (auto _ : state)
    benchmark::DoNotOptimize(FixtureOffsets(o.S, o.S.GridWidth(), o.S.GridHeight()));
}
BENCHMARK(BM_FixtureOffsetsMask)->Unit(benchmark::kMillisecond);

void BM_CheapestSearch(benchmark::State& state) {
  TOffice o;
  if (state.range(0)) o.Session.PlaceEvenFixtures(0, 3, 4, DefaultFixtureTypes()[0].Name);
  for (auto _ : state)
    benchmark::DoNotOptimize(o.Session.FindPlacement(TPlacementRule::Cheapest));
}
BENCHMARK(BM_CheapestSearch)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("fixtures")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
