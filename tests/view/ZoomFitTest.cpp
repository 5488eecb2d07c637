// SPDX-License-Identifier: GPL-3.0-or-later
// Finding one's way about the plan through a fake host: the zoom step that fits an area, the
// area brought to the middle of the view, and the wheel.
#include <gtest/gtest.h>

#include "ViewFakes.h"
#include "view/PlanBox.h"
#include "view/ScaleBar.h"
#include "view/ZoomFit.h"

namespace {

TEST(FitScale, TheLargestZoomStepThatHoldsTheAreaWithItsMargin) {
  const struct {
    int32_t w, h, viewW, viewH, scale;
  } cases[] = {
      {3000, 2000, 683, 383, 100},  // a small room: never above 100
      {6630, 3630, 683, 383, 100},  // exactly the view less its margins
      {6640, 3000, 683, 383, 50},   // one pixel too wide
      {8000, 8000, 683, 383, 25},   // 11 m plans open at a quarter
      {30000, 30000, 400, 400, 12}, // 25 px/m is 750 px; 12.5 rounds to even
      {30000, 30000, 683, 370, 10},
      {30000, 30000, 100, 100, 10}, // nothing fits: the smallest scale
      {0, 0, 683, 383, 100},        // a single point
  };
  for (const auto& c : cases)
    EXPECT_EQ(FitScale(c.w, c.h, c.viewW, c.viewH), c.scale) << c.w << "x" << c.h;
}

struct ViewWay : ::testing::Test {
  FakeHost host{400, 300};
  TPlanBox box;
  ViewWay() {
    box.SetHost(&host);
    box.SetPlanWidth(30000);
    box.SetPlanHeight(30000);
  }
  // The client point that shows the model point (X, Y) at the present scale and scroll.
  TPoint ClientOf(int32_t X, int32_t Y) const {
    return {MmToPixels(X, box.PixPerMetre()) + box.PlanLeft() - box.HorzScrollPos(),
            MmToPixels(Y, box.PixPerMetre()) + box.PlanTop() - box.VertScrollPos()};
  }
  // The model point under the client point.
  TPlanPoint ModelAt(TPoint client) const {
    return {PixelsToMm(client.X - box.PlanLeft() + box.HorzScrollPos(), box.PixPerMetre()),
            PixelsToMm(client.Y - box.PlanTop() + box.VertScrollPos(), box.PixPerMetre())};
  }
  // The wheel over a client point.
  void Wheel(TShiftState shift, int32_t dx, int32_t dy, TPoint client) {
    host.client->HostWheel(shift, dx, dy, client.X - box.PaintBox().Left(),
                           client.Y - box.PaintBox().Top());
  }
};

// A plan drawn far from the origin comes to the middle of the view at the step that holds it.
TEST_F(ViewWay, ShowAreaCentresTheAreaAtItsStep) {
  ShowArea(box, 20000, 22000, 26000, 25000);
  EXPECT_EQ(box.PixPerMetre(), 100);
  const TRect client = host.ClientRect();
  EXPECT_EQ(ClientOf(23000, 23500), (TPoint{client.Width() / 2, client.Height() / 2}));
  // Every corner of the area is in view.
  for (TPoint p : {ClientOf(20000, 22000), ClientOf(26000, 25000)}) {
    EXPECT_GE(p.X, 0);
    EXPECT_GE(p.Y, 0);
    EXPECT_LE(p.X, client.Width());
    EXPECT_LE(p.Y, client.Height());
  }
  // Near the origin the scroll range stops it: the area's corner stays on screen.
  ShowArea(box, 100, 100, 12000, 3000);
  EXPECT_EQ(box.PixPerMetre(), 50);
  EXPECT_EQ(box.HorzScrollPos(), 0);
  EXPECT_EQ(box.VertScrollPos(), 0);
}

TEST_F(ViewWay, CtrlWheelZoomsByStepsKeepingThePointUnderTheCursor) {
  box.SetHorzScrollPos(700);
  box.SetVertScrollPos(900);
  const TPoint cursor{250, 140};
  const TPlanPoint under = ModelAt(cursor);
  const struct {
    int32_t delta;
    int32_t scale;
  } turns[] = {{120, 200}, {240, 500}, {-120, 250}, {-60, 250}, {-60, 125}, {-240, 31}};
  for (const auto& t : turns) {
    Wheel(ssCtrl, 0, t.delta, cursor);
    EXPECT_EQ(box.PixPerMetre(), t.scale) << t.delta;
    // Within a pixel's worth of millimetres at the scale reached.
    const TPlanPoint now = ModelAt(cursor);
    const int32_t pixel = 1000 / box.PixPerMetre() + 1;
    EXPECT_NEAR(now.X, under.X, pixel) << t.delta;
    EXPECT_NEAR(now.Y, under.Y, pixel) << t.delta;
  }
}

TEST_F(ViewWay, WheelScrollsUpDownAndWithShiftSideways) {
  box.SetHorzScrollPos(500);
  box.SetVertScrollPos(500);
  int horz = 0, vert = 0;
  box.OnHorzScroll = [&](TObject*) { ++horz; };
  box.OnVertScroll = [&](TObject*) { ++vert; };
  Wheel(0, 0, -120, {10, 10}); // towards the user: down the plan
  EXPECT_EQ(box.VertScrollPos(), 500 + TPlanBox::WheelStep);
  Wheel(ssShift, 0, 240, {10, 10});
  EXPECT_EQ(box.HorzScrollPos(), 500 - 2 * TPlanBox::WheelStep);
  Wheel(0, -120, 0, {10, 10}); // a tilted wheel
  EXPECT_EQ(box.HorzScrollPos(), 500 - TPlanBox::WheelStep);
  EXPECT_EQ(box.VertScrollPos(), 500 + TPlanBox::WheelStep);
  EXPECT_EQ(box.PixPerMetre(), 100);
  EXPECT_EQ(horz, 2);
  EXPECT_EQ(vert, 1);
}

TEST_F(ViewWay, ZoomAtCentreKeepsTheMiddleOfTheView) {
  box.SetHorzScrollPos(1200);
  box.SetVertScrollPos(800);
  const TRect client = host.ClientRect();
  const TPoint centre{client.Width() / 2, client.Height() / 2};
  const TPlanPoint middle = ModelAt(centre);
  ZoomAtCentre(box, 200);
  EXPECT_EQ(box.PixPerMetre(), 200);
  EXPECT_NEAR(ModelAt(centre).X, middle.X, 5);
  EXPECT_NEAR(ModelAt(centre).Y, middle.Y, 5);
  ZoomAtCentre(box, 50);
  EXPECT_NEAR(ModelAt(centre).X, middle.X, 20);
  EXPECT_NEAR(ModelAt(centre).Y, middle.Y, 20);
}

} // namespace

namespace {

TEST(ScaleBar, OneMetreOrARoundLengthThatFits) {
  const struct {
    int32_t ppm;
    int32_t mm;
    const char* text;
  } cases[] = {{100, 1000, "1 м"},  {50, 1000, "1 м"},   {150, 1000, "1 м"},
               {151, 500, "50 см"}, {500, 200, "20 см"}, {39, 2000, "2 м"},
               {25, 5000, "5 м"},   {12, 10000, "10 м"}, {10, 10000, "10 м"}};
  for (const auto& c : cases) {
    const TScaleBar b = ScaleBarFor(c.ppm);
    EXPECT_EQ(b.Millimetres, c.mm) << c.ppm;
    EXPECT_EQ(b.Text, c.text) << c.ppm;
    EXPECT_EQ(b.Pixels, MmToPixels(c.mm, c.ppm));
    EXPECT_LE(b.Pixels, 150);
  }
}

} // namespace
