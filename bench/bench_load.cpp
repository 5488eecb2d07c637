// SPDX-License-Identifier: GPL-3.0-or-later
// Loading plan files of 1 000, 10 000 and 100 000 points into a plan document.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "model/Storage.h"

namespace {

// A plan of `points` points spread over 255 closed contours, written once per size.
std::string PlanWithPoints(int32_t points) {
  const std::string name = (std::filesystem::temp_directory_path() /
                            ("kavelund-bench-" + std::to_string(points) + ".kdf"))
                               .string();
  TStorage s;
  const int32_t perContour = points / 255;
  int32_t left = points;
  for (int32_t n = 1; n <= 255 && left > 0; ++n) {
    s.Contours().SelectContour(n);
    // Contour 255 takes what the division leaves over: 1000 points put 3 in each of the first 254
    // contours, 762 in all, and 238 in the last. With fewer than 255 points the minimum of 1 still
    // fills a contour per point until none are left.
    const int32_t count = n == 255 ? left : std::min(left, std::max(perContour, 1));
    for (int32_t i = 0; i < count; ++i)
      s.Contours().AddPoint({(n * 97 + i * 13) % 30000, (n * 31 + i * 7) % 30000});
    left -= count;
  }
  s.SaveToFile(name);
  return name;
}

void BM_LoadPlan(benchmark::State& state) {
  const int32_t points = static_cast<int32_t>(state.range(0));
  const std::string name = PlanWithPoints(points);
  for (auto _ : state) {
    // A new document for every pass, so no load starts with the points of the one before; its
    // construction and destruction are timed too.
    TStorage s;
    s.LoadFromFile(name);
    benchmark::DoNotOptimize(s.Contours().Bounds());
  }
  // Counted in points, so the rates of the three sizes compare directly.
  state.SetItemsProcessed(state.iterations() * points);
  std::remove(name.c_str());
}

} // namespace

BENCHMARK(BM_LoadPlan)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
