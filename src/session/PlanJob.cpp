// SPDX-License-Identifier: GPL-3.0-or-later
// The job's thread works on its own document and engine; the caller's thread only looks at a
// flag, so it never waits unless it asks to.
#include "session/PlanJob.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "layout/PlacementEvaluator.h"
#include "model/Storage.h"
#include "session/PlanSession.h"

namespace {

// Below the window's priority, so that a search on every core leaves the window responsive.
void LowerThisThreadsPriority() {
#if defined(__linux__)
  // Linux keeps a nice value per thread.
  const auto tid = static_cast<id_t>(syscall(SYS_gettid));
  setpriority(PRIO_PROCESS, tid, getpriority(PRIO_PROCESS, tid) + 5);
#endif
}

// The threads of jobs dropped while they were still running: joined by whoever comes next, once
// they are done, and all of them as the program ends.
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

struct TPlanJob::TShared {
  TStorage Storage;
  TSlabGrid Engine;
  TPlanSession Session{Storage, Engine};
  TSearchControl Control;
  TPlanCopy Plan; // what was copied, to tell whether the document still holds it
  TRoomGrids Grids;
  TFixtures Fixtures;
  TFixtureTypes FixtureTypes;
  int64_t Revision = 0; // of the document, once the job had started
  std::string Error;    // the engine's, when a layout failed
  std::atomic<bool> Finished{false};
  std::mutex Mutex;
  std::condition_variable Ended;
  std::thread Thread;
};

TPlanJob::TPlanJob(TPlanSession& From, TWork Work) : FShared(std::make_shared<TShared>()) {
  TShared& j = *FShared;
  const TStorage& s = From.Storage();
  j.Plan = TPlanCopy::Of(s);
  j.Grids = s.RoomGrids();
  j.Plan.Into(j.Storage);
  j.Storage.SetRoomGrids(j.Grids);
  // The search keeps fixtures on whole tiles, so it needs them and their kinds.
  j.Fixtures = s.Fixtures();
  j.FixtureTypes = s.FixtureTypes();
  j.Storage.FixtureTypes() = j.FixtureTypes;
  j.Storage.SetFixtures(j.Fixtures);
  j.Storage.Saved = true;
  const TSlabGrid& engine = From.Engine();
  j.Engine.SetStorage(&j.Storage);
  j.Engine.SetSnapCorner(engine.SnapCorner());
  j.Engine.SetSnapSides(engine.SnapSides());
  j.Engine.SetHasPlanBox(engine.HasPlanBox());
  j.Engine.SetPlanWidth(engine.PlanWidth());
  j.Engine.OnError = [&j](const std::string& message) { j.Error = message; };
  j.Revision = s.Revision();
  j.Control.OnThreadStart = LowerThisThreadsPriority;
  // Only the search's threads lower their priority, each as it starts: threads started from a
  // lowered one would be lowered twice.
  j.Thread = std::thread([shared = FShared, work = std::move(Work)] {
    work(shared->Session, shared->Control);
    {
      std::lock_guard<std::mutex> lock(shared->Mutex);
      shared->Finished = true;
    }
    shared->Ended.notify_all();
  });
}

TPlanJob::~TPlanJob() {
  FShared->Control.Cancel = true;
  if (!FShared->Thread.joinable()) return;
  if (FShared->Finished.load()) {
    FShared->Thread.join();
    return;
  }
  // The flag lives in the shared state, which the thread keeps alive until it ends.
  std::shared_ptr<const std::atomic<bool>> done(FShared, &FShared->Finished);
  Stopped().Add(std::move(FShared->Thread), std::move(done));
}

std::unique_ptr<TPlanJob> TPlanJob::LayOut(TPlanSession& From, TLayoutOrder Order) {
  // The results of the plan before are no longer its own; the job's revision is the one after.
  From.Storage().ClearLayout();
  return std::make_unique<TPlanJob>(
      From, [Order](TPlanSession& copy, TSearchControl&) { copy.LayOut(Order); });
}

void TPlanJob::Cancel() {
  FShared->Control.Cancel = true;
}

bool TPlanJob::Cancelled() const {
  return FShared->Control.Cancel.load();
}

bool TPlanJob::Done() const {
  return FShared->Finished.load();
}

bool TPlanJob::Wait(int Ms) {
  std::unique_lock<std::mutex> lock(FShared->Mutex);
  if (Ms < 0)
    FShared->Ended.wait(lock, [this] { return FShared->Finished.load(); });
  else
    FShared->Ended.wait_for(lock, std::chrono::milliseconds(Ms),
                            [this] { return FShared->Finished.load(); });
  return FShared->Finished.load();
}

int TPlanJob::Progress() const {
  const int64_t total = FShared->Control.Total.load();
  return total > 0 ? static_cast<int>(100 * FShared->Control.Done.load() / total) : 0;
}

bool TPlanJob::OutOfMemory() const {
  return FShared->Control.OutOfMemory.load();
}

TSearchControl& TPlanJob::Control() {
  return FShared->Control;
}

TPlanSession& TPlanJob::Copy() {
  return FShared->Session;
}

bool TPlanJob::SamePlan(const TStorage& Storage) const {
  return Storage.RoomGrids() == FShared->Grids && Storage.Fixtures() == FShared->Fixtures &&
         Storage.FixtureTypes() == FShared->FixtureTypes &&
         TPlanCopy::Of(Storage) == FShared->Plan;
}

bool TPlanJob::TakeLayout(TPlanSession& Into, std::string& Error) {
  if (!Done()) return false;
  TStorage& s = Into.Storage();
  if (s.Revision() != FShared->Revision || !SamePlan(s)) return false;
  TLayoutResults& laid = FShared->Storage.Layout();
  // The real area is measured apart, for a report; the layout leaves it as it was.
  laid.Results.RealArea = s.Results().RealArea;
  Error = FShared->Error;
  if (!Error.empty()) {
    s.ClearLayout();
    s.Results().RealArea = 0;
    return true;
  }
  const bool current = FShared->Storage.LayoutCurrent();
  // The snaps move the grids as they lay out, through the document, as here.
  const TStorage& copy = FShared->Storage;
  s.SetXOffset(copy.XOffset());
  s.SetYOffset(copy.YOffset());
  // Where the snaps put the rooms' grids is no edit of the user's: not journalled.
  for (const auto& [contour, g] : copy.RoomGrids()) s.SnapRoomGrid(contour, g.XOffset, g.YOffset);
  s.Layout().Swap(laid);
  // Without a plan box the engine lays nothing and notes nothing.
  if (current) {
    s.TilesLaid();
    s.RunnersLaid();
  }
  return true;
}

void TPlanJob::WaitForStopped() {
  Stopped().JoinAll();
}
