// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom tools through a fake host: the scale they reach, the clamping, the point they keep
// in place, and the rubber band that leaves no trace.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ViewFakes.h"
#include "view/PlanBox.h"
#include "view/ZoomIn.h"
#include "view/ZoomOut.h"

namespace {

struct ZoomTest : ::testing::Test {
  FakeHost host{400, 300};
  TPlanBox box;
  TZoomIn zoomIn;
  TZoomOut zoomOut;
  int paints = 0;
  TPaintRecord counter{[this](TObject*, TCanvas&) { ++paints; }};
  ZoomTest() {
    box.SetHost(&host);
    box.SetPlanWidth(30000);
    box.SetPlanHeight(30000);
    box.AddPaintHandler(&counter, false);
    zoomIn.SetPlanBox(&box);
    zoomOut.SetPlanBox(&box);
  }
  // Clicks the surface pixel under the client point, with the cursor there.
  void Click(TToolItem& tool, TPoint client, TMouseButton b = TMouseButton::mbLeft) {
    tool.Activate();
    host.CursorAtClient(client.X, client.Y);
    const int32_t x = client.X + box.HorzScrollPos() - box.PlanLeft();
    const int32_t y = client.Y + box.VertScrollPos() - box.PlanTop();
    host.Down(x, y, b);
    host.Up(x, y, b);
    tool.Deactivate();
  }
  // Where the surface pixel that showed model point (X, Y) at the old scale now shows.
  TPoint ClientOf(int32_t X, int32_t Y) const {
    return {MmToPixels(X, box.PixPerMetre()) + box.PlanLeft() - box.HorzScrollPos(),
            MmToPixels(Y, box.PixPerMetre()) + box.PlanTop() - box.VertScrollPos()};
  }
};

TEST_F(ZoomTest, ClickZoomsInAndKeepsThePointUnderTheCursor) {
  box.SetHorzScrollPos(500);
  box.SetVertScrollPos(300);
  Click(zoomIn, {300, 200}); // surface pixel (795, 495): 7950, 4950 mm
  EXPECT_EQ(box.PixPerMetre(), 200);
  EXPECT_EQ(ClientOf(7950, 4950), (TPoint{300, 200}));
  EXPECT_EQ(paints, 0) << "the resized surface is repainted by the window, not by Redraw";
  EXPECT_GT(host.invalidations, 0);
}

struct ScaleCase {
  bool in;
  int32_t from, to;
};

class ZoomScale : public ZoomTest, public ::testing::WithParamInterface<ScaleCase> {};

// The new scale, clamped to 10..500, and the scroll set with the ratio of the clamped scale.
TEST_P(ZoomScale, ClampedAndReanchored) {
  const ScaleCase c = GetParam();
  host.clientRect = {0, 0, 200, 150}; // smaller than the plan even at 10 px/m
  box.SetPixPerMetre(c.from);
  box.SetHorzScrollPos(100);
  box.SetVertScrollPos(90);
  ASSERT_EQ(box.HorzScrollPos(), 100);
  const TPoint client{20, 30};
  const double ax = client.X + 100 - 5, ay = client.Y + 90 - 5; // the clicked surface pixel
  Click(c.in ? static_cast<TToolItem&>(zoomIn) : zoomOut, client);
  EXPECT_EQ(box.PixPerMetre(), c.to);
  const double ratio = static_cast<double>(c.to) / c.from;
  EXPECT_EQ(box.HorzScrollPos(), RoundHalfEven(ax * ratio + 5 - client.X));
  EXPECT_EQ(box.VertScrollPos(), RoundHalfEven(ay * ratio + 5 - client.Y));
}

INSTANTIATE_TEST_SUITE_P(Clicks, ZoomScale,
                         ::testing::Values(ScaleCase{false, 100, 50},
                                           ScaleCase{false, 15, 10}, // 7.5 -> 8 -> 10
                                           ScaleCase{false, 10, 10}, // ratio 1
                                           ScaleCase{true, 100, 200},
                                           ScaleCase{true, 300, 500})); // 600 clamped

struct BandCase {
  int32_t scale, expected;
  TPoint from, to; // surface pixels
};

class ZoomBand : public ZoomTest, public ::testing::WithParamInterface<BandCase> {};

// A band of 100 x 50 pixels in a 700 x 400 view: factors 7 and 8, so 7. Its top-left corner
// goes to the view's top-left, whichever way it was dragged.
TEST_P(ZoomBand, FillsTheViewInItsTighterDirection) {
  const BandCase c = GetParam();
  box.SetPixPerMetre(c.scale);
  zoomIn.Activate();
  host.Down(c.from.X, c.from.Y);
  host.Move((c.from.X + c.to.X) / 2, c.from.Y + 7);
  host.Move(c.to.X, c.to.Y);
  host.Up(c.to.X, c.to.Y);
  EXPECT_EQ(box.PixPerMetre(), c.expected);
  const double ratio = static_cast<double>(c.expected) / c.scale;
  EXPECT_EQ(box.HorzScrollPos(), RoundHalfEven(100 * ratio + 5));
  EXPECT_EQ(box.VertScrollPos(), RoundHalfEven(100 * ratio + 5));
}

INSTANTIATE_TEST_SUITE_P(Bands, ZoomBand,
                         ::testing::Values(BandCase{50, 350, {100, 100}, {200, 150}},
                                           BandCase{50, 350, {200, 150}, {100, 100}},
                                           BandCase{100, 500, {100, 100}, {200, 150}}));

TEST_F(ZoomTest, ThinBandCountsAsAClickAtTheRelease) {
  zoomIn.Activate();
  host.CursorAtClient(300, 100);
  host.Down(100, 100);
  host.Move(200, 101);
  host.Up(200, 101); // 1 pixel high
  EXPECT_EQ(box.PixPerMetre(), 200);
  EXPECT_EQ(box.HorzScrollPos(), 200 * 2 + 5 - 300);
  EXPECT_EQ(box.VertScrollPos(), 101 * 2 + 5 - 100);
}

// The band is drawn inverted and erased again; the picture is left as it was.
TEST_F(ZoomTest, RubberBandLeavesNoTrace) {
  box.SetPixPerMetre(20);
  box.Redraw();
  const QImage before = host.Snapshot();
  zoomIn.Activate();
  host.Down(50, 40);
  host.Move(120, 90);
  host.Move(150, 110);
  const QImage during = host.Snapshot();
  EXPECT_EQ(during.pixel(52, 40), qRgb(0, 0, 0)) << "the band's dashed top edge";
  EXPECT_EQ(during.pixel(100, 100), kWhite) << "inside the band: untouched";
  EXPECT_EQ(during.pixel(130, 90), kWhite) << "the earlier band is gone";
  host.Up(150, 110, TMouseButton::mbRight); // cancels
  EXPECT_EQ(host.Snapshot(), before);
  EXPECT_EQ(box.PixPerMetre(), 20);
  KeepIfFailed(during, "during");
}

TEST_F(ZoomTest, RightButton) {
  Click(zoomIn, {100, 100}, TMouseButton::mbRight);
  EXPECT_EQ(box.PixPerMetre(), 100);
  Click(zoomOut, {100, 100}, TMouseButton::mbRight);
  EXPECT_EQ(box.PixPerMetre(), 50);
}

TEST_F(ZoomTest, ZoomFactorIsClamped) {
  for (auto [in, out] :
       {std::pair{0.5, 1.0}, std::pair{25.0, 10.0},
        std::pair{std::numeric_limits<double>::quiet_NaN(), 1.0}, std::pair{3.0, 3.0}}) {
    zoomIn.SetZoom(in);
    zoomOut.SetZoom(in);
    EXPECT_EQ(zoomIn.Zoom(), out) << in;
    EXPECT_EQ(zoomOut.Zoom(), out) << in;
  }
  zoomIn.SetZoom(0.5);
  Click(zoomIn, {100, 100});
  EXPECT_EQ(box.PixPerMetre(), 100) << "a zoom of 1 keeps the scale";
}

} // namespace
