// SPDX-License-Identifier: GPL-3.0-or-later
// Finding one's way about the plan through a fake host: the scale that fills the view with an area,
// the area brought to the middle of the view, and the wheel.
#include <gtest/gtest.h>

#include "ViewFakes.h"
#include "view/PlanBox.h"
#include "view/ScaleBar.h"
#include "view/ZoomFit.h"

namespace {

// The area fills the view in its tighter direction, to the pixel the rounding allows.
TEST(FitScale, TheLargestScaleThatHoldsTheAreaWithItsMargin) {
  const struct {
    int32_t w, h, viewW, viewH, scale;
  } cases[] = {
      {3000, 2000, 683, 383, 181},   // a small room fills the view's height: 362 px of 363
      {6630, 3630, 683, 383, 100},   // exactly the view less its margins
      {6640, 3000, 683, 383, 99},    // 664 px at 100 would be one too many
      {8000, 8000, 683, 383, 45},    // 360 px of 363; the zoom steps would give 25
      {30000, 30000, 1580, 980, 32}, // a 30 m plan fills the height: 960 px of 960
      {30000, 30000, 400, 400, 12},  // 13 px/m would be 390 px
      {30000, 30000, 100, 100, 10},  // nothing fits: the smallest scale
      {0, 0, 683, 383, 500},         // a single point: the largest
      {1, 1, 10, 10, 10},            // no room at all inside the margins
  };
  for (const auto& c : cases) {
    const int32_t s = FitScale(c.w, c.h, c.viewW, c.viewH);
    EXPECT_EQ(s, c.scale) << c.w << "x" << c.h;
    if (s > 10 && s < 500) {
      EXPECT_FALSE(MmToPixels(c.w, s + 1) + 20 <= c.viewW && MmToPixels(c.h, s + 1) + 20 <= c.viewH)
          << "one more would still fit: " << c.w << "x" << c.h;
    }
  }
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
    return {MmToPixels(X, box.PixPerMetre()) + box.SurfaceLeft() - box.HorzScrollPos(),
            MmToPixels(Y, box.PixPerMetre()) + box.SurfaceTop() - box.VertScrollPos()};
  }
  // The model point under the client point.
  TPlanPoint ModelAt(TPoint client) const {
    return {PixelsToMm(client.X - box.SurfaceLeft() + box.HorzScrollPos(), box.PixPerMetre()),
            PixelsToMm(client.Y - box.SurfaceTop() + box.VertScrollPos(), box.PixPerMetre())};
  }
  // The wheel over a client point.
  void Wheel(TShiftState shift, int32_t dx, int32_t dy, TPoint client) {
    host.client->HostWheel(shift, dx, dy, client.X - box.PaintBox().Left(),
                           client.Y - box.PaintBox().Top());
  }
};

// A plan drawn far from the origin comes to the middle of the view at the scale that fills it.
TEST_F(ViewWay, ShowAreaCentresTheAreaFillingTheView) {
  ShowArea(box, 20000, 22000, 26000, 25000);
  EXPECT_EQ(box.PixPerMetre(),
            FitScale(6000, 3000, host.ClientRect().Width(), host.ClientRect().Height()));
  const TRect client = host.ClientRect();
  EXPECT_EQ(ClientOf(23000, 23500), (TPoint{client.Width() / 2, client.Height() / 2}));
  // Every corner of the area is in view.
  for (TPoint p : {ClientOf(20000, 22000), ClientOf(26000, 25000)}) {
    EXPECT_GE(p.X, 0);
    EXPECT_GE(p.Y, 0);
    EXPECT_LE(p.X, client.Width());
    EXPECT_LE(p.Y, client.Height());
  }
  // Near the origin, and at the plan box's far corner, the surface gets blank room beside it:
  // the area still stands in the middle, with nothing but its margins left free.
  ShowArea(box, 100, 100, 12000, 3000);
  EXPECT_EQ(box.PixPerMetre(), 55); // 654 px of the view's 663 inside its margins
  EXPECT_EQ(box.HorzScrollPos(), 0);
  EXPECT_EQ(box.VertScrollPos(), 0);
  for (const TRect a :
       {TRect{100, 100, 12000, 3000}, TRect{0, 0, 2000, 2000}, TRect{27000, 28500, 30000, 30000}}) {
    ShowArea(box, a.Left, a.Top, a.Right, a.Bottom);
    const TPoint middle = ClientOf((a.Left + a.Right) / 2, (a.Top + a.Bottom) / 2);
    EXPECT_NEAR(middle.X, client.Width() / 2, 1) << a.Left;
    EXPECT_NEAR(middle.Y, client.Height() / 2, 1) << a.Left;
  }
  // The next zoom gives the room up.
  ZoomAtCentre(box, box.PixPerMetre() * 2);
  EXPECT_EQ(box.Room(), TRect{});
}

// Four notches double the scale; small turns add up; each turn keeps the point under the cursor.
TEST_F(ViewWay, CtrlWheelZoomsSmoothlyKeepingThePointUnderTheCursor) {
  box.SetHorzScrollPos(700);
  box.SetVertScrollPos(900);
  const TPoint cursor{250, 140};
  const struct {
    int32_t delta;
    int32_t scale;
  } turns[] = {{120, 119}, {360, 200},  {60, 218},  {60, 238},   {-480, 119}, {15, 122},
               {15, 124},  {1200, 500}, {120, 500}, {-120, 420}, {-1440, 53}};
  for (const auto& t : turns) {
    const TPlanPoint under = ModelAt(cursor);
    Wheel(ssCtrl, 0, t.delta, cursor);
    EXPECT_EQ(box.PixPerMetre(), t.scale) << t.delta;
    // Within a pixel's worth of millimetres at the scale reached.
    const TPlanPoint now = ModelAt(cursor);
    const int32_t pixel = 1000 / box.PixPerMetre() + 1;
    EXPECT_NEAR(now.X, under.X, pixel) << t.delta;
    EXPECT_NEAR(now.Y, under.Y, pixel) << t.delta;
  }
  // The plan box's limit holds the wheel; turning back leaves it at once.
  for (const auto& [delta, scale] : {std::pair{-4800, 10}, {-120, 10}, {120, 12}}) {
    Wheel(ssCtrl, 0, delta, cursor);
    EXPECT_EQ(box.PixPerMetre(), scale) << delta;
  }
  // A scale set by another way starts the wheel afresh from there.
  box.SetPixPerMetre(50);
  Wheel(ssCtrl, 0, 480, cursor);
  EXPECT_EQ(box.PixPerMetre(), 100);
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

// Plans up to 30 m keep the smallest scale of 10 px/m; a whole floor goes below it, far enough
// for its plan box to be 300 px across, so that "Показать весь план" can fill the view with it.
TEST_F(ViewWay, AWholeFloorFillsTheViewBelowTenPixelsAMetre) {
  EXPECT_EQ(box.MinPixPerMetre(), 10);
  box.SetPixPerMetre(5);
  EXPECT_EQ(box.PixPerMetre(), 10);
  box.SetPlanWidth(150000);
  EXPECT_EQ(box.MinPixPerMetre(), 2);
  box.SetPixPerMetre(1);
  EXPECT_EQ(box.PixPerMetre(), 2);
  box.SetPlanHeight(200000);
  EXPECT_EQ(box.MinPixPerMetre(), 1);
  // A 120 x 60 m floor away from the origin, in the middle of the view at 600 px of its 663.
  ShowArea(box, 10000, 30000, 130000, 90000);
  EXPECT_EQ(box.PixPerMetre(), 5);
  const TRect client = host.ClientRect();
  EXPECT_EQ(ClientOf(70000, 60000), (TPoint{client.Width() / 2, client.Height() / 2}));
  // Back to a small plan box, the scale on view comes up to its smallest.
  box.SetPixPerMetre(1);
  box.SetPlanWidth(30000);
  box.SetPlanHeight(30000);
  EXPECT_EQ(box.PixPerMetre(), 10);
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
