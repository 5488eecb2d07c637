// SPDX-License-Identifier: GPL-3.0-or-later
// The contour set: guards, change records, events, blocks and bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/Contours.h"

namespace {

// Records every event the set fires, in order.
struct Recorder {
  std::vector<TContourChange> changes;
  std::vector<std::string> events;
  // The handlers keep a raw pointer to this recorder, so it must outlive every event the set fires
  // while they are installed. They replace whatever handlers were there, and edits made before
  // construction go unrecorded, which lets a test set up its contours first.
  explicit Recorder(TContours& c) {
    c.OnPointChange = [this](TObject*, const TContourChange& ch) {
      changes.push_back(ch);
      events.push_back("point");
    };
    c.OnChange = [this](TObject*) { events.push_back("change"); };
    c.OnActiveChanging = [this](TObject*) { events.push_back("changing"); };
    c.OnActiveChanged = [this](TObject*) { events.push_back("changed"); };
  }
};

// Leaves contour n selected. The points fall apart in X and Y, so a swapped coordinate shows: base
// 100 and count 2 give {100, 100} and {101, 99}.
void Fill(TContours& c, int32_t n, int32_t count, int32_t base) {
  c.SelectContour(n);
  for (int32_t i = 0; i < count; ++i)
    c.AddPoint({base + i, base - i});
}

// Reads the whole list through contour 0, then puts the selection back so the calling test can go
// on editing its contour.
std::vector<TPlanPoint> All(TContours& c) {
  int32_t keep = c.CurrentContour();
  c.SelectContour(0);
  std::vector<TPlanPoint> out(c.PointCount());
  for (int32_t i = 0; i < c.PointCount(); ++i)
    c.GetPoint(i, out[i]);
  c.SelectContour(keep);
  return out;
}

TEST(Contours, NewSetIsEmpty) {
  TContours c;
  EXPECT_EQ(c.CurrentContour(), 0);
  EXPECT_EQ(c.PointCount(), 0);
  EXPECT_EQ(c.ActiveContour(), 0);
  EXPECT_FALSE(c.Drawing());
  // The minima lie above the maxima here, so the bounds of an empty set are no usable rectangle.
  EXPECT_EQ(c.Bounds(), (TBounds{999999999, 999999999, 0, 0}));
}

TEST(Contours, GuardsFireNothing) {
  TContours c;
  Recorder r(c);
  c.AddPoint({1, 1}); // current contour 0
  c.InsertPoint(0, {1, 1});
  c.SelectContour(2);
  c.AddPoint({5, 5});
  // Drops the events of the valid AddPoint above, so only the refused calls below could leave one.
  r.events.clear();
  // With one point held, an insertion may go to 0 or 1, while setting, deleting and reading accept
  // index 0 only. Each call here uses the first index that is refused.
  c.InsertPoint(2, {9, 9}); // PointCount + 1
  c.SetPoint(1, {9, 9});
  c.DeletePoint(1);
  EXPECT_TRUE(r.events.empty());
  TPlanPoint p{42, 43};
  c.GetPoint(1, p);
  EXPECT_EQ(p, (TPlanPoint{42, 43})) << "GetPoint past the end keeps the output";
  // Only {5, 5} got in: the two calls made with contour 0 selected and the insertion at 2 added
  // nothing, and DeletePoint(1) removed nothing.
  EXPECT_EQ(c.ContourCount(0), 1);
}

TEST(Contours, RecordsCarryTheStateBeforeTheChange) {
  TContours c;
  c.SelectContour(3);
  // The active contour differs from the selected one, so a record that mixed up the two numbers
  // would fail below.
  c.SetActiveContour(9);
  Recorder r(c);
  c.AddPoint({10, 20});
  c.InsertPoint(1, {30, 40}); // at PointCount: appended, but as an insertion
  c.SetPoint(0, {11, 21});
  c.DeletePoint(0);
  ASSERT_EQ(r.changes.size(), 4u);
  // Each of the four edits announces its point record first and the general change second.
  EXPECT_EQ(r.events, (std::vector<std::string>{"point", "change", "point", "change", "point",
                                                "change", "point", "change"}));
  const auto& a = r.changes[0];
  EXPECT_EQ(a.Kind, TChangeKind::ckAppend);
  EXPECT_EQ(a.Contour, 3);
  EXPECT_EQ(a.ActiveContour, 9);
  EXPECT_EQ(a.PointIndex, 0);
  EXPECT_EQ(a.NewPoint, (TPlanPoint{10, 20}));
  EXPECT_EQ(r.changes[1].Kind, TChangeKind::ckInsert);
  EXPECT_EQ(r.changes[1].PointIndex, 1);
  EXPECT_EQ(r.changes[2].Kind, TChangeKind::ckMove);
  // A move carries both values. The deletion further down reports {11, 21} as its old point, which
  // is what this move stored and not the value first appended.
  EXPECT_EQ(r.changes[2].OldPoint, (TPlanPoint{10, 20}));
  EXPECT_EQ(r.changes[2].NewPoint, (TPlanPoint{11, 21}));
  EXPECT_EQ(r.changes[3].Kind, TChangeKind::ckDelete);
  EXPECT_EQ(r.changes[3].OldPoint, (TPlanPoint{11, 21}));
  EXPECT_EQ(All(c), (std::vector<TPlanPoint>{{30, 40}}));
}

TEST(Contours, ListenerSeesTheSetBeforeTheChange) {
  TContours c;
  c.SelectContour(1);
  // No count can be -1, so the test also fails if the listener is never called.
  int32_t countSeen = -1;
  c.OnPointChange = [&](TObject*, const TContourChange&) { countSeen = c.PointCount(); };
  c.AddPoint({1, 1});
  EXPECT_EQ(countSeen, 0);
}

TEST(Contours, BlocksStayInContourOrder) {
  TContours c;
  Fill(c, 1, 2, 100);
  Fill(c, 3, 2, 300);
  c.SelectContour(2);
  c.AddPoint({200, 200});
  // Contour 1 is no longer the last block, so its new point must go in at list index 2, ahead of
  // the points of contours 2 and 3.
  c.SelectContour(1);
  c.AddPoint({199, 199});
  EXPECT_EQ(All(c), (std::vector<TPlanPoint>{
                        {100, 100}, {101, 99}, {199, 199}, {200, 200}, {300, 300}, {301, 299}}));
  EXPECT_EQ(c.ContourCount(0), 6);
  EXPECT_EQ(c.ContourCount(1), 3);
  c.SelectContour(0);
  // Contour 1 holds list indices 0 to 2, so index 3 is the first point of contour 2, read back
  // below as its index 0.
  c.SetPoint(3, {7, 7}); // the whole list is addressable with contour 0
  c.SelectContour(2);
  TPlanPoint p;
  c.GetPoint(0, p);
  EXPECT_EQ(p, (TPlanPoint{7, 7}));
}

TEST(Contours, FindFreeContour) {
  TContours c;
  EXPECT_EQ(c.FindFreeContour(), 1);
  Fill(c, 1, 1, 0);
  Fill(c, 2, 1, 0);
  Fill(c, 4, 1, 0);
  // The lowest gap wins: 1, 2 and 4 are taken, so the answer is 3 and not 5.
  EXPECT_EQ(c.FindFreeContour(), 3);
  for (int32_t n = 1; n <= 255; ++n)
    if (c.ContourCount(n) == 0) Fill(c, n, 1, 0);
  EXPECT_EQ(c.FindFreeContour(), 256); // a whole floor goes on past 255
  for (int32_t n = 256; n <= TContours::MaxContour; ++n)
    Fill(c, n, 1, 0);
  // Zero means that no number is left. It cannot be mistaken for a contour, since selecting 0
  // addresses the whole list.
  EXPECT_EQ(c.FindFreeContour(), 0);
  EXPECT_EQ(c.LastContour(), TContours::MaxContour);
}

TEST(Contours, ClearingOneContourRecordsEachPointInOrder) {
  TContours c;
  Fill(c, 1, 2, 10);
  Fill(c, 2, 1, 20);
  Fill(c, 3, 5, 30);
  Fill(c, 4, 2, 40);
  const auto before = All(c);
  c.SelectContour(3);
  Recorder r(c);
  c.ClearContour();
  ASSERT_EQ(r.changes.size(), 5u);
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(r.changes[i].Kind, TChangeKind::ckClearPoint);
    EXPECT_EQ(r.changes[i].OldPoint, (TPlanPoint{30 + i, 30 - i}));
  }
  EXPECT_EQ(r.events.back(), "change");
  EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "change"), 1);
  auto expected = before;
  // Contours 1 and 2 take list indices 0 to 2, so the five points of contour 3 are 3 to 7 and the
  // end of the erased range is 8.
  expected.erase(expected.begin() + 3, expected.begin() + 8);
  EXPECT_EQ(All(c), expected);
  EXPECT_EQ(c.PointCount(), 0);

  r.events.clear();
  c.ClearContour(); // already empty: no record, still OnChange
  EXPECT_EQ(r.events, (std::vector<std::string>{"change"}));
}

TEST(Contours, ClearingTheWholeSet) {
  TContours c;
  Fill(c, 1, 3, 10);
  Fill(c, 5, 3, 50);
  c.SetActiveContour(5);
  c.SelectContour(0);
  Recorder r(c);
  // A listener of the clear-all record finds the set consistent: counts, list and bounds agree.
  int32_t countSeen = -1, pointCountSeen = -1;
  size_t listSeen = 99;
  TBounds boundsSeen;
  // The recorder's handler is moved out and called from the new one, so the set can be inspected
  // inside the event while the record still reaches r.
  auto record = std::move(c.OnPointChange);
  c.OnPointChange = [&](TObject* s, const TContourChange& ch) {
    countSeen = c.ContourCount(0) + c.ContourCount(1) + c.ContourCount(5);
    pointCountSeen = c.PointCount();
    listSeen = c.Points().size();
    boundsSeen = c.Bounds();
    record(s, ch);
  };
  c.ClearContour();
  EXPECT_EQ(countSeen, 0);
  EXPECT_EQ(pointCountSeen, 0);
  EXPECT_EQ(listSeen, 0u);
  EXPECT_EQ(boundsSeen, TBounds{});
  // Six points go with a single record, whereas clearing one contour announces each of its points.
  ASSERT_EQ(r.changes.size(), 1u);
  EXPECT_EQ(r.changes[0].Kind, TChangeKind::ckClearAll);
  EXPECT_EQ(r.events, (std::vector<std::string>{"point", "change"}));
  EXPECT_EQ(c.Bounds(), (TBounds{999999999, 999999999, 0, 0}));
  for (int32_t n = 0; n <= 255; ++n)
    EXPECT_EQ(c.ContourCount(n), 0);
  // Clearing removes points only: contour 5 stays active although it is now empty.
  EXPECT_EQ(c.ActiveContour(), 5);
  EXPECT_EQ(c.CurrentContour(), 0);
}

TEST(Contours, ActiveContourEvents) {
  TContours c;
  Recorder r(c);
  // Contour 0 is already active, so setting it again is no change and fires neither event.
  c.SetActiveContour(0);
  EXPECT_TRUE(r.events.empty());
  int32_t seenDuringChanging = -1;
  // This takes the place of the recorder's own handler, which is why r sees only "changed" below.
  // Reading 0 inside it shows that the event comes before the new number is stored.
  c.OnActiveChanging = [&](TObject*) { seenDuringChanging = c.ActiveContour(); };
  c.SetActiveContour(4);
  EXPECT_EQ(seenDuringChanging, 0);
  EXPECT_EQ(r.events, (std::vector<std::string>{"changed"}));
}

// A plan left of and above the origin has bounds of its own: its maxima are not held at 0.
TEST(Contours, BoundsOfAPlanLeftOfAndAboveTheOrigin) {
  TContours c;
  c.SelectContour(1);
  c.AddPoint({-50, -70});
  c.AddPoint({-10, -20});
  EXPECT_EQ(c.Bounds(), (TBounds{-50, -70, -10, -20}));
  c.UpdateBounds();
  EXPECT_EQ(c.Bounds(), (TBounds{-50, -70, -10, -20}));
}

// The bounds are kept incrementally; after any mix of operations they must equal a
// recomputation over the list.
TEST(Contours, IncrementalBoundsEqualRecomputed) {
  TContours c;
  uint32_t seed = 12345;
  auto next = [&] {
    // The fixed seed and the defined wrap of unsigned arithmetic give the same sequence on every
    // run, so a failing step can be reproduced.
    seed = seed * 1103515245u + 12345u;
    // Yields -500 to 1500, so points fall on both sides of the origin.
    return static_cast<int32_t>((seed >> 8) % 2001) - 500;
  };
  for (int step = 0; step < 3000; ++step) {
    c.SelectContour(1 + (next() & 3));
    const int op = next() & 3;
    const int32_t count = c.PointCount();
    // The mask makes a negative draw usable as an index: -500 becomes 32268, and with a count of 5
    // that gives index 3.
    const int32_t at = count > 0 ? (next() & 0x7fff) % count : 0;
    // A contour with fewer than three points always gets another, so the other operations have a
    // valid index to work on.
    if (op == 0 || count < 3)
      c.AddPoint({next(), next()});
    else if (op == 1)
      c.InsertPoint(at, {next(), next()});
    else if (op == 2)
      c.SetPoint(at, {next(), next()});
    else
      c.DeletePoint(at);
    // The kept bounds must be copied before UpdateBounds overwrites them with the recomputed ones.
    const TBounds kept = c.Bounds();
    c.UpdateBounds();
    ASSERT_EQ(kept, c.Bounds()) << "step " << step;
  }
}

// Within a batch the bounds may lag behind a shrinking plan but always cover it; at the end of
// the outermost batch they are exact again.
TEST(Contours, BatchedBoundsCoverThePointsAndAreExactAfterwards) {
  TContours c;
  uint32_t seed = 777;
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int32_t>((seed >> 8) % 2001) - 500;
  };
  auto covered = [&] {
    const TBounds& b = c.Bounds();
    for (const TPlanPoint& p : c.Points())
      if (p.X < b.MinX || p.X > b.MaxX || p.Y < b.MinY || p.Y > b.MaxY) return false;
    return true;
  };
  for (int batch = 0; batch < 200; ++batch) {
    // The outer batch is opened by hand and the inner one by scope, so the inner one closes at its
    // brace while the outer is still open. Only EndBatch below may be relied on for exact bounds.
    c.BeginBatch();
    {
      TContourBatch inner(c);
      for (int step = 0; step < 20; ++step) {
        c.SelectContour(1 + (next() & 3));
        const int op = next() & 7;
        const int32_t count = c.PointCount();
        const int32_t at = count > 0 ? (next() & 0x7fff) % count : 0;
        // Braced lists are evaluated left to right, so the draws keep their order with any
        // compiler. They are made on every step, whether or not the run is inserted.
        const std::vector<TPlanPoint> two{{next(), next()}, {next(), next()}};
        if (op <= 1 || count < 3)
          c.AddPoint({next(), next()});
        else if (op == 2)
          c.InsertPoints(at, two);
        else if (op <= 4)
          c.SetPoint(at, {next() / 4, next() / 4}); // inward: the bounds may shrink
        else if (op <= 6)
          c.DeletePoint(at);
        else
          c.ClearContour();
        ASSERT_TRUE(covered()) << "batch " << batch << " step " << step;
      }
    }
    ASSERT_TRUE(covered()) << "an inner batch ended";
    c.EndBatch();
    const TBounds kept = c.Bounds();
    c.UpdateBounds();
    ASSERT_EQ(kept, c.Bounds()) << "batch " << batch;
  }
  c.EndBatch(); // one too many: harmless
  EXPECT_TRUE(covered());
}

// Inserting a run of points is InsertPoint for each in turn, announced the same, with the list
// moved once and one OnChange.
TEST(Contours, InsertPointsIsInsertPointOneAfterTheOther) {
  const std::vector<TPlanPoint> run{{-7, 3}, {900, 900}, {5, -2}};
  // The start, the middle and the end of contour 2, which holds four points; 4 equals PointCount
  // and is still accepted.
  for (int32_t at : {0, 2, 4}) {
    TContours one, bulk;
    for (TContours* c : {&one, &bulk}) {
      Fill(*c, 1, 3, 10);
      Fill(*c, 2, 4, 20);
      Fill(*c, 3, 2, 30);
      c->SelectContour(2);
    }
    Recorder r1(one), r2(bulk);
    // The index grows with k so that each point lands behind the one before; a fixed index would
    // insert the run in reverse.
    for (size_t k = 0; k < run.size(); ++k)
      one.InsertPoint(at + static_cast<int32_t>(k), run[k]);
    bulk.InsertPoints(at, run);
    ASSERT_EQ(r2.changes.size(), run.size()) << at;
    for (size_t k = 0; k < run.size(); ++k) {
      EXPECT_EQ(r2.changes[k].Kind, TChangeKind::ckInsert);
      EXPECT_EQ(r2.changes[k].Contour, 2);
      EXPECT_EQ(r2.changes[k].PointIndex, r1.changes[k].PointIndex);
      EXPECT_EQ(r2.changes[k].NewPoint, run[k]);
    }
    EXPECT_EQ(std::count(r2.events.begin(), r2.events.end(), "change"), 1);
    EXPECT_EQ(r2.events.back(), "change");
    EXPECT_EQ(All(bulk), All(one)) << at;
    EXPECT_EQ(bulk.PointCount(), 7);
    // 3 + 4 + 2 points from the setup and 3 from the run.
    EXPECT_EQ(bulk.ContourCount(0), 12);
    EXPECT_EQ(bulk.Bounds(), one.Bounds());
  }
  // Into an empty set: the run alone makes the bounds, also left of and above the origin.
  {
    TContours one, bulk;
    const std::vector<TPlanPoint> west{{-70, -30}, {-50, -90}};
    one.SelectContour(3);
    bulk.SelectContour(3);
    for (size_t k = 0; k < west.size(); ++k)
      one.InsertPoint(static_cast<int32_t>(k), west[k]);
    bulk.InsertPoints(0, west);
    EXPECT_EQ(All(bulk), All(one));
    EXPECT_EQ(bulk.Bounds(), one.Bounds());
    EXPECT_EQ(bulk.Bounds(), (TBounds{-70, -90, -50, -30}));
  }
  // The guards of InsertPoint, and an empty run, change nothing and fire nothing.
  TContours c;
  Fill(c, 1, 2, 10);
  Recorder r(c);
  c.InsertPoints(3, run); // beyond PointCount
  // An empty run does not even fire OnChange, unlike ClearContour on an empty contour.
  c.InsertPoints(0, {});
  c.SelectContour(0);
  c.InsertPoints(0, run);
  EXPECT_TRUE(r.events.empty());
  EXPECT_EQ(c.ContourCount(0), 2);
}

// Appending and deleting runs are AddPoint and DeletePoint in turn: the same records, list,
// counts and bounds, with one OnChange. Deleting the contour's outermost points shrinks the
// bounds; a range past the end deletes nothing.
TEST(Contours, AddPointsAndDeletePointsAreTheSingleOperationsInTurn) {
  TContours one, bulk;
  for (TContours* c : {&one, &bulk}) {
    Fill(*c, 1, 3, 10);
    Fill(*c, 2, 4, 20);
    Fill(*c, 3, 2, 30);
    c->SelectContour(2);
  }
  const std::vector<TPlanPoint> run{{-7, 3}, {900, 900}, {5, -2}};
  {
    Recorder r1(one), r2(bulk);
    for (const TPlanPoint& p : run)
      one.AddPoint(p);
    bulk.AddPoints(run);
    ASSERT_EQ(r2.changes.size(), r1.changes.size());
    for (size_t k = 0; k < run.size(); ++k) {
      EXPECT_EQ(r2.changes[k].Kind, TChangeKind::ckAppend);
      EXPECT_EQ(r2.changes[k].PointIndex, r1.changes[k].PointIndex);
      EXPECT_EQ(r2.changes[k].NewPoint, run[k]);
    }
    EXPECT_EQ(std::count(r2.events.begin(), r2.events.end(), "change"), 1);
    EXPECT_EQ(All(bulk), All(one));
    EXPECT_EQ(bulk.Bounds(), one.Bounds());
  }
  {
    Recorder r1(one), r2(bulk);
    // Each deletion moves the next point down to index 3, so repeating the index removes 3 to 6 of
    // the seven points. The bulk records must therefore all say 3 as well.
    for (int k = 0; k < 4; ++k)
      one.DeletePoint(3);
    bulk.DeletePoints(3, 4);
    ASSERT_EQ(r2.changes.size(), r1.changes.size());
    for (size_t k = 0; k < r1.changes.size(); ++k) {
      EXPECT_EQ(r2.changes[k].Kind, TChangeKind::ckDelete);
      EXPECT_EQ(r2.changes[k].PointIndex, 3);
      EXPECT_EQ(r2.changes[k].OldPoint, r1.changes[k].OldPoint);
    }
    EXPECT_EQ(std::count(r2.events.begin(), r2.events.end(), "change"), 1);
    EXPECT_EQ(All(bulk), All(one));
    EXPECT_EQ(bulk.PointCount(), 3);
    EXPECT_EQ(bulk.Bounds(), one.Bounds());
    EXPECT_EQ(bulk.Bounds(), (TBounds{10, 8, 31, 30})) << "the outermost points are gone";
  }
  Recorder r(bulk);
  // Contour 2 is back to three points, so index 3 does not exist. The range is refused whole and
  // point 2 stays.
  bulk.DeletePoints(2, 2); // one point short
  bulk.DeletePoints(0, 0);
  bulk.AddPoints({});
  bulk.SelectContour(0);
  bulk.AddPoints(run);
  bulk.DeletePoints(0, 1);
  EXPECT_TRUE(r.events.empty());
  EXPECT_EQ(All(bulk), All(one));
}

TEST(Contours, SortPointsTouchesOnlyTheList) {
  TContours c;
  c.SelectContour(1);
  // Y falls as X rises, so the two sort orders are exact opposites and sorting by the wrong axis
  // cannot pass.
  for (int32_t v : {5, 1, 4, 2, 3})
    c.AddPoint({v, 10 - v});
  Recorder r(c);
  const TBounds bounds = c.Bounds();
  c.SortPoints('X');
  EXPECT_EQ(All(c), (std::vector<TPlanPoint>{{1, 9}, {2, 8}, {3, 7}, {4, 6}, {5, 5}}));
  c.SortPoints('Y');
  EXPECT_EQ(All(c), (std::vector<TPlanPoint>{{5, 5}, {4, 6}, {3, 7}, {2, 8}, {1, 9}}));
  // An unknown axis leaves the order of the last sort, by Y, in place.
  c.SortPoints('Z');
  EXPECT_EQ(All(c).front(), (TPlanPoint{5, 5}));
  // Sorting is silent: a listener that keeps point indices is not told that they now mean other
  // points.
  EXPECT_TRUE(r.events.empty());
  EXPECT_EQ(c.Bounds(), bounds);
  EXPECT_EQ(c.ContourCount(1), 5);
}

} // namespace
