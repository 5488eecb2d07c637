// SPDX-License-Identifier: GPL-3.0-or-later
// The search runs on its own threads at a lower priority; the window's thread looks at it every
// few milliseconds and never waits for it.
#include "app/PlacementRun.h"

#include <mutex>
#include <vector>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "model/Storage.h"

namespace {

// Below the window's priority, so that a search on every core leaves the window responsive.
void LowerThisThreadsPriority() {
#if defined(__linux__)
  // Linux keeps a nice value per thread.
  const auto tid = static_cast<id_t>(syscall(SYS_gettid));
  setpriority(PRIO_PROCESS, tid, getpriority(PRIO_PROCESS, tid) + 5);
#endif
}

// The threads of runs dropped while their search was still stopping: joined by whoever comes
// next, once they are done, and all of them as the program ends.
class TStoppedThreads {
public:
  ~TStoppedThreads() { JoinAll(); }
  void Add(std::thread t, std::shared_ptr<const std::atomic<bool>> done) {
    std::lock_guard<std::mutex> lock(FMutex);
    FThreads.push_back({std::move(t), std::move(done)});
    JoinFinished();
  }
  void JoinAll() {
    std::vector<TEntry> all;
    {
      std::lock_guard<std::mutex> lock(FMutex);
      all.swap(FThreads);
    }
    for (TEntry& e : all)
      e.Thread.join();
  }

private:
  struct TEntry {
    std::thread Thread;
    std::shared_ptr<const std::atomic<bool>> Done;
  };
  // Only threads past their last step: joining them costs nothing.
  void JoinFinished() {
    for (size_t i = 0; i < FThreads.size();)
      if (FThreads[i].Done->load()) {
        FThreads[i].Thread.join();
        FThreads.erase(FThreads.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
  }
  std::mutex FMutex;
  std::vector<TEntry> FThreads;
};

TStoppedThreads& Stopped() {
  static TStoppedThreads threads;
  return threads;
}

} // namespace

TPlacementRun::TPlacementRun(TStorage& s, QObject* parent)
    : QObject(parent), FPlan(TPlanCopy::Of(s)), FShared(std::make_shared<TShared>(s)) {
  FShared->Control.OnThreadStart = LowerThisThreadsPriority;
  FTimer.setInterval(50);
  connect(&FTimer, &QTimer::timeout, this, &TPlacementRun::Poll);
  FTimer.start();
  FThread = std::thread([shared = FShared] {
    shared->Result = shared->Search.Run(&shared->Control);
    shared->Done = true;
  });
}

TPlacementRun::~TPlacementRun() {
  FShared->Control.Cancel = true;
  if (!FThread.joinable()) return;
  // The flag lives in the shared state, which the thread keeps alive until it ends.
  std::shared_ptr<const std::atomic<bool>> done(FShared, &FShared->Done);
  Stopped().Add(std::move(FThread), std::move(done));
}

void TPlacementRun::WaitForStopped() {
  Stopped().JoinAll();
}

int TPlacementRun::Progress() const {
  const int64_t total = FShared->Control.Total.load();
  return total > 0 ? static_cast<int>(100 * FShared->Control.Done.load() / total) : 0;
}

void TPlacementRun::Poll() {
  if (!FShared->Done.load()) {
    emit Progressed(Progress());
    return;
  }
  FTimer.stop();
  // Past its last step: the join returns at once.
  FThread.join();
  FResult = FShared->Control.Cancel.load() ? std::nullopt : FShared->Result;
  emit Finished();
}
