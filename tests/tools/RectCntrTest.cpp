// SPDX-License-Identifier: GPL-3.0-or-later
// The rectangle tool: the five points a drag stores, too narrow drags, cancelling, the panels,
// the preview pixels and a full contour set.
#include <gtest/gtest.h>

#include "ToolFixture.h"
#include "tools/RectCntr.h"

namespace {

// The tool is attached to the plan box and switched on before each test body, so a test only sends
// mouse calls in mm and reads back the storage, the panels or the picture.
struct RectCntr : ToolFixture {
  TRectCntr tool;
  RectCntr() {
    Attach(tool);
    tool.Activate();
  }
};

// The points run from the press corner along the horizontal side first, whichever way the drag
// goes, and the fifth repeats the first to close the outline.
struct DragCase {
  TPlanPoint from, to;
  std::vector<TPlanPoint> stored; // empty: nothing is created
};

class RectDrag : public RectCntr, public ::testing::WithParamInterface<DragCase> {};

// Contour 1 is filled beforehand, so the press has to take number 2. A refused drag leaves 2
// without points, which matches the empty list, and 1 stays active; it still costs one repaint.
TEST_P(RectDrag, StoresTheCornersInTheOrderOfTheDrag) {
  const DragCase& c = GetParam();
  AddRect(1, 100, 100, 500, 500);
  storage.Contours().SetActiveContour(1);
  const int before = paints;
  Drag(c.from, c.to);
  EXPECT_EQ(PointsOf(2), c.stored);
  EXPECT_EQ(storage.Contours().ActiveContour(), c.stored.empty() ? 1 : 2);
  EXPECT_EQ(storage.Contours().CurrentContour(), 2) << "left at the new number either way";
  EXPECT_EQ(paints, before + 1);
  EXPECT_FALSE(tool.Pressed());
}

// Both sides must reach 10 mm: 1000 to 1009 is 9 and refused, as is 1000 to 991, while 1000 to
// 1010 is exactly 10 and stored.
INSTANTIATE_TEST_SUITE_P(
    Drags, RectDrag,
    ::testing::Values(
        DragCase{{1000, 1000},
                 {3000, 2500},
                 {{1000, 1000}, {3000, 1000}, {3000, 2500}, {1000, 2500}, {1000, 1000}}},
        DragCase{{3000, 2500},
                 {1000, 1000},
                 {{3000, 2500}, {1000, 2500}, {1000, 1000}, {3000, 1000}, {3000, 2500}}},
        DragCase{{1000, 1000}, {1009, 3000}, {}}, DragCase{{1000, 1000}, {3000, 991}, {}},
        DragCase{{1000, 1000},
                 {1010, 3000},
                 {{1000, 1000}, {1010, 1000}, {1010, 3000}, {1000, 3000}, {1000, 1000}}}));

// Centimetres are cut, not rounded: 3000 - 1005 = 1995 mm reads 199 and 2500 - 1001 = 1499 mm
// reads 149. In the margin both panels drop to 0, though the X extent there is still 2000 mm.
TEST_F(RectCntr, PanelsShowTheExtentWhileDragging) {
  Down(3000, 2500);
  Move(1005, 1001);
  EXPECT_EQ(Panel(0), "Длина: 199 см.");
  EXPECT_EQ(Panel(1), "Ширина: 149 см.");
  Move(1000, 1000);
  EXPECT_EQ(Panel(0), "Длина: 200 см.");
  EXPECT_EQ(Panel(1), "Ширина: 150 см.");
  Move(1000, 10); // in the margin
  EXPECT_EQ(Panel(0), "Длина: 0 см.");
  EXPECT_EQ(Panel(1), "Ширина: 0 см.");
  Move(1000, 1000);
  Up(1000, 1000);
  EXPECT_EQ(Panel(0), "Длина: 0 см.");
  EXPECT_EQ(Panel(1), "Ширина: 0 см.");
}

TEST_F(RectCntr, ReleaseInTheMarginOrOutsideTheViewCreatesNothing) {
  Drag({1000, 1000}, {3000, 4990});
  // The next drag's coordinates are valid by themselves; the cursor outside the view is what stops
  // it.
  host.CursorAtClient(100, 400);
  Drag({1000, 1000}, {3000, 2500});
  EXPECT_TRUE(storage.Contours().Points().empty());
}

// The five points counted are those of contour 9, so the cancelled drag added none. Unlike a too
// narrow drag, a cancel gives the old current number back.
TEST_F(RectCntr, RightButtonCancelsAndRestoresTheCurrentContour) {
  AddRect(9, 100, 100, 500, 500);
  storage.Contours().SelectContour(9);
  const int before = paints;
  Drag({1000, 1000}, {3000, 2500}, TMouseButton::mbRight);
  EXPECT_EQ(storage.Contours().CurrentContour(), 9);
  EXPECT_EQ(storage.Contours().Points().size(), 5u);
  EXPECT_EQ(paints, before + 1);
  // The left release that follows belongs to no drag.
  Up(3000, 2500);
  EXPECT_EQ(storage.Contours().Points().size(), 5u);
}

TEST_F(RectCntr, MiddleButtonReleaseCreatesNothing) {
  Drag({1000, 1000}, {3000, 2500}, TMouseButton::mbMiddle);
  EXPECT_TRUE(storage.Contours().Points().empty());
  EXPECT_EQ(storage.Contours().CurrentContour(), 1);
}

// The second press finds number 1 occupied and moves on to 2 with no selection in between.
TEST_F(RectCntr, SeveralRectanglesInARow) {
  Drag({1000, 1000}, {2000, 2000});
  Drag({2500, 1000}, {3500, 2000});
  EXPECT_EQ(PointsOf(1).size(), 5u);
  EXPECT_EQ(PointsOf(2).size(), 5u);
  EXPECT_EQ(storage.Contours().ActiveContour(), 2);
}

TEST_F(RectCntr, PressIsIgnoredOutsideTheAreaWithOtherButtonsAndWithoutAFreeContour) {
  box.Redraw();
  const QImage before = host.Snapshot();
  // One mm short of the 20 mm margin.
  Down(19, 1000);
  EXPECT_FALSE(tool.Pressed());
  Down(1000, 1000, TMouseButton::mbRight);
  EXPECT_FALSE(tool.Pressed());
  FillAllContours();
  Down(1000, 1000);
  EXPECT_FALSE(tool.Pressed());
  // Filling the contours left 7 current, so a refused press must not change the selection.
  EXPECT_EQ(storage.Contours().CurrentContour(), 7);
  EXPECT_EQ(host.Snapshot(), before) << "no marker either";
}

// At 100 px/m the preview of (1000, 1000)-(3000, 2500) has its corners at pixels (100, 100)
// and (300, 250), a 6 x 6 marker on each; below 10 mm only the start marker shows.
TEST_F(RectCntr, PreviewPixels) {
  box.Redraw();
  const QImage before = host.Snapshot();
  Down(1000, 1000);
  Move(1009, 3000);
  QImage shown = host.Snapshot();
  const QRgb black = qRgb(0, 0, 0);
  EXPECT_EQ(Changed(shown, before), QRect(97, 97, 6, 6)) << "only the start marker";
  Move(3000, 2500);
  shown = host.Snapshot();
  // Markers reach 3 pixels before a corner and 2 past it: X 97 to 302 is 206 pixels, Y 97 to 252
  // is 156.
  EXPECT_EQ(Changed(shown, before), QRect(97, 97, 206, 156));
  EXPECT_EQ(shown.pixel(200, 100), black);
  EXPECT_EQ(shown.pixel(300, 200), black);
  EXPECT_EQ(shown.pixel(200, 250), black);
  EXPECT_EQ(shown.pixel(100, 200), black);
  EXPECT_EQ(shown.pixel(297, 247), black) << "marker at the dragged corner";
  // The inside is not filled.
  EXPECT_EQ(shown.pixel(200, 200), kWhite);
  KeepIfFailed(shown);
}

} // namespace
