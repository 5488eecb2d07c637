// SPDX-License-Identifier: GPL-3.0-or-later
// A QTimer that follows the timer's interval and switch, firing on the event loop's thread.
#include "platform/qt/QtTimer.h"

TQtTimer::TQtTimer() {
  QObject::connect(&FTimer, &QTimer::timeout, [this] { Tick(); });
  Changed();
}

void TQtTimer::Changed() {
  FTimer.setInterval(Interval());
  if (Enabled() && Interval() > 0)
    FTimer.start();
  else
    FTimer.stop();
}

void InstallQtTimers() {
  SetTimerFactory([] { return std::make_unique<TQtTimer>(); });
}
