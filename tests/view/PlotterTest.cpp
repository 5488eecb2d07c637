// SPDX-License-Identifier: GPL-3.0-or-later
// The plotter: tiles on their grid lines, cut tiles cell by cell, contours with their nodes,
// runners with and without the whole ones, the order of kinds, redraws on style and highlight.
#include <gtest/gtest.h>

#include "ViewFakes.h"
#include "model/Storage.h"
#include "view/PlanBox.h"
#include "view/Plotter.h"

namespace {

constexpr TColor kLine = RGB(0, 160, 0);
constexpr TColor kSelected = clBlue;

struct PlotterTest : ::testing::Test {
  FakeHost host;
  TPlanBox box;
  TStorage storage;
  TPlotter plotter;
  PlotterTest() {
    box.SetHost(&host);
    plotter.SetPlanBox(&box);
    plotter.SetStorage(&storage);
    plotter.ContourStyle().LineStyle().SetColor(kLine);
    plotter.Activate();
  }
  void Contour(int32_t n, std::initializer_list<TPlanPoint> points) {
    storage.Contours().SelectContour(n);
    for (const TPlanPoint& p : points)
      storage.Contours().AddPoint(p);
  }
  QImage Paint(TPlotterObjects objects) {
    plotter.SetObjects(objects);
    box.Redraw();
    return host.Snapshot();
  }
};

// Whole tiles outline their grid lines; neighbours share the line's pixels.
TEST_F(PlotterTest, WholeTilesCoverTheirGridLines) {
  plotter.Slab1Style().Pen().SetColor(clRed);
  plotter.Slab1Style().Brush().SetColor(clBlue);
  storage.FullSlabs().Add({611, 611, 1219, 1219});
  storage.FullSlabs().Add({1, 611, 609, 1219});
  const QImage shot = Paint(poFullSlabs);
  EXPECT_EQ(PixelsOf(shot, Rgb(clRed)), QRect(QPoint(0, 61), QPoint(122, 122)));
  EXPECT_EQ(PixelsOf(shot, Rgb(clBlue)), QRect(QPoint(1, 62), QPoint(121, 121)));
  for (int x : {0, 61, 122})
    EXPECT_EQ(shot.pixel(x, 90), Rgb(clRed)) << x;
  KeepIfFailed(shot);
}

TEST_F(PlotterTest, NothingSelectedDrawsNothing) {
  Contour(1, {{100, 100}, {3000, 3000}});
  storage.FullSlabs().Add({611, 611, 1219, 1219});
  storage.Binds1().Add({0, 1220, 3650, 1220, 3650, true});
  const QImage shot = Paint(0);
  EXPECT_EQ(CountOf(shot, kWhite), 498 * 498);
  KeepIfFailed(shot);
}

// Contours lie over the tiles, runners over the contours.
TEST_F(PlotterTest, KindsAreDrawnInOrder) {
  plotter.Slab1Style().Brush().SetColor(clYellow);
  plotter.Bind3Style().LineStyle().SetColor(clRed);
  Contour(1, {{300, 900}, {2000, 900}});
  storage.FullSlabs().Add({611, 611, 1829, 1219});
  storage.Binds3().Add({1220, 0, 1220, 2440, 610, false});
  const QImage shot = Paint(poContours | poFullSlabs | poBind3);
  EXPECT_EQ(shot.pixel(100, 80), Rgb(clYellow));
  EXPECT_EQ(shot.pixel(80, 90), Rgb(kLine)) << "contour over the tile";
  EXPECT_EQ(shot.pixel(122, 90), Rgb(clRed)) << "runner over the contour";
  KeepIfFailed(shot);
}

TEST_F(PlotterTest, WholeRunnersOnlyWithFullBind) {
  plotter.Bind1Style().LineStyle().SetColor(clRed);
  plotter.Bind2Style().LineStyle().SetColor(clGreen);
  storage.Binds1().Add({0, 1000, 3650, 1000, 3650, true});
  storage.Binds2().Add({0, 2000, 1220, 2000, 1220, true});
  storage.Binds2().Add({0, 3000, 900, 3000, 900, false});
  struct Case {
    TPlotterObjects objects;
    bool bind1, fullBind2, cutBind2;
  };
  for (const Case& c : {Case{poFullBind, false, false, false}, Case{poBind2, false, false, true},
                        Case{poBind2 | poFullBind, false, true, true},
                        Case{poBind1 | poFullBind, true, false, false}}) {
    const QImage shot = Paint(c.objects);
    EXPECT_EQ(shot.pixel(50, 100) == Rgb(clRed), c.bind1) << int(c.objects);
    EXPECT_EQ(shot.pixel(50, 200) == Rgb(clGreen), c.fullBind2) << int(c.objects);
    EXPECT_EQ(shot.pixel(50, 300) == Rgb(clGreen), c.cutBind2) << int(c.objects);
    KeepIfFailed(shot, std::to_string(c.objects));
  }
}

// Markers: first, middle and last; a closed contour's last marker covers its first.
TEST_F(PlotterTest, ContourNodes) {
  TContourStyle& cs = plotter.ContourStyle();
  Contour(1, {{1000, 1000}});                                           // one point
  Contour(2, {{2000, 1000}, {3000, 1000}});                             // unclosed, two points
  Contour(3, {{1000, 3000}, {2000, 3000}, {1500, 4000}, {1000, 3000}}); // closed
  const QImage shot = Paint(poContours);
  const QRgb first = Rgb(cs.FirstNode().Pen().Color()), mid = Rgb(cs.MidNode().Pen().Color()),
             last = Rgb(cs.LastNode().Pen().Color());
  EXPECT_EQ(shot.pixel(97, 100), first);
  EXPECT_EQ(shot.pixel(197, 100), first);
  EXPECT_EQ(shot.pixel(250, 100), Rgb(kLine));
  EXPECT_EQ(shot.pixel(297, 100), last);
  EXPECT_EQ(shot.pixel(97, 300), last) << "the closing marker covers the first";
  EXPECT_EQ(shot.pixel(197, 300), mid);
  EXPECT_EQ(shot.pixel(147, 400), mid);
  const QImage single = shot.copy(80, 80, 40, 40);
  EXPECT_EQ(CountOf(single, Rgb(kLine)) + CountOf(single, last), 0) << "a lone point, no line";
  KeepIfFailed(shot);
}

// Cells whose centre is inside get one style, the others another; the tile's outline goes on
// top, and the last column and row reach the tile's edge even when the cells do not divide it.
TEST_F(PlotterTest, CutTilesCellByCell) {
  constexpr TColor inside = RGB(0, 128, 0), outside = RGB(128, 128, 255);
  plotter.Slab1Style().Pen().SetColor(clRed);
  plotter.Slab2Style().Pen().SetColor(clWhite);
  plotter.Slab2Style().Brush().SetColor(inside);
  plotter.Slab3Style().Pen().SetColor(clWhite);
  plotter.Slab3Style().Brush().SetColor(outside);
  TCutSlab slab{611, 611, 1219, 1219, {}};
  slab.Cells[0][0] = 1;
  storage.CutSlabs().SetIntervals(3);
  storage.CutSlabs().Add(slab);
  QImage shot = Paint(poCutSlabs);
  EXPECT_EQ(shot.pixel(70, 70), Rgb(inside));
  EXPECT_EQ(shot.pixel(115, 70), Rgb(outside));
  EXPECT_EQ(shot.pixel(70, 115), Rgb(outside));
  EXPECT_EQ(PixelsOf(shot, Rgb(clRed)), QRect(QPoint(61, 61), QPoint(122, 122)));
  KeepIfFailed(shot, "three");

  // Nine cells of 67 mm leave 5 mm, which the last column and row take up.
  storage.CutSlabs().Clear();
  storage.CutSlabs().SetIntervals(9);
  storage.CutSlabs().Add({611, 611, 1219, 1219, {}});
  box.SetPixPerMetre(500);
  shot = Paint(poCutSlabs);
  EXPECT_EQ(shot.pixel(609, 400), Rgb(outside));
  EXPECT_EQ(shot.pixel(400, 609), Rgb(outside));
  EXPECT_EQ(shot.pixel(610, 400), Rgb(clRed));
  KeepIfFailed(shot, "nine");
}

// A rectangular tile turned with its room's own mains keeps its cells across and along it.
TEST_F(PlotterTest, CutCellsOfATileTurnedWithItsRoom) {
  constexpr TColor inside = RGB(0, 128, 0), outside = RGB(128, 128, 255);
  plotter.Slab2Style().Brush().SetColor(inside);
  plotter.Slab3Style().Brush().SetColor(outside);
  storage.SetTileSystem(TTileSystem::ts1200x600);
  ASSERT_EQ(storage.GridWidth(), 600);
  TCutSlab slab{1, 1, 1199, 599, {}}; // 1200 across, 600 down
  slab.Cells[0][0] = 1;
  storage.CutSlabs().SetIntervals(2);
  storage.CutSlabs().Add(slab);
  const QImage shot = Paint(poCutSlabs);
  EXPECT_EQ(shot.pixel(45, 15), Rgb(inside));
  EXPECT_EQ(shot.pixel(75, 15), Rgb(outside));
  EXPECT_EQ(shot.pixel(45, 45), Rgb(outside));
  KeepIfFailed(shot, "turned");
}

TEST_F(PlotterTest, StyleChangeRedrawsAtOnce) {
  Paint(poBind2);
  host.canvas.Pen().SetColor(clRed);
  host.canvas.Pen().SetMode(TPenMode::pmCopy);
  host.canvas.MoveTo(10, 10);
  host.canvas.LineTo(20, 10);
  ASSERT_EQ(host.Snapshot().pixel(10, 10), Rgb(clRed));
  plotter.Bind2Style().LineStyle().SetColor(clPurple);
  EXPECT_EQ(host.Snapshot().pixel(10, 10), kWhite);
}

// Only the old and the new active contour are drawn again, straight on the plan box.
TEST_F(PlotterTest, ActiveContourChangeRedrawsBothContoursOnly) {
  Contour(2, {{500, 1000}, {2500, 1000}});
  Contour(3, {{500, 2000}, {2500, 2000}});
  storage.Contours().SetActiveContour(2);
  QImage shot = Paint(poContours);
  ASSERT_EQ(shot.pixel(150, 100), Rgb(kSelected));
  ASSERT_EQ(shot.pixel(150, 200), Rgb(kLine));
  host.canvas.Pen().SetColor(clRed);
  host.canvas.MoveTo(10, 400);
  host.canvas.LineTo(20, 400);
  storage.Contours().SelectContour(1);
  storage.Contours().SetActiveContour(3);
  shot = host.Snapshot();
  EXPECT_EQ(shot.pixel(150, 100), Rgb(kLine));
  EXPECT_EQ(shot.pixel(150, 200), Rgb(kSelected));
  EXPECT_EQ(shot.pixel(10, 400), Rgb(clRed)) << "nothing else was repainted";
  EXPECT_EQ(storage.Contours().CurrentContour(), 3);
  KeepIfFailed(shot);
}

TEST_F(PlotterTest, PaintKeepsTheCurrentContour) {
  Contour(4, {{500, 500}, {900, 900}});
  storage.Contours().SelectContour(7);
  Paint(poContours);
  EXPECT_EQ(storage.Contours().CurrentContour(), 7);
}

// The contour set's events must not lead into a dead plotter.
TEST(Plotter, DeadPlotterLeavesTheContourEvents) {
  TStorage storage;
  {
    TPlanBox box;
    TPlotter plotter;
    plotter.SetPlanBox(&box);
    plotter.SetStorage(&storage);
    plotter.Activate();
    plotter.Deactivate();
  }
  storage.Contours().SelectContour(1);
  storage.Contours().AddPoint({1, 1});
  storage.Contours().SetActiveContour(1);
  EXPECT_FALSE(storage.Contours().OnActiveChanged);
}

} // namespace
