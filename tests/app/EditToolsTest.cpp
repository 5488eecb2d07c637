// SPDX-License-Identifier: GPL-3.0-or-later
// The contour editing tools in the main window: their buttons and menu twins, the quarter
// turns, and gestures on the plan view reaching the tools.
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "app/ToolBtn.h"

namespace {

using EditTools = MainWindow;

// Checks the editing tools through the window's buttons and menu items, by calling a tool's
// handlers directly, and by mouse events sent to the plan view. Results are read from the stored
// contours, the handler lists and the status bar. Contour points are read from the selected
// contour, so a test selects one before GetPoint.
TEST_F(EditTools, ButtonsSwitchTheirToolsAndPanels) {
  auto w = Open();
  // The window has handlers of its own, so the checks count from this baseline. Staying at presses
  // + 1 through the loop shows that each tool removes its predecessor's handler instead of adding
  // to it.
  const size_t presses = w->PlanBox1.MouseDownHandlers().size();
  const size_t paints = w->PlanBox1.PaintHandlers().size();
  const struct {
    TToolBtn* button;
    int panels;
    // The loop does not switch tools off in between: triggering the next menu item has to do that.
    // The last row is the delete tool, which the code after the loop switches off by hand.
    bool paint;
  } tools[] = {{w->SlctCntrBtn, 0, false}, {w->MoveCntrBtn, 2, true}, {w->RottCntrBtn, 1, true},
               {w->AddPntBtn, 0, false},   {w->ChngPntsBtn, 3, true}, {w->DelPntBtn, 0, false}};
  for (const auto& t : tools) {
    const std::string hint = t.button->toolTip().toStdString();
    EXPECT_TRUE(t.button->isEnabled()) << hint;
    EXPECT_TRUE(w->MenuOf(t.button)->isEnabled()) << hint;
    w->MenuOf(t.button)->trigger();
    EXPECT_TRUE(t.button->Down()) << hint;
    EXPECT_EQ(w->PlanBox1.MouseDownHandlers().size(), presses + 1) << hint;
    EXPECT_EQ(w->PlanBox1.PaintHandlers().size(), paints + (t.paint ? 1 : 0)) << hint;
    EXPECT_EQ(w->StatusBar1->PanelCount(), 1 + t.panels) << hint;
  }
  w->DelPntBtn->SetDown(false);
  EXPECT_FALSE(w->MenuOf(w->DelPntBtn)->isChecked());
  EXPECT_EQ(w->PlanBox1.MouseDownHandlers().size(), presses);
  EXPECT_EQ(w->StatusBar1->PanelCount(), 1);
}

TEST_F(EditTools, QuarterTurnsSwitchTheToolOffAndTurnTheCurrentContour) {
  auto w = Open();
  AddRect(w->Storage1, 1, 1000, 1000, 3000, 2000);
  w->Storage1.Contours().SetActiveContour(1);
  w->RottCntrBtn->SetDown(true);
  EXPECT_TRUE(w->RightRtBtn->isEnabled());
  w->MenuOf(w->RightRtBtn)->trigger();
  EXPECT_FALSE(w->RottCntrBtn->Down());
  // A quarter turn is a one-shot command, so its button is up again as soon as the turn is done.
  EXPECT_FALSE(w->RightRtBtn->Down());
  EXPECT_EQ(w->StatusBar1->PanelCount(), 1);
  TPlanPoint p;
  w->Storage1.Contours().SelectContour(1);
  w->Storage1.Contours().GetPoint(0, p);
  // The 2000 × 1000 rectangle turns about its centre (2000, 1500). The first corner lies at
  // (-1000, -500) from it, which a right turn makes (500, -1000), that is (2500, 500). The left
  // turn below must undo this exactly.
  EXPECT_EQ(p, (TPlanPoint{2500, 500}));
  w->LeftRtBtn->SetDown(true);
  EXPECT_FALSE(w->LeftRtBtn->Down());
  w->Storage1.Contours().GetPoint(0, p);
  EXPECT_EQ(p, (TPlanPoint{1000, 1000}));

  // Into the margin: refused without a question, with a word in the status bar.
  EXPECT_TRUE(w->StatusBar1->Note().isEmpty());
  // The centre is (6500, 120) and the length 3000, so upright it would reach up to y = 120 - 1500
  // = -1380, off the plan. The refusal must leave the points as they were.
  AddRect(w->Storage1, 2, 5000, 20, 8000, 220);
  w->Storage1.Contours().SelectContour(2);
  w->RightRtBtn->SetDown(true);
  w->Storage1.Contours().GetPoint(0, p);
  EXPECT_EQ(p, (TPlanPoint{5000, 20}));
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_TRUE(errors.isEmpty());
  EXPECT_EQ(w->StatusBar1->Note(), "Поворот не выполнен: контур вышел бы за пределы плана");
}

// Commands that find nothing to do say why in the status bar.
TEST_F(EditTools, CommandsThatDoNothingSayWhy) {
  auto w = Open();
  w->RprtBtn->SetDown(true);
  EXPECT_EQ(w->StatusBar1->Note(), "Отчет не построен: на плане нет ни одного контура");
  // Contour 4 has no points here, so selecting it gives the turn nothing to work on.
  w->Storage1.Contours().SelectContour(4);
  w->LeftRtBtn->SetDown(true);
  EXPECT_EQ(w->StatusBar1->Note(), "Поворачивать нечего: выделите контур");

  AddRect(w->Storage1, 1, 1000, 1000, 3000, 2000);
  w->Storage1.Contours().SelectContour(1);
  w->MoveCntrBtn->SetDown(true);
  int32_t x = 2000, y = 1500; // inside the room, far from its corners
  // Called directly, the tool takes plan millimetres; no conversion from view pixels is involved.
  w->MoveCntr1.MouseDown(nullptr, TMouseButton::mbLeft, 0, x, y);
  EXPECT_EQ(w->StatusBar1->Note(),
            "Перемещение начинается с точки контура: нажмите на один из его углов");
  x = 1000;
  y = 1000;
  w->MoveCntr1.MouseDown(nullptr, TMouseButton::mbLeft, 0, x, y);
  EXPECT_TRUE(w->MoveCntr1.Pressed());
}

// Presses on the plan view reach the tools in millimetres: pick contour 2, then drag it.
TEST_F(EditTools, GesturesOnThePlanView) {
  auto w = Open();
  w->resize(900, 700);
  // Lets the resize take effect before positions in the viewport are used.
  QApplication::processEvents();
  AddRect(w->Storage1, 1, 1000, 1000, 2000, 2000);
  AddRect(w->Storage1, 2, 3000, 1000, 4000, 2000);
  w->Storage1.Contours().SetActiveContour(1);
  QWidget* viewport = w->PlanView1->viewport();
  // sendEvent returns only after the event is handled, so each step can be checked right after it.
  // held is the set of buttons still down, hence none on a release.
  auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::LeftButton, held,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &e);
  };
  auto pixel = [](int32_t mm) { return 5 + mm / 10; }; // 100 px/m, the plan 5 px in
  w->SlctCntrBtn->SetDown(true);
  // The press is 300 mm to the right of contour 2 and outside both contours, yet it picks contour
  // 2. Contour 1 was made active before, so the pick has something to change.
  send(QEvent::MouseButtonPress, {pixel(4300), pixel(1500)}, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, {pixel(4300), pixel(1500)}, Qt::NoButton);
  EXPECT_EQ(w->Storage1.Contours().ActiveContour(), 2);
  EXPECT_EQ(w->Storage1.Contours().CurrentContour(), 2);

  w->MoveCntrBtn->SetDown(true);
  EXPECT_FALSE(w->SlctCntrBtn->Down());
  // A move has to start on a corner, and (4000, 2000) is one of contour 2's. Dragging to (4500,
  // 2500) shifts both axes by 500 mm, shown as 50 cm, and takes the first point from (3000, 1000)
  // to (3500, 1500).
  send(QEvent::MouseButtonPress, {pixel(4000), pixel(2000)}, Qt::LeftButton);
  send(QEvent::MouseMove, {pixel(4500), pixel(2500)}, Qt::LeftButton);
  EXPECT_EQ(w->StatusBar1->PanelText(w->MoveCntr1.FirstPanel()), "X-Смещение: 50 см.");
  send(QEvent::MouseButtonRelease, {pixel(4500), pixel(2500)}, Qt::NoButton);
  TPlanPoint p;
  w->Storage1.Contours().SelectContour(2);
  w->Storage1.Contours().GetPoint(0, p);
  EXPECT_EQ(p, (TPlanPoint{3500, 1500}));
  EXPECT_FALSE(w->Storage1.Saved);
}

// Leaves contour n selected, so a caller that relies on the current contour has to expect the
// change. A contour without points gives an empty vector.
std::vector<TPlanPoint> PointsOf(TContours& c, int32_t n) {
  c.SelectContour(n);
  std::vector<TPlanPoint> p(static_cast<size_t>(c.PointCount()));
  for (int32_t i = 0; i < c.PointCount(); ++i)
    c.GetPoint(i, p[static_cast<size_t>(i)]);
  return p;
}

// A turn and a move each change every point in one handler before one repaint: one undo step.
TEST_F(EditTools, EachEditIsOneUndoStep) {
  auto w = Open();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  TContours& c = w->Storage1.Contours();
  AddRect(w->Storage1, 1, 1000, 1000, 3000, 2000);
  c.SetActiveContour(1);
  // Repaints before the turn, so that adding the rectangle is an undo step of its own, the one the
  // last undo takes back.
  w->PlanBox1.Redraw();
  const std::vector<TPlanPoint> original = PointsOf(c, 1);
  w->RightRtBtn->SetDown(true);
  const std::vector<TPlanPoint> turned = PointsOf(c, 1);
  ASSERT_NE(turned, original);
  w->MoveCntrBtn->SetDown(true);
  // This is where the right turn puts the first corner, (1000, 1000) turned about (2000, 1500), so
  // the drag starts on a point of the contour. It then moves along x only, by 500.
  int32_t x = 2500, y = 500;
  w->MoveCntr1.MouseDown(nullptr, TMouseButton::mbLeft, 0, x, y);
  x = 3000;
  w->MoveCntr1.MouseMove(nullptr, 0, x, y);
  w->MoveCntr1.MouseUp(nullptr, TMouseButton::mbLeft, 0, x, y);
  EXPECT_EQ(PointsOf(c, 1)[0], (TPlanPoint{3000, 500}));
  // The steps come back newest first: the move, then the turn, then the rectangle, after which
  // nothing is left to undo and the button is disabled.
  w->UndoBtn->SetDown(true);
  EXPECT_EQ(PointsOf(c, 1), turned);
  EXPECT_TRUE(w->MoveCntrBtn->Down()) << "undo leaves the tool on";
  w->UndoBtn->SetDown(true);
  EXPECT_EQ(PointsOf(c, 1), original);
  w->UndoBtn->SetDown(true); // the rectangle's own step
  EXPECT_TRUE(PointsOf(c, 1).empty());
  EXPECT_FALSE(w->UndoBtn->isEnabled());
}

} // namespace
