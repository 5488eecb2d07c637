// SPDX-License-Identifier: GPL-3.0-or-later
// The tile-offset tool on a plan whose rooms have grids of their own: the room under the cursor.
#include "ToolFixture.h"
#include "tools/SlabGridTool.h"

namespace {

struct RoomGridDrag : ToolFixture {
  TSlabGridTool tool;
  RoomGridDrag() {
    box.SetPixPerMetre(100);
    Attach(tool);
    AddRect(1, 0, 0, 3000, 3000);
    AddRect(2, 5000, 0, 8000, 3000);
    storage.SetXOffset(10);
    storage.SetYOffset(20);
    storage.SetRoomGrid(2, {100, 200, TRoomRule::Centre});
    tool.Activate();
  }
};

TEST_F(RoomGridDrag, MovesTheGridOfTheRoomUnderTheCursor) {
  EXPECT_EQ(bar.PanelText(tool.FirstPanel()), "Отступ слева: 1 см.");
  storage.Contours().SetActiveContour(2);
  Drag({6000, 1000}, {6150, 1040});
  EXPECT_EQ(storage.RoomGrids().at(2), (TRoomGrid{250, 240, TRoomRule::Manual}));
  EXPECT_EQ(storage.XOffset(), 10);
  EXPECT_EQ(storage.YOffset(), 20);
  // Laid out on release: the second room's tiles on its own grid.
  ASSERT_GT(storage.FullSlabs().Count(), 0);
  bool second = false;
  for (const TSlabRect& t : storage.FullSlabs().Items())
    if (t.Left > 5000) second = second || (t.Left - 1 - 250) % 610 == 0;
  EXPECT_TRUE(second);
  // The panels show the active contour's room's own grid.
  EXPECT_EQ(bar.PanelText(tool.FirstPanel()), "Отступ слева: 25 см.");
  EXPECT_EQ(bar.PanelText(tool.FirstPanel() + 1), "Отступ сверху: 24 см.");
  // A room without a grid of its own, and the space between rooms, move the plan's grid.
  for (TPlanPoint at : {TPlanPoint{1000, 1000}, {4000, 1000}}) {
    Drag(at, {at.X + 5, at.Y});
    EXPECT_EQ(storage.RoomGrids().at(2).XOffset, 250);
  }
  EXPECT_EQ(storage.XOffset(), 20);
}

} // namespace
