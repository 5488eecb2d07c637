// The factory through which the platform supplies its timers.
#include "platform/Timer.h"

namespace {
TTimerFactory& Factory() {
  static TTimerFactory factory;
  return factory;
}
} // namespace

void SetTimerFactory(TTimerFactory Factory_) {
  Factory() = std::move(Factory_);
}

std::unique_ptr<TTimer> NewTimer() {
  if (Factory()) return Factory()();
  return std::make_unique<TTimer>();
}
