// SPDX-License-Identifier: GPL-3.0-or-later
// A timer that fires OnTimer every Interval milliseconds while it is enabled.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Component.h"

// The base keeps the settings and never fires by itself; the platform's timers derive from it
// and call Tick. Tests call Tick to play a timer's firing.
class TTimer : public TObject {
public:
  TNotifyEvent OnTimer;

  int32_t Interval() const { return FInterval; }
  bool Enabled() const { return FEnabled; }
  void SetInterval(int32_t Ms) {
    if (Ms < 0) Ms = 0;
    if (Ms == FInterval) return;
    FInterval = Ms;
    Changed();
  }
  void SetEnabled(bool On) {
    if (On == FEnabled) return;
    FEnabled = On;
    Changed();
  }
  // One firing: calls OnTimer when the timer is enabled.
  void Tick() {
    if (FEnabled) Fire(OnTimer, this);
  }

protected:
  // Runs after Interval or Enabled changed.
  virtual void Changed() {}

private:
  int32_t FInterval = 1000;
  bool FEnabled = true;
};

// Tools make their timers through NewTimer, so the platform decides what a timer is. The
// program installs the platform's factory at start; until then timers do not fire by themselves.
using TTimerFactory = std::function<std::unique_ptr<TTimer>()>;
void SetTimerFactory(TTimerFactory Factory);
std::unique_ptr<TTimer> NewTimer();
