// SPDX-License-Identifier: GPL-3.0-or-later
// The timer on QTimer, and the factory that makes every NewTimer one of these.
#pragma once

#include <QTimer>

#include "platform/Timer.h"

class TQtTimer : public TTimer {
public:
  TQtTimer();

protected:
  void Changed() override;

private:
  QTimer FTimer;
};

// Called once at start, after the application object exists.
void InstallQtTimers();
