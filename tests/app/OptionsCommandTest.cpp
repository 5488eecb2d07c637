// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's ways into the options dialog, and what "Ok" changes in the window.
#include <QAction>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "DialogScript.h"
#include "MainWindowFixture.h"
#include "app/EditBox.h"
#include "app/OptionUn.h"
#include "app/ToolBtn.h"

namespace {

using OptionsCommand = MainWindow;

TEST_F(OptionsCommand, MenuItemOpensTheFirstPageAndOkReachesTheWindow) {
  auto w = Open();
  ASSERT_TRUE(w->OptionsItem->isEnabled());
  {
    WhenShown<TOptionsForm> user([](TOptionsForm& f) {
      EXPECT_EQ(f.PageControl1->currentIndex(), 0);
      EXPECT_EQ(f.TrackBar1->value(), 61);
      EXPECT_EQ(f.CeilRub->text(), "54");
      f.TrackBar1->setValue(50);
      f.CeilRub->setText("60");
      f.ScreenSlab1.Brush().SetColor(clYellow);
      f.PrintSlab2.Brush().SetColor(clNavy);
      f.Button1->click();
    });
    w->OptionsItem->trigger();
  }
  EXPECT_EQ(w->StepGrid1.GridSize(), 500);
  EXPECT_EQ(w->Storage1.Prices().CeilingCost, 6000);
  EXPECT_EQ(w->Plotter1.Slab1Style().Brush().Color(), clYellow);
  EXPECT_EQ(w->Storage1.Slab2Style().Brush().Color(), clNavy);
}

// A right-button release over a switch opens its page and leaves the switch as it was.
TEST_F(OptionsCommand, RightButtonOnASwitchOpensItsPage) {
  auto w = Open();
  const std::pair<TToolBtn*, int> pages[] = {
      {w->ShowCntrBtn, 1},     {w->ShowCutSlabBtn, 2}, {w->ShowFullSlabBtn, 2},
      {w->ShowBind1Btn, 3},    {w->ShowBind2Btn, 3},   {w->ShowBind3Btn, 3},
      {w->ShowFullBindBtn, 3}, {w->GridBtn, 4},        {w->CalcBtn, 5}};
  for (auto [button, page] : pages) {
    const bool down = button->Down();
    const TPlotterObjects objects = w->Plotter1.Objects();
    {
      WhenShown<TOptionsForm> user([page](TOptionsForm& f) {
        EXPECT_EQ(f.PageControl1->currentIndex(), page - 1);
        f.Button2->click();
      });
      QTest::mouseClick(button, Qt::RightButton);
    }
    EXPECT_EQ(button->Down(), down) << page;
    EXPECT_EQ(w->Plotter1.Objects(), objects);
  }
  EXPECT_EQ(w->StepGrid1.GridSize(), 610); // nothing was applied
}

} // namespace
