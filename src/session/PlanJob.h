// SPDX-License-Identifier: GPL-3.0-or-later
// TPlanJob: a layout or a placement search on a copy of the plan, on a thread of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "layout/PlacementSearch.h"
#include "layout/SlabGrid.h"

class TPlanSession;
class TStorage;

// Copies the plan when it starts, so the document may go on changing meanwhile; whoever started
// it asks whether it is done and, if the plan is still the one copied, takes its answer. Dropping
// a job cancels it without waiting: its thread ends on its own and is joined later.
class TPlanJob {
public:
  // Work runs on the copy; it may watch Control for a request to stop and report its progress
  // there. The copy has the session's tile system, offsets, rooms' grids, prices and settings,
  // and its engine the same snaps and plan width.
  using TWork = std::function<void(TPlanSession& Copy, TSearchControl& Control)>;
  TPlanJob(TPlanSession& From, TWork Work);
  ~TPlanJob();
  TPlanJob(const TPlanJob&) = delete;
  TPlanJob& operator=(const TPlanJob&) = delete;

  // A layout of the plan as it is now, in Order; the session's results are emptied meanwhile.
  static std::unique_ptr<TPlanJob> LayOut(TPlanSession& From, TLayoutOrder Order);

  void Cancel();
  bool Cancelled() const;
  bool Done() const;
  // Waits up to Ms milliseconds, for ever when negative; whether the work is done.
  bool Wait(int Ms);
  // Percent of the work done, when the work tells it; 0 otherwise.
  int Progress() const;
  bool OutOfMemory() const;
  TSearchControl& Control();
  // Once done: the copy as the work left it.
  TPlanSession& Copy();
  // Whether the document holds the plan that was copied: contours, settings, prices and grids.
  bool SamePlan(const TStorage& Storage) const;
  // Once a layout is done: its results into the session's document, as if laid out there, when
  // nothing changed the plan since it started; false, and nothing taken, otherwise. A layout
  // that ran out of memory leaves the document without one and the message in Error.
  bool TakeLayout(TPlanSession& Into, std::string& Error);

  // Waits for the threads of every job dropped before: what the program does as it ends.
  static void WaitForStopped();

private:
  struct TShared;
  std::shared_ptr<TShared> FShared;
};
