// SPDX-License-Identifier: GPL-3.0-or-later
// Runner offcuts: pairing by least waste, scraps into remainders, stock bought for the rest.
#include <gtest/gtest.h>

#include "layout/RunnerOffcuts.h"
#include "model/Storage.h"

namespace {

TBind Piece(int32_t length, int32_t x = 0) {
  return TBind{x, 0, x + length, 0, length, false};
}

struct Offcuts {
  TStorage S;
  TRunnerOffcuts O;
  Offcuts() { O.Prepare(); }
  void Add(std::initializer_list<int32_t> lengths) {
    int32_t x = 0;
    for (int32_t l : lengths)
      O.AddCutPiece(Piece(l, x += 5000), S.ScrapLength);
  }
  std::vector<int32_t> Counts() {
    return {S.Results().BindCount(1), S.Results().BindCount(2), S.Results().BindCount(3)};
  }
  std::vector<int32_t> Lengths(TBinds& b) {
    std::vector<int32_t> out;
    for (const TBind& p : b.Items())
      out.push_back(p.Length);
    return out;
  }
};

TEST(RunnerOffcuts, CutPiecesUpToTheScrapLengthAreScraps) {
  Offcuts o;
  o.Add({8, 10, 11});
  EXPECT_EQ(o.Lengths(o.O.Scraps()), (std::vector<int32_t>{8, 10}));
  // The placeholder of length 0 comes first.
  EXPECT_EQ(o.Lengths(o.O.Pieces()), (std::vector<int32_t>{0, 11}));
}

TEST(RunnerOffcuts, PiecesOfTheSquareRoomFillStockWithoutWaste) {
  Offcuts o;
  o.Add({2440, 1220, 1220, 1220, 610, 610});
  o.O.Optimise(o.S);
  // 2440 alone from two 1220 (waste 0 beats 600 of 3650 with a 610); 1220 with 1220 from two
  // 1220 (the earlier option wins the tie with 1220 alone); the last 1220 alone from one; the two
  // 610 together from one 1220 (waste 0, found before 610 alone).
  EXPECT_EQ(o.Counts(), (std::vector<int32_t>{0, 6, 0}));
  EXPECT_EQ(o.Lengths(o.S.Binds2()), (std::vector<int32_t>{2440, 1220, 1220, 1220, 610, 610}));
  EXPECT_TRUE(o.O.Remainders().empty());
  for (const TBind& b : o.S.Binds2().Items())
    EXPECT_FALSE(b.Full);
}

TEST(RunnerOffcuts, LongPieceAloneLeavesARemainder) {
  Offcuts o;
  o.Add({3000});
  o.O.PairPieces(o.S);
  EXPECT_EQ(o.Counts(), (std::vector<int32_t>{1, 0, 0}));
  ASSERT_EQ(o.O.Remainders().size(), 1u);
  EXPECT_EQ(o.O.Remainders()[0]->Length, 650);
  EXPECT_EQ(o.O.Remainders()[0]->Kind, skBind1);
  EXPECT_EQ(o.O.Pieces().Count(), 1); // the placeholder stays
}

TEST(RunnerOffcuts, AmongEquallyLongPartnersTheFirstWins) {
  Offcuts o;
  o.Add({600, 600, 3000}); // the first 600 at X 5000, the second at 10000
  o.O.PairPieces(o.S);
  // 3000 with the first 600 from 3650 (waste 50); the second 600 alone from 610 (waste 10).
  ASSERT_EQ(o.S.Binds1().Count(), 2);
  EXPECT_EQ(o.S.Binds1()[0].Length, 3000);
  EXPECT_EQ(o.S.Binds1()[1].X1, 5000);
  ASSERT_EQ(o.S.Binds3().Count(), 1);
  EXPECT_EQ(o.S.Binds3()[0].X1, 10000);
  EXPECT_EQ(o.Counts(), (std::vector<int32_t>{1, 0, 1}));
  ASSERT_EQ(o.O.Remainders().size(), 2u);
  EXPECT_EQ(o.O.Remainders()[0]->Length, 50);
  EXPECT_EQ(o.O.Remainders()[1]->Length, 10);
  EXPECT_EQ(o.O.Remainders()[1]->Kind, skBind3);
}

TEST(RunnerOffcuts, ScrapsNearlyFillingARemainderAreCutFromIt) {
  Offcuts o;
  o.Add({5, 8});
  o.O.Remainders().push_back(std::make_unique<TRemainder>(650, skBind1));
  o.O.Remainders().push_back(std::make_unique<TRemainder>(15, skBind1));
  o.O.FillRemainders(o.S);
  // The 15 takes the 8 (leaving 7, less than the 10 the 5 would leave); the 7 is tried next and
  // takes the 5; the 650 never gets a scrap.
  EXPECT_EQ(o.Lengths(o.S.Binds1()), (std::vector<int32_t>{8, 5}));
  EXPECT_EQ(o.O.Scraps().Count(), 0);
  o.O.BuyForScraps(o.S);
  EXPECT_EQ(o.Counts(), (std::vector<int32_t>{0, 0, 0}));
}

TEST(RunnerOffcuts, RemainderTooLongForAScrapIsDroppedAndTheScrapBought) {
  Offcuts o;
  o.Add({5});
  o.O.Remainders().push_back(std::make_unique<TRemainder>(650, skBind1));
  o.O.FillRemainders(o.S);
  EXPECT_TRUE(o.O.Remainders().empty());
  o.O.BuyForScraps(o.S);
  EXPECT_EQ(o.Counts(), (std::vector<int32_t>{0, 0, 1}));
  EXPECT_EQ(o.Lengths(o.S.Binds3()), (std::vector<int32_t>{5}));
}

TEST(RunnerOffcuts, LeftScrapsBuyWholeStockByTotalLength) {
  Offcuts o;
  for (int32_t i = 0; i < 400; ++i)
    o.O.AddCutPiece(Piece(10, i), o.S.ScrapLength);
  o.O.Optimise(o.S);
  // 4000 mm: one 3650, no 1220 for the 350 left, one 610. The longest-first hand-out puts 365
  // scraps (3650 mm) in Binds1 and the other 35 in Binds3.
  EXPECT_EQ(o.Counts(), (std::vector<int32_t>{1, 0, 1}));
  EXPECT_EQ(o.S.Binds1().Count(), 365);
  EXPECT_EQ(o.S.Binds3().Count(), 35);
  EXPECT_EQ(o.O.Scraps().Count(), 0);
}

TEST(RunnerOffcuts, NothingCutBuysNothing) {
  Offcuts o;
  o.O.Optimise(o.S);
  EXPECT_EQ(o.Counts(), (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(o.S.Binds1().Count() + o.S.Binds2().Count() + o.S.Binds3().Count(), 0);
}

} // namespace
