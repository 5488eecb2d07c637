// SPDX-License-Identifier: GPL-3.0-or-later
// Curves as points, pieces joined into loops, and the loops that cannot be contours.
#include <gtest/gtest.h>

#include "cad/DxfDrawing.h"
#include "cad/DxfGeometry.h"

TEST(DxfGeometry, CurveSegmentsTakeTheSmallerCount) {
  constexpr double Pi = 3.14159265358979323846;
  struct TCase {
    double Radius, Sweep;
    int32_t Segments;
  } cases[] = {
      {1500, Pi, 9},                    // the tool's 555 mm spacing; 2 mm sagitta would need 31
      {1000, 2 * Pi, 12},               // never fewer than the tool's twelve...
      {20, 2 * Pi, 7},                  // ...unless the sagitta rule is satisfied with fewer
      {1, 2 * Pi, 2},                   // a tiny circle is within 2 mm with any chord
      {10000, Pi / 2, 29},              // a wide wall arc
      {1e12, 2 * Pi, MaxCurveSegments}, // capped, whatever the file says
  };
  for (const TCase& c : cases)
    EXPECT_EQ(CurveSegments(c.Radius, c.Radius, c.Sweep), c.Segments) << c.Radius;
}

// Lines join within 1 mm through an index of their ends; where three meet no loop closes.
TEST(DxfGeometry, PiecesJoinIntoLoops) {
  auto piece = [](int64_t order, std::vector<TDxfPoint> points) {
    return TDxfPiece{0, order, std::move(points)};
  };
  std::vector<TDxfPiece> pieces{
      piece(1, {{0, 0}, {1000, 0}}),
      piece(2, {{1000, 1000}, {1000.8, 0.5}}),
      piece(3, {{0, 1000}, {1000, 1000}}),
      piece(4, {{0, 1000}, {0, 0.3}}),
      // A T: three ends at one point, no loop.
      piece(5, {{5000, 0}, {6000, 0}}),
      piece(6, {{6000, 0}, {7000, 0}}),
      piece(7, {{6000, 0}, {6000, 1000}}),
      // A piece that comes back to its start.
      piece(8, {{9000, 0}, {9500, 0}, {9500, 500}, {9000, 0.5}}),
  };
  std::vector<TDxfLoop> loops;
  std::vector<int32_t> open;
  JoinPieces(pieces, DxfJoinTolerance, loops, open);
  ASSERT_EQ(loops.size(), 2u);
  EXPECT_EQ(loops[0].Order, 1);
  EXPECT_EQ(loops[0].Points.size(), 4u);
  EXPECT_EQ(loops[0].Points[2].X, 1000); // the second piece was walked backwards
  EXPECT_EQ(loops[1].Points.size(), 3u);
  EXPECT_EQ(open, std::vector<int32_t>{3});
}

// Lines shorter than the tolerance join end to end, not into one lump of every end near by: a
// square of 3 mm drawn in twenty lines of 0.6 mm, in no order, some reversed.
TEST(DxfGeometry, PiecesShorterThanTheToleranceJoin) {
  std::vector<TDxfPiece> pieces;
  const TDxfPoint corners[] = {{0, 0}, {3, 0}, {3, 3}, {0, 3}};
  for (int side = 0; side < 4; ++side)
    for (int k = 0; k < 5; ++k) {
      const TDxfPoint a = corners[side], b = corners[(side + 1) % 4];
      auto at = [&](double t) { return TDxfPoint{a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t}; };
      TDxfPiece p{0, (side * 7 + k * 3) % 20, {at(k / 5.0), at((k + 1) / 5.0)}};
      if (k % 2) std::swap(p.Points[0], p.Points[1]);
      pieces.push_back(p);
    }
  std::vector<TDxfLoop> loops;
  std::vector<int32_t> open;
  JoinPieces(pieces, DxfJoinTolerance, loops, open);
  ASSERT_EQ(loops.size(), 1u);
  EXPECT_EQ(loops[0].Points.size(), 20u);
  EXPECT_EQ(CheckLoop(loops[0].Points), TLoopFault::None);
  EXPECT_TRUE(open.empty() || open[0] == 0);
}

TEST(DxfGeometry, LoopsThatCannotBeContours) {
  const struct {
    std::vector<TDxfPoint> Points;
    TLoopFault Fault;
  } cases[] = {
      {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, TLoopFault::None},
      {{{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, TLoopFault::None}, // repeats dropped
      {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}, TLoopFault::SelfTouching},          // a figure eight
      {{{0, 0}, {10, 0}, {5, 0}, {5, 10}}, TLoopFault::SelfTouching},            // folds back
      {{{0, 0}, {10, 0}, {10, 10}, {5, 0}, {0, 10}},
       TLoopFault::SelfTouching},                             // a vertex on an edge
      {{{0, 0}, {10, 0}, {20, 0}}, TLoopFault::SelfTouching}, // no area, folds
      {{{0, 0}, {0.5, 0}, {0.5, 0.5}}, TLoopFault::Degenerate},
      {{{0, 0}, {10, 0}}, TLoopFault::Degenerate},
  };
  for (const auto& c : cases) {
    std::vector<TDxfPoint> points = c.Points;
    EXPECT_EQ(CheckLoop(points), c.Fault) << c.Points.size();
  }
}
