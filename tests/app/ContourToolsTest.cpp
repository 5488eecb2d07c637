// SPDX-License-Identifier: GPL-3.0-or-later
// The contour drawing tools in the main window: their commands, and contours drawn with the
// mouse on the real plan view.
#include <QAction>
#include <QCursor>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include "DialogScript.h"
#include "MainWindowFixture.h"
#include "app/ToolBtn.h"
#include "app/TypedCntrForm.h"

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

namespace {

// A contour typed to size: refusals keep the dialog open and name the field; what is accepted
// is one new contour that one undo takes away again.
TEST_F(ContourTools, TypedContourJoinsThePlanAsOneStep) {
  AddRect(w->Storage1, 1, 500, 500, 900, 900);
  w->Storage1.Contours().SetActiveContour(1);
  w->PlanBox1.Redraw(); // the journal's step ends with a paint
  w->PolyCntrBtn->SetDown(true);
  QString refusal;
  bool stayed = false;
  bool focused = false;
  {
    WhenShown<TTypedCntrForm> script([&](TTypedCntrForm& f) {
      f.RectWidth->setValue(5);
      f.Button1->click();
      refusal = f.Refusal->text();
      stayed = f.isVisible();
      QWidget* at = f.focusWidget();
      focused = at && (at == f.RectWidth || f.RectWidth->isAncestorOf(at));
      f.RectLeft->setValue(2000);
      f.RectWidth->setValue(3000);
      f.Button1->click();
    });
    w->TypedCntrItem->trigger();
  }
  EXPECT_EQ(refusal, "«Ширина»: сторона короче 10 мм");
  EXPECT_TRUE(stayed);
  EXPECT_TRUE(focused) << "the field at fault has the focus";
  EXPECT_FALSE(w->PolyCntrBtn->Down()) << "the drawing tool went off first";
  TContours& c = w->Storage1.Contours();
  ASSERT_EQ(Count(2), 5);
  EXPECT_EQ(c.ActiveContour(), 2);
  TPlanPoint p;
  c.SelectContour(2);
  c.GetPoint(2, p);
  EXPECT_EQ(p, (TPlanPoint{5000, 4000}));
  EXPECT_FALSE(w->Storage1.Saved);
  ASSERT_TRUE(w->UndoBtn->isEnabled());
  w->UndoBtn->SetDown(true);
  EXPECT_EQ(Count(2), 0);
  EXPECT_EQ(Count(1), 5) << "one step: the typed contour alone";
  w->RedoBtn->SetDown(true);
  EXPECT_EQ(Count(2), 5);

  // Cancelled, and a survey walked round a chamfered room.
  {
    WhenShown<TTypedCntrForm> script([](TTypedCntrForm& f) { f.Button2->click(); });
    w->TypedCntrItem->trigger();
  }
  EXPECT_EQ(Count(3), 0);
  {
    WhenShown<TTypedCntrForm> script([](TTypedCntrForm& f) {
      f.Pages->setCurrentIndex(3);
      f.StartX->setValue(6000);
      f.StartY->setValue(1000);
      f.SurveyTable->setRowCount(0);
      f.SurveyTable->setRowCount(4);
      const char* legs[][2] = {{"3000", "90"}, {"2000", "45"}, {"1414,2", "45"}, {"2000", ""}};
      for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 2; ++k)
          f.SurveyTable->setItem(r, k, new QTableWidgetItem(legs[r][k]));
      f.Button1->click();
      // Only whole millimetres make a length.
      EXPECT_EQ(f.Refusal->text(), "«Сторона 3»: длина не целое число мм");
      f.SurveyTable->item(2, 0)->setText("1414");
      f.Button1->click();
    });
    w->TypedCntrItem->trigger();
  }
  EXPECT_EQ(Count(3), 6);
  EXPECT_EQ(c.ActiveContour(), 3);
}

// The dialog starts from what it was last given, and refuses the outline of a contour the plan
// has already, from whichever corner and either way round it is typed.
TEST_F(ContourTools, TypedContourStartsFromTheLastValuesAndRefusesACopy) {
  {
    WhenShown<TTypedCntrForm> script([](TTypedCntrForm& f) {
      f.Pages->setCurrentIndex(2);
      f.CornerTable->setRowCount(3);
      const char* corners[][2] = {{"2000", "2000"}, {"6000", "2000"}, {"6000", "5000"}};
      for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 2; ++k)
          f.CornerTable->setItem(r, k, new QTableWidgetItem(corners[r][k]));
      f.RectWidth->setValue(2500);
      f.Button1->click();
    });
    w->TypedCntrItem->trigger();
  }
  ASSERT_EQ(Count(1), 4);
  QString refusal;
  int page = -1, width = 0, rows = 0;
  {
    WhenShown<TTypedCntrForm> script([&](TTypedCntrForm& f) {
      page = f.Pages->currentIndex();
      width = f.RectWidth->value();
      rows = f.CornerTable->rowCount();
      // The same triangle from its last corner, the other way round.
      const char* corners[][2] = {{"6000", "5000"}, {"6000", "2000"}, {"2000", "2000"}};
      for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 2; ++k)
          f.CornerTable->setItem(r, k, new QTableWidgetItem(corners[r][k]));
      f.Button1->click();
      refusal = f.Refusal->text();
      f.Button2->click();
    });
    w->TypedCntrItem->trigger();
  }
  EXPECT_EQ(page, 2);
  EXPECT_EQ(width, 2500);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(refusal, "Такой контур уже есть на плане (контур 1).");
  EXPECT_EQ(Count(2), 0);
}

// With every contour taken the dialog does not open, and the status bar says why.
TEST_F(ContourTools, TypedContourWithoutAFreeContour) {
  TContours& c = w->Storage1.Contours();
  for (int32_t n = 1; n <= TContours::MaxContour; ++n) {
    c.SelectContour(n);
    c.AddPoint({100 + n, 100});
  }
  w->TypedCntrItem->trigger();
  EXPECT_EQ(w->StatusBar1->Note(), "Все 65 535 контуров заняты: новый контур некуда добавить");
}

} // namespace
