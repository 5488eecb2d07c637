// SPDX-License-Identifier: GPL-3.0-or-later
// TPlanRun: a layout or a placement search of the plan session on its own thread, watched from
// the window.
#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

#include "session/PlanJob.h"

class TPlanRun : public QObject {
  Q_OBJECT
public:
  // Takes the job, which has started, and looks at it every few milliseconds.
  explicit TPlanRun(std::unique_ptr<TPlanJob> Job, QObject* Parent = nullptr);
  // Cancels without waiting: the thread finishes on its own and is joined off the window's
  // thread (or, at the latest, as the program ends).
  ~TPlanRun() override = default;

  TPlanJob& Job() { return *FJob; }
  void Cancel() { FJob->Cancel(); }
  bool Cancelled() const { return FJob->Cancelled(); }
  // Waits up to Ms milliseconds (for ever when negative) and, if the job is done by then, sends
  // Finished at once; whether it did.
  bool FinishWithin(int Ms);

signals:
  void Progressed(int Percent);
  void Finished();

private:
  void Poll();

  std::unique_ptr<TPlanJob> FJob;
  QTimer FTimer;
  bool FFinished = false;
};
