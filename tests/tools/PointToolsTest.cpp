// SPDX-License-Identifier: GPL-3.0-or-later
// The point tools: inserting the middle of the nearest edge, deleting the nearest point with
// the closing point kept, and dragging a point with its two edges and the angle between them.
#include "EditFixture.h"
#include "tools/AddPnt.h"
#include "tools/ChngPnts.h"
#include "tools/DelPnt.h"

namespace {

using Points = std::vector<TPlanPoint>;

template <class Tool> struct PointTool : EditFixture {
  PointTool() {
    tool.SetPlanBox(&box);
    tool.SetStorage(&storage);
    AddRect(1, 1000, 1000, 3000, 2000);
    Work(1);
    before = host.Snapshot();
    tool.Activate();
  }
  Tool tool;
  QImage before;
};

using AddPntTest = PointTool<TAddPnt>;

TEST_F(AddPntTest, InsertsTheMiddleOfTheNearestEdge) {
  Down(2000, 900);
  EXPECT_EQ(tool.Candidate(), (TPlanPoint{2000, 1000}));
  EXPECT_NE(host.Snapshot(), before) << "the mark";
  Move(3100, 1500); // the mark moves to the right edge
  EXPECT_EQ(tool.InsertIndex(), 2);
  Up(3100, 1500);
  EXPECT_EQ(
      PointsOf(1),
      (Points{{1000, 1000}, {3000, 1000}, {3000, 1500}, {3000, 2000}, {1000, 2000}, {1000, 1000}}));
  EXPECT_EQ(log, (std::vector<std::string>{"insert 2", "paint"}));

  Down(2000, 900);
  Up(2000, 900);
  EXPECT_EQ(PointsOf(1)[1], (TPlanPoint{2000, 1000}));
}

TEST_F(AddPntTest, MidpointsRoundHalvesToEven) {
  AddContour(2, {{1000, 1000}, {1001, 2001}, {3000, 3000}, {1000, 1000}});
  Work(2);
  tool.FindInsertion(900, 1500);
  EXPECT_EQ(tool.InsertIndex(), 1);
  EXPECT_EQ(tool.Candidate(), (TPlanPoint{1000, 1500}));
}

TEST_F(AddPntTest, RightButtonAndEmptyContourInsertNothing) {
  Down(2000, 900);
  Up(2000, 900, TMouseButton::mbRight);
  EXPECT_EQ(log, (std::vector<std::string>{"paint"}));
  EXPECT_EQ(host.Snapshot(), before);
  Work(6);
  Down(2000, 900);
  Up(2000, 900);
  EXPECT_TRUE(log.empty());
}

using DelPntTest = PointTool<TDelPnt>;

TEST_F(DelPntTest, DeletesTheNearestPointAndKeepsTheContourClosed) {
  Down(1000, 2100);
  EXPECT_EQ(tool.HitIndex(), 3);
  Move(2900, 1100); // no distance limit: the nearest point wins
  EXPECT_EQ(tool.HitIndex(), 1);
  Up(2900, 1100);
  EXPECT_EQ(PointsOf(1), (Points{{1000, 1000}, {3000, 2000}, {1000, 2000}, {1000, 1000}}));

  AddRect(2, 1000, 1000, 3000, 2000);
  Work(2);
  Down(900, 900); // the first and the closing point: the first, index 0
  EXPECT_EQ(tool.HitIndex(), 0);
  Up(900, 900);
  EXPECT_EQ(PointsOf(2), (Points{{3000, 1000}, {3000, 2000}, {1000, 2000}, {3000, 1000}}));
  EXPECT_EQ(log, (std::vector<std::string>{"delete 0", "move 3", "paint"}));
}

// A triangle that loses a corner is a line, no room: the rest goes too, in two steps split by a
// repaint, and the lowest contour with points becomes active. So does (A, B, A) losing B.
TEST_F(DelPntTest, ContourFallenBelowThreeCornersIsRemoved) {
  AddContour(4, {{5000, 5000}, {6000, 5000}, {6000, 6000}, {5000, 5000}});
  Work(4);
  Down(6000, 6000);
  Up(6000, 6000);
  EXPECT_TRUE(PointsOf(4).empty());
  EXPECT_EQ(log, (std::vector<std::string>{"delete 2", "paint", "clear 0", "clear 0", "clear 0",
                                           "paint"}));
  EXPECT_EQ(C().ActiveContour(), 1);
  EXPECT_EQ(C().CurrentContour(), 1);
  AddContour(4, {{5000, 5000}, {6000, 5000}, {5000, 5000}});
  Work(4);
  Down(6000, 5000);
  Up(6000, 5000);
  EXPECT_TRUE(PointsOf(4).empty());
}

// A contour of one point can come from a plan file; it is removed rather than written at
// index -1.
TEST_F(DelPntTest, LonePointGoesWithItsContour) {
  AddContour(3, {{7000, 7000}});
  Work(3);
  Down(7000, 7000);
  Up(7000, 7000);
  EXPECT_TRUE(PointsOf(3).empty());
  EXPECT_EQ(log, (std::vector<std::string>{"clear 0", "paint"}));
  EXPECT_EQ(C().ActiveContour(), 1);
  EXPECT_EQ(PointsOf(1).size(), 5u);
}

// Contour 0 is the whole point list: deleting its first point would overwrite the closing
// point of the last contour.
TEST_F(DelPntTest, WholeListIsNoContour) {
  AddRect(2, 5000, 5000, 6000, 6000);
  Work(0);
  Down(1000, 1000);
  Up(1000, 1000);
  EXPECT_EQ(PointsOf(2).back(), (TPlanPoint{5000, 5000}));
  EXPECT_EQ(PointsOf(1).size(), 5u);
  EXPECT_TRUE(log.empty());
}

TEST_F(DelPntTest, RightButtonErasesTheMarkAndDeletesNothing) {
  Down(1000, 2100);
  EXPECT_NE(host.Snapshot(), before);
  Move(3000, 2100);
  Up(3000, 2100, TMouseButton::mbRight);
  EXPECT_EQ(host.Snapshot(), before);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(FirstFilledContour(C()), 1);
  C().SelectContour(1);
  C().ClearContour();
  EXPECT_EQ(FirstFilledContour(C()), 255);
  EXPECT_EQ(C().CurrentContour(), 255);
}

struct ChngPntsTest : PointTool<TChngPnts> {
  ChngPntsTest() {
    tool.Deactivate();
    tool.SetStatusBar(&bar);
    tool.Activate();
  }
  std::vector<std::string> Panels() { return {Panel(0), Panel(1), Panel(2)}; }
  const std::vector<std::string> zero{"Длина слева: 0 см.", "Длина справа: 0 см.", "Угол: 0°0'"};
};

TEST_F(ChngPntsTest, FirstPointDragsTheClosingPointAlong) {
  EXPECT_EQ(tool.FirstPanel(), 1);
  EXPECT_EQ(Panels(), zero);
  Down(1050, 1050); // 7 pixels from the first point
  ASSERT_TRUE(tool.Pressed());
  EXPECT_EQ(tool.HitIndex(), 0);
  EXPECT_EQ(Panel(0), "Длина слева: 95 см.") << "shown under the pointer at once";
  Move(800, 900);
  EXPECT_EQ(Panels(), (std::vector<std::string>{"Длина слева: 111 см.", "Длина справа: 220 см.",
                                                "Угол: 77°6'"}));
  Up(800, 900);
  EXPECT_EQ(PointsOf(1),
            (Points{{800, 900}, {3000, 1000}, {3000, 2000}, {1000, 2000}, {800, 900}}));
  EXPECT_EQ(log, (std::vector<std::string>{"move 4", "move 0", "paint"}));
  EXPECT_EQ(Panels(), zero);
  tool.Deactivate();
  EXPECT_EQ(bar.PanelCount(), 1);
}

TEST_F(ChngPntsTest, MiddlePointMovesAlone) {
  Down(3000, 2000);
  Move(3500, 2000);
  EXPECT_EQ(Panel(2), "Угол: 63°25'");
  Up(3500, 2000);
  EXPECT_EQ(PointsOf(1)[2], (TPlanPoint{3500, 2000}));
  EXPECT_EQ(log, (std::vector<std::string>{"move 2", "paint"}));
}

struct Refused {
  const char* why;
  TPlanPoint press, release;
  TMouseButton button;
};

class ChngPntsRefused : public ChngPntsTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(ChngPntsRefused, ChangesNothing) {
  const Refused c = GetParam();
  Down(c.press.X, c.press.Y);
  Move(c.release.X, c.release.Y);
  Up(c.release.X, c.release.Y, c.button);
  EXPECT_EQ(PointsOf(1)[1], (TPlanPoint{3000, 1000})) << c.why;
  EXPECT_EQ(std::count(log.begin(), log.end(), "move 1"), 0) << c.why;
  EXPECT_EQ(host.Snapshot(), before) << c.why;
  EXPECT_EQ(Panels(), zero);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChngPntsRefused,
    ::testing::Values(
        Refused{"released in the margin", {3000, 1000}, {9985, 1000}, TMouseButton::mbLeft},
        Refused{"right button", {3000, 1000}, {3500, 500}, TMouseButton::mbRight},
        Refused{"pressed too far", {3000, 1120}, {3500, 500}, TMouseButton::mbLeft}));

// The window reports a move before every release, but a release in the margin that arrives
// without one must not place the point there either.
TEST_F(ChngPntsTest, ReleaseInTheMarginWithoutAMoveChangesNothing) {
  Down(3000, 1000);
  Move(3500, 500);
  Up(9985, 1000);
  EXPECT_EQ(PointsOf(1)[1], (TPlanPoint{3000, 1000}));
  EXPECT_EQ(log, (std::vector<std::string>{"paint"}));
  EXPECT_EQ(host.Snapshot(), before);
}

TEST_F(ChngPntsTest, PressesInTheMarginOrOnALonePointAreIgnored) {
  AddContour(2, {{15, 15}, {3000, 15}, {15, 15}});
  Work(2);
  Down(15, 15);
  EXPECT_FALSE(tool.Pressed());
  AddContour(3, {{5000, 5000}});
  Work(3);
  Down(5000, 5000);
  EXPECT_FALSE(tool.Pressed());
  Work(0); // the whole point list
  Down(1000, 1000);
  EXPECT_FALSE(tool.Pressed());
}

// Dragged 7 pixels past the right edge of the view, the view scrolls 14 pixels a tick; back
// inside, the timer stops and the view is repainted once.
TEST_F(ChngPntsTest, DragOutOfTheViewScrolls) {
  EXPECT_EQ(tool.ScrollTimer().Interval(), 50);
  EXPECT_FALSE(tool.ScrollTimer().Enabled());
  Down(3000, 2000);
  host.CursorAtClient(host.clientRect.Right + 7, 100);
  Move(6900, 2000);
  EXPECT_TRUE(tool.ScrollTimer().Enabled());
  EXPECT_EQ(Panels(), zero) << "outside the view nothing may be placed";
  tool.ScrollTimer().Tick();
  tool.ScrollTimer().Tick();
  EXPECT_EQ(box.HorzScrollPos(), 28);
  EXPECT_EQ(box.VertScrollPos(), 0);
  tool.SetScrolling(false);
  tool.ScrollTimer().Tick();
  EXPECT_EQ(box.HorzScrollPos(), 28);
  log.clear();
  host.CursorAtClient(100, 100);
  tool.ScrollTimer().Tick();
  EXPECT_FALSE(tool.ScrollTimer().Enabled());
  EXPECT_EQ(log, (std::vector<std::string>{"paint"}));
  Up(3000, 2000);
  EXPECT_EQ(PointsOf(1)[2], (TPlanPoint{3000, 2000})) << "the last move was outside the view";
}

} // namespace
