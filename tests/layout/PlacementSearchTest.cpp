// SPDX-License-Identifier: GPL-3.0-or-later
// The placement search: the balanced borders, the totals of any offset against the layout
// engine's, the packing and offcut counts against theirs, and the optimum against the plain
// search over all offsets.
#include <gtest/gtest.h>

#include <random>

#include "LayoutFixture.h"
#include "PlainPlacementSearch.h"
#include "layout/BorderRule.h"
#include "layout/OffcutCount.h"
#include "layout/PackedTetris.h"
#include "layout/PlacementSearch.h"

namespace {

// The engine's totals and cost at an offset, as the tile-offset tool lays the plan out.
struct TEngineRun {
  TLayoutTotals totals;
  TPlacementCost cost;
};

TEngineRun EngineAt(TLayoutPlan& p, int32_t x, int32_t y) {
  p.S.ClearResults();
  p.S.SetXOffset(x);
  p.S.SetYOffset(y);
  p.Grid.LayRunners();
  p.Grid.LayTiles();
  TEngineRun run;
  run.totals.SlabCount = p.R().SlabCount;
  run.totals.WholeTiles = p.S.FullSlabs().Count();
  run.totals.CutTiles = p.S.CutSlabs().Count();
  run.totals.BindCounts = {p.R().BindCount(1), p.R().BindCount(2), p.R().BindCount(3)};
  run.cost = LayoutCost(p.S);
  return run;
}

// ---- Balanced borders ----

struct CentreCase {
  const char* what;
  int32_t min, max, tile, offset, border;
};

class CentreOffsetsTest : public ::testing::TestWithParam<CentreCase> {};

TEST_P(CentreOffsetsTest, TheCandidateWithTheWiderBorderWins) {
  const CentreCase& c = GetParam();
  TBounds b;
  b.MinX = c.min;
  b.MaxX = c.max;
  b.MinY = 0;
  b.MaxY = 1220; // two whole tiles: either candidate leaves a full tile
  const TOffsets o = CentreOffsets(b, c.tile, 610);
  EXPECT_EQ(o.X, c.offset);
  EXPECT_EQ(BorderWidth(c.min, c.max, o.X, c.tile), c.border);
  EXPECT_EQ(o.Y, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, CentreOffsetsTest,
    ::testing::Values(
        // 10 m: a line through the middle leaves 120 mm, a tile's middle 425 mm.
        CentreCase{"tile middle", 0, 10000, 610, 425, 425},
        // 5 m: 60 mm against 365 mm.
        CentreCase{"tile middle, short side", 0, 5000, 610, 365, 365},
        // 2020 mm: a line through 1010 leaves 400 mm, a tile's middle there 95 mm.
        CentreCase{"grid line", 0, 2020, 610, 400, 400},
        // Whole tiles across: the tile's middle puts lines on both ends, a full tile each.
        CentreCase{"whole tiles", 100, 100 + 1830, 610, 100, 610},
        // A room narrower than a tile fits into one when a tile's middle is at its middle.
        CentreCase{"narrower than a tile", 0, 100, 610, 355, 355},
        // The tile's middle at 600.5 - 100 = 500.5 mm rounds to even: 500, not 501.
        CentreCase{"half millimetre to even", 0, 1201, 200, 100, 100}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// ---- Packing and offcuts ----

TEST(PackedTetrisTest, CountsAsThePackingDoesOnRandomPieces) {
  std::mt19937 rnd(7);
  for (int32_t intervals : {10, 4, 7}) {
    for (int32_t round = 0; round < 60; ++round) {
      TTetris tetris;
      tetris.SetIntervals(intervals);
      TPackedTetris packed(intervals);
      std::vector<TBitSheet> pieces;
      const int32_t count = std::uniform_int_distribution<int32_t>(0, 40)(rnd);
      for (int32_t i = 0; i < count; ++i) {
        TCutSlab slab;
        const int32_t kind = static_cast<int32_t>(rnd() % 4);
        const int32_t w = 1 + static_cast<int32_t>(rnd() % intervals);
        const int32_t h = 1 + static_cast<int32_t>(rnd() % intervals);
        for (int32_t m = 0; m < intervals; ++m)
          for (int32_t k = 0; k < intervals; ++k) {
            bool on = false;
            if (kind == 0) on = m < w;                                    // a side
            if (kind == 1) on = m >= intervals - w && k >= intervals - h; // a corner
            if (kind == 2) on = rnd() % 3 == 0;                           // anything
            if (kind == 3) on = m + k < w + h - 1;                        // a slanted cut
            slab.Cells[m][k] = on ? 1 : 0;
          }
        tetris.Input().Add(slab);
        pieces.push_back(BitSheetOf(slab, intervals));
      }
      tetris.Pack();
      // Twice: the second run answers from the remembered steps.
      EXPECT_EQ(packed.Pack(pieces), tetris.UsedTiles) << intervals << " " << round;
      EXPECT_EQ(packed.Pack(pieces), tetris.UsedTiles) << intervals << " " << round;
    }
  }
}

// A list packed again after a few pieces changed, came or went, near either end of the list or
// of a row or in the middle, must count as the list packed afresh: tiles taken over from the last
// packing are only those that read none of the changes, wherever they lie. Sometimes the rows are
// not told, or not which of them stayed; sometimes every row keeps its size.
TEST(PackedTetrisTest, RepackedListsCountAsPackedAfresh) {
  std::mt19937 rnd(11);
  auto piece = [&rnd](int32_t n) {
    TBitSheet p{};
    const int32_t w = 1 + static_cast<int32_t>(rnd() % n), h = 1 + static_cast<int32_t>(rnd() % n);
    const int32_t kind = static_cast<int32_t>(rnd() % 3);
    for (int32_t m = 0; m < w; ++m)
      for (int32_t k = 0; k < n; ++k)
        if (kind == 0 ? k < h : kind == 1 ? m + k < w + h - 1 : rnd() % 2 == 0)
          p[m] = uint16_t(p[m] | (1u << k));
    return p;
  };
  for (int32_t n : {10, 5}) {
    TPackedTetris repacked(n), fresh(n);
    std::vector<std::vector<TBitSheet>> rows(6);
    for (std::vector<TBitSheet>& row : rows)
      for (int32_t i = 0; i < 10; ++i)
        row.push_back(piece(n));
    std::vector<uint8_t> same(rows.size(), 0);
    for (int32_t round = 0; round < 600; ++round) {
      std::vector<TBitSheet> pieces;
      std::vector<int32_t> sizes;
      for (std::vector<TBitSheet>& row : rows) {
        for (TBitSheet& p : row)
          repacked.Normalize(p);
        pieces.insert(pieces.end(), row.begin(), row.end());
        sizes.push_back(static_cast<int32_t>(row.size()));
      }
      // The rows unchanged since the last packing told on most rounds.
      const int32_t used = round % 5 == 4   ? repacked.Repack(pieces)
                           : round % 5 == 3 ? repacked.Repack(pieces, sizes)
                                            : repacked.Repack(pieces, sizes, same);
      same.assign(rows.size(), 1);
      ASSERT_EQ(used, fresh.Pack(pieces)) << n << " " << round;
      const bool sameSizes = round % 3 == 1;
      const int32_t changes = 1 + static_cast<int32_t>(rnd() % 3);
      for (int32_t c = 0; c < changes; ++c) {
        const size_t r = rnd() % rows.size();
        std::vector<TBitSheet>& row = rows[r];
        same[r] = 0;
        // Mostly near the ends, where the packing starts from and rows meet.
        const size_t size = row.size();
        size_t at = rnd() % (size + 1);
        if (rnd() % 2)
          at = rnd() % 2 ? std::min(size, size_t(rnd() % 3))
                         : size - std::min(size, size_t(rnd() % 3));
        const int32_t what = sameSizes ? 2 : static_cast<int32_t>(rnd() % 3);
        if (what == 0 || size < 2)
          row.insert(row.begin() + static_cast<std::ptrdiff_t>(at), piece(n));
        else if (what == 1 && at < size)
          row.erase(row.begin() + static_cast<std::ptrdiff_t>(at));
        else if (at < size)
          row[at] = piece(n);
      }
    }
  }
}

// Every system's stock, the rectangular ones without short cross runners included.
TEST(OffcutCountTest, BuysAsTheOffcutOptimisationDoes) {
  for (const TTileSystemRow& row : TileSystems()) {
    std::mt19937 rnd(11);
    TStorage s;
    s.SetTileSystem(row.System);
    TOffcutCount count(row.Stock[0], row.Stock[1], row.DowngradeStock(), s.ScrapLength);
    for (int32_t round = 0; round < 300; ++round) {
      s.ClearResults();
      TRunnerOffcuts offcuts;
      offcuts.Prepare();
      count.Clear();
      const int32_t n = static_cast<int32_t>(rnd() % 60);
      for (int32_t i = 0; i < n; ++i) {
        // Short scraps, pieces of every length, and lengths that fill stock exactly, of the
        // system's families, joining or not.
        const int32_t family = 1 + static_cast<int32_t>(rnd() % row.FamilyCount);
        const int32_t most = row.Stock[family - 1];
        const int32_t pick = static_cast<int32_t>(rnd() % 4);
        const int32_t length =
            pick == 0   ? 1 + static_cast<int32_t>(rnd() % 10)
            : pick == 1 ? 11 + static_cast<int32_t>(rnd() % 20)
            : pick == 2
                ? 1 + static_cast<int32_t>(rnd() % most)
                : std::min(most, std::vector<int32_t>{row.Stock[2], row.Stock[1], 2 * row.Stock[1],
                                                      row.Stock[0] - 10}[rnd() % 4]);
        const bool joins = rnd() % 3 != 0;
        TBind b;
        b.X2 = b.Length = length;
        offcuts.AddCutPiece(b, family, joins, s.ScrapLength);
        count.Add(length, family == 1, joins);
      }
      offcuts.Optimise(s);
      const std::array<int32_t, 3> expected{s.Results().BindCount(1), s.Results().BindCount(2),
                                            s.Results().BindCount(3)};
      EXPECT_EQ(count.Stock(), expected) << row.Name << " " << round;
      if (row.FamilyCount < 3) {
        EXPECT_EQ(expected[2], 0) << row.Name << " " << round;
      }
    }
  }
}

// ---- Totals of one offset ----

void ExpectSameTotals(TLayoutPlan& p, const std::vector<std::pair<int32_t, int32_t>>& offsets,
                      const std::string& what) {
  const TPlacementTables tables(TPlanCopy::Of(p.S));
  TPlacementEvaluator evaluator(tables);
  for (auto [x, y] : offsets) {
    const TEngineRun engine = EngineAt(p, x, y);
    const TLayoutTotals totals = evaluator.Totals(x, y);
    ASSERT_EQ(totals, engine.totals) << what << " at " << x << ", " << y;
    ASSERT_EQ(evaluator.CostOf(totals), engine.cost) << what << " at " << x << ", " << y;
  }
}

TEST(PlacementEvaluatorTest, TotalsEqualTheLayoutsOnRandomPlans) {
  std::mt19937 rnd(3);
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    TLayoutPlan p;
    RandomPlan(p.C(), seed);
    TKeepCurrentContour keep(p.C());
    if (!LayoutPossible(p.C()) || PlacementProblem(p.S)) continue;
    // Both tile systems, a spare margin on some; mostly the system's tiles, some plans with
    // other sizes and cell counts.
    if (seed % 3 == 1) p.S.SetTileSystem(TTileSystem::ts600);
    // The panels, and the mains along Y, on some.
    if (seed % 5 == 2)
      p.S.SetTileSystem(seed % 2 ? TTileSystem::ts1200x600 : TTileSystem::ts1220x610);
    if (seed % 7 < 3) p.S.SetMains(TMainsDirection::mdAlongY);
    p.S.Purchase().Margin = static_cast<int32_t>(seed % 4) * 5;
    if (seed % 4 == 0) {
      p.S.SetGridWidth(200 + static_cast<int32_t>(rnd() % 700));
      p.S.SetGridHeight(200 + static_cast<int32_t>(rnd() % 700));
      p.S.SetIntervals(2 + static_cast<int32_t>(rnd() % 9));
    }
    std::vector<std::pair<int32_t, int32_t>> offsets;
    for (int32_t i = 0; i < 6; ++i)
      offsets.push_back({static_cast<int32_t>(rnd() % p.S.GridWidth()),
                         static_cast<int32_t>(rnd() % p.S.GridHeight())});
    ExpectSameTotals(p, offsets, "seed " + std::to_string(seed));
  }
}

// Offsets a millimetre apart reuse the rows that cannot change; offsets visited the other way
// round never do, so the two must agree everywhere.
TEST(PlacementEvaluatorTest, StepsAlongARowEqualOffsetsLaidOutAlone) {
  std::mt19937 rnd(5);
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    TLayoutPlan p;
    if (seed == 1)
      TypicalPlan(p.C());
    else
      RandomPlan(p.C(), seed);
    TKeepCurrentContour keep(p.C());
    if (!LayoutPossible(p.C()) || PlacementProblem(p.S)) continue;
    if (seed % 3 == 0) p.S.SetTileSystem(TTileSystem::ts600);
    if (seed % 5 == 1) p.S.SetTileSystem(TTileSystem::ts1220x610);
    if (seed % 4 == 2) p.S.SetMains(TMainsDirection::mdAlongY);
    if (seed > 1) {
      p.S.SetGridWidth(60 + static_cast<int32_t>(rnd() % 200));
      p.S.SetGridHeight(60 + static_cast<int32_t>(rnd() % 200));
      p.S.SetIntervals(2 + static_cast<int32_t>(rnd() % 9));
    }
    const TPlacementTables tables(TPlanCopy::Of(p.S));
    TPlacementEvaluator along(tables), alone(tables);
    const int32_t gw = p.S.GridWidth();
    for (int32_t row = 0; row < 2; ++row) {
      const int32_t y = static_cast<int32_t>(rnd() % p.S.GridHeight());
      std::vector<TLayoutTotals> forward(static_cast<size_t>(gw));
      for (int32_t x = 0; x < gw; ++x)
        forward[x] = along.Totals(x, y);
      for (int32_t x = gw - 1; x >= 0; --x)
        ASSERT_EQ(forward[x], alone.Totals(x, y)) << "seed " << seed << " at " << x << ", " << y;
    }
  }
}

// Curves of many short edges, slanted sides everywhere, a comb of narrow teeth, and cells that
// reach past their tile's grid line (75 / 10 rounds to 8): a whole row stepped a millimetre at a
// time must end as each offset laid out alone, checked along the way.
struct SteppedPlan {
  const char* what;
  void (*fill)(TContours&);
  int32_t tile, y;
};

const SteppedPlan SteppedPlans[] = {
    {"dense circle", [](TContours& c) { DenseCircle(c, 4000, 6400); }, 610, 233},
    {"255 contours", WorstCase, 610, 401},
    {"comb", [](TContours& c) { Comb(c, 150); }, 610, 57},
    {"cells past the tile", [](TContours& c) { RandomPlan(c, 17); }, 75, 31},
    {"circle with cells past the tile", [](TContours& c) { DenseCircle(c, 3000, 4000); }, 75, 8},
    // Slanted edges both nearly level, whose spans reach over many tiles, and steep, whose
    // spans are a few millimetres.
    {"shallow and steep slopes",
     [](TContours& c) {
       AddPolygon(c, {{0, 0}, {9000, 170}, {9110, 3000}, {40, 3130}});
     },
     610, 97},
};

class SteppedRowTest : public ::testing::TestWithParam<SteppedPlan> {};

TEST_P(SteppedRowTest, EndsAsOffsetsLaidOutAlone) {
  const SteppedPlan& plan = GetParam();
  TLayoutPlan p;
  plan.fill(p.C());
  p.S.SetGridWidth(plan.tile);
  p.S.SetGridHeight(plan.tile);
  const TPlacementTables tables(TPlanCopy::Of(p.S));
  TPlacementEvaluator along(tables), alone(tables);
  for (int32_t x = 0; x < plan.tile; ++x) {
    const TLayoutTotals stepped = along.Totals(x, plan.y);
    // A missed change stays in the row's state, so a few offsets along the row find it.
    if (x % 61 != 30 && x != plan.tile - 1) continue;
    ASSERT_EQ(stepped, alone.Totals(x, plan.y)) << "at " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(Plans, SteppedRowTest, ::testing::ValuesIn(SteppedPlans),
                         [](const auto& info) {
                           std::string n = info.param.what;
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST(PlacementEvaluatorTest, TotalsEqualTheLayoutsOnTheBenchmarkPlans) {
  for (auto fill :
       {TypicalPlan, LargeOffice, WorstCase, +[](TContours& c) { DenseCircle(c, 10000, 16000); }}) {
    TLayoutPlan p;
    fill(p.C());
    ExpectSameTotals(p, {{0, 0}, {305, 17}, {609, 609}, {200, 200}}, "benchmark plan");
  }
}

// ---- The whole search ----

// The plan copy the search and the room grids work on carries every setting of the plan into
// a document of its own and back: none is left at its default on the way.
TEST(PlanCopyTest, CarriesEverySettingIntoADocument) {
  TStorage s;
  s.Contours().SelectContour(2);
  for (TPlanPoint p : {TPlanPoint{0, 0}, {5000, 0}, {5000, 3000}, {0, 3000}, {0, 0}})
    s.Contours().AddPoint(p);
  s.SetTileSystem(TTileSystem::ts1200x600);
  s.SetMains(TMainsDirection::mdAlongY);
  s.SetGridWidth(1190);
  s.SetIntervals(6);
  s.ScrapLength = 25;
  s.SetXOffset(17);
  s.SetYOffset(-40);
  s.Placement().MinBorder = 150;
  s.Placement().MainsAuto = true;
  for (int32_t i = 0; i < TPrices::PriceCount; ++i)
    s.Prices().SetPrice(i, 1000 + i);
  s.Prices().CornerCost = 77;
  s.Prices().CornerFactor = 650;
  s.Prices().CeilingCost = 88;
  TPurchaseSettings& k = s.Purchase();
  k.Margin = 12;
  k.HangerSpacing = 900;
  k.HangerPrice = 1;
  k.RodPrice = 2;
  k.AnchorPrice = 3;
  k.DowelPrice = 4;
  k.DropHeight = 700;
  k.DowelSpacing = 300;
  k.TilesPerBox = 8;
  k.RunnersPerBox = 9;
  const TPlanCopy copy = TPlanCopy::Of(s);
  TStorage again;
  copy.Into(again);
  EXPECT_EQ(TPlanCopy::Of(again), copy);
  EXPECT_EQ(PricingOf(again), PricingOf(s));
  EXPECT_EQ(again.GridWidth(), 1190);
  EXPECT_EQ(again.Prices().CornerFactor, 650);
}

// Small plans with small tiles, so that every offset is cheap: rectangles, slanted edges,
// columns, an ellipse, rooms that touch.
struct SmallPlan {
  const char* what;
  int32_t tile, intervals;
  void (*fill)(TContours&);
  TTileSystem system = TTileSystem::ts610;
  int32_t tileHeight = 0; // 0: square
  TMainsDirection mains = TMainsDirection::mdAlongX;
  int32_t minBorder = 0;
  bool mainsAuto = false;
  bool ruleKept = true; // some offset keeps the border rule
};

void SlantedAndAColumn(TContours& c) {
  AddPolygon(c, {{10, 10}, {180, 10}, {230, 70}, {230, 190}, {10, 190}});
  AddRectangle(c, 60, 60, 80, 90);
}

const SmallPlan SmallPlans[] = {
    {"rectangle", 40, 10, [](TContours& c) { AddRectangle(c, 13, 7, 213, 118); }},
    {"slanted and a column", 37, 10,
     [](TContours& c) {
       AddPolygon(c, {{10, 10}, {180, 10}, {230, 70}, {230, 190}, {10, 190}});
       AddRectangle(c, 60, 60, 80, 90);
     }},
    {"rooms and an ellipse", 25, 5,
     [](TContours& c) {
       AddRectangle(c, 0, 0, 120, 100);
       AddRectangle(c, 120, 0, 260, 70);
       AddEllipse(c, {30, 30}, {90, 80});
     }},
    {"triangle", 32, 8,
     [](TContours& c) {
       AddPolygon(c, {{5, 200}, {150, 3}, {260, 180}});
     }},
    // The rectangular panels, their cells scaled down as the square ones are.
    {"panels 1200x600", 20, 10, SlantedAndAColumn, TTileSystem::ts1200x600, 40},
    {"panels 1220x610 mains along Y", 40, 10,
     [](TContours& c) {
       AddRectangle(c, 0, 0, 120, 100);
       AddRectangle(c, 120, 0, 260, 70);
       AddEllipse(c, {30, 30}, {90, 80});
     },
     TTileSystem::ts1220x610, 20, TMainsDirection::mdAlongY},
    {"panels in both directions", 20, 10, [](TContours& c) { AddRectangle(c, 13, 7, 213, 118); },
     TTileSystem::ts1200x600, 40, TMainsDirection::mdAlongX, 0, true},
    // The border rule, kept by some offsets, and by none.
    {"border rule", 40, 10, SlantedAndAColumn, TTileSystem::ts610, 0, TMainsDirection::mdAlongX,
     12},
    {"border rule kept by no offset", 40, 10,
     [](TContours& c) {
       AddRectangle(c, 13, 7, 213, 118);
       AddRectangle(c, 50, 40, 71, 63);
     },
     TTileSystem::ts610, 0, TMainsDirection::mdAlongX, 30, false, false},
};

class PlacementSearchTest : public ::testing::TestWithParam<SmallPlan> {};

TEST_P(PlacementSearchTest, FindsThePlainSearchsOptimum) {
  const SmallPlan& plan = GetParam();
  TStorage s;
  plan.fill(s.Contours());
  s.SetTileSystem(plan.system);
  s.SetMains(plan.mains);
  s.Placement().MinBorder = plan.minBorder;
  s.Placement().MainsAuto = plan.mainsAuto;
  s.Purchase().Margin = 7;
  s.SetGridWidth(plan.tile);
  s.SetGridHeight(plan.tileHeight ? plan.tileHeight : plan.tile);
  s.SetIntervals(plan.intervals);
  // Runners priced high enough that they, too, move the optimum.
  s.Prices().SetBindCost(50000);
  s.SetXOffset(3);
  s.SetYOffset(5);
  s.Saved = true;
  const TPlacement plain = PlainPlacementSearch(s);
  s.Contours().SelectContour(0);
  EXPECT_EQ(BorderPlanOf(s.Contours(), s.GridWidth(), s.GridHeight(), plan.minBorder).Met(),
            plan.ruleKept);
  for (int32_t threads : {1, 3}) {
    TPlacementSearch search(s);
    const std::optional<TPlacement> found = search.Run(nullptr, threads);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->XOffset, plain.XOffset) << threads;
    EXPECT_EQ(found->YOffset, plain.YOffset) << threads;
    EXPECT_EQ(found->Cost, plain.Cost) << threads;
    EXPECT_EQ(found->Mains, plain.Mains) << threads;
  }
  // The search reads a copy: the document keeps its offsets and stays saved.
  EXPECT_EQ(s.XOffset(), 3);
  EXPECT_EQ(s.YOffset(), 5);
  EXPECT_TRUE(s.Saved);
}

INSTANTIATE_TEST_SUITE_P(SmallPlans, PlacementSearchTest, ::testing::ValuesIn(SmallPlans),
                         [](const auto& info) {
                           std::string n = info.param.what;
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST(PlacementSearchControlTest, ACancelledSearchFindsNothingAndCountsProgress) {
  TStorage s;
  AddRectangle(s.Contours(), 0, 0, 300, 200);
  s.SetGridWidth(30);
  s.SetGridHeight(30);
  TPlacementSearch search(s);
  TSearchControl control;
  ASSERT_TRUE(search.Run(&control, 2));
  EXPECT_EQ(control.Done.load(), 900);
  EXPECT_EQ(control.Total.load(), 900);
  TSearchControl cancelled;
  cancelled.Cancel = true;
  EXPECT_FALSE(search.Run(&cancelled, 2));
  // Both directions of the mains: the offsets of both count, and both must be settled.
  s.Placement().MainsAuto = true;
  s.SetGridHeight(40);
  TPlacementSearch both(s);
  TSearchControl twice;
  ASSERT_TRUE(both.Run(&twice, 2));
  EXPECT_EQ(twice.Done.load(), 2400);
  EXPECT_EQ(twice.Total.load(), 2400);
}

// A request to stop that arrives just before the search reaches one offset.
struct TStopAt : TSearchControl {
  int32_t X = 0, Y = 0;
  bool StopBefore(int32_t x, int32_t y) override {
    if (x == X && y == Y) Cancel = true;
    return TSearchControl::StopBefore(x, y);
  }
};

// The window waits for no row to end: a stop is answered before the next offset of every row.
TEST(PlacementSearchControlTest, AStopIsAnsweredInsideEveryRow) {
  TStorage s;
  AddRectangle(s.Contours(), 0, 0, 300, 200);
  s.SetGridWidth(30);
  s.SetGridHeight(30);
  TPlacementSearch search(s);
  for (int32_t y = 0; y < 30; ++y) {
    TStopAt stop;
    stop.X = 17;
    stop.Y = y;
    EXPECT_FALSE(search.Run(&stop, 1)) << y;
    // One thread takes the rows in order: what came before the stop is settled, nothing after.
    EXPECT_EQ(stop.Done.load(), int64_t(y) * 30 + 17) << y;
  }
  TStopAt stop;
  stop.X = 5;
  stop.Y = 29;
  EXPECT_FALSE(search.Run(&stop, 3));
  EXPECT_LT(stop.Done.load(), 900);
}

TEST(PlacementSearchControlTest, PlansWithoutAnAreaHaveNoPlacement) {
  TStorage s;
  EXPECT_STREQ(PlacementProblem(s), "план пуст");
  AddPoints(s.Contours(), {{100, 100}, {100, 100}});
  EXPECT_STREQ(PlacementProblem(s), "в плане одна точка");
  AddPoints(s.Contours(), {{200, 300}, {300, 500}, {0, -100}});
  EXPECT_STREQ(PlacementProblem(s), "все точки плана лежат на одной прямой");
  EXPECT_FALSE(TPlacementSearch(s).Run());
  AddPoints(s.Contours(), {{0, 1}});
  EXPECT_EQ(PlacementProblem(s), nullptr);
}

} // namespace
