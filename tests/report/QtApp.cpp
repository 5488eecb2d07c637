// One QGuiApplication for the rendering tests of the report.
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

class QtEnvironment : public testing::Environment {
public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "test_report";
    static char* argv[] = {name, nullptr};
    app = new QGuiApplication(argc, argv);
  }
  void TearDown() override {
    delete app;
    app = nullptr;
  }
  QGuiApplication* app = nullptr;
};

const auto* registered = testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
