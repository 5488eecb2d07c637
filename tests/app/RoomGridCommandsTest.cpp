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

// The corner and sides snaps act on the active contour's room when it has a grid of its own,
// else on every room that has one; the room's mains turn by the menu; all of it undoable.
TEST_F(RoomGrids, SnapsAndMainsOfTheSelectedRoomOrOfAll) {
  auto w = Open();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get())); // the undo tool works in the active window
  AddRect(w->Storage1, 1, 0, 0, 1220, 1220);
  AddRect(w->Storage1, 2, 2100, 250, 3320, 1470);
  w->Storage1.SetRoomGrids({{1, {5, 6, TRoomRule::Manual}}, {2, {7, 8, TRoomRule::Manual}}});
  w->PlanBox1.Redraw();
  w->Storage1.Contours().SetActiveContour(2);
  // The snap lays the plan out once, its room's snapped grid and all.
  int layouts = 0;
  w->Hooks().LayoutStarted = [&layouts] { ++layouts; };
  w->SnapCornerBtn->SetDown(true);
  w->Hooks().LayoutStarted = {};
  EXPECT_EQ(layouts, 1);
  EXPECT_EQ(w->Storage1.RoomGrids(), (TRoomGrids{{1, {5, 6, TRoomRule::Manual}},
                                                 {2, {2100 % 610, 250, TRoomRule::Corner}}}));
  EXPECT_TRUE(w->Storage1.LayoutCurrent());
  EXPECT_EQ(w->Storage1.CutSlabs().Count(), 8) << "room 1 off its grid's lines, room 2 whole";
  // Let up, the room's grid stays where the snap put it.
  w->SnapCornerBtn->SetDown(false);
  EXPECT_EQ(w->Storage1.RoomGrids().at(2), (TRoomGrid{2100 % 610, 250, TRoomRule::Manual}));
  w->PlanBox1.Redraw();
  w->Storage1.Contours().SetActiveContour(0);
  w->SnapSidesBtn->SetDown(true);
  EXPECT_EQ(w->Storage1.RoomGrids().at(1).Rule, TRoomRule::Sides);
  EXPECT_EQ(w->Storage1.RoomGrids().at(2).Rule, TRoomRule::Sides);
  w->PlanBox1.Redraw();
  // The mains of the active contour's room, shown in the menu.
  w->Storage1.Contours().SetActiveContour(1);
  w->ShowRoomGridMarks();
  ASSERT_TRUE(w->RoomMainsItem->isEnabled());
  EXPECT_FALSE(w->RoomMainsItem->isChecked());
  w->RoomMainsItem->trigger();
  EXPECT_EQ(w->Storage1.RoomGrids().at(1).Mains, TRoomMains::AlongY);
  EXPECT_EQ(w->Storage1.RoomGrids().at(2).Mains, TRoomMains::AsPlan);
  w->ShowRoomGridMarks();
  EXPECT_TRUE(w->RoomMainsItem->isChecked());
  w->PlanBox1.Redraw();
  // Taken back a step at a time: the mains, the sides snap, then the corner snap's release.
  w->UndoBtn->SetDown(true);
  EXPECT_EQ(w->Storage1.RoomGrids().at(1).Mains, TRoomMains::AsPlan);
  w->UndoBtn->SetDown(true);
  EXPECT_EQ(w->Storage1.RoomGrids().at(1).Rule, TRoomRule::Manual);
  EXPECT_EQ(w->Storage1.RoomGrids().at(2).Rule, TRoomRule::Manual);
  w->UndoBtn->SetDown(true);
  EXPECT_EQ(w->Storage1.RoomGrids().at(2).Rule, TRoomRule::Corner);
}

// A room deleted takes its grid along in the same step, so that a contour drawn later under
// its number starts on the plan's grid; undone, both come back.
TEST_F(RoomGrids, DeletedRoomTakesItsGridAlong) {
  auto w = Open();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  AddRect(w->Storage1, 1, 0, 0, 1220, 1220);
  AddRect(w->Storage1, 2, 2100, 250, 3320, 1470);
  w->Storage1.SetRoomGrid(2, {7, 8, TRoomRule::Manual});
  w->PlanBox1.Redraw();
  w->Storage1.Contours().SelectContour(2);
  answers = {wrYes};
  w->DelCntrBtn->SetDown(true);
  EXPECT_EQ(w->Storage1.Contours().ContourCount(2), 0);
  EXPECT_TRUE(w->Storage1.RoomGrids().empty());
  w->UndoBtn->SetDown(true);
  EXPECT_EQ(w->Storage1.Contours().ContourCount(2), 5);
  EXPECT_EQ(w->Storage1.RoomGrids(), (TRoomGrids{{2, {7, 8, TRoomRule::Manual}}}));
}

} // namespace
