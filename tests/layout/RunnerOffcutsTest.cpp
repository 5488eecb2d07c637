// SPDX-License-Identifier: GPL-3.0-or-later
// Runner offcuts: main pieces from main runners only, factory ends, leftovers for cross pieces,
// and the cutting list that matches the counts.
#include <gtest/gtest.h>

#include <map>

#include "layout/RunnerOffcuts.h"
#include "model/Storage.h"

namespace {

// One cut runner piece to feed in. Family 1 is a main piece, 2 and 3 are cross pieces; joins tells
// that the piece meets a joint and so needs a factory end, unless it is a scrap.
struct Cut {
  int32_t family, length;
  bool joins;
};

// Prepare runs on construction, Add queues the pieces, and the test then calls Optimise, which
// fills the counts, the cutting list and the runner lists of S.
struct Offcuts {
  TStorage S;
  TRunnerOffcuts O;
  Offcuts() { O.Prepare(); }
  void Add(const std::vector<Cut>& cuts) {
    int32_t y = 0;
    for (const Cut& c : cuts) {
      // Each piece gets a Y of its own, 100, 200, 300 and so on, so that a piece in the cutting
      // list can be traced back to its cut.
      y += 100;
      O.AddCutPiece(TBind{0, y, c.length, y, c.length, false}, c.family, c.joins, S.ScrapLength);
    }
  }
  std::vector<int32_t> Counts() {
    return {S.Results().BindCount(1), S.Results().BindCount(2), S.Results().BindCount(3)};
  }
  // Each stock runner of the cutting list as its length and its pieces' lengths.
  std::vector<std::vector<int32_t>> Stock() {
    std::vector<std::vector<int32_t>> out;
    for (const TCutStock& c : S.Cutting()) {
      out.push_back({c.Stock});
      for (const TCutPiece& p : c.Pieces)
        out.back().push_back(p.Length);
    }
    return out;
  }
};

TEST(RunnerOffcuts, StockFollowsProfilesAndFactoryEnds) {
  struct Case {
    const char* what;
    std::vector<Cut> cuts;
    std::vector<int32_t> counts;
    std::vector<std::vector<int32_t>> stock;
  };
  // Stock is compared in order, runners and pieces alike. In the fourth case 2440 leaves 1210 of
  // 3650: too short for the 1220, enough for one 610, and the remaining 600 cannot take the other.
  const Case cases[] = {
      {"main pieces never come from cross runners, however well they would fit",
       {{1, 2440, false}, {1, 1200, true}},
       {1, 0, 0},
       {{3650, 2440, 1200}}},
      {"a stock runner has two factory ends for joining pieces",
       {{1, 1000, true}, {1, 1000, true}, {1, 1000, true}},
       {2, 0, 0},
       {{3650, 1000, 1000}, {3650, 1000}}},
      {"pieces with both ends at walls need no factory end",
       {{1, 1000, false}, {1, 1000, false}, {1, 1000, true}},
       {1, 0, 0},
       {{3650, 1000, 1000, 1000}}},
      {"cross pieces are cut from what the main runners leave, longest first",
       {{1, 2440, true}, {2, 1220, true}, {3, 610, true}, {3, 610, true}},
       {1, 1, 1},
       {{3650, 2440, 610}, {1220, 1220}, {610, 610}}},
      {"a scrap meeting a joint needs no factory end",
       {{1, 1800, true}, {1, 1800, true}, {1, 8, true}},
       {1, 0, 0},
       {{3650, 1800, 1800, 8}}},
      {"cross pieces that fit into a short cross runner buy one",
       {{2, 500, true}, {3, 100, true}},
       {0, 0, 1},
       {{610, 500, 100}}},
      {"three joining cross pieces need two runners",
       {{3, 300, true}, {3, 300, true}, {3, 300, true}},
       {0, 0, 2},
       {{610, 300, 300}, {610, 300}}},
  };
  for (const Case& c : cases) {
    Offcuts o;
    o.Add(c.cuts);
    o.O.Optimise(o.S);
    EXPECT_EQ(o.Counts(), c.counts) << c.what;
    EXPECT_EQ(o.Stock(), c.stock) << c.what;
  }
}

TEST(RunnerOffcuts, EveryPieceGoesToTheListOfItsStockAndTheCuttingListAddsUp) {
  Offcuts o;
  std::vector<Cut> cuts;
  // The lengths are scattered but repeatable and stay below the family's own stock: at most 3649,
  // 1219 and 609. For i = 10 the family is 2 and the length 5 + 3970 mod 1215 = 330. Every fourth
  // piece joins nothing.
  for (int32_t i = 0; i < 40; ++i)
    cuts.push_back({1 + i % 3, 5 + (i * 397) % (i % 3 == 0 ? 3645 : (i % 3 == 1 ? 1215 : 605)),
                    i % 4 != 0});
  o.Add(cuts);
  o.O.Optimise(o.S);
  std::map<int32_t, int32_t> bought;
  int32_t pieces = 0;
  for (const TCutStock& c : o.S.Cutting()) {
    ++bought[c.Stock];
    int32_t used = 0, ends = 0;
    for (const TCutPiece& p : c.Pieces) {
      used += p.Length;
      // At holds the Y given by Add, so 300 leads back to index 2.
      const Cut& cut = cuts[static_cast<size_t>(p.At / 100 - 1)];
      // Only joining pieces longer than a scrap use up one of the runner's two factory ends.
      if (cut.joins && p.Length > o.S.ScrapLength) ++ends;
      if (cut.family == 1) {
        EXPECT_EQ(c.Stock, 3650) << p.At;
      }
    }
    EXPECT_EQ(c.Left, c.Stock - used);
    EXPECT_LE(ends, 2);
    pieces += static_cast<int32_t>(c.Pieces.size());
  }
  EXPECT_EQ(pieces, 40);
  // A stock length that was not bought reads as 0 from the map.
  EXPECT_EQ(o.Counts(), (std::vector<int32_t>{bought[3650], bought[1220], bought[610]}));
  // The runner lists hold every piece once, in the list of the stock it is cut from.
  EXPECT_EQ(o.S.Binds1().Count() + o.S.Binds2().Count() + o.S.Binds3().Count(), 40);
  for (const TBind& b : o.S.Binds2().Items())
    EXPECT_LE(b.Length, 1220);
  // Optimise leaves no piece waiting.
  EXPECT_TRUE(o.O.Pieces().Items().empty());
}

TEST(RunnerOffcuts, NothingCutBuysNothing) {
  Offcuts o;
  o.O.Optimise(o.S);
  EXPECT_EQ(o.Counts(), (std::vector<int32_t>{0, 0, 0}));
  EXPECT_TRUE(o.S.Cutting().empty());
  EXPECT_EQ(o.S.Binds1().Count() + o.S.Binds2().Count() + o.S.Binds3().Count(), 0);
}

} // namespace
