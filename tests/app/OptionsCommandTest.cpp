// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's ways into the options dialog, and what "Ok" changes in the window.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "DialogScript.h"
#include "MainWindowFixture.h"
#include "app/EditBox.h"
#include "app/OptionsForm.h"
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

// The grid page switches the plan to the metric system: a plan on view is laid out anew in it,
// the window names the new runners, and the purchase settings reach the plan document.
TEST_F(OptionsCommand, GridPageSetsThePlansTileSystem) {
  auto w = Open();
  AddRect(w->Storage1, 1, 0, 0, 2400, 2400);
  w->Storage1.ClearLayout();
  w->SlabGrid1.LayTiles();
  w->SlabGrid1.LayRunners();
  ASSERT_EQ(w->Storage1.CutSlabs().Count(), 7); // 610 tiles do not fill 2400
  {
    WhenShown<TOptionsForm> user([](TOptionsForm& f) {
      EXPECT_TRUE(f.TileSystemBox->isEnabled());
      EXPECT_EQ(f.TileSystemBox->currentIndex(), 0);
      EXPECT_EQ(f.MarginEdit->value(), 0);
      EXPECT_EQ(f.HangerEdit->value(), 1200);
      f.TileSystemBox->setCurrentIndex(1);
      f.MarginEdit->setValue(5);
      f.HangerEdit->setValue(900);
      f.Button1->click();
    });
    w->ShowOptions(4);
  }
  EXPECT_EQ(w->Storage1.TileSystem(), TTileSystem::ts600);
  EXPECT_EQ(w->Storage1.Purchase().Margin, 5);
  EXPECT_EQ(w->Storage1.Purchase().HangerSpacing, 900);
  EXPECT_TRUE(w->Storage1.LayoutCurrent());
  EXPECT_EQ(w->Storage1.FullSlabs().Count(), 16);
  EXPECT_EQ(w->Storage1.CutSlabs().Count(), 0);
  EXPECT_FALSE(w->Storage1.Saved);
  EXPECT_EQ(w->ShowBind1Btn->toolTip(), "Отрисовка обрезков от 3,6 м.");
  EXPECT_EQ(w->MenuOf(w->ShowBind3Btn)->text(), "Направляющие 0,6 м.");
  // The status panels count tiles of 600 and the metric runners.
  w->SlabGrid1.DecimalSeparator = ",";
  EXPECT_EQ(w->SlabGrid1.SlabText(), "Плиток: 5,76 м2.");
  EXPECT_EQ(w->SlabGrid1.BindText(), "Направляющих: 14,4 м/п.");
  // The options dialog names the runner styles after the plan's system too.
  {
    WhenShown<TOptionsForm> user([](TOptionsForm& f) {
      EXPECT_EQ(f.BindTree->topLevelItem(0)->child(0)->text(0), "Направляющая 3,6 м.");
      EXPECT_EQ(f.BindTree->topLevelItem(1)->child(2)->text(0), "Направляющая 0,6 м.");
      f.Button2->click();
    });
    w->ShowOptions(3);
  }
  // A new plan is of the default system again.
  w->Storage1.Saved = true;
  w->NewBtn->SetDown(true);
  EXPECT_EQ(w->Storage1.TileSystem(), TTileSystem::ts610);
  EXPECT_EQ(w->MenuOf(w->ShowBind1Btn)->text(), "Направляющие 3,65 м.");
}

// The price page's placement group: panels with the mains along Y are laid out at once; the
// border rule and the choice of direction reach the document and its parameters file.
TEST_F(OptionsCommand, PanelsTheMainsAndTheBorderRule) {
  auto w = Open();
  AddRect(w->Storage1, 1, 0, 0, 3600, 4800);
  w->Storage1.ClearLayout();
  w->SlabGrid1.LayTiles();
  w->SlabGrid1.LayRunners();
  {
    WhenShown<TOptionsForm> user([](TOptionsForm& f) {
      EXPECT_EQ(f.MainsBox->currentIndex(), 0);
      EXPECT_EQ(f.MinBorderEdit->value(), 0);
      EXPECT_EQ(f.MinBorderEdit->text(), "Край у стен любой ширины");
      EXPECT_FALSE(f.MainsAutoBox->isChecked());
      f.TileSystemBox->setCurrentIndex(f.TileSystemBox->findText("1200×600 мм"));
      f.MainsBox->setCurrentIndex(1);
      f.MinBorderEdit->setValue(300);
      f.MainsAutoBox->setChecked(true);
      f.Button1->click();
    });
    w->ShowOptions(5);
  }
  EXPECT_EQ(w->Storage1.TileSystem(), TTileSystem::ts1200x600);
  EXPECT_EQ(w->Storage1.Mains(), TMainsDirection::mdAlongY);
  EXPECT_EQ(w->Storage1.Placement().MinBorder, 300);
  EXPECT_TRUE(w->Storage1.Placement().MainsAuto);
  EXPECT_TRUE(w->Storage1.LayoutCurrent());
  EXPECT_EQ(w->Storage1.FullSlabs().Count(), 24);
  EXPECT_EQ(w->Storage1.CutSlabs().Count(), 0);
  EXPECT_EQ(w->Storage1.Results().BindCount(3), 0);
  EXPECT_FALSE(w->ShowBind3Btn->isEnabled()); // no short cross runners to show
  // "По центру" tells the narrowest border while the rule is on: whole panels wall to wall.
  w->SnapCenterBtn->SetDown(true);
  EXPECT_EQ(w->StatusBar1->Note(), "Резаных краев у стен нет");
}

} // namespace
