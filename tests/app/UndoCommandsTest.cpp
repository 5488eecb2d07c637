// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and Redo in the real main window: their buttons, menu items and keys, and the journal
// around the commands that change contours and the dialogs that empty it.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ContourPoints.h"
#include "MainWindowFixture.h"
#include "app/ToolBtn.h"

namespace {

using UndoCommands = MainWindow;
using Points = std::vector<TPlanPoint>;

Points Of(TContours& c, int32_t n) {
  return PointsOf(c, n);
}

// Enabled states of the two buttons, as the user sees them.
std::pair<bool, bool> Buttons(TMainForm& w) {
  return {w.UndoBtn->isEnabled(), w.RedoBtn->isEnabled()};
}

void Key(TMainForm& w, Qt::Key key) {
  QTest::keyClick(&w, key, Qt::ControlModifier);
}

TEST_F(UndoCommands, KeysMenuAndButtonsWalkTheJournal) {
  auto w = Open();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  TContours& c = w->Storage1.Contours();
  EXPECT_EQ(Buttons(*w), std::make_pair(false, false));
  EXPECT_TRUE(w->MenuOf(w->UndoBtn)->isEnabled());
  EXPECT_TRUE(w->MenuOf(w->RedoBtn)->isEnabled());

  AddRect(w->Storage1, 1, 0, 0, 1000, 1000);
  w->PlanBox1.Redraw();
  AddRect(w->Storage1, 2, 2000, 0, 3000, 1000);
  w->PlanBox1.Redraw();
  EXPECT_EQ(Buttons(*w), std::make_pair(true, false));

  w->ZoomInBtn->SetDown(true);
  Key(*w, Qt::Key_Z);
  EXPECT_TRUE(w->ZoomInBtn->Down()) << "Undo leaves the tool that is on alone";
  EXPECT_TRUE(Of(c, 2).empty());
  EXPECT_EQ(c.ContourCount(1), 5);
  EXPECT_EQ(Buttons(*w), std::make_pair(true, true));
  EXPECT_FALSE(w->UndoBtn->Down());

  w->UndoBtn->SetDown(true);
  EXPECT_EQ(c.ContourCount(0), 0);
  EXPECT_EQ(Buttons(*w), std::make_pair(false, true));
  w->MenuOf(w->UndoBtn)->trigger(); // the disabled button still runs, with nothing to do
  EXPECT_EQ(Buttons(*w), std::make_pair(false, true));
  EXPECT_FALSE(w->UndoBtn->Down());

  Key(*w, Qt::Key_Y);
  EXPECT_EQ(c.ContourCount(1), 5);
  w->MenuOf(w->RedoBtn)->trigger();
  EXPECT_EQ(c.ContourCount(2), 5);
  EXPECT_EQ(c.ActiveContour(), 2);
  EXPECT_EQ(Buttons(*w), std::make_pair(true, false));
  EXPECT_FALSE(w->RedoBtn->Down());
}

// The question is a dialog, and the contour goes only after it: that deletion stays undoable.
TEST_F(UndoCommands, DeletedContourComesBackAsItWas) {
  auto w = Open();
  TContours& c = w->Storage1.Contours();
  AddRect(w->Storage1, 3, 0, 0, 1000, 500);
  AddRect(w->Storage1, 7, 2000, 0, 3000, 500);
  w->PlanBox1.Redraw();
  c.SelectContour(3);
  // The real question, answered "Да": the window system reports the focus coming back only
  // after the contour is gone.
  w->Hooks().Question = nullptr;
  QTimer::singleShot(50, [] {
    QWidget* d = QApplication::activeModalWidget();
    ASSERT_NE(d, nullptr);
    QTest::keyClick(d->focusWidget(), Qt::Key_Return);
  });
  w->DelCntrBtn->SetDown(true);
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
  ASSERT_TRUE(Of(c, 3).empty());
  EXPECT_EQ(Buttons(*w), std::make_pair(true, false));

  w->UndoBtn->SetDown(true);
  EXPECT_EQ(Of(c, 3), (Points{{0, 0}, {1000, 0}, {1000, 500}, {0, 500}, {0, 0}}));
  EXPECT_EQ(c.ActiveContour(), 3);
  EXPECT_EQ(c.CurrentContour(), 3);
  EXPECT_EQ(Buttons(*w), std::make_pair(false, true)) << "the question emptied the journal";

  w->RedoBtn->SetDown(true);
  EXPECT_TRUE(Of(c, 3).empty());
  EXPECT_EQ(c.ActiveContour(), 7);
  EXPECT_EQ(c.CurrentContour(), 7);
}

TEST_F(UndoCommands, AfterADialogNothingIsLeftToUndo) {
  auto w = Open();
  TContours& c = w->Storage1.Contours();
  AddRect(w->Storage1, 1, 0, 0, 1000, 1000);
  w->PlanBox1.Redraw();
  c.SelectContour(1);
  answers = {wrNo};
  w->DelCntrBtn->SetDown(true);
  EXPECT_EQ(Buttons(*w), std::make_pair(true, false)) << "the buttons keep the old state";
  w->UndoBtn->SetDown(true);
  EXPECT_EQ(c.ContourCount(1), 5);
  EXPECT_EQ(Buttons(*w), std::make_pair(false, false));

  AddRect(w->Storage1, 2, 2000, 0, 3000, 1000);
  QTimer::singleShot(50, [&] { w->AboutBox()->accept(); });
  w->AboutItem->trigger();
  w->UndoBtn->SetDown(true);
  EXPECT_EQ(c.ContourCount(2), 5);
}

// The opened plan is where undo stops: undoing its points would empty a plan that still carries
// the file's name, and Ctrl+S would write that over the file. Edits after it undo as usual.
TEST_F(UndoCommands, AnOpenedPlanIsWhereUndoStops) {
  WritePlan(dir / "two.kdf", {1, 2});
  paths = {QString::fromStdString(dir / "two.kdf")};
  auto w = Open();
  TContours& c = w->Storage1.Contours();
  AddRect(w->Storage1, 5, 0, 0, 500, 500); // the old plan: gone with the load, not undoable
  w->Storage1.Saved = true;
  w->LoadBtn->SetDown(true);
  ASSERT_EQ(c.ContourCount(0), 10);
  EXPECT_EQ(Buttons(*w), std::make_pair(false, false));
  w->PlanBox1.Redraw();
  AddRect(w->Storage1, 3, 4000, 4000, 4500, 4500);
  w->PlanBox1.Redraw();
  for (int i = 0; i < 2; ++i)
    w->UndoBtn->SetDown(true);
  EXPECT_EQ(c.ContourCount(0), 10);
  EXPECT_EQ(c.ContourCount(3), 0);
  EXPECT_EQ(Buttons(*w), std::make_pair(false, true));
  w->RedoBtn->SetDown(true);
  EXPECT_EQ(c.ContourCount(3), 5);
  // A plan named on the command line is opened the same way.
  auto started = Open({QString::fromStdString(dir / "two.kdf")});
  started->UndoBtn->SetDown(true);
  EXPECT_EQ(started->Storage1.Contours().ContourCount(0), 10);
}

// The whole contour set, contour by contour.
std::vector<Points> Plan(TContours& c) {
  std::vector<Points> all;
  for (int32_t n = 1; n <= TContours::MaxContour; ++n)
    all.push_back(Of(c, n));
  return all;
}

// A mouse event on the plan view at a point in mm: 100 px/m, the plan 5 px in.
void Mouse(TMainForm& w, QEvent::Type type, TPlanPoint mm, Qt::MouseButtons held) {
  QWidget* view = w.PlanView1->viewport();
  const QPoint at(5 + mm.X / 10, 5 + mm.Y / 10);
  QCursor::setPos(view->mapToGlobal(at));
  const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(type, QPointF(at), QPointF(view->mapToGlobal(at)), b, held, Qt::NoModifier);
  QCoreApplication::sendEvent(view, &e);
}

// Big enough to show the whole plan of 10 x 10 m at 100 px/m.
void ShowWholePlan(TMainForm& w) {
  w.resize(1100, 1200);
  QApplication::processEvents();
}

void Drag(TMainForm& w, TPlanPoint from, TPlanPoint to) {
  Mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
  Mouse(w, QEvent::MouseMove, to, Qt::LeftButton);
  Mouse(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Ctrl+Z or Ctrl+Y with the mouse button held in the plan view: the gesture is cancelled, and
// its release touches no contour, least of all the one the replay made current.
TEST_F(UndoCommands, KeysDuringAGestureCancelIt) {
  const struct {
    const char* name;
    TToolBtn* TMainForm::*button;
    TPlanPoint press, drag;
    Qt::Key key;
  } cases[] = {
      {"polygon", &TMainForm::PolyCntrBtn, {7000, 5000}, {7500, 5000}, Qt::Key_Z},
      {"rectangle", &TMainForm::RectCntrBtn, {7000, 5000}, {8000, 6000}, Qt::Key_Z},
      {"rectangle", &TMainForm::RectCntrBtn, {7000, 5000}, {8000, 6000}, Qt::Key_Y},
      {"ellipse", &TMainForm::ElpsCntrBtn, {7000, 5000}, {8000, 6000}, Qt::Key_Z},
      {"ellipse", &TMainForm::ElpsCntrBtn, {7000, 5000}, {8000, 6000}, Qt::Key_Y},
      {"move", &TMainForm::MoveCntrBtn, {6000, 2000}, {6500, 2500}, Qt::Key_Z},
      {"rotation", &TMainForm::RottCntrBtn, {6000, 2000}, {6000, 2200}, Qt::Key_Z},
      {"point insert", &TMainForm::AddPntBtn, {5000, 900}, {5000, 900}, Qt::Key_Z},
      {"point move", &TMainForm::ChngPntsBtn, {6000, 2000}, {6500, 2500}, Qt::Key_Z},
      {"point delete", &TMainForm::DelPntBtn, {6000, 1000}, {6000, 1000}, Qt::Key_Z},
  };
  for (const auto& t : cases) {
    auto w = Open();
    ShowWholePlan(*w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    TContours& c = w->Storage1.Contours();
    AddRect(w->Storage1, 1, 1000, 1000, 3000, 2000);
    w->PlanBox1.Redraw();
    AddRect(w->Storage1, 2, 4000, 1000, 6000, 2000);
    w->PlanBox1.Redraw();
    c.SetActiveContour(2);
    c.SelectContour(2);
    const std::vector<Points> both = Plan(c);
    if (t.key == Qt::Key_Y) w->UndoBtn->SetDown(true); // contour 2 waits to be redone
    (w.get()->*t.button)->SetDown(true);
    Mouse(*w, QEvent::MouseButtonPress, t.press, Qt::LeftButton);
    Mouse(*w, QEvent::MouseMove, t.drag, Qt::LeftButton);
    Key(*w, t.key);
    const std::vector<Points> replayed = Plan(c);
    EXPECT_EQ(replayed[1].empty(), t.key == Qt::Key_Z) << t.name;
    const TPlanPoint end{t.drag.X + 100, t.drag.Y + 100};
    Mouse(*w, QEvent::MouseMove, end, Qt::LeftButton);
    Mouse(*w, QEvent::MouseButtonRelease, end, Qt::NoButton);
    EXPECT_EQ(Plan(c), replayed) << t.name << ": the release changed the plan";
    (w.get()->*t.button)->SetDown(false); // a polygon without points leaves nothing behind
    EXPECT_EQ(Plan(c), replayed) << t.name;
    if (t.key == Qt::Key_Z) w->RedoBtn->SetDown(true);
    EXPECT_EQ(Plan(c), both) << t.name;
  }
}

// Undo a rectangle, switch the polygon tool on (it takes the rectangle's free number), redo:
// the clicks that follow make a contour of their own.
TEST_F(UndoCommands, APolygonNeverDrawsIntoRedonePoints) {
  auto w = Open();
  ShowWholePlan(*w);
  TContours& c = w->Storage1.Contours();
  w->RectCntrBtn->SetDown(true);
  Drag(*w, {1000, 1000}, {3000, 2000});
  const Points rect = Of(c, 1);
  ASSERT_EQ(rect.size(), 5u);
  w->UndoBtn->SetDown(true);
  w->PolyCntrBtn->SetDown(true);
  ASSERT_EQ(w->PolyCntr1.NewContour(), 1);
  w->RedoBtn->SetDown(true);
  EXPECT_EQ(Of(c, 1), rect);
  for (TPlanPoint p : {TPlanPoint{5000, 5000}, {7000, 5000}, {7000, 7000}})
    Drag(*w, p, p);
  w->PolyCntrBtn->SetDown(false);
  EXPECT_EQ(Of(c, 1), rect);
  EXPECT_EQ(Of(c, 2), (Points{{5000, 5000}, {7000, 5000}, {7000, 7000}, {5000, 5000}}));
  w->UndoBtn->SetDown(true);
  EXPECT_TRUE(Of(c, 2).empty());
  EXPECT_EQ(Of(c, 1), rect);
  w->UndoBtn->SetDown(true);
  EXPECT_TRUE(Of(c, 1).empty());
}

// A dialog opened while a polygon is drawn empties the journal: the polygon is finished first,
// so no undo can leave the points drawn before it as an open line that the layout counts. One of
// fewer than three corners is dropped, not closed into a room of no area; the tool stays on.
TEST_F(UndoCommands, ADialogFinishesThePolygonBeingDrawn) {
  auto w = Open();
  ShowWholePlan(*w);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  TContours& c = w->Storage1.Contours();
  AddRect(w->Storage1, 1, 1000, 1000, 5000, 4000); // a room of 4000 x 3000
  w->PlanBox1.Redraw();
  w->SlabGrid1.MeasureArea();
  const int32_t room = w->Storage1.Results().RealArea;
  w->PolyCntrBtn->SetDown(true);
  Drag(*w, {6000, 1000}, {6000, 1000});
  Drag(*w, {9000, 1000}, {9000, 1000});
  QTimer::singleShot(50, [&] { w->AboutBox()->accept(); });
  w->AboutItem->trigger();
  EXPECT_TRUE(w->PolyCntrBtn->Down()) << "the tool stays on";
  EXPECT_TRUE(Of(c, 2).empty()) << "two clicks are no room";
  w->SlabGrid1.LayOutIfStale();
  w->SlabGrid1.MeasureArea();
  EXPECT_EQ(w->Storage1.Results().RealArea, room);
  EXPECT_EQ(w->Storage1.Results().PerimeterLength, 14000) << "the room's wall angle alone";

  // Three corners drawn after the dialog are closed by the next one.
  for (TPlanPoint p : {TPlanPoint{6000, 1000}, {9000, 1000}, {9000, 3000}})
    Drag(*w, p, p);
  const int32_t drawn = w->PolyCntr1.NewContour();
  QTimer::singleShot(50, [&] { w->AboutBox()->accept(); });
  w->AboutItem->trigger();
  EXPECT_EQ(Of(c, drawn), (Points{{6000, 1000}, {9000, 1000}, {9000, 3000}, {6000, 1000}}));
  EXPECT_TRUE(w->PolyCntrBtn->Down());
}

// With one point of a polygon placed, Ctrl+Z takes it back; switching the tool off leaves no
// contour of two equal points.
TEST_F(UndoCommands, OnePointOfAPolygonIsUndone) {
  auto w = Open();
  ShowWholePlan(*w);
  TContours& c = w->Storage1.Contours();
  w->PolyCntrBtn->SetDown(true);
  Drag(*w, {6000, 1000}, {6000, 1000});
  ASSERT_EQ(Of(c, 1), (Points{{6000, 1000}}));
  Key(*w, Qt::Key_Z);
  EXPECT_TRUE(Of(c, 1).empty());
  Drag(*w, {7000, 1000}, {7000, 1000});
  w->PolyCntrBtn->SetDown(false);
  EXPECT_EQ(c.ContourCount(0), 0);
}

} // namespace

namespace {

// The menu is a window of its own while it is open, but no dialog: choosing the item undoes.
TEST_F(UndoCommands, ChosenFromTheOpenMenu) {
  auto w = Open();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  AddRect(w->Storage1, 1, 0, 0, 1000, 1000);
  w->PlanBox1.Redraw();
  QAction* item = w->MenuOf(w->UndoBtn);
  QMenu* tools = nullptr;
  for (QAction* a : w->menuBar()->actions())
    if (a->menu() && a->menu()->actions().contains(item)) tools = a->menu();
  ASSERT_NE(tools, nullptr);
  tools->popup(w->mapToGlobal(QPoint(100, 20)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(tools));
  QApplication::processEvents();
  QTest::mouseClick(tools, Qt::LeftButton, {}, tools->actionGeometry(item).center());
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
  EXPECT_EQ(w->Storage1.Contours().ContourCount(1), 0);
}

} // namespace
