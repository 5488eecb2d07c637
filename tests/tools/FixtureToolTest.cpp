// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture tool: placing and removing by clicks, the refusals with their reasons, and the
// undo journal taking fixture changes back step by step with the contours'.
#include <gtest/gtest.h>

#include "ToolFixture.h"
#include "layout/FixtureCells.h"
#include "layout/SlabGrid.h"
#include "tools/FixtureTool.h"
#include "tools/UndoChanges.h"

namespace {

struct FixtureToolTest : ToolFixture {
  TSlabGrid grid;
  TFixtureTool tool;
  std::string note;
  int layouts = 0;

  FixtureToolTest() {
    EnsureApp();
    storage.SetTileSystem(TTileSystem::ts600);
    AddRect(1, 0, 0, 3000, 1500); // 5 × 2 whole tiles, a cut row of 300 below
    grid.SetStorage(&storage);
    tool.SetPlanBox(&box);
    tool.SetStorage(&storage);
    tool.Type = "Светильник 600×600";
    tool.OnLayOut = [this] {
      ++layouts;
      grid.LayOutIfStale();
    };
    tool.OnNote = [this](const std::string& n) { note = n; };
    tool.Activate();
  }
  ~FixtureToolTest() override { tool.Deactivate(); }
  std::vector<bool> Placed() { return FixturesPlaced(storage); }
};

TEST_F(FixtureToolTest, ClickPlacesAgainRemovesAndCutTilesAreRefused) {
  Click(900, 300);
  ASSERT_EQ(storage.Fixtures().size(), 1u);
  EXPECT_EQ(storage.Fixtures()[0], (TFixture{1, 1, 0, "Светильник 600×600", false}));
  EXPECT_EQ(note, "Поставлен: Светильник 600×600");
  EXPECT_GE(layouts, 1);
  Click(1150, 550); // the same tile
  EXPECT_TRUE(storage.Fixtures().empty());
  EXPECT_EQ(note, "Убран: Светильник 600×600");

  struct Refusal {
    TPlanPoint at;
    const char* note;
  };
  const Refusal refusals[] = {
      {{900, 1400}, "Плитка здесь не целая: светильник ставится только на целую плитку"},
      {{4000, 300}, "Светильник ставится только внутри комнаты"},
  };
  for (const Refusal& r : refusals) {
    Click(r.at.X, r.at.Y);
    EXPECT_TRUE(storage.Fixtures().empty()) << r.note;
    EXPECT_EQ(note, r.note);
  }
  Click(300, 300);
  Click(300, 300 + 1); // now a removal, not a second fixture
  EXPECT_TRUE(storage.Fixtures().empty());
}

TEST_F(FixtureToolTest, PanelsTakeTwoTilesAndTurnAtTheWall) {
  tool.Type = "Светильник 1200×600";
  Click(300, 300);
  Click(2700, 300); // the last column: the panel takes the one to its left as well
  ASSERT_EQ(storage.Fixtures().size(), 2u);
  EXPECT_EQ(storage.Fixtures()[0].Column, 0);
  EXPECT_EQ(storage.Fixtures()[1].Column, 3);
  Click(1500, 300); // column 2 is free, column 3 is taken, column 1 too
  EXPECT_EQ(note, "Клетка занята другим светильником");
  EXPECT_EQ(Placed(), (std::vector<bool>{true, true}));
  Click(900, 300); // on the first panel's second tile: removes it
  ASSERT_EQ(storage.Fixtures().size(), 1u);
  EXPECT_EQ(storage.Fixtures()[0].Column, 3);
}

TEST_F(FixtureToolTest, UndoTakesFixturesBackStepByStep) {
  TUndoChanges undo;
  undo.SetPlanBox(&box);
  undo.SetStorage(&storage);
  undo.Activate();
  auto paint = [this] { host.client->HostPaint(); };
  Click(300, 300);
  paint();
  Click(900, 300);
  paint();
  // One step of a contour change and a fixture: the point goes back with the fixture.
  AddRect(2, 4800, 0, 6000, 1200);
  grid.LayOut();
  Click(5300, 300);
  paint();
  ASSERT_EQ(storage.Fixtures().size(), 3u);
  const TFixtures all = storage.Fixtures();

  undo.Undo();
  EXPECT_EQ(storage.Fixtures().size(), 2u);
  EXPECT_EQ(storage.Contours().ContourCount(2), 0);
  undo.Undo();
  EXPECT_EQ(storage.Fixtures(), TFixtures(all.begin(), all.begin() + 1));
  undo.Redo();
  undo.Redo();
  EXPECT_EQ(storage.Fixtures(), all);
  EXPECT_EQ(storage.Contours().ContourCount(2), 5);
  // A new change after an undo drops the redo steps, its fixture lists with them.
  undo.Undo();
  Click(1500, 300);
  paint();
  EXPECT_FALSE(undo.RedoEnabled());
  undo.Undo();
  EXPECT_EQ(storage.Fixtures(), TFixtures(all.begin(), all.begin() + 2));
  undo.Deactivate();
}

} // namespace
