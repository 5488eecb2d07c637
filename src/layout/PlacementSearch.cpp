// SPDX-License-Identifier: GPL-3.0-or-later
// The placement search: rows of offsets handed out to worker threads, each with its own
// evaluator on the shared tables of the plan.
#include "layout/PlacementSearch.h"

#include <algorithm>
#include <climits>
#include <mutex>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include "layout/BorderRule.h"
#include "layout/FixtureCells.h"
#include "layout/GridPlacement.h"
#include "model/Storage.h"
#include "platform/Translate.h"

const char* PlacementProblem(const TStorage& s) {
  const std::vector<TPlanPoint>& points = s.Contours().Points();
  if (points.empty()) return KV_TRANSLATE_NOOP("TPlacementSearch", "план пуст");
  const TPlanPoint a = points.front();
  size_t other = 0;
  while (other < points.size() && points[other] == a)
    ++other;
  if (other == points.size()) return KV_TRANSLATE_NOOP("TPlacementSearch", "в плане одна точка");
  const TPlanPoint b = points[other];
  for (const TPlanPoint& p : points) {
    const int64_t cross = int64_t(b.X - a.X) * (p.Y - a.Y) - int64_t(b.Y - a.Y) * (p.X - a.X);
    if (cross != 0) return nullptr;
  }
  return KV_TRANSLATE_NOOP("TPlacementSearch", "все точки плана лежат на одной прямой");
}

int32_t SearchThreads() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int32_t>(n);
}

TPlacementSearch::TPlacementSearch(TStorage& s) : FPlan(TPlanCopy::Of(s)) {
  TKeepCurrentContour keep(s.Contours());
  FPossible = LayoutPossible(s.Contours()) && !PlacementProblem(s);
  FFixtures = s.Fixtures();
  FFixtureTypes = s.FixtureTypes();
  FRoomGrids = s.RoomGrids();
}

namespace {

// The plan with the mains the other way: the cells turn with them.
TPlanCopy Turned(const TPlanCopy& plan) {
  TPlanCopy p = plan;
  p.Mains = plan.Mains == TMainsDirection::mdAlongX ? TMainsDirection::mdAlongY
                                                    : TMainsDirection::mdAlongX;
  std::swap(p.Pricing.GridWidth, p.Pricing.GridHeight);
  return p;
}

// The offsets the border rule allows, every one without a rule.
TBorderPlan BordersOf(const TPlanCopy& plan) {
  TContours c;
  plan.ContoursInto(c);
  return BorderPlanOf(c, plan.Pricing.GridWidth, plan.Pricing.GridHeight, plan.MinBorder);
}

} // namespace

std::optional<TPlacement> TPlacementSearch::Run(TSearchControl* control, int32_t threads,
                                                int64_t atMost) {
  if (!FPossible) return std::nullopt;
  TSearchControl own;
  TSearchControl& c = control ? *control : own;
  std::vector<TPlanCopy> plans{FPlan};
  if (FPlan.MainsAuto) plans.push_back(Turned(FPlan));
  int64_t total = 0;
  for (const TPlanCopy& p : plans)
    total += int64_t(p.Pricing.GridWidth) * p.Pricing.GridHeight;
  c.Total = total;
  // The offsets each direction leaves the fixtures whole at, with the cells of that direction.
  std::vector<std::vector<uint8_t>> masks(plans.size());
  FFixturesBlock = false;
  if (!FFixtures.empty()) {
    try {
      TContours contours;
      FPlan.ContoursInto(contours);
      bool any = false;
      for (size_t i = 0; i < plans.size(); ++i) {
        masks[i] = FixtureOffsets(contours, FRoomGrids, FFixtures, FFixtureTypes,
                                  plans[i].Pricing.GridWidth, plans[i].Pricing.GridHeight,
                                  [&c] { return c.StopBefore(0, 0); });
        if (c.StopBefore(0, 0)) return std::nullopt;
        any = any || masks[i].empty() ||
              std::find(masks[i].begin(), masks[i].end(), 1) != masks[i].end();
      }
      FFixturesBlock = !any;
    } catch (const std::bad_alloc&) {
      c.OutOfMemory = true;
      return std::nullopt;
    }
    if (FFixturesBlock) return std::nullopt;
  }
  std::optional<TPlacement> best;
  for (size_t i = 0; i < plans.size(); ++i) {
    const TPlanCopy& p = plans[i];
    bool stopped = false;
    const std::optional<TPlacement> found = RunOne(p, masks[i], c, threads, atMost, stopped);
    if (stopped) return std::nullopt;
    if (found && (!best || BetterPlacement(*found, *best))) best = found;
  }
  if (best && best->Cost.Total > atMost) return std::nullopt;
  return best;
}

std::optional<TPlacement> TPlacementSearch::RunOne(const TPlanCopy& plan,
                                                   const std::vector<uint8_t>& fixtures,
                                                   TSearchControl& c, int32_t threads,
                                                   int64_t atMost, bool& stopped) {
  const int32_t gw = plan.Pricing.GridWidth, gh = plan.Pricing.GridHeight;
  const int64_t doneBefore = c.Done.load();
  // A plan too large for the tables ends the search as if cancelled, never the program.
  std::optional<TPlacementTables> tables;
  std::optional<TBorderPlan> borders;
  try {
    tables.emplace(plan, [&c] { return c.StopBefore(0, 0); });
    if (c.StopBefore(0, 0)) {
      stopped = true;
      return std::nullopt;
    }
    if (plan.MinBorder > 0) borders.emplace(BordersOf(plan));
  } catch (const std::bad_alloc&) {
    c.OutOfMemory = true;
    stopped = true;
    return std::nullopt;
  }
  if (threads <= 0) threads = SearchThreads();
  if (threads > gh) threads = gh;
  std::atomic<int32_t> nextRow{0};
  std::mutex mutex;
  std::optional<TPlacement> best;
  // The lowest total found by any thread: offsets that surely cost more are not finished.
  std::atomic<int64_t> bestTotal{atMost};
  auto search = [&]() {
    TPlacementEvaluator evaluator(*tables);
    std::optional<TPlacement> mine;
    TLayoutTotals totals;
    for (;;) {
      const int32_t y = nextRow.fetch_add(1);
      if (y >= gh) break;
      for (int32_t x = 0; x < gw; ++x) {
        // Asked at every offset: the first of a row may take a while on a large plan.
        if (c.StopBefore(x, y)) {
          c.Done.fetch_add(x, std::memory_order_relaxed);
          return;
        }
        // Offsets the border rule forbids are not laid out at all.
        if (borders && !borders->Allows(x, y)) continue;
        // And those that would put a fixture off its whole tiles.
        if (!fixtures.empty() && !fixtures[static_cast<size_t>(y) * gw + x]) continue;
        if (!evaluator.Totals(x, y, bestTotal.load(std::memory_order_relaxed), totals)) continue;
        const TPlacement p{x, y, evaluator.CostOf(totals), plan.Mains};
        if (mine && !BetterPlacement(p, *mine)) continue;
        mine = p;
        int64_t seen = bestTotal.load();
        while (p.Cost.Total < seen && !bestTotal.compare_exchange_weak(seen, p.Cost.Total)) {
        }
      }
      c.Done.fetch_add(gw, std::memory_order_relaxed);
    }
    std::lock_guard<std::mutex> lock(mutex);
    if (mine && (!best || BetterPlacement(*mine, *best))) best = mine;
  };
  auto work = [&]() {
    if (c.OnThreadStart) c.OnThreadStart();
    try {
      search();
    } catch (const std::bad_alloc&) {
      c.OutOfMemory = true;
      c.Cancel = true;
    }
  };
  std::vector<std::thread> pool;
  for (int32_t i = 1; i < threads; ++i)
    pool.emplace_back(work);
  work();
  for (std::thread& t : pool)
    t.join();
  // Stopped when any offset of this direction went unsettled.
  if (c.Cancel.load() || c.OutOfMemory.load() || c.Done.load() - doneBefore < int64_t(gw) * gh) {
    stopped = true;
    return std::nullopt;
  }
  return best;
}
