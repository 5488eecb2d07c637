// SPDX-License-Identifier: GPL-3.0-or-later
// The move tool: the reach of a grip in pixels, the offset panels, the shift of every point,
// the margin that hides the preview and refuses the move, and cancelling.
#include "tools/MoveCntr.h"
#include "EditFixture.h"

namespace {

struct MoveCntrTest : EditFixture {
  MoveCntrTest() {
    tool.SetPlanBox(&box);
    tool.SetStorage(&storage);
    tool.SetStatusBar(&bar);
    AddRect(1, 1000, 1000, 3000, 2000);
    Work(1);
    tool.Activate();
  }
  TMoveCntr tool;
};

struct ReachCase {
  int32_t ppm, away;
  bool grabs;
};

class MoveReach : public MoveCntrTest, public ::testing::WithParamInterface<ReachCase> {};

// 10 pixels on screen, whatever the zoom: 10.4 pixels round to 10, 10.6 to 11.
TEST_P(MoveReach, GripWithinTenPixels) {
  const ReachCase c = GetParam();
  box.SetPixPerMetre(c.ppm);
  Down(3000 + c.away, 2000);
  EXPECT_EQ(tool.Pressed(), c.grabs);
  EXPECT_EQ(tool.HitIndex(), c.grabs ? 2 : -1);
}

INSTANTIATE_TEST_SUITE_P(Zooms, MoveReach,
                         ::testing::Values(ReachCase{100, 104, true}, ReachCase{100, 106, false},
                                           ReachCase{200, 52, true}, ReachCase{200, 53, false}));

TEST_F(MoveCntrTest, PanelsComeAndGoWithTheTool) {
  EXPECT_EQ(tool.FirstPanel(), 1); // after the panel that was there
  ASSERT_EQ(bar.PanelCount(), 3);
  EXPECT_EQ(Panel(0), "X-Смещение: 0 см.");
  EXPECT_EQ(Panel(1), "Y-Смещение: 0 см.");
  EXPECT_EQ(bar.PanelWidth(1), bar.TextWidth("X-Смещение: 3000 см.+++"));
  tool.Deactivate();
  EXPECT_EQ(bar.PanelCount(), 1);
  EXPECT_EQ(tool.ScratchCount(), 0);
}

TEST_F(MoveCntrTest, DragShiftsEveryPointByTheOffset) {
  Down(1005, 995); // the first and the closing point coincide: the first is grabbed
  EXPECT_EQ(tool.HitIndex(), 0);
  Move(1500, 1500);
  Move(1000 + 1234, 1000 - 567);
  EXPECT_EQ(Panel(0), "X-Смещение: 123 см.");
  EXPECT_EQ(Panel(1), "Y-Смещение: -57 см.");
  EXPECT_TRUE(log.empty()) << "the preview changes no point of the plan";
  Up(1000 + 1234, 1000 - 567);
  const std::vector<TPlanPoint> moved{
      {2234, 433}, {4234, 433}, {4234, 1433}, {2234, 1433}, {2234, 433}};
  EXPECT_EQ(PointsOf(1), moved);
  EXPECT_EQ(log,
            (std::vector<std::string>{"move 0", "move 1", "move 2", "move 3", "move 4", "paint"}))
      << "one change a point, then one repaint: one undo step";
  EXPECT_EQ(Panel(0), "X-Смещение: 0 см.");
  EXPECT_EQ(Panel(1), "Y-Смещение: 0 см.");
}

// The preview is drawn inverted; a point in the 20 mm margin hides it and the release there
// changes nothing, as does the right button.
TEST_F(MoveCntrTest, MarginHidesThePreviewAndRefusesTheMove) {
  const QImage before = host.Snapshot();
  Down(1000, 1000);
  Move(1000, 1500); // 500 mm down: the top edge at y = 150 px
  QImage shown = host.Snapshot();
  EXPECT_EQ(shown.pixel(200, 150), qRgb(0, 0, 0));
  Move(20, 1500); // the left edge exactly on the margin: allowed
  EXPECT_EQ(host.Snapshot().pixel(2, 200), qRgb(0, 0, 0));
  Move(19, 1500);
  EXPECT_EQ(host.Snapshot(), before) << "the preview is gone";
  Up(19, 1500);
  EXPECT_EQ(PointsOf(1)[0], (TPlanPoint{1000, 1000}));
  EXPECT_TRUE(log.empty());
  KeepIfFailed(shown, "shown");

  Down(1000, 1000);
  Move(2000, 2000);
  Up(2000, 2000, TMouseButton::mbRight);
  EXPECT_EQ(host.Snapshot(), before);
  EXPECT_TRUE(log.empty());
}

TEST_F(MoveCntrTest, PressesThatStartNoMove) {
  Down(2000, 2000); // 100 pixels from every point
  EXPECT_FALSE(tool.Pressed());
  box.SetPixPerMetre(10);
  Down(10, 10); // in the margin
  EXPECT_FALSE(tool.Pressed());
  Down(1000, 1000, TMouseButton::mbRight);
  EXPECT_FALSE(tool.Pressed());
  Up(5000, 5000);
  EXPECT_TRUE(log.empty());
}

// A repaint during the drag takes the preview with it; cancelling then must not draw it back.
TEST_F(MoveCntrTest, CancelAfterARepaintLeavesNoTrace) {
  Down(1000, 1000);
  Move(1500, 1500);
  box.Redraw();
  const QImage repainted = host.Snapshot();
  Up(1500, 1500, TMouseButton::mbMiddle);
  EXPECT_EQ(host.Snapshot(), repainted);
  EXPECT_FALSE(tool.Pressed());
  EXPECT_EQ(PointsOf(1)[0], (TPlanPoint{1000, 1000}));
}

} // namespace
