// SPDX-License-Identifier: GPL-3.0-or-later
// Cut-tile packing: orientation, sliding, and the greedy order of the tiles.
#include <gtest/gtest.h>

#include "layout/Tetris.h"

namespace {

// A piece of the first `columns` cell columns, every row set.
TCutSlab Columns(int32_t columns) {
  TCutSlab s;
  for (int32_t m = 0; m < columns; ++m)
    for (int32_t n = 0; n < 10; ++n)
      s.Cells[m][n] = 1;
  return s;
}

int32_t Occupied(const TSheet& s) {
  int32_t n = 0;
  for (const auto& row : s)
    for (uint8_t c : row)
      n += c;
  return n;
}

TEST(Tetris, NormalizeAndRotateUseOnlyIntervalsCells) {
  TTetris t;
  TSheet p{};
  p[3][2] = p[4][2] = p[3][5] = 1;
  t.Normalize(p);
  EXPECT_EQ(p[0][0], 1);
  EXPECT_EQ(p[1][0], 1);
  EXPECT_EQ(p[0][3], 1);
  EXPECT_EQ(Occupied(p), 3);
  // A quarter turn sends Major m, Minor n to Major n, Minor N-1-m; with 5 intervals N-1 is 4.
  t.SetIntervals(5);
  TSheet q{};
  q[0][0] = q[1][0] = 1;
  t.Rotate(q);
  EXPECT_EQ(q[0][4], 1);
  EXPECT_EQ(q[0][3], 1);
  EXPECT_EQ(Occupied(q), 2);
}

TEST(Tetris, PieceOnEmptySheetSlidesToFarEdgeFirstOrientationWinsTie) {
  TTetris t;
  // A bar of five cells along Minor in Major 0: unturned it leaves a gap of 5 in one row (score
  // 0); turned once it lies across five rows, also score 0, which does not replace the first.
  TSheet bar{};
  for (int32_t n = 0; n < 5; ++n)
    bar[0][n] = 1;
  TSheet sheet{};
  ASSERT_TRUE(t.TryPlace(sheet, bar));
  for (int32_t n = 0; n < 10; ++n)
    EXPECT_EQ(sheet[0][n], n >= 5 ? 1 : 0) << n;
  EXPECT_EQ(Occupied(sheet), 5);
}

TEST(Tetris, CollidingPieceLeavesSheetUnchanged) {
  TTetris t;
  TSheet sheet = SheetOf(Columns(6));
  const TSheet before = sheet;
  EXPECT_FALSE(t.TryPlace(sheet, SheetOf(Columns(6))));
  EXPECT_EQ(sheet, before);
}

TEST(Tetris, OnlyTheTurnedPieceFitsBesideTheBase) {
  // The base lies across all ten columns in rows 0..4 and is slid to rows 5..9; the other piece
  // is five columns of ten rows, which collides unturned and fits in rows 0..4 once turned.
  TCutSlab across, upright = Columns(5);
  for (int32_t m = 0; m < 10; ++m)
    for (int32_t n = 0; n < 5; ++n)
      across.Cells[m][n] = 1;
  TTetris t;
  TSheet sheet{};
  ASSERT_TRUE(t.TryPlace(sheet, SheetOf(across)));
  for (int32_t m = 0; m < 10; ++m)
    EXPECT_EQ(sheet[m][0] + sheet[m][9], 1) << m;
  ASSERT_TRUE(t.TryPlace(sheet, SheetOf(upright)));
  EXPECT_EQ(Occupied(sheet), 100);
  t.Input().Add(upright);
  t.Input().Add(across);
  t.Pack();
  EXPECT_EQ(t.UsedTiles, 1);
}

struct PackCase {
  const char* name;
  std::vector<int32_t> columns; // per cut tile, in list order; 0 = no inside cell
  int32_t used;
};

class PackTest : public testing::TestWithParam<PackCase> {};

TEST_P(PackTest, UsedTiles) {
  TTetris t;
  for (int32_t c : GetParam().columns)
    t.Input().Add(Columns(c));
  t.Pack();
  EXPECT_EQ(t.UsedTiles, GetParam().used);
  EXPECT_EQ(t.Input().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackTest,
    testing::Values(PackCase{"two_halves_share_a_tile", {5, 5}, 1},
                    PackCase{"six_and_six_do_not", {6, 6}, 2}, PackCase{"one", {3}, 1},
                    PackCase{"none", {}, 0},
                    PackCase{"empty_piece_after_a_base_costs_nothing", {0, 4}, 1},
                    PackCase{"empty_piece_alone_is_a_tile", {0}, 1},
                    // The base 5 does not take the 6 at the front, so the tile closes although
                    // the other 5 would have fitted: {5}, {5}, {4, 6} instead of two tiles.
                    PackCase{"first_misfit_closes_the_tile", {6, 4, 5, 5}, 3}),
    [](const testing::TestParamInfo<PackCase>& i) { return std::string(i.param.name); });

} // namespace
