// SPDX-License-Identifier: GPL-3.0-or-later
// The factory through which the platform supplies its timers.
#include "platform/Timer.h"

namespace {
TTimerFactory& Installed() {
  static TTimerFactory factory;
  return factory;
}
} // namespace

void SetTimerFactory(TTimerFactory Factory) {
  Installed() = std::move(Factory);
}

std::unique_ptr<TTimer> NewTimer() {
  if (Installed()) return Installed()();
  return std::make_unique<TTimer>();
}
