// SPDX-License-Identifier: GPL-3.0-or-later
// The full layout of a plan (tiles, runners, area), as opening a plan and reporting run it.
#include <benchmark/benchmark.h>

#include "PlanGenerator.h"
#include "layout/SlabGrid.h"
#include "model/Storage.h"

namespace {

void RunLayout(benchmark::State& state, void (*plan)(TContours&)) {
  TStorage s;
  plan(s.Contours());
  TSlabGrid grid;
  grid.SetStorage(&s);
  grid.SetPlanWidth(30000);
  for (auto _ : state) {
    s.ClearResults();
    grid.LayTiles();
    grid.LayRunners();
    grid.MeasureArea();
    benchmark::DoNotOptimize(s.Results().SlabCount);
  }
  state.counters["contours"] = 0;
  for (int32_t n = 1; n <= TContours::MaxContour; ++n)
    if (s.Contours().ContourCount(n) > 0) state.counters["contours"] += 1;
  state.counters["points"] = s.Contours().ContourCount(0);
  state.counters["tiles"] = s.Results().SlabCount;
}

void BM_LayoutTypical(benchmark::State& state) {
  RunLayout(state, TypicalPlan);
}
void BM_LayoutLargeOffice(benchmark::State& state) {
  RunLayout(state, LargeOffice);
}
void BM_LayoutWorstCase(benchmark::State& state) {
  RunLayout(state, WorstCase);
}

} // namespace

BENCHMARK(BM_LayoutTypical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutLargeOffice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutWorstCase)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
