// SPDX-License-Identifier: GPL-3.0-or-later
// The undo tool over a real plan box and fake host: steps made between paints, replay in both
// directions, the polygon-drawing mode, emptying by a new plan, and its life with the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContourPoints.h"
#include "model/Storage.h"
#include "tools/UndoChanges.h"
#include "view/PlanBox.h"
#include "view/ViewFakes.h"

namespace {

using Points = std::vector<TPlanPoint>;

const TPlanPoint A{0, 0}, B{1000, 0}, C{1000, 1000}, P{500, 500};

Points RectPoints(int32_t l, int32_t t, int32_t r, int32_t b) {
  return {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
}

struct UndoTest : ::testing::Test {
  FakeHost host{200, 200};
  TPlanBox box;
  TStorage storage;
  TUndoChanges undo;
  int changes = 0;
  int paints = 0;
  TPaintRecord counter{[this](TObject*, TCanvas&) { ++paints; }};

  UndoTest() {
    EnsureApp();
    box.SetHost(&host);
    box.AddPaintHandler(&counter, false);
    undo.SetPlanBox(&box);
    undo.SetStorage(&storage);
    undo.OnChange = [this](TObject* sender) {
      EXPECT_EQ(sender, &undo);
      ++changes;
    };
    undo.Activate();
  }
  ~UndoTest() override {
    undo.Deactivate();
    box.RemovePaintHandler(&counter);
  }

  TContours& c() { return storage.Contours(); }
  // The window repaints the plan, as after every tool's handler.
  void Paint() { host.client->HostPaint(); }
  void Add(int32_t n, const Points& points) {
    c().SelectContour(n);
    for (const TPlanPoint& p : points)
      c().AddPoint(p);
    c().SetActiveContour(n);
  }
  Points Of(int32_t n) { return PointsOf(c(), n); }
  // A fresh journal over what is there now.
  void Restart() {
    undo.Deactivate();
    undo.Activate();
    changes = 0;
  }
};

TEST_F(UndoTest, RectangleIsOneStepUndoneAndRedoneWhole) {
  Add(1, RectPoints(0, 0, 2000, 1000));
  Paint();
  EXPECT_EQ(undo.Journal().EntryCount(), 5);
  EXPECT_EQ(changes, 5);
  EXPECT_TRUE(undo.UndoEnabled());
  EXPECT_FALSE(undo.RedoEnabled());

  const int paintsBefore = paints;
  const int32_t step = undo.CurrentStep();
  undo.Undo();
  EXPECT_TRUE(Of(1).empty());
  EXPECT_EQ(undo.Position(), -1);
  EXPECT_FALSE(undo.UndoEnabled());
  EXPECT_TRUE(undo.RedoEnabled());
  EXPECT_EQ(paints, paintsBefore + 1) << "the plan box is redrawn";
  EXPECT_EQ(undo.CurrentStep(), step) << "its own redraw ends no step";
  EXPECT_EQ(undo.Journal().EntryCount(), 5) << "replayed changes are not journalled";
  EXPECT_EQ(changes, 5) << "nor announced";

  c().SetActiveContour(0);
  undo.Redo();
  EXPECT_EQ(Of(1), RectPoints(0, 0, 2000, 1000));
  EXPECT_EQ(c().ActiveContour(), 1);
  EXPECT_EQ(c().CurrentContour(), 1);
  EXPECT_EQ(undo.Position(), 4);
  EXPECT_TRUE(undo.UndoEnabled());
  EXPECT_FALSE(undo.RedoEnabled());
  EXPECT_EQ(changes, 5);
}

TEST_F(UndoTest, StepsFollowThePaintsAndUndoReturnsToTheContourBefore) {
  Add(2, RectPoints(0, 0, 1000, 1000));
  Paint();
  c().SelectContour(2);
  for (int32_t i = 0; i < 5; ++i) // a move of the whole contour, in one handler
    c().SetPoint(i, RectPoints(100, 50, 1100, 1050)[static_cast<size_t>(i)]);
  Paint();
  Paint(); // scrolling or uncovering the window between two changes splits nothing
  Add(3, RectPoints(3000, 0, 4000, 1000));
  Paint();

  undo.Undo();
  EXPECT_TRUE(Of(3).empty());
  EXPECT_EQ(Of(2), RectPoints(100, 50, 1100, 1050));
  EXPECT_EQ(c().ActiveContour(), 2);
  EXPECT_EQ(c().CurrentContour(), 2);

  c().SetActiveContour(3);
  undo.Undo();
  EXPECT_EQ(Of(2), RectPoints(0, 0, 1000, 1000)) << "all five moves at once";
  EXPECT_EQ(c().ActiveContour(), 2);
  EXPECT_EQ(c().CurrentContour(), 2);

  undo.Undo();
  EXPECT_TRUE(Of(2).empty());
  EXPECT_FALSE(undo.UndoEnabled());
  undo.Undo(); // nothing left: nothing happens
  EXPECT_EQ(undo.Position(), -1);

  undo.Redo();
  undo.Redo();
  EXPECT_EQ(Of(2), RectPoints(100, 50, 1100, 1050));
  EXPECT_TRUE(Of(3).empty());
  undo.Redo();
  EXPECT_EQ(Of(3), RectPoints(3000, 0, 4000, 1000));
  EXPECT_FALSE(undo.RedoEnabled());
  undo.Redo(); // nothing left to redo
  EXPECT_EQ(undo.Position(), 14);
}

TEST_F(UndoTest, ANewChangeDropsTheRedoEntries) {
  Add(1, RectPoints(0, 0, 1000, 1000));
  Paint();
  Add(2, RectPoints(2000, 0, 3000, 1000));
  Paint();
  undo.Undo();
  ASSERT_TRUE(undo.RedoEnabled());

  Add(4, {P});
  EXPECT_FALSE(undo.RedoEnabled());
  EXPECT_EQ(undo.Journal().EntryCount(), 6);
  EXPECT_EQ(undo.Position(), 5);
  Paint();
  undo.Redo(); // the dropped rectangle does not come back
  EXPECT_TRUE(Of(2).empty());

  undo.Undo();
  EXPECT_TRUE(Of(4).empty());
  EXPECT_EQ(Of(1), RectPoints(0, 0, 1000, 1000));
  EXPECT_EQ(c().ActiveContour(), 1) << "the contour of the entry before the point";
  undo.Undo();
  EXPECT_TRUE(Of(1).empty());
}

// One change of contour 2 (A, B, C, A) beside a filled contour 3 and an empty contour 1.
struct OneChange {
  const char* name;
  std::function<void(TContours&)> change;
  Points after;       // contour 2 after the change, and after Redo
  Points undone;      // contour 2 after Undo
  int32_t undoActive; // active (and current) contour after Undo
  int32_t redoActive; // ... after Redo
};

class UndoOneChange : public UndoTest, public ::testing::WithParamInterface<OneChange> {};

TEST_P(UndoOneChange, ReplaysBackAndForth) {
  const OneChange& k = GetParam();
  Add(3, RectPoints(3000, 0, 4000, 1000));
  Add(2, {A, B, C, A});
  c().SetActiveContour(3);
  Restart();
  c().SelectContour(2);
  k.change(c());
  ASSERT_EQ(Of(2), k.after);
  Paint();

  undo.Undo();
  EXPECT_EQ(Of(2), k.undone);
  EXPECT_EQ(c().ActiveContour(), k.undoActive);
  EXPECT_EQ(c().CurrentContour(), k.undoActive);
  EXPECT_EQ(Of(3), RectPoints(3000, 0, 4000, 1000));

  c().SetActiveContour(0);
  undo.Redo();
  EXPECT_EQ(Of(2), k.after);
  EXPECT_EQ(c().ActiveContour(), k.redoActive);
  EXPECT_EQ(c().CurrentContour(), k.redoActive);
  EXPECT_EQ(changes, undo.Journal().EntryCount());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UndoOneChange,
    ::testing::Values(
        // A single point after a fresh start: the first entry has none before it, so the
        // active contour stays.
        OneChange{
            "Append", [](TContours& c) { c.AddPoint(P); }, {A, B, C, A, P}, {A, B, C, A}, 3, 2},
        OneChange{"Insert",
                  [](TContours& c) { c.InsertPoint(1, P); },
                  {A, P, B, C, A},
                  {A, B, C, A},
                  3,
                  2},
        OneChange{"Move", [](TContours& c) { c.SetPoint(2, P); }, {A, B, P, A}, {A, B, C, A}, 2, 2},
        OneChange{"Delete", [](TContours& c) { c.DeletePoint(1); }, {A, C, A}, {A, B, C, A}, 2, 2},
        // Deleting the contour: it comes back as it was, and redoing it makes the lowest
        // contour with points active.
        OneChange{"Clear", [](TContours& c) { c.ClearContour(); }, {}, {A, B, C, A}, 2, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// One step that deletes two neighbouring contours in the middle of the list around other
// changes, among them the moves that made the plan's bounds: undo and redo give back exactly the
// list, the counts and the bounds of before and after.
TEST_F(UndoTest, AStepOfDeletionsAndMovesReplaysToTheSameListAndBounds) {
  Add(1, RectPoints(0, 0, 1000, 1000));
  Add(2, {A, B, C, A});
  Add(3, RectPoints(3000, 0, 4000, 1000));
  Add(4, RectPoints(-500, -200, 9000, 7000));
  Add(5, RectPoints(100, 100, 200, 200));
  Restart();
  struct Snapshot {
    std::vector<TPlanPoint> points;
    std::vector<int32_t> counts;
    TBounds bounds;
    bool operator==(const Snapshot&) const = default;
  };
  auto snap = [&] {
    Snapshot s{c().Points(), {}, c().Bounds()};
    for (int32_t n = 0; n <= 6; ++n)
      s.counts.push_back(c().ContourCount(n));
    return s;
  };
  const Snapshot before = snap();
  c().SelectContour(4);
  for (int32_t i = 0; i < 5; ++i) { // the outermost contour shrinks: the bounds with it
    TPlanPoint p;
    c().GetPoint(i, p);
    c().SetPoint(i, {p.X / 10, p.Y / 10});
  }
  c().SelectContour(2);
  c().ClearContour();
  c().SelectContour(3);
  c().ClearContour();
  c().SelectContour(5);
  c().DeletePoint(1);
  c().SelectContour(1);
  c().ClearContour();
  c().SelectContour(5); // runs of added points, and insertions that are no run
  c().InsertPoint(1, {150, 120});
  c().InsertPoint(2, {160, 130});
  c().InsertPoint(0, {110, 190});
  c().InsertPoint(0, {120, 180});
  c().SelectContour(6);
  for (const TPlanPoint& p : RectPoints(-900, 50, -100, 60))
    c().AddPoint(p);
  c().InsertPoint(2, {-50, 55});
  Paint();
  const Snapshot after = snap();
  ASSERT_EQ(after.counts, (std::vector<int32_t>{19, 0, 0, 0, 5, 8, 6}));

  for (int round = 0; round < 2; ++round) {
    undo.Undo();
    EXPECT_EQ(snap(), before) << round;
    EXPECT_EQ(Of(2), (Points{A, B, C, A}));
    undo.Redo();
    EXPECT_EQ(snap(), after) << round;
  }
  c().UpdateBounds();
  EXPECT_EQ(c().Bounds(), after.bounds);
}

TEST_F(UndoTest, RedoingTheLastContoursDeletionLeavesContour255Active) {
  Add(2, {A, B, C, A});
  Restart();
  c().SelectContour(2);
  c().ClearContour();
  Paint();
  undo.Undo();
  undo.Redo();
  EXPECT_EQ(c().ContourCount(0), 0);
  EXPECT_EQ(c().ActiveContour(), 255);
}

// With one point placed, undo takes that one too: nothing of a polygon is beyond undo.
TEST_F(UndoTest, WhileDrawingUndoTakesOnePointDownToTheFirst) {
  Add(1, RectPoints(0, 0, 1000, 1000));
  Paint();
  const int32_t step = undo.CurrentStep();
  c().BeginDrawing();
  for (TPlanPoint p : {A, B, C}) {
    Add(2, {p});
    Paint();
  }
  EXPECT_EQ(undo.CurrentStep(), step) << "paints while drawing end no step";

  undo.Undo();
  EXPECT_EQ(Of(2), (Points{A, B}));
  undo.Redo();
  EXPECT_EQ(Of(2), (Points{A, B, C})) << "one entry at a time";
  undo.Undo();
  undo.Undo();
  EXPECT_EQ(Of(2), (Points{A}));
  undo.Undo();
  EXPECT_TRUE(Of(2).empty()) << "the first point goes too";
  EXPECT_EQ(Of(1), RectPoints(0, 0, 1000, 1000));
  undo.Redo();
  EXPECT_EQ(Of(2), (Points{A}));

  Add(2, {B, C, A}); // closing the polygon
  c().EndDrawing();
  Paint();
  undo.Undo();
  EXPECT_TRUE(Of(2).empty()) << "the whole new contour is one step";
  EXPECT_EQ(Of(1), RectPoints(0, 0, 1000, 1000));
  undo.Undo();
  EXPECT_TRUE(Of(1).empty());
}

// A deletion is a step however it is replayed: also while a polygon is drawn, redo deletes the
// whole contour and undo brings the whole contour back.
TEST_F(UndoTest, WhileDrawingOtherStepsAreReplayedWhole) {
  Add(2, {A, B, C, A});
  Paint();
  c().SelectContour(2);
  c().ClearContour();
  Paint();
  undo.Undo();
  ASSERT_EQ(Of(2), (Points{A, B, C, A}));
  c().SelectContour(3); // the polygon tool takes a free contour and begins
  c().BeginDrawing();
  undo.Redo();
  EXPECT_TRUE(Of(2).empty());
  EXPECT_FALSE(undo.RedoEnabled()) << "the whole step, not one entry of it";
  undo.Undo();
  EXPECT_EQ(Of(2), (Points{A, B, C, A}));
  undo.Undo();
  EXPECT_TRUE(Of(2).empty()) << "the drawing of contour 2, whole";
  EXPECT_FALSE(undo.UndoEnabled());
  undo.Redo();
  EXPECT_EQ(Of(2), (Points{A, B, C, A}));

  // The polygon's own points still go one at a time, down to its first one.
  c().SelectContour(3);
  for (TPlanPoint p : {P, B})
    c().AddPoint(p);
  Paint();
  undo.Undo();
  EXPECT_EQ(Of(3), (Points{P}));
  undo.Undo();
  EXPECT_TRUE(Of(3).empty());
  EXPECT_EQ(Of(2), (Points{A, B, C, A}));
  c().EndDrawing();
}

// No paint between the last record and the polygon's first point, nor between its closing point
// and the next record: the polygon is still a step of its own.
TEST_F(UndoTest, APolygonIsAStepOfItsOwnWithoutPaints) {
  Add(1, {A, B});
  c().SelectContour(2);
  c().BeginDrawing();
  Add(2, {P, C, P});
  c().EndDrawing();
  Add(1, {A});
  undo.Undo();
  EXPECT_EQ(Of(1), (Points{A, B}));
  EXPECT_EQ(Of(2), (Points{P, C, P}));
  undo.Undo();
  EXPECT_TRUE(Of(2).empty());
  EXPECT_EQ(Of(1), (Points{A, B}));
}

TEST_F(UndoTest, ANewPlanEmptiesTheJournalAndItsLoadIsOneStep) {
  Add(1, RectPoints(0, 0, 1000, 1000));
  Paint();
  Add(2, RectPoints(2000, 0, 3000, 1000));
  Paint();
  const int before = changes;
  c().SelectContour(0);
  c().ClearContour();
  EXPECT_EQ(undo.Journal().EntryCount(), 0);
  EXPECT_EQ(undo.Position(), -1);
  EXPECT_EQ(undo.CurrentStep(), 0);
  EXPECT_FALSE(undo.UndoEnabled());
  EXPECT_FALSE(undo.RedoEnabled());
  EXPECT_EQ(changes, before + 1) << "the window learns that nothing is left to undo";

  // What a load does: every point through AddPoint, then one repaint.
  Add(1, RectPoints(0, 0, 500, 500));
  Add(3, RectPoints(1000, 1000, 1500, 1500));
  Paint();
  undo.Undo();
  EXPECT_EQ(c().ContourCount(0), 0);
  undo.Redo();
  EXPECT_EQ(Of(1), RectPoints(0, 0, 500, 500));
  EXPECT_EQ(Of(3), RectPoints(1000, 1000, 1500, 1500));
}

TEST_F(UndoTest, LeavingTheWindowEmptiesTheJournal) {
  Add(1, RectPoints(0, 0, 1000, 1000));
  Paint();
  undo.Deactivate();
  EXPECT_EQ(undo.Journal().EntryCount(), 0);
  EXPECT_FALSE(undo.UndoEnabled());
  EXPECT_EQ(std::count(box.PaintHandlers().begin(), box.PaintHandlers().end(), &counter), 1);
  EXPECT_EQ(box.PaintHandlers().size(), 1u) << "the tool left the paint list";

  // A change while the window is inactive is still journalled, and stays inside the journal.
  Add(2, {P});
  EXPECT_EQ(undo.Journal().EntryCount(), 1);
  EXPECT_EQ(undo.Position(), 0);

  undo.Activate();
  EXPECT_EQ(box.PaintHandlers().size(), 2u);
  EXPECT_EQ(undo.Journal().EntryCount(), 0);
  EXPECT_FALSE(undo.UndoEnabled());
  undo.Undo();
  EXPECT_EQ(Of(1), RectPoints(0, 0, 1000, 1000));
  EXPECT_EQ(Of(2), (Points{P}));
}

TEST_F(UndoTest, NeitherToolNorPlanOutlivesTheOther) {
  {
    TUndoChanges other;
    other.SetStorage(&storage);
    other.Activate();
  }
  Add(1, {P}); // would call the dead tool
  auto plan = std::make_unique<TStorage>();
  {
    TUndoChanges other;
    other.SetStorage(plan.get());
    other.Activate();
    plan.reset(); // the tool forgets the plan and does not touch it when it dies
    EXPECT_EQ(other.Storage(), nullptr);
    other.Undo();
  }
  SUCCEED();
}

} // namespace
