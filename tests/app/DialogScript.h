// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted users of modal dialogs: act on a dialog from inside its modal run.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Does Act on the first dialog of type Form to come on screen as the modal one. A dialog
// that never comes is a failure when the script goes out of scope.
template <class Form> class WhenShown {
public:
  explicit WhenShown(std::function<void(Form&)> Act) : FAct(std::move(Act)) {
    FTimer.setInterval(1);
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
      auto* f = qobject_cast<Form*>(QApplication::activeModalWidget());
      if (!f || !f->isVisible()) return;
      FTimer.stop();
      FDone = true;
      FAct(*f);
    });
    FTimer.start();
  }
  ~WhenShown() { EXPECT_TRUE(FDone) << "no " << Form::staticMetaObject.className() << " shown"; }
  WhenShown(const WhenShown&) = delete;
  WhenShown& operator=(const WhenShown&) = delete;

private:
  std::function<void(Form&)> FAct;
  QTimer FTimer;
  bool FDone = false;
};
