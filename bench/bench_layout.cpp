// SPDX-License-Identifier: GPL-3.0-or-later
// The full layout of a plan (tiles, runners, area), as opening a plan and reporting run it, and
// the bill per grid offset that a placement search asks for.
#include <benchmark/benchmark.h>

#include "support/PlanGenerator.h"
#include "support/Bill.h"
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

// Combs of 1 000 and 10 000 teeth across 30 m (4 000 and 40 000 points): thousands of short
// runner pieces, which the stock cutting must place without trying every piece against every
// other, and lines along the spine with thousands of sides on them.
void BM_LayoutComb(benchmark::State& state) {
  const int32_t teeth = static_cast<int32_t>(state.range(0));
  RunLayout(state, teeth == 1000 ? +[](TContours& c) { Comb(c, 1000); }
                                 : +[](TContours& c) { Comb(c, 10000); });
}

// One bill per grid offset, as a placement search prices them, in every tile system.
void BM_BillPerOffset(benchmark::State& state) {
  TStorage s;
  s.SetTileSystem(static_cast<TTileSystem>(state.range(0)));
  TypicalPlan(s.Contours());
  TSlabGrid grid;
  grid.SetStorage(&s);
  int32_t offset = 0;
  for (auto _ : state) {
    const TBill bill = BillAt(s, grid, offset, (offset * 7) % s.GridHeight());
    benchmark::DoNotOptimize(bill.TotalKopecks);
    offset = (offset + 10) % s.GridWidth();
  }
  state.counters["tiles"] = double(s.Results().SlabCount);
}

} // namespace

BENCHMARK(BM_BillPerOffset)
    ->Arg(610)
    ->Arg(600)
    ->Arg(1200)
    ->Arg(1220)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutTypical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutLargeOffice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutComb)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutWorstCase)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
