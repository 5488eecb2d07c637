// SPDX-License-Identifier: GPL-3.0-or-later
// One Qt application object for a whole test program, made before the first test.
#pragma once

#include <gtest/gtest.h>

template <class App> class QtTestApp : public testing::Environment {
public:
  explicit QtTestApp(const char* Name) : FName(Name) {}
  void SetUp() override {
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(FName), nullptr};
    FApp = new App(argc, argv);
  }
  void TearDown() override {
    delete FApp;
    FApp = nullptr;
  }

private:
  const char* FName;
  App* FApp = nullptr;
};
