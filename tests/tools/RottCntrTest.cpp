// SPDX-License-Identifier: GPL-3.0-or-later
// The rotation tool: quarter turns and their refusal, the dragged turn with its angle and
// direction on either side of the centre, and dragging the centre.
#include <numbers>

#include "EditFixture.h"
#include "tools/RottCntr.h"

namespace {

constexpr double Quarter = std::numbers::pi / 2;

struct RottCntrTest : EditFixture {
  RottCntrTest() {
    tool.SetPlanBox(&box);
    tool.SetStorage(&storage);
    tool.SetStatusBar(&bar);
  }
  TRottCntr tool;
};

TEST_F(RottCntrTest, QuarterTurnsAboutTheBoxCentre) {
  AddRect(1, 1000, 1000, 3000, 2000);
  Work(1);
  ASSERT_TRUE(tool.TurnContour(Quarter));
  EXPECT_EQ(tool.Centre(), (TPlanPoint{2000, 1500}));
  const std::vector<TPlanPoint> right{
      {2500, 500}, {2500, 2500}, {1500, 2500}, {1500, 500}, {2500, 500}};
  EXPECT_EQ(PointsOf(1), right);
  EXPECT_EQ(log.back(), "paint");
  EXPECT_EQ(log.size(), 6u) << "five moves and one repaint: one undo step";

  C().SelectContour(1);
  ASSERT_TRUE(tool.TurnContour(-Quarter));
  ASSERT_TRUE(tool.TurnContour(-Quarter));
  const std::vector<TPlanPoint> left{
      {1500, 2500}, {1500, 500}, {2500, 500}, {2500, 2500}, {1500, 2500}};
  EXPECT_EQ(PointsOf(1), left);
}

TEST_F(RottCntrTest, FourQuarterTurnsComeBack) {
  const std::vector<TPlanPoint> shape{{1000, 1000}, {4000, 1200}, {2500, 3000}, {1000, 1000}};
  AddContour(2, {shape[0], shape[1], shape[2], shape[3]});
  Work(2);
  for (int i = 0; i < 4; ++i)
    ASSERT_TRUE(tool.TurnContour(Quarter));
  EXPECT_EQ(PointsOf(2), shape);
}

// 3000 mm wide and 200 mm tall at Y 20..220: turned upright it would reach above Y = 20.
TEST_F(RottCntrTest, TurnIntoTheMarginIsRefused) {
  AddRect(1, 1000, 20, 4000, 220);
  Work(1);
  EXPECT_FALSE(tool.TurnContour(Quarter));
  EXPECT_FALSE(tool.TurnContour(-Quarter));
  EXPECT_EQ(PointsOf(1)[1], (TPlanPoint{4000, 20}));
  EXPECT_TRUE(log.empty());
  C().SelectContour(9);
  EXPECT_TRUE(tool.TurnContour(Quarter)) << "nothing to turn";
}

// A diamond about (2000, 2000): right, bottom, left, top.
struct RottDrag : RottCntrTest {
  RottDrag() {
    AddContour(1, {{2300, 2000}, {2000, 2300}, {1700, 2000}, {2000, 1700}, {2300, 2000}});
    Work(1);
    before = host.Snapshot();
    tool.Activate();
  }
  QImage before;
};

struct DragCase {
  TPlanPoint grab, to;
  const char* angle;
  size_t index;
  TPlanPoint grabbedEndsAt;
};

class RottDragCases : public RottDrag, public ::testing::WithParamInterface<DragCase> {};

// The grabbed point follows the pointer round the centre; the panel reads the angle from the
// ray it was grabbed on, which on the left of the centre runs the other way.
TEST_P(RottDragCases, PointFollowsThePointer) {
  const DragCase c = GetParam();
  ASSERT_EQ(tool.Centre(), (TPlanPoint{2000, 2000}));
  Down(c.grab.X, c.grab.Y);
  ASSERT_TRUE(tool.Pressed());
  Move(c.to.X, c.to.Y);
  EXPECT_EQ(Panel(0), c.angle);
  Up(c.to.X, c.to.Y);
  EXPECT_EQ(Panel(0), "Угол: 0°0'");
  const std::vector<TPlanPoint> p = PointsOf(1);
  EXPECT_EQ(p[c.index], c.grabbedEndsAt);
  EXPECT_EQ(p.front(), p.back());
}

INSTANTIATE_TEST_SUITE_P(
    Sides, RottDragCases,
    ::testing::Values(DragCase{{2300, 2000}, {2000, 2400}, "Угол: 270°0'", 0, {2000, 2300}},
                      DragCase{{1700, 2000}, {2000, 1600}, "Угол: 90°0'", 2, {2000, 1700}},
                      // The top point lies straight above the centre: no slope to go by.
                      DragCase{{2000, 1700}, {2400, 2000}, "Угол: 90°0'", 3, {2300, 2000}},
                      DragCase{{2000, 1700}, {1600, 2000}, "Угол: 270°0'", 3, {1700, 2000}}));

TEST_F(RottDrag, QuarterClockwiseDragTurnsEveryPoint) {
  Down(2300, 2000);
  Move(2000, 2400);
  Up(2000, 2400);
  const std::vector<TPlanPoint> turned{
      {2000, 2300}, {1700, 2000}, {2000, 1700}, {2300, 2000}, {2000, 2300}};
  EXPECT_EQ(PointsOf(1), turned);
}

TEST_F(RottDrag, PreviewAndCancelLeaveNoTrace) {
  const QImage marked = host.Snapshot();
  EXPECT_NE(marked, before) << "the centre mark";
  EXPECT_EQ(marked.pixel(200 - 3, 200), qRgb(0, 0, 0));
  Down(2300, 2000);
  EXPECT_NE(host.Snapshot(), marked) << "the preview shows at the press";
  Move(2000, 2400);
  EXPECT_NE(host.Snapshot(), marked);
  Up(2000, 2400, TMouseButton::mbRight);
  EXPECT_EQ(host.Snapshot(), marked);
  EXPECT_TRUE(log.empty());
  tool.Deactivate();
  EXPECT_EQ(host.Snapshot(), before);
}

// The margin: a turn that would bring a point within 20 mm of the plan's edge shows nothing
// and its release changes nothing.
TEST_F(RottCntrTest, DragIntoTheMarginShowsNothing) {
  AddRect(1, 1000, 20, 4000, 220);
  Work(1);
  tool.Activate();
  const QImage marked = host.Snapshot();
  Down(4000, 220);
  Move(2500, 3000);
  EXPECT_EQ(host.Snapshot(), marked);
  Up(2500, 3000);
  EXPECT_EQ(PointsOf(1)[2], (TPlanPoint{4000, 220}));
  EXPECT_TRUE(log.empty());
}

TEST_F(RottDrag, CentreDragAndItsCancel) {
  Down(2040, 2030); // 5 pixels from the centre, 30 from every point
  EXPECT_EQ(tool.HitIndex(), TRottCntr::CentreGrip);
  Move(2500, 2600);
  EXPECT_EQ(tool.Centre(), (TPlanPoint{2500, 2600}));
  Up(2500, 2600, TMouseButton::mbRight);
  EXPECT_EQ(tool.Centre(), (TPlanPoint{2000, 2000}));

  Down(2000, 2000);
  Move(10, 10); // in the margin: the mark goes, the centre follows all the same
  Move(2500, 2600);
  Up(2500, 2600);
  EXPECT_EQ(tool.Centre(), (TPlanPoint{2500, 2600}));
  EXPECT_TRUE(log.empty()) << "moving the centre changes no point";
  tool.Deactivate();
  EXPECT_EQ(host.Snapshot(), before) << "the mark is erased where it stands";
}

// Switched on over an empty contour, then a redo (say) makes a contour current: a press on it
// turns it about its own centre, not about a centre placed on no points far off the plan.
TEST_F(RottCntrTest, AContourMadeCurrentWhileOnIsTurnedAboutItsOwnCentre) {
  Work(4);
  tool.Activate();
  AddRect(1, 1000, 1000, 3000, 2000);
  Work(1);
  Down(3000, 2000);
  EXPECT_EQ(tool.Centre(), (TPlanPoint{2000, 1500}));
  Move(2000, 2500);
  Up(2000, 2500);
  const std::vector<TPlanPoint> turned = PointsOf(1);
  ASSERT_EQ(turned.size(), 5u);
  EXPECT_NE(turned[0], (TPlanPoint{1000, 1000}));
  for (TPlanPoint p : turned) // every corner as far from the rectangle's centre as before
    EXPECT_NEAR(Distance(p.X, p.Y, 2000, 1500), 1118, 1) << p.X << "," << p.Y;
  AddRect(2, 5000, 5000, 6000, 7000);
  Work(2);
  Down(6000, 7000);
  EXPECT_EQ(tool.Centre(), (TPlanPoint{5500, 6000})) << "another contour: its own centre";
  Up(6000, 7000, TMouseButton::mbRight);
  tool.Deactivate();
}

TEST_F(RottCntrTest, EmptyContourShowsNoMarkAndGrabsNothing) {
  Work(4);
  const QImage blank = host.Snapshot();
  tool.Activate();
  EXPECT_EQ(host.Snapshot(), blank);
  EXPECT_EQ(bar.PanelCount(), 2);
  Down(tool.Centre().X, tool.Centre().Y);
  EXPECT_FALSE(tool.Pressed());
  tool.Deactivate();
  EXPECT_EQ(bar.PanelCount(), 1);
  EXPECT_EQ(host.Snapshot(), blank);
}

} // namespace
