// SPDX-License-Identifier: GPL-3.0-or-later
// The selection tool: the nearest outline wins, however far; ties go to the lower number; a
// drag follows the pointer and the right button puts the old contour back.
#include "tools/SlctCntr.h"
#include "EditFixture.h"

namespace {

struct SlctCntrTest : EditFixture {
  SlctCntrTest() {
    tool.SetPlanBox(&box);
    tool.SetStorage(&storage);
    tool.Activate();
  }
  TSlctCntr tool;
};

TEST_F(SlctCntrTest, NearestOutlineLowestNumberOnTies) {
  EXPECT_EQ(tool.NearestContour(500, 500), 0) << "no contours";
  AddRect(3, 1000, 1000, 2000, 2000);
  AddRect(5, 3000, 1000, 4000, 2000);
  AddRect(2, 1200, 1200, 1800, 1800); // inside 3: its own outline is nearer to its centre
  C().SelectContour(7);
  const struct {
    int32_t x, y, n;
  } cases[] = {{2500, 1500, 3},                  // 500 from both 3 and 5
               {2600, 1500, 5}, {9000, 9000, 5}, // far away, nearest to 5's corner
               {1500, 1500, 2}, {1500, 1090, 3}, // between 3 and 2, nearer 3
               {1500, 1100, 2},                  // between them, a tie: 2 before 3
               {1000, 900, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(tool.NearestContour(c.x, c.y), c.n) << c.x << "," << c.y;
  EXPECT_EQ(C().CurrentContour(), 7);
}

TEST_F(SlctCntrTest, DragFollowsThePointerAndRightButtonCancels) {
  AddRect(1, 1000, 1000, 2000, 2000);
  AddRect(2, 3000, 1000, 4000, 2000);
  Work(1);
  Down(9000, 9000); // far away still picks the nearest
  EXPECT_EQ(C().ActiveContour(), 2);
  EXPECT_EQ(C().CurrentContour(), 2) << "the plotter makes the active contour current";
  Move(500, 500);
  EXPECT_EQ(C().ActiveContour(), 1);
  Move(4100, 1500);
  EXPECT_EQ(C().ActiveContour(), 2);
  Up(4100, 1500, TMouseButton::mbRight);
  EXPECT_EQ(C().ActiveContour(), 1);
  Move(4100, 1500); // released: moves do nothing
  EXPECT_EQ(C().ActiveContour(), 1);

  Down(4100, 1500);
  Up(4100, 1500);
  EXPECT_EQ(C().ActiveContour(), 2);
  Down(500, 500, TMouseButton::mbRight); // only the left button picks
  EXPECT_EQ(C().ActiveContour(), 2);
  EXPECT_TRUE(log.empty()) << "selection changes no point";
}

} // namespace
