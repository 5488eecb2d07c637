// SPDX-License-Identifier: GPL-3.0-or-later
// TPlacementRun: the cheapest-placement search on worker threads, watched from the window.
#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <optional>
#include <thread>

#include "layout/PlacementSearch.h"

class TStorage;

class TPlacementRun : public QObject {
  Q_OBJECT
public:
  // Copies the plan and starts at once.
  TPlacementRun(TStorage& Storage, QObject* Parent = nullptr);
  // Cancels and waits for the threads.
  ~TPlacementRun() override;

  void Cancel() { FControl.Cancel = true; }
  bool Cancelled() const { return FControl.Cancel.load(); }
  bool OutOfMemory() const { return FControl.OutOfMemory.load(); }
  // Percent of the offsets settled.
  int Progress() const;
  // Once Finished has been sent: the placement found, nothing when cancelled.
  const std::optional<TPlacement>& Result() const { return FResult; }
  // The plan as the search saw it.
  const TPlanCopy& Plan() const { return FPlan; }

signals:
  void Progressed(int Percent);
  void Finished();

private:
  void Poll();

  TPlanCopy FPlan;
  TPlacementSearch FSearch;
  TSearchControl FControl;
  std::optional<TPlacement> FResult;
  std::atomic<bool> FDone{false};
  QTimer FTimer;
  std::thread FThread;
};
