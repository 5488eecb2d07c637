// SPDX-License-Identifier: GPL-3.0-or-later
// One QGuiApplication for the rendering tests of the report.
#include <QGuiApplication>

#include "QtTestApp.h"

namespace {
const auto* registered =
    testing::AddGlobalTestEnvironment(new QtTestApp<QGuiApplication>("test_report"));
} // namespace
