// SPDX-License-Identifier: GPL-3.0-or-later
// The contour drawing tools in the main window: their commands, and contours drawn with the
// mouse on the real plan view.
#include <QAction>
#include <QCursor>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "app/ToolBtn.h"

namespace {

struct ContourTools : MainWindow {
  std::unique_ptr<TMainForm> w = Open();

  // View pixels: at 100 px/m with the surface at (5, 5), pixel (105, 105) is (1000, 1000) mm.
  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QWidget* viewport = w->PlanView1->viewport();
    QCursor::setPos(viewport->mapToGlobal(at));
    QMouseEvent e(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), button, held,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &e);
  }
  void Drag(QPoint from, QPoint to) {
    Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }
  void Click(QPoint at) { Drag(at, at); }
  int32_t Count(int32_t n) { return w->Storage1.Contours().ContourCount(n); }
};

TEST_F(ContourTools, ButtonsAndMenuItemsAreOnAndSwitchTheirTools) {
  const int panels = w->StatusBar1->PanelCount();
  for (TToolBtn* b : {w->PolyCntrBtn, w->RectCntrBtn, w->ElpsCntrBtn}) {
    EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(w->MenuOf(b)->isEnabled());
    w->MenuOf(b)->trigger();
    EXPECT_TRUE(b->Down());
    EXPECT_TRUE(w->MenuOf(b)->isChecked());
    EXPECT_EQ(w->StatusBar1->PanelCount(), panels + 2) << "the previous tool's panels are gone";
  }
  w->ElpsCntrBtn->SetDown(false);
  EXPECT_EQ(w->StatusBar1->PanelCount(), panels);
  EXPECT_EQ(w->PolyCntr1.Border(), 20);
  EXPECT_TRUE(w->RectCntr1.Scrolling());
  EXPECT_EQ(w->ElpsCntr1.StatusBar(), w->StatusBar1);
}

TEST_F(ContourTools, RectangleAndEllipseDrawnWithTheMouse) {
  w->RectCntrBtn->SetDown(true);
  Drag({105, 105}, {305, 255});
  std::vector<TPlanPoint> points;
  TContours& c = w->Storage1.Contours();
  ASSERT_EQ(Count(1), 5);
  for (int32_t i = 0; i < 5; ++i) {
    TPlanPoint p;
    c.SelectContour(1);
    c.GetPoint(i, p);
    points.push_back(p);
  }
  EXPECT_EQ(points, (std::vector<TPlanPoint>{
                        {1000, 1000}, {3000, 1000}, {3000, 2500}, {1000, 2500}, {1000, 1000}}));
  EXPECT_EQ(c.ActiveContour(), 1);
  EXPECT_FALSE(w->Storage1.Saved);

  w->ElpsCntrBtn->SetDown(true);
  Drag({405, 105}, {605, 205});
  EXPECT_EQ(Count(2), 13);
  EXPECT_EQ(c.ActiveContour(), 2);
}

TEST_F(ContourTools, PolygonIsClosedWhenAnotherToolIsChosen) {
  w->PolyCntrBtn->SetDown(true);
  Click({105, 105});
  Click({305, 105});
  Click({305, 255});
  EXPECT_EQ(Count(1), 3);
  EXPECT_TRUE(w->Storage1.Contours().Drawing());
  w->MenuOf(w->RectCntrBtn)->trigger();
  EXPECT_FALSE(w->PolyCntrBtn->Down());
  EXPECT_EQ(Count(1), 4);
  EXPECT_FALSE(w->Storage1.Contours().Drawing());
  EXPECT_EQ(w->Storage1.Contours().ActiveContour(), 1);
}

} // namespace
