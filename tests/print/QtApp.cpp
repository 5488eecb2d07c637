// SPDX-License-Identifier: GPL-3.0-or-later
// One QApplication for the printing tests.
#include <QApplication>

#include "QtTestApp.h"

namespace {
const auto* registered =
    testing::AddGlobalTestEnvironment(new QtTestApp<QApplication>("test_print"));
} // namespace
