// SPDX-License-Identifier: GPL-3.0-or-later
// The per-move work of the editing tools on the worst-case plan: the selection tool's nearest
// contour, run on every mouse move of a selection drag.
#include <benchmark/benchmark.h>

#include "support/PlanGenerator.h"
#include "model/Storage.h"
#include "tools/SlctCntr.h"

namespace {

void BM_NearestContourWorstCase(benchmark::State& state) {
  TStorage s;
  WorstCase(s.Contours());
  TSlctCntr tool;
  tool.SetStorage(&s);
  int32_t x = 0;
  for (auto _ : state) {
    x = (x + 997) % 30000;
    benchmark::DoNotOptimize(tool.NearestContour(x, 30000 - x));
  }
  s.Contours().SelectContour(0);
  state.counters["points"] = s.Contours().PointCount();
}
BENCHMARK(BM_NearestContourWorstCase)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
