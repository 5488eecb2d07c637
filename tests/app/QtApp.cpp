// One QApplication for every widget test of the program.
#include <QApplication>
#include <gtest/gtest.h>

namespace {

class QtEnvironment : public testing::Environment {
public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
  }
  void TearDown() override {
    delete app;
    app = nullptr;
  }
  QApplication* app = nullptr;
};

const auto* registered = testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace
