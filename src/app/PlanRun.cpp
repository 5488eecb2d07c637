// SPDX-License-Identifier: GPL-3.0-or-later
// The window's thread looks at the job every few milliseconds and never waits for it unless
// told to.
#include "app/PlanRun.h"

TPlanRun::TPlanRun(std::unique_ptr<TPlanJob> Job, QObject* Parent)
    : QObject(Parent), FJob(std::move(Job)) {
  FTimer.setInterval(50);
  connect(&FTimer, &QTimer::timeout, this, &TPlanRun::Poll);
  FTimer.start();
}

bool TPlanRun::FinishWithin(int Ms) {
  if (!FJob->Wait(Ms)) return false;
  Poll();
  return true;
}

void TPlanRun::Poll() {
  if (FFinished) return;
  if (!FJob->Done()) {
    emit Progressed(FJob->Progress());
    return;
  }
  FFinished = true;
  FTimer.stop();
  emit Finished();
}
