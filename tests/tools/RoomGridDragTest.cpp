// SPDX-License-Identifier: GPL-3.0-or-later
// The tile-offset tool on a plan whose rooms have grids of their own: the room under the cursor;
// undo and redo of the rooms' grids, and the grids through edits of the contours.
#include "ToolFixture.h"
#include "tools/SlabGridTool.h"
#include "tools/UndoChanges.h"

namespace {

struct RoomGridDrag : ToolFixture {
  TSlabGridTool tool;
  TUndoChanges undo;
  RoomGridDrag() {
    box.SetPixPerMetre(100);
    Attach(tool);
    AddRect(1, 0, 0, 3000, 3000);
    AddRect(2, 5000, 0, 8000, 3000);
    storage.SetXOffset(10);
    storage.SetYOffset(20);
    storage.SetRoomGrid(2, {100, 200, TRoomRule::Centre});
    tool.Activate();
    undo.SetPlanBox(&box);
    undo.SetStorage(&storage);
    undo.Activate();
  }
  ~RoomGridDrag() override { undo.Deactivate(); }
  void Paint() { host.client->HostPaint(); }
  // Whether the tiles of the second room lie on a grid at this X offset.
  bool SecondRoomAt(int32_t x) {
    bool on = false, off = false;
    for (const TSlabRect& t : storage.FullSlabs().Items())
      if (t.Left > 5000) ((t.Left - 1 - x) % 610 == 0 ? on : off) = true;
    return on && !off;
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

TEST_F(RoomGridDrag, ADragIsOneStepOfUndo) {
  storage.Contours().SetActiveContour(2);
  Drag({6000, 1000}, {6150, 1040});
  EXPECT_TRUE(undo.UndoEnabled());
  undo.Undo();
  EXPECT_EQ(storage.RoomGrids().at(2), (TRoomGrid{100, 200, TRoomRule::Centre}));
  // The layout of the grid taken back is no longer the plan's.
  EXPECT_EQ(storage.FullSlabs().Count(), 0);
  EXPECT_FALSE(undo.UndoEnabled());
  undo.Redo();
  EXPECT_EQ(storage.RoomGrids().at(2), (TRoomGrid{250, 240, TRoomRule::Manual}));
}

// Every kind of edit of the rooms' grids, a step each, taken back newest first and made again.
TEST_F(RoomGridDrag, EveryRoomGridEditUndoneAndRedone) {
  const TRoomGrids start = storage.RoomGrids();
  std::vector<TRoomGrids> states{start};
  auto step = [&](const std::function<void()>& edit) {
    edit();
    Paint();
    states.push_back(storage.RoomGrids());
  };
  // Both rooms at once (one command), then one off, its mains turned, and all off.
  step([&] {
    storage.SetRoomGrids({{1, {5, 6, TRoomRule::Corner}}, {2, {7, 8, TRoomRule::Sides}}});
  });
  step([&] { storage.ClearRoomGrid(1); });
  step([&] {
    TRoomGrid g = storage.RoomGrids().at(2);
    g.Mains = TRoomMains::AlongY;
    storage.SetRoomGrid(2, g);
  });
  step([&] { storage.SetRoomGrids({}); });
  for (size_t i = states.size() - 1; i > 0; --i) {
    ASSERT_TRUE(undo.UndoEnabled()) << i;
    undo.Undo();
    EXPECT_EQ(storage.RoomGrids(), states[i - 1]) << i;
  }
  EXPECT_FALSE(undo.UndoEnabled());
  for (size_t i = 1; i < states.size(); ++i) {
    undo.Redo();
    EXPECT_EQ(storage.RoomGrids(), states[i]) << i;
  }
}

// A room keeps its grid when a contour numbered before it goes, and when its outline changes.
TEST_F(RoomGridDrag, GridKeptThroughEditsOfTheContours) {
  TContours& c = storage.Contours();
  c.SelectContour(1);
  c.ClearContour();
  c.SelectContour(2);
  c.SetPoint(1, {8400, 0});
  c.SetPoint(2, {8400, 3000});
  tool.LayOut(TLayoutOrder::TilesFirst);
  EXPECT_EQ(storage.RoomGrids().at(2).XOffset, 100);
  EXPECT_TRUE(SecondRoomAt(100));
  // Undone, the first room is back under the plan's grid, the second keeps its own.
  undo.Undo();
  tool.LayOut(TLayoutOrder::TilesFirst);
  EXPECT_TRUE(SecondRoomAt(100));
  EXPECT_EQ(storage.RoomGrids().size(), 1u);
}

} // namespace
