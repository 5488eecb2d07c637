// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt side of the seam: the plan box's scroll view, the status bar and the timer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <memory>

#include "ViewFakes.h"
#include "platform/qt/QtPlanBoxView.h"
#include "platform/qt/QtStatusBar.h"
#include "platform/qt/QtTimer.h"
#include "view/PlanBox.h"

namespace {

// Runs a TPlanBox on real Qt widgets, with events sent to the view's viewport and results read
// from its visible image or from the log. A mouse event in viewport pixels loses the margin, gains
// the scroll position and reaches the handlers in millimetres. The surface starts 5 pixels inside
// the view when unscrolled, so a viewport position is the surface pixel plus 5 minus the scroll
// position. The status bar and timer tests stand apart from this fixture but likewise need the
// application object before they create anything.
struct ViewTest : ::testing::Test {
  std::unique_ptr<TQtPlanBoxView> view;
  TPlanBox box;
  std::vector<std::string> log;
  TPaintRecord marker{[](TObject*, TCanvas& c) {
    c.Pen().SetColor(clRed);
    c.Brush().SetColor(clRed);
    c.Rectangle(300, 100, 303, 103);
  }};
  TMouseRecord down{[this](TObject*, TMouseButton, TShiftState, int32_t& x, int32_t& y) {
    log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
  }};
  TMouseMoveRecord move{[this](TObject*, TShiftState, int32_t& x, int32_t& y) {
    log.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  }};
  TMouseRecord up{[this](TObject*, TMouseButton, TShiftState, int32_t& x, int32_t& y) {
    log.push_back("up " + std::to_string(x) + "," + std::to_string(y));
  }};
  ViewTest() {
    EnsureApp();
    // Built here and not in the member's initializer, because a widget may only be created once
    // the application exists.
    view = std::make_unique<TQtPlanBoxView>();
    view->resize(320, 240);
    view->show();
    // Lets the pending show and resize events run, so the viewport has its final size before the
    // box is attached.
    QCoreApplication::processEvents();
    box.SetPlanWidth(10000);
    box.SetPlanHeight(10000);
    box.SetHost(view.get());
    box.AddPaintHandler(&marker, false);
    box.AddMouseDownHandler(&down, false);
    box.AddMouseMoveHandler(&move, false);
    box.AddMouseUpHandler(&up, false);
  }
  // For a move, button is NoButton and held tells which buttons are down; for a release, held no
  // longer contains the released one. sendEvent delivers at once, so the log can be checked right
  // after the call.
  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), QPointF(view->viewport()->mapToGlobal(at)), button, held,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &e);
  }
};

// 10 m at 100 px/m is 1000 pixels square; the view keeps only what it shows.
TEST_F(ViewTest, KeepsAnImageOfTheVisiblePartOnly) {
  QImage shot = view->VisibleImage();
  EXPECT_EQ(shot.size(), view->viewport()->size());
  // The viewport is narrower than the 320 pixels given to the whole view.
  EXPECT_LT(shot.width(), 320);
  // The marker's first pixel is 300,100 on the surface, which the margin moves to 305,105.
  EXPECT_EQ(shot.pixel(305, 105), Rgb(clRed));
  EXPECT_EQ(shot.pixel(6, 6), kWhite);
  EXPECT_EQ(shot.pixel(5, 5), qRgb(0, 0, 0)) << "the plan's frame";
  EXPECT_NE(shot.pixel(2, 2), kWhite) << "the margin is not part of the plan";
  KeepIfFailed(shot, "top");
  box.SetHorzScrollPos(200);
  box.SetVertScrollPos(50);
  shot = view->VisibleImage();
  // 300 + 5 - 200 is 105 across and 100 + 5 - 50 is 55 down.
  EXPECT_EQ(shot.pixel(105, 55), Rgb(clRed));
  EXPECT_EQ(box.PaintBox().Left(), -195);
  KeepIfFailed(shot, "scrolled");
}

// Scrolling moves the picture and paints only what came into view: the same pixels as painting
// the whole view afresh, left of and above the origin too.
TEST_F(ViewTest, ScrollingPaintsWhatCameIntoViewAsAWholePaintWould) {
  // Hatching, slanted lines and ellipses that run across any strip boundary: a shifted pattern or
  // a seam changes pixels here which a plain fill would hide.
  TPaintRecord busy{[](TObject*, TCanvas& c) {
    c.Pen().SetColor(clBlue);
    c.Pen().SetStyle(TPenStyle::psSolid);
    c.Brush().SetColor(clRed);
    c.Brush().SetStyle(TBrushStyle::bsDiagCross);
    std::vector<TRect> tiles;
    // The origin set below is -300,-200 in pixels, so the pattern has to start there to cover the
    // negative part as well.
    for (int32_t x = -300; x < 1000; x += 61)
      for (int32_t y = -200; y < 1000; y += 61)
        tiles.push_back({x, y, x + 62, y + 62});
    c.Rectangles(tiles);
    c.Brush().SetStyle(TBrushStyle::bsClear);
    for (int32_t i = -300; i < 1000; i += 97) {
      c.MoveTo(i, -200);
      c.LineTo(i + 400, 900);
      c.Ellipse(i, i / 2, i + 45, i / 2 + 30);
    }
  }};
  box.AddPaintHandler(&busy, false);
  box.SetPlanOrigin({-3000, -2000});
  // Paints the first picture, so that the first step has something to move.
  view->VisibleImage();
  // Steps in both directions, along one axis and along two; the last one asks for far more than
  // the 1000-pixel surface has.
  const QPoint steps[] = {{200, 50}, {37, -13}, {-48, 0}, {0, 48}, {-150, -90}, {5000, 0}};
  for (const QPoint d : steps) {
    box.SetHorzScrollPos(box.HorzScrollPos() + d.x());
    box.SetVertScrollPos(box.VertScrollPos() + d.y());
    const QImage scrolled = view->VisibleImage();
    // Discards the scrolled picture so that the next image is painted afresh. The scrolled image
    // must be taken before this.
    box.Host()->Invalidate();
    const QImage whole = view->VisibleImage();
    EXPECT_EQ(scrolled, whole) << d.x() << "," << d.y();
    if (scrolled != whole) {
      KeepIfFailed(scrolled, "scrolled");
      KeepIfFailed(whole, "whole");
    }
  }
  // The record is local and dies before the box, so it has to leave the list here.
  box.RemovePaintHandler(&busy);
}

TEST_F(ViewTest, MouseReachesThePlanBoxInSurfacePixels) {
  box.SetHorzScrollPos(200);
  box.SetVertScrollPos(50);
  Send(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
  Send(QEvent::MouseButtonRelease, {10, 10}, Qt::LeftButton, Qt::NoButton);
  // 10 - 5 + 200 is surface pixel 205, or 2050 mm; down, 10 - 5 + 50 is 55, or 550 mm.
  EXPECT_EQ(log, (std::vector<std::string>{"down 2050,550", "up 2050,550"}));
  log.clear();
  box.SetHorzScrollPos(0);
  box.SetVertScrollPos(0);
  Send(QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton); // in the margin
  // This position lies on the surface, yet the move and the release stay silent because the press
  // did not begin there.
  Send(QEvent::MouseMove, {20, 20}, Qt::NoButton, Qt::LeftButton);
  Send(QEvent::MouseButtonRelease, {20, 20}, Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(log.empty()) << "a press beside the surface is not the surface's";
  // A drag that began on the surface follows the mouse out of it.
  Send(QEvent::MouseButtonPress, {25, 15}, Qt::LeftButton, Qt::LeftButton);
  // 1 - 5 and 3 - 5 give pixel -4,-2, so a captured drag reports negative millimetres.
  Send(QEvent::MouseMove, {1, 3}, Qt::NoButton, Qt::LeftButton);
  Send(QEvent::MouseButtonRelease, {1, 3}, Qt::LeftButton, Qt::NoButton);
  // The same place with no button held is just the margin and logs nothing; the next move, on the
  // surface, does.
  Send(QEvent::MouseMove, {1, 3}, Qt::NoButton, Qt::NoButton);
  Send(QEvent::MouseMove, {15, 35}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(log, (std::vector<std::string>{"down 200,100", "move -40,-20", "up -40,-20",
                                           "move 100,300"}));
}

// The middle button drags the view and is no press of the tools; the wheel with Ctrl zooms
// about the cursor.
TEST_F(ViewTest, MiddleButtonDragsTheViewAndCtrlWheelZooms) {
  box.SetHorzScrollPos(300);
  box.SetVertScrollPos(300);
  Send(QEvent::MouseButtonPress, {100, 100}, Qt::MiddleButton, Qt::MiddleButton);
  EXPECT_TRUE(view->Panning());
  Send(QEvent::MouseMove, {60, 130}, Qt::NoButton, Qt::MiddleButton);
  Send(QEvent::MouseButtonRelease, {60, 130}, Qt::MiddleButton, Qt::NoButton);
  EXPECT_FALSE(view->Panning());
  // The picture follows the mouse: 40 pixels to the left raises the scroll position from 300 to
  // 340, and 30 down lowers the other to 270.
  EXPECT_EQ(box.HorzScrollPos(), 340);
  EXPECT_EQ(box.VertScrollPos(), 270);
  EXPECT_TRUE(log.empty()) << "the tools saw the middle button";

  // With the scroll position at 340,270 this is surface pixel 340 + 80 - 5 = 415 across and 270 +
  // 60 - 5 = 325 down.
  const QPoint at{80, 60};
  QWheelEvent wheel(QPointF(at), QPointF(view->viewport()->mapToGlobal(at)), {}, {0, 120},
                    Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(view->viewport(), &wheel);
  EXPECT_EQ(box.PixPerMetre(), 119); // a quarter of the way to twice the scale
  // The surface pixel (415, 325) at 100 px/m was under the cursor; it is (494, 387) now.
  EXPECT_EQ(box.HorzScrollPos(), 494 + box.PlanLeft() - at.x());
  // 325 × 1.19 is 386.75, rounded to 387; adding the margin of 5 and taking off the cursor's 60
  // scrolls to 332.
  EXPECT_EQ(box.VertScrollPos(), 387 + box.PlanTop() - at.y());
}

TEST_F(ViewTest, PlanBoxOutlivesItsView) {
  view.reset();
  EXPECT_EQ(box.Host(), nullptr);
  // With the view gone, redrawing and rescaling must still be harmless calls.
  box.Redraw();
  box.SetPixPerMetre(200);
}

TEST(QtStatusBar, Panels) {
  EnsureApp();
  TQtStatusBar bar;
  for (const char* text : {"a", "b", "c"}) {
    bar.AddPanel();
    bar.SetPanelText(bar.PanelCount() - 1, text);
  }
  // Set on the third panel, which becomes index 1 after the deletion below; its width has to move
  // along with its text.
  bar.SetPanelWidth(2, 120);
  bar.DeletePanel(0);
  // An index beyond the last panel is ignored, so two panels remain.
  bar.DeletePanel(7);
  ASSERT_EQ(bar.PanelCount(), 2);
  EXPECT_EQ(bar.PanelText(0), "b");
  EXPECT_EQ(bar.PanelText(1), "c");
  EXPECT_EQ(bar.PanelWidth(1), 120);
  // Pixel widths depend on the font, so only their order is compared.
  EXPECT_GT(bar.TextWidth("X: 3000 см., Y: 3000 см.+++"), bar.TextWidth("X: 0 см."));
  bar.SetPanelText(1, "Длина: 0 см.");
  EXPECT_EQ(bar.PanelText(1), "Длина: 0 см.");
}

// The plan box forgets a status bar that Qt destroys.
TEST(QtStatusBar, DestroyedBarIsForgotten) {
  EnsureApp();
  TPlanBox box;
  // Deleted by hand below, while the box still refers to it.
  auto* bar = new TQtStatusBar;
  box.SetStatusBar(bar);
  EXPECT_EQ(bar->PanelCount(), 1);
  delete bar;
  EXPECT_EQ(box.StatusBar(), nullptr);
}

TEST(QtTimer, FiresWhileEnabled) {
  EnsureApp();
  InstallQtTimers();
  std::unique_ptr<TTimer> timer = NewTimer();
  // The factory is needed only for creating the timer; clearing it now keeps it from reaching
  // other tests, and the timer made goes on working.
  SetTimerFactory(nullptr);
  int fired = 0;
  QEventLoop loop;
  timer->OnTimer = [&](TObject*) {
    // Waiting for the second firing shows that the timer repeats.
    if (++fired == 2) loop.quit();
  };
  // SetEnabled(true) is never called: a new timer runs once it has a handler and an interval.
  timer->SetInterval(5);
  // If the timer never fires, the loop still ends and the count fails instead of the test hanging.
  // With the loop as context object, the pending shot is dropped when the loop is destroyed.
  QTimer::singleShot(5000, &loop, &QEventLoop::quit); // a guard, not a measurement
  loop.exec();
  EXPECT_EQ(fired, 2);
  timer->SetEnabled(false);
  // 30 ms is six intervals, enough for a timer still running to raise the count.
  QTimer::singleShot(30, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(fired, 2);
}

} // namespace
