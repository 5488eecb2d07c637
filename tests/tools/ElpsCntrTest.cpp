// SPDX-License-Identifier: GPL-3.0-or-later
// The ellipse tool: the vertices it stores, how their number grows with the size, too small
// boxes, cancelling without a repaint, and the preview.
#include <gtest/gtest.h>

#include "ToolFixture.h"
#include "tools/ElpsCntr.h"

namespace {

// Each test drags a box across a 30 x 30 m plan, large enough for the biggest ellipse tried, with
// the tool already attached and switched on. A release either stores a closed polygon in a free
// contour or leaves no points behind. Stored points, status panels, screen pixels and the repaint
// count are then compared with worked values.
struct ElpsCntr : ToolFixture {
  TElpsCntr tool;
  ElpsCntr() {
    box.SetPlanWidth(30000);
    box.SetPlanHeight(30000);
    Attach(tool);
    tool.Activate();
  }
};

TEST_F(ElpsCntr, StoresTheClosedPolygonClockwiseFromTheRight) {
  Down(1000, 1000);
  Move(3000, 2000);
  EXPECT_EQ(Panel(0), "X-Диаметр: 200 см.");
  EXPECT_EQ(Panel(1), "Y-Диаметр: 100 см.") << "the box's extent, not twice a semi-axis";
  Up(3000, 2000);
  // Centre (2000, 1500), semi-axes 1000 and 500, 12 vertices 30° apart: the second is 2000 +
  // 1000·cos 30° = 2866 and 1500 + 500·sin 30° = 1750. Y grows downwards, so rising angles run
  // clockwise on screen.
  EXPECT_EQ(PointsOf(1), Points({{3000, 1500},
                                 {2866, 1750},
                                 {2500, 1933},
                                 {2000, 2000},
                                 {1500, 1933},
                                 {1134, 1750},
                                 {1000, 1500},
                                 {1134, 1250},
                                 {1500, 1067},
                                 {2000, 1000},
                                 {2500, 1067},
                                 {2866, 1250},
                                 {3000, 1500}}));
  EXPECT_EQ(storage.Contours().ActiveContour(), 1);
  EXPECT_EQ(Panel(0), "X-Диаметр: 0 см.");
}

TEST_F(ElpsCntr, DraggingTheOtherWayStoresTheSamePoints) {
  Drag({1000, 1000}, {3000, 2000});
  // The second drag fills contour 2, because contour 1 is taken by then.
  Drag({3000, 2000}, {1000, 1000});
  EXPECT_EQ(PointsOf(2), PointsOf(1));
}

// The count includes the closing point, so 13 means 12 vertices.
struct CountCase {
  TPlanPoint to;
  size_t points;
};

class ElpsCount : public ElpsCntr, public ::testing::WithParamInterface<CountCase> {};

// Vertices about 250 mm of the mean radius apart, never fewer than 12, plus the closing point.
TEST_P(ElpsCount, VerticesGrowWithTheSize) {
  const CountCase c = GetParam();
  Drag({1000, 1000}, c.to);
  const std::vector<TPlanPoint> stored = PointsOf(1);
  ASSERT_EQ(stored.size(), c.points);
  EXPECT_EQ(stored.front(), stored.back());
  // The polygon starts at the right end of the horizontal axis, which is c.to.X because every case
  // drags rightwards.
  EXPECT_EQ(stored.front(), (TPlanPoint{c.to.X, (1000 + c.to.Y) / 2}));
}

// A box of 10 mm is the smallest accepted, and 29980 is the last coordinate inside the 20 mm
// border.
INSTANTIATE_TEST_SUITE_P(Sizes, ElpsCount,
                         ::testing::Values(CountCase{{1010, 1010}, 13}, CountCase{{3000, 3000}, 13},
                                           CountCase{{11000, 11000}, 58},
                                           CountCase{{11000, 2000}, 42},
                                           CountCase{{29980, 29980}, 165}));

TEST_F(ElpsCntr, TooSmallBoxShowsOneMarkerAndIsErasedWithoutARepaint) {
  box.Redraw();
  const QImage before = host.Snapshot();
  const int painted = paints;
  Down(1000, 1000);
  // Only 9 mm high, so the width of 2000 mm does not help: both sides must reach 10 mm.
  Move(3000, 1009);
  EXPECT_EQ(Changed(host.Snapshot(), before), QRect(97, 97, 6, 6));
  Up(3000, 1009);
  EXPECT_EQ(host.Snapshot(), before);
  EXPECT_EQ(paints, painted);
  EXPECT_TRUE(storage.Contours().Points().empty());
  EXPECT_EQ(storage.Contours().CurrentContour(), 1) << "left at the still empty new number";
  Drag({1000, 1000}, {3000, 1010});
  EXPECT_EQ(PointsOf(1).size(), 13u);
}

TEST_F(ElpsCntr, RightButtonErasesThePreviewAndRestoresTheCurrentContour) {
  AddRect(4, 100, 100, 500, 500);
  storage.Contours().SelectContour(4);
  // Puts contour 4 into the reference image, so that only the preview can make a difference.
  box.Redraw();
  const QImage before = host.Snapshot();
  const int painted = paints;
  Drag({1000, 1000}, {3000, 2000}, TMouseButton::mbRight);
  EXPECT_EQ(host.Snapshot(), before);
  EXPECT_EQ(paints, painted);
  EXPECT_EQ(storage.Contours().CurrentContour(), 4);
  EXPECT_EQ(storage.Contours().Points().size(), 5u);
}

TEST_F(ElpsCntr, ReleaseOutsideTheDrawingAreaCreatesNothing) {
  // The box is big enough; it is refused because 29990 lies beyond 29980.
  Drag({1000, 1000}, {3000, 29990});
  EXPECT_TRUE(storage.Contours().Points().empty());
}

// The preview is the stored polygon: its markers reach the box's edges at 100 px/m, and the
// middle of the box stays untouched.
TEST_F(ElpsCntr, PreviewSpansTheBox) {
  box.Redraw();
  const QImage before = host.Snapshot();
  Down(1000, 1000);
  Move(3000, 2000);
  const QImage shown = host.Snapshot();
  // Markers of 6 pixels centred on 100 and 300 cover 97 to 302, hence the width of 206; vertically
  // 97 to 202 gives 106.
  EXPECT_EQ(Changed(shown, before), QRect(97, 97, 206, 106));
  EXPECT_EQ(shown.pixel(200, 150), before.pixel(200, 150));
  EXPECT_EQ(shown.pixel(302, 150), qRgb(0, 0, 0)) << "the rightmost vertex's marker";
  KeepIfFailed(shown);
}

} // namespace
