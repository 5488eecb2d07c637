// SPDX-License-Identifier: GPL-3.0-or-later
// The undo journal on plans of 1 000, 10 000 and 100 000 points: undoing and redoing a whole
// load, and the change after an undo that drops the redo entries.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "model/Storage.h"
#include "platform/Canvas.h"
#include "tools/UndoChanges.h"

namespace {

// Points spread over the 255 contours, as one step (no paint in between, as a load).
void AddPlan(TContours& c, int32_t points) {
  const int32_t perContour = std::max(points / 255, 1);
  int32_t left = points;
  for (int32_t n = 1; n <= 255 && left > 0; ++n) {
    c.SelectContour(n);
    const int32_t count = n == 255 ? left : std::min(left, perContour);
    for (int32_t i = 0; i < count; ++i)
      c.AddPoint({(n * 97 + i * 13) % 30000, (n * 31 + i * 7) % 30000});
    left -= count;
  }
}

void BM_UndoRedoLoad(benchmark::State& state) {
  const int32_t points = static_cast<int32_t>(state.range(0));
  TStorage s;
  TUndoChanges undo;
  undo.SetStorage(&s);
  undo.Activate();
  AddPlan(s.Contours(), points);
  for (auto _ : state) {
    undo.Undo();
    undo.Redo();
    benchmark::DoNotOptimize(s.Contours().ContourCount(0));
  }
  state.SetItemsProcessed(state.iterations() * points * 2);
}
BENCHMARK(BM_UndoRedoLoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A plan journalled in two steps, the second undone, then one new point, which drops all the
// second step's entries while the first stays.
void BM_ChangeAfterUndo(benchmark::State& state) {
  const int32_t points = static_cast<int32_t>(state.range(0));
  TNullCanvas canvas;
  for (auto _ : state) {
    TStorage s;
    TUndoChanges undo;
    undo.SetStorage(&s);
    undo.Activate();
    AddPlan(s.Contours(), points / 2);
    undo.Paint(nullptr, canvas);
    AddPlan(s.Contours(), points / 2);
    undo.Undo();
    s.Contours().SelectContour(1);
    s.Contours().AddPoint({1, 1});
    benchmark::DoNotOptimize(undo.Journal().EntryCount());
  }
  state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_ChangeAfterUndo)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
