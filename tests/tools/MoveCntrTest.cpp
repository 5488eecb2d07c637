// The move tool: the reach of a grip in pixels, the offset panels, the shift of every point,
// the margin that hides the preview and refuses the move, and cancelling.
#include "tools/MoveCntr.h"
#include "ToolFixture.h"

namespace {

struct MoveCntrTest : ToolTest {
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
  Down(tool, 3000 + c.away, 2000);
  EXPECT_EQ(tool.Pressed(), c.grabs);
  EXPECT_EQ(tool.HitIndex(), c.grabs ? 2 : -1);
}

INSTANTIATE_TEST_SUITE_P(Zooms, MoveReach,
                         ::testing::Values(ReachCase{100, 104, true}, ReachCase{100, 106, false},
                                           ReachCase{200, 52, true}, ReachCase{200, 53, false}));

TEST_F(MoveCntrTest, PanelsComeAndGoWithTheTool) {
  EXPECT_EQ(tool.FirstPanel(), 1); // after the plan box's position panel
  ASSERT_EQ(bar.PanelCount(), 3);
  EXPECT_EQ(Panel(1), "X-Смещение: 0 см.");
  EXPECT_EQ(Panel(2), "Y-Смещение: 0 см.");
  EXPECT_EQ(bar.PanelWidth(1), bar.TextWidth("X-Смещение: 3000 см.+++"));
  tool.Deactivate();
  EXPECT_EQ(bar.PanelCount(), 1);
  EXPECT_EQ(tool.Scratch().PointCount(), 0);
}

TEST_F(MoveCntrTest, DragShiftsEveryPointByTheOffset) {
  Down(tool, 1005, 995); // the first and the closing point coincide: the first is grabbed
  EXPECT_EQ(tool.HitIndex(), 0);
  Move(tool, 1500, 1500);
  Move(tool, 1000 + 1234, 1000 - 567);
  EXPECT_EQ(Panel(1), "X-Смещение: 123 см.");
  EXPECT_EQ(Panel(2), "Y-Смещение: -57 см.");
  EXPECT_TRUE(log.empty()) << "the preview changes no point of the plan";
  Up(tool, 1000 + 1234, 1000 - 567);
  const std::vector<TPlanPoint> moved{
      {2234, 433}, {4234, 433}, {4234, 1433}, {2234, 1433}, {2234, 433}};
  EXPECT_EQ(PointsOf(1), moved);
  EXPECT_EQ(log,
            (std::vector<std::string>{"move 0", "move 1", "move 2", "move 3", "move 4", "paint"}))
      << "one change a point, then one repaint: one undo step";
  EXPECT_EQ(Panel(1), "X-Смещение: 0 см.");
  EXPECT_EQ(Panel(2), "Y-Смещение: 0 см.");
}

// The preview is drawn inverted; a point in the 20 mm margin hides it and the release there
// changes nothing, as does the right button.
TEST_F(MoveCntrTest, MarginHidesThePreviewAndRefusesTheMove) {
  const QImage before = host.Snapshot();
  Down(tool, 1000, 1000);
  Move(tool, 1000, 1500); // 500 mm down: the top edge at y = 150 px
  QImage shown = host.Snapshot();
  EXPECT_EQ(shown.pixel(200, 150), qRgb(0, 0, 0));
  Move(tool, 20, 1500); // the left edge exactly on the margin: allowed
  EXPECT_EQ(host.Snapshot().pixel(2, 200), qRgb(0, 0, 0));
  Move(tool, 19, 1500);
  EXPECT_EQ(host.Snapshot(), before) << "the preview is gone";
  Up(tool, 19, 1500);
  EXPECT_EQ(PointsOf(1)[0], (TPlanPoint{1000, 1000}));
  EXPECT_TRUE(log.empty());
  KeepIfFailed(shown, "shown");

  Down(tool, 1000, 1000);
  Move(tool, 2000, 2000);
  Up(tool, 2000, 2000, TMouseButton::mbRight);
  EXPECT_EQ(host.Snapshot(), before);
  EXPECT_TRUE(log.empty());
}

TEST_F(MoveCntrTest, PressesThatStartNoMove) {
  Down(tool, 2000, 2000); // 100 pixels from every point
  EXPECT_FALSE(tool.Pressed());
  box.SetPixPerMetre(10);
  Down(tool, 10, 10); // in the margin
  EXPECT_FALSE(tool.Pressed());
  Down(tool, 1000, 1000, TMouseButton::mbRight);
  EXPECT_FALSE(tool.Pressed());
  Up(tool, 5000, 5000);
  EXPECT_TRUE(log.empty());
}

// A repaint during the drag takes the preview with it; cancelling then must not draw it back.
TEST_F(MoveCntrTest, CancelAfterARepaintLeavesNoTrace) {
  Down(tool, 1000, 1000);
  Move(tool, 1500, 1500);
  box.Redraw();
  const QImage repainted = host.Snapshot();
  Up(tool, 1500, 1500, TMouseButton::mbMiddle);
  EXPECT_EQ(host.Snapshot(), repainted);
  EXPECT_FALSE(tool.Pressed());
  EXPECT_EQ(PointsOf(1)[0], (TPlanPoint{1000, 1000}));
}

} // namespace
