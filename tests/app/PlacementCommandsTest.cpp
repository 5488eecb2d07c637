// SPDX-License-Identifier: GPL-3.0-or-later
// The window's placement buttons: balanced borders at once, the cheapest placement on worker
// threads with progress and Esc, and plans without an area left alone.
#include <QProgressBar>
#include <QTest>

#include "MainWindowFixture.h"
#include "app/ToolBtn.h"
#include "layout/PlacementSearch.h"
#include "support/PlanGenerator.h"

namespace {

using Placement = MainWindow;

TEST_F(Placement, CentreLaysOutWithBalancedBordersAndReleasesTheCornerSnap) {
  auto w = Open();
  AddRect(w->Storage1, 1, 0, 0, 10000, 5000);
  w->SnapCornerBtn->SetDown(true);
  w->Storage1.Saved = true;
  w->MenuOf(w->SnapCenterBtn)->trigger();
  EXPECT_TRUE(w->SnapCenterBtn->Down());
  EXPECT_FALSE(w->SnapCornerBtn->Down());
  EXPECT_FALSE(w->SlabGrid1.SnapCorner());
  EXPECT_TRUE(w->MenuOf(w->SnapCenterBtn)->isChecked());
  EXPECT_EQ(w->Storage1.XOffset(), 425);
  EXPECT_EQ(w->Storage1.YOffset(), 365);
  EXPECT_FALSE(w->Storage1.Saved);
  EXPECT_GT(w->Storage1.Results().SlabCount, 0);
  EXPECT_FALSE(w->CalcBtn->Down());
}

TEST_F(Placement, BestFindsTheSearchsPlacementOnWorkerThreads) {
  auto w = Open();
  w->Storage1.SetGridWidth(40);
  w->Storage1.SetGridHeight(40);
  AddRect(w->Storage1, 1, 13, 7, 913, 418);
  AddRect(w->Storage1, 2, 100, 100, 140, 160);
  const std::optional<TPlacement> expected = TPlacementSearch(w->Storage1).Run();
  ASSERT_TRUE(expected);
  w->Storage1.Saved = true;
  w->BestBtn->SetDown(true);
  ASSERT_NE(w->PlacementRun(), nullptr);
  ASSERT_NE(w->PlacementProgress(), nullptr);
  // The search's words stand beside the panels, not over them, and its progress on one line.
  EXPECT_TRUE(w->StatusBar1->currentMessage().isEmpty()) << "a message hides the panels";
  EXPECT_TRUE(w->StatusBar1->Note().startsWith("Поиск оптимального смещения"));
  EXPECT_GT(w->PlacementProgress()->minimumWidth(),
            w->PlacementProgress()->fontMetrics().horizontalAdvance("Оптимально: 100%"));
  WaitForSearch(*w);
  EXPECT_TRUE(w->BestBtn->Down());
  EXPECT_EQ(w->Storage1.XOffset(), expected->XOffset);
  EXPECT_EQ(w->Storage1.YOffset(), expected->YOffset);
  EXPECT_EQ(LayoutCost(w->Storage1), expected->Cost);
  EXPECT_FALSE(w->Storage1.Saved);
  EXPECT_EQ(w->PlacementProgress(), nullptr);
  EXPECT_TRUE(w->StatusBar1->Note().startsWith("Оптимально: отступ слева"))
      << w->StatusBar1->Note().toStdString();
}

// Asked to, the search also tries the mains the other way; the window turns them, and the cells
// with them, as the search found cheapest, and says which way they run.
TEST_F(Placement, BestMayTurnTheMains) {
  auto w = Open();
  // Panels scaled down, so that the search is quick.
  w->Storage1.SetTileSystem(TTileSystem::ts1200x600);
  w->Storage1.SetGridWidth(20);
  w->Storage1.SetGridHeight(40);
  w->Storage1.Placement().MainsAuto = true;
  // A room where the mains along Y come out cheapest.
  AddRect(w->Storage1, 1, 13, 7, 226, 125);
  const std::optional<TPlacement> expected = TPlacementSearch(w->Storage1).Run();
  ASSERT_TRUE(expected);
  ASSERT_EQ(expected->Mains, TMainsDirection::mdAlongY);
  w->BestBtn->SetDown(true);
  WaitForSearch(*w);
  EXPECT_EQ(w->Storage1.Mains(), TMainsDirection::mdAlongY);
  EXPECT_EQ(std::pair(w->Storage1.GridWidth(), w->Storage1.GridHeight()), std::pair(40, 20));
  EXPECT_EQ(w->Storage1.XOffset(), expected->XOffset);
  EXPECT_EQ(w->Storage1.YOffset(), expected->YOffset);
  EXPECT_EQ(LayoutCost(w->Storage1), expected->Cost);
  EXPECT_TRUE(w->StatusBar1->Note().endsWith("Главные направляющие вдоль Y."))
      << w->StatusBar1->Note().toStdString();
}

TEST_F(Placement, EscCancelsAndLeavesTheGridAsItWas) {
  auto w = Open();
  // Large enough that the search is still running when Esc comes.
  for (int32_t n = 1; n <= 40; ++n)
    AddRect(w->Storage1, n, 100 + (n % 8) * 3500, 100 + (n / 8) * 3000, 3300 + (n % 8) * 3500,
            2900 + (n / 8) * 3000);
  w->Storage1.SetXOffset(123);
  w->Storage1.SetYOffset(45);
  w->Storage1.Saved = true;
  w->BestBtn->SetDown(true);
  ASSERT_NE(w->PlacementRun(), nullptr);
  QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
  WaitForSearch(*w);
  EXPECT_FALSE(w->BestBtn->Down());
  EXPECT_FALSE(w->MenuOf(w->BestBtn)->isChecked());
  EXPECT_EQ(w->Storage1.XOffset(), 123);
  EXPECT_EQ(w->Storage1.YOffset(), 45);
  EXPECT_TRUE(w->Storage1.Saved);
  EXPECT_EQ(w->StatusBar1->Note(), "Поиск оптимального смещения отменен: плитка не сдвинута.");
}

TEST_F(Placement, AnotherSnapStopsTheSearch) {
  auto w = Open();
  for (int32_t n = 1; n <= 40; ++n)
    AddRect(w->Storage1, n, 100 + (n % 8) * 3500, 100 + (n / 8) * 3000, 3300 + (n % 8) * 3500,
            2900 + (n / 8) * 3000);
  w->BestBtn->SetDown(true);
  ASSERT_NE(w->PlacementRun(), nullptr);
  w->SnapCenterBtn->SetDown(true);
  EXPECT_EQ(w->PlacementRun(), nullptr);
  EXPECT_FALSE(w->BestBtn->Down());
  const TOffsets centre = CentreOffsets(w->Storage1.Contours().Bounds(), 610, 610);
  QTest::qWait(100);
  EXPECT_EQ(w->Storage1.XOffset(), centre.X);
  EXPECT_EQ(w->Storage1.YOffset(), centre.Y);
}

TEST_F(Placement, PlansWithoutAnAreaKeepTheirOffsetsAndSayWhy) {
  auto w = Open();
  w->Storage1.SetXOffset(7);
  w->Storage1.Saved = true;
  for (TToolBtn* b : {w->SnapCenterBtn, w->BestBtn}) {
    b->SetDown(true);
    EXPECT_EQ(w->PlacementRun(), nullptr);
    EXPECT_EQ(w->Storage1.XOffset(), 7);
    EXPECT_TRUE(w->Storage1.Saved);
    EXPECT_EQ(w->StatusBar1->Note(), "Смещение плитки не изменено: план пуст.");
    b->SetDown(false);
  }
  w->Storage1.Contours().SelectContour(1);
  w->Storage1.Contours().AddPoint({500, 500});
  w->BestBtn->SetDown(true);
  EXPECT_FALSE(w->BestBtn->Down());
  EXPECT_EQ(w->StatusBar1->Note(), "Смещение плитки не изменено: в плане одна точка.");
}

} // namespace

namespace {

using LayoutRun = MainWindow;

// Waits for the layout to come in, the window's events running meanwhile.
void WaitForLayout(TMainForm& w) {
  for (int i = 0; i < 6000 && w.LayoutRun(); ++i)
    QTest::qWait(10);
  ASSERT_EQ(w.LayoutRun(), nullptr);
}

// A floor's layout runs off the window's thread and comes in whole, as the engine lays it at
// home; one that an edit or Esc overtook leaves the plan without a layout, never the old plan's.
TEST_F(LayoutRun, ComesInWholeUnlessThePlanChangedOrEscStoppedIt) {
  auto w = Open();
  w->Hooks().LayoutWait = 0;
  WholeFloor(w->Storage1.Contours(), 30000, 30000);
  TStorage home;
  TPlanCopy::Of(w->Storage1).Into(home);
  TSlabGrid engine;
  engine.SetStorage(&home);
  engine.SetPlanWidth(w->SlabGrid1.Engine().PlanWidth());
  engine.SetSnapCorner(true);
  engine.LayOut(TLayoutOrder::RunnersFirst);

  w->SnapCornerBtn->SetDown(true);
  ASSERT_NE(w->LayoutRun(), nullptr);
  EXPECT_EQ(w->PlacementRun(), nullptr);
  ASSERT_NE(w->PlacementProgress(), nullptr);
  EXPECT_EQ(w->Storage1.FullSlabs().Count(), 0);
  WaitForLayout(*w);
  EXPECT_EQ(w->PlacementProgress(), nullptr);
  EXPECT_TRUE(w->Storage1.LayoutCurrent());
  EXPECT_EQ(w->Storage1.FullSlabs().Items(), home.FullSlabs().Items());
  EXPECT_EQ(w->Storage1.Results().SlabCount, home.Results().SlabCount);
  EXPECT_EQ(w->Storage1.Cutting(), home.Cutting());
  EXPECT_EQ(std::pair(w->Storage1.XOffset(), w->Storage1.YOffset()),
            std::pair(home.XOffset(), home.YOffset()));

  w->CalcBtn->SetDown(true); // with the corner snap: lays out again
  ASSERT_NE(w->LayoutRun(), nullptr);
  AddRect(w->Storage1, 500, 100, 100, 900, 900);
  WaitForLayout(*w);
  EXPECT_EQ(w->Storage1.FullSlabs().Count(), 0);
  EXPECT_FALSE(w->Storage1.LayoutCurrent());

  w->CalcBtn->SetDown(true);
  ASSERT_NE(w->LayoutRun(), nullptr);
  QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
  WaitForLayout(*w);
  EXPECT_EQ(w->Storage1.FullSlabs().Count(), 0);
  EXPECT_EQ(w->StatusBar1->Note(), "Раскладка отменена.");

  // A search started over a layout stops it; stopped in turn, it lets the layout run again.
  w->CalcBtn->SetDown(true);
  ASSERT_NE(w->LayoutRun(), nullptr);
  w->BestBtn->SetDown(true);
  ASSERT_NE(w->PlacementRun(), nullptr);
  QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
  WaitForSearch(*w);
  WaitForLayout(*w);
  EXPECT_TRUE(w->Storage1.LayoutCurrent());
  EXPECT_GT(w->Storage1.FullSlabs().Count(), 0);
}

} // namespace
