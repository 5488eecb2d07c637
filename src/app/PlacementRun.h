// SPDX-License-Identifier: GPL-3.0-or-later
// TPlacementRun: the cheapest-placement search on worker threads, watched from the window.
#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "layout/PlacementSearch.h"

class TStorage;

class TPlacementRun : public QObject {
  Q_OBJECT
public:
  // Copies the plan and starts at once.
  TPlacementRun(TStorage& Storage, QObject* Parent = nullptr);
  // Cancels without waiting: the threads finish on their own within an offset and are joined
  // off the window's thread (or, at the latest, as the program ends).
  ~TPlacementRun() override;

  void Cancel() { FShared->Control.Cancel = true; }
  bool Cancelled() const { return FShared->Control.Cancel.load(); }
  bool OutOfMemory() const { return FShared->Control.OutOfMemory.load(); }
  // Read once finished: no offset kept the plan's fixtures on whole tiles.
  bool FixturesBlock() const { return FShared->Done.load() && FShared->Search.FixturesBlock(); }
  // Percent of the offsets settled.
  int Progress() const;
  // Once Finished has been sent: the placement found, nothing when cancelled.
  const std::optional<TPlacement>& Result() const { return FResult; }
  // The plan as the search saw it.
  const TPlanCopy& Plan() const { return FPlan; }

  // Waits for the threads of every run stopped before: what the program does as it ends.
  static void WaitForStopped();

signals:
  void Progressed(int Percent);
  void Finished();

private:
  // What the search's thread works on; it outlives the run when the run is dropped first.
  struct TShared {
    explicit TShared(TStorage& s) : Search(s) {}
    TPlacementSearch Search;
    TSearchControl Control;
    std::optional<TPlacement> Result;
    std::atomic<bool> Done{false};
  };
  void Poll();

  TPlanCopy FPlan;
  std::shared_ptr<TShared> FShared;
  std::optional<TPlacement> FResult;
  QTimer FTimer;
  std::thread FThread;
};
