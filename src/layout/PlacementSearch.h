// SPDX-License-Identifier: GPL-3.0-or-later
// The cheapest grid placement: every offset of the tile grid priced by the bill, on threads.
#pragma once

#include <atomic>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "layout/PlacementCost.h"
#include "layout/PlacementEvaluator.h"
#include "model/Fixtures.h"
#include "model/Rooms.h"

class TStorage;

// Why a plan has no grid placement worth finding, or nullptr when it has one.
const char* PlacementProblem(const TStorage& Storage);

// Shared with whoever waits for a search: its progress, and the request to stop.
struct TSearchControl {
  std::atomic<bool> Cancel{false};
  std::atomic<int64_t> Done{0};         // offsets settled so far
  std::atomic<int64_t> Total{0};        // offsets to settle, known once the search has started
  std::atomic<bool> OutOfMemory{false}; // the search stopped for want of memory
  // Called once on every thread of the search as it starts, on that thread (the window lowers
  // their priority below its own).
  std::function<void()> OnThreadStart;

  virtual ~TSearchControl() = default;
  // Asked on every thread before each offset it settles and before the tables of the plan are
  // built, so that a request to stop is answered within one offset; true stops the search.
  virtual bool StopBefore(int32_t XOffset, int32_t YOffset) {
    (void)XOffset;
    (void)YOffset;
    return Cancel.load(std::memory_order_relaxed);
  }
};

class TPlacementSearch {
public:
  // Copies the plan; the document is not read again.
  explicit TPlacementSearch(TStorage& Storage);

  // The cheapest of all GridWidth x GridHeight offsets (ties as BetterPlacement breaks them), on
  // Threads threads, 0 for every core; nothing when cancelled or when the plan has no layout.
  // Only offsets the border rule allows compete; with MainsAuto, those of both directions of the
  // mains, and the placement names the direction. Fixtures move with the grid, and offsets that
  // would put one of those on the plan's grid off whole tiles do not compete either.
  // With AtMost, offsets that surely cost more are not finished: the answer is the same where
  // the cheapest costs no more, nothing otherwise (and then the control tells no stop).
  std::optional<TPlacement> Run(TSearchControl* Control = nullptr, int32_t Threads = 0,
                                int64_t AtMost = INT64_MAX);
  // After a Run that found nothing: no offset would have kept the fixtures on whole tiles.
  bool FixturesBlock() const { return FFixturesBlock; }

private:
  // One direction of the mains; Stopped tells a search cut short from one that found nothing.
  std::optional<TPlacement> RunOne(const TPlanCopy& Plan, const std::vector<uint8_t>& Fixtures,
                                   TSearchControl& Control, int32_t Threads, int64_t AtMost,
                                   bool& Stopped);

  TPlanCopy FPlan;
  bool FPossible = false;
  // The fixtures as the plan had them, for the offsets that keep them whole, which the search
  // works out on its own thread (layout/FixtureCells).
  TFixtures FFixtures;
  TFixtureTypes FFixtureTypes;
  TRoomGrids FRoomGrids;
  bool FFixturesBlock = false;
};

// The threads a search with Threads = 0 runs on.
int32_t SearchThreads();
