// SPDX-License-Identifier: GPL-3.0-or-later
// The search runs on its own threads; the window's thread looks at it every few milliseconds.
#include "app/PlacementRun.h"

#include "model/Storage.h"

TPlacementRun::TPlacementRun(TStorage& s, QObject* parent)
    : QObject(parent), FPlan(TPlanCopy::Of(s)), FSearch(s) {
  FTimer.setInterval(50);
  connect(&FTimer, &QTimer::timeout, this, &TPlacementRun::Poll);
  FTimer.start();
  FThread = std::thread([this] {
    FResult = FSearch.Run(&FControl);
    FDone = true;
  });
}

TPlacementRun::~TPlacementRun() {
  FControl.Cancel = true;
  if (FThread.joinable()) FThread.join();
}

int TPlacementRun::Progress() const {
  const int64_t total = FControl.Total.load();
  return total > 0 ? static_cast<int>(100 * FControl.Done.load() / total) : 0;
}

void TPlacementRun::Poll() {
  if (!FDone.load()) {
    emit Progressed(Progress());
    return;
  }
  FTimer.stop();
  FThread.join();
  if (FControl.Cancel.load()) FResult.reset();
  emit Finished();
}
