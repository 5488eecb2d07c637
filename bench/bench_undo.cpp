// SPDX-License-Identifier: GPL-3.0-or-later
// The undo journal on plans of 1 000, 10 000 and 100 000 points: undoing and redoing a whole
// load, one edit on a large plan, and the change after an undo that drops the redo entries.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "model/Storage.h"
#include "platform/Canvas.h"
#include "support/PlanGenerator.h"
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
// second step's entries while the first stays. The counters time the undo and the new point.
void BM_ChangeAfterUndo(benchmark::State& state) {
  const int32_t points = static_cast<int32_t>(state.range(0));
  TNullCanvas canvas;
  double undoSeconds = 0, changeSeconds = 0;
  for (auto _ : state) {
    TStorage s;
    TUndoChanges undo;
    undo.SetStorage(&s);
    undo.Activate();
    AddPlan(s.Contours(), points / 2);
    undo.Paint(nullptr, canvas);
    AddPlan(s.Contours(), points / 2);
    const auto t0 = std::chrono::steady_clock::now();
    undo.Undo();
    const auto t1 = std::chrono::steady_clock::now();
    s.Contours().SelectContour(1);
    s.Contours().AddPoint({1, 1});
    const auto t2 = std::chrono::steady_clock::now();
    undoSeconds += std::chrono::duration<double>(t1 - t0).count();
    changeSeconds += std::chrono::duration<double>(t2 - t1).count();
    benchmark::DoNotOptimize(undo.Journal().EntryCount());
  }
  state.SetItemsProcessed(state.iterations() * points);
  const double k = 1.0 / static_cast<double>(state.iterations());
  state.counters["undo_s"] = undoSeconds * k;
  state.counters["change_s"] = changeSeconds * k;
}
BENCHMARK(BM_ChangeAfterUndo)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The large plans of the benchmarks, about 100 000 points each.
enum TBigPlan { bpSpread, bpCircle, bpComb };
// The edits of the tools, as the contour set sees them.
enum TEdit { edMovePoint, edInsertPoint, edDeletePoint, edMoveContour, edDeleteContour };

void BuildBigPlan(TContours& c, int64_t plan) {
  switch (plan) {
  case bpSpread:
    AddPlan(c, 100000);
    break;
  case bpCircle:
    DenseCircle(c, 29000, 100000);
    break;
  default:
    Comb(c, 20000);
    break;
  }
}

// The edited contour: one in the middle of the point list where the plan has it (the spread
// plan), so that the list moves behind it; the only contour otherwise.
int32_t EditedContour(const TContours& c) {
  return c.ContourCount(128) > 0 ? 128 : 1;
}

// What a tool's mouse handler does, then its repaint, which ends the step.
void Edit(TContours& c, int64_t edit) {
  const int32_t n = c.PointCount(), mid = n / 2;
  TPlanPoint p;
  c.GetPoint(mid, p);
  switch (edit) {
  case edMovePoint:
    c.SetPoint(mid, {p.X + 3, p.Y + 3});
    break;
  case edInsertPoint:
    c.InsertPoint(mid, {p.X + 1, p.Y});
    break;
  case edDeletePoint:
    c.DeletePoint(mid);
    break;
  case edMoveContour:
    for (int32_t i = 0; i < n; ++i) {
      c.GetPoint(i, p);
      c.SetPoint(i, {p.X + 150, p.Y + 70});
    }
    break;
  default:
    c.ClearContour();
    break;
  }
}

// One undo and one redo of one edit on a plan of about 100 000 points; each is one event of the
// window, so each must come back quickly. The counters give the two apart.
void BM_UndoRedoEdit(benchmark::State& state) {
  TStorage s;
  TContours& c = s.Contours();
  TUndoChanges undo;
  TNullCanvas canvas;
  undo.SetStorage(&s);
  undo.Activate();
  BuildBigPlan(c, state.range(0));
  undo.Paint(nullptr, canvas);
  const int32_t n = EditedContour(c);
  c.SelectContour(n);
  c.SetActiveContour(n);
  Edit(c, state.range(1));
  undo.Paint(nullptr, canvas);
  double undoSeconds = 0, redoSeconds = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    undo.Undo();
    const auto t1 = std::chrono::steady_clock::now();
    undo.Redo();
    const auto t2 = std::chrono::steady_clock::now();
    undoSeconds += std::chrono::duration<double>(t1 - t0).count();
    redoSeconds += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
  }
  // Seconds per undo and per redo (printed with a prefix: 3.1m is 3,1 ms).
  const double k = 1.0 / static_cast<double>(state.iterations());
  state.counters["undo_s"] = undoSeconds * k;
  state.counters["redo_s"] = redoSeconds * k;
  state.counters["points"] = c.ContourCount(0);
}
BENCHMARK(BM_UndoRedoEdit)
    ->ArgNames({"plan", "edit"})
    ->ArgsProduct({{bpSpread, bpCircle, bpComb},
                   {edMovePoint, edInsertPoint, edDeletePoint, edMoveContour, edDeleteContour}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
