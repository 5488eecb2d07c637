// SPDX-License-Identifier: GPL-3.0-or-later
// The window's room grid commands: every room on its own grid, or the active contour's room.
#include <QMenu>
#include <QTest>

#include "MainWindowFixture.h"
#include "app/ToolBtn.h"

namespace {

using RoomGrids = MainWindow;

TEST_F(RoomGrids, EveryRoomCentredOnItsOwnThenOneGridAgain) {
  auto w = Open();
  AddRect(w->Storage1, 1, 1000, 1000, 5300, 4100);
  AddRect(w->Storage1, 2, 7300, 1000, 13000, 5900);
  w->Storage1.Saved = true;
  w->SnapCenterBtn->SetDown(true);
  w->RoomGridsItem->trigger();
  const TRoomGrids expected{{1, {100, 110, TRoomRule::Centre}}, {2, {390, 95, TRoomRule::Centre}}};
  EXPECT_EQ(w->Storage1.RoomGrids(), expected);
  EXPECT_FALSE(w->Storage1.Saved);
  EXPECT_GT(w->Storage1.Results().SlabCount, 0);
  EXPECT_TRUE(w->Storage1.LayoutCurrent());
  // The marks follow the plan: every room has its grid; the active contour's room has one.
  w->Storage1.Contours().SetActiveContour(2);
  w->ShowRoomGridMarks();
  EXPECT_TRUE(w->RoomGridsItem->isChecked());
  EXPECT_TRUE(w->OwnGridItem->isChecked());
  // The second room back on the plan's grid, then the first one on its own only.
  w->OwnGridItem->trigger();
  EXPECT_EQ(w->Storage1.RoomGrids().count(2), 0u);
  w->ShowRoomGridMarks();
  EXPECT_FALSE(w->RoomGridsItem->isChecked());
  EXPECT_FALSE(w->OwnGridItem->isChecked());
  // Not every room has one, so the command gives every room its own again; then none.
  w->RoomGridsItem->trigger();
  EXPECT_EQ(w->Storage1.RoomGrids(), expected);
  w->RoomGridsItem->trigger();
  EXPECT_TRUE(w->Storage1.RoomGrids().empty());
}

// "По центру" and "Оптимально" place the rooms' own grids and leave the plan's.
TEST_F(RoomGrids, PlacementsActOnTheOwnGrids) {
  auto w = Open();
  AddRect(w->Storage1, 1, 1000, 1000, 5300, 4100);
  AddRect(w->Storage1, 2, 7300, 1000, 13000, 5900);
  w->Storage1.SetXOffset(7);
  w->Storage1.SetRoomGrid(2, {1, 2, TRoomRule::Manual});
  w->MenuOf(w->SnapCenterBtn)->trigger();
  EXPECT_EQ(w->Storage1.RoomGrids(), (TRoomGrids{{2, {390, 95, TRoomRule::Centre}}}));
  EXPECT_EQ(w->Storage1.XOffset(), 7);
  EXPECT_TRUE(w->Storage1.LayoutCurrent());
  w->BestBtn->SetDown(true);
  // The rooms' own grids are searched off the window's thread; the plan's grid stays.
  WaitForSearch(*w);
  EXPECT_EQ(w->Storage1.RoomGrids().at(2).Rule, TRoomRule::Cheapest);
  EXPECT_EQ(w->Storage1.XOffset(), 7);
}

TEST_F(RoomGrids, OwnGridOfTheActiveRoomByTheCornerSnap) {
  auto w = Open();
  AddRect(w->Storage1, 1, 0, 0, 1220, 1220);
  AddRect(w->Storage1, 2, 2100, 250, 3320, 1470);
  w->Storage1.Contours().SetActiveContour(2);
  w->SnapCornerBtn->SetDown(true);
  w->ShowRoomGridMarks();
  ASSERT_TRUE(w->OwnGridItem->isEnabled());
  w->OwnGridItem->trigger();
  EXPECT_EQ(w->Storage1.RoomGrids(), (TRoomGrids{{2, {2100 % 610, 250, TRoomRule::Corner}}}));
  EXPECT_EQ(w->Storage1.CutSlabs().Count(), 0);
  // No room under the active contour: nothing to do.
  w->Storage1.Contours().SetActiveContour(0);
  w->ShowRoomGridMarks();
  EXPECT_FALSE(w->OwnGridItem->isEnabled());
}

} // namespace
