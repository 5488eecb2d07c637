// SPDX-License-Identifier: GPL-3.0-or-later
// Fixtures on the layout: in place or in conflict, moving with their grid, the even layout, the
// bill.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "LayoutFixture.h"
#include "TestFiles.h"
#include "layout/FixtureCells.h"
#include "layout/PlacementSearch.h"
#include "layout/ReportTable.h"

namespace {

void AddRect(TContours& c, int32_t n, int32_t l, int32_t t, int32_t r, int32_t b) {
  c.SelectContour(n);
  for (TPlanPoint p : {TPlanPoint{l, t}, {r, t}, {r, b}, {l, b}, {l, t}})
    c.AddPoint(p);
}

// A room of 10 × 5 m on a 600 grid through its top-left corner: 16 × 8 whole tiles, cells
// 0..15 by 0..7, and a cut column and row beyond them.
struct RoomPlan : TLayoutPlan {
  RoomPlan() {
    S.SetTileSystem(TTileSystem::ts600);
    AddRect(C(), 1, 300, 200, 10300, 5200);
    S.SetXOffset(300);
    S.SetYOffset(200);
    Open();
  }
};

const char* const Light = "Светильник 600×600";
const char* const Panel = "Светильник 1200×600";

TEST(Fixtures, InPlaceOnlyOnFreeWholeTilesOfTheirRoom) {
  RoomPlan p;
  p.S.SetFixtures({
      {1, 0, 0, Light, false},  // the corner tile: whole
      {1, 15, 7, Light, false}, // the last whole tile
      {1, 16, 0, Light, false}, // the cut column
      {1, 0, 0, "Люк", false},  // the same tile again
      {1, 14, 3, Panel, false}, // two whole tiles, 14 and 15
      {1, 15, 4, Panel, false}, // 15 whole, 16 cut
      {1, 3, 3, Panel, true},   // rows 3 and 4
      {2, 5, 5, Light, false},  // a room the plan does not have
      {1, -1, 2, Light, false}, // outside the room
  });
  EXPECT_EQ(FixturesPlaced(p.S),
            (std::vector<bool>{true, true, false, false, true, false, true, false, false}));
  int32_t conflicts = -1;
  const auto counts = FixtureCounts(p.S, &conflicts);
  EXPECT_EQ(conflicts, 5);
  ASSERT_EQ(counts.size(), 2u); // in the types' order; types with none in place are left out
  EXPECT_EQ(counts[0], (TFixtureCount{Light, 2, 1, 0, 0}));
  EXPECT_EQ(counts[1], (TFixtureCount{Panel, 2, 2, 0, 2}));
  // The conflicts are kept, never dropped.
  EXPECT_EQ(p.S.Fixtures().size(), 9u);
}

// A fixture keeps its cell of the grid: moved with the grid, it lands on another place of the
// room, and a move that makes its tile cut turns it into a conflict until the grid comes back.
TEST(Fixtures, MoveWithTheirGridAndConflictOnACutTile) {
  RoomPlan p;
  p.S.SetFixtures({{1, 2, 1, Light, false}, {1, 0, 0, Light, false}});
  const auto before = FixtureTiles(p.S, p.S.Fixtures()[0]);
  EXPECT_EQ(before[0], (TSlabRect{1501, 801, 2099, 1399}));
  p.S.SetXOffset(0);
  p.Open();
  EXPECT_EQ(FixtureTiles(p.S, p.S.Fixtures()[0])[0], (TSlabRect{1201, 801, 1799, 1399}));
  EXPECT_EQ(FixturesPlaced(p.S), (std::vector<bool>{true, false}));
  p.S.SetXOffset(300);
  p.Open();
  EXPECT_EQ(FixturesPlaced(p.S), (std::vector<bool>{true, true}));

  // A room with a grid of its own carries its fixtures with that grid, not the plan's.
  p.S.SetRoomGrid(1, {250, 200, TRoomRule::Manual});
  p.Open();
  EXPECT_EQ(FixtureTiles(p.S, p.S.Fixtures()[0])[0], (TSlabRect{1451, 801, 2049, 1399}));
  EXPECT_EQ(FixturesPlaced(p.S), (std::vector<bool>{true, false}));
}

TEST(Fixtures, EvenLayoutIsCentredAndEvenlySpaced) {
  RoomPlan p;
  struct Case {
    int32_t rows, columns;
    const char* type;
    std::vector<int32_t> xs, ys;
  };
  // 16 columns by 4 leave one cell before and two after; a panel is two cells wide, and three
  // of them five cells apart leave two on either side.
  const Case cases[] = {
      {2, 4, Light, {1, 5, 9, 13}, {1, 5}},
      {1, 1, Light, {7}, {3}},
      {3, 3, Panel, {2, 7, 12}, {1, 3, 5}},
      {1, 16, Light, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {3}},
  };
  for (const Case& c : cases) {
    const TFixtures even = EvenFixtures(p.S, 1, c.rows, c.columns, c.type);
    std::set<int32_t> xs, ys;
    for (const TFixture& f : even) {
      xs.insert(f.Column);
      ys.insert(f.Row);
      EXPECT_EQ(f.Type, c.type);
      EXPECT_EQ(f.Room, 1);
    }
    EXPECT_EQ(even.size(), size_t(c.rows * c.columns)) << c.rows << "x" << c.columns;
    EXPECT_EQ(std::vector<int32_t>(xs.begin(), xs.end()), c.xs) << c.rows << "x" << c.columns;
    EXPECT_EQ(std::vector<int32_t>(ys.begin(), ys.end()), c.ys) << c.rows << "x" << c.columns;
  }
  // More than the room holds: every whole tile once, no more.
  p.S.SetFixtures(EvenFixtures(p.S, 1, 9, 17, Light));
  EXPECT_EQ(p.S.Fixtures().size(), 128u);
  const auto placed = FixturesPlaced(p.S);
  EXPECT_TRUE(std::all_of(placed.begin(), placed.end(), [](bool b) { return b; }));
}

// On an L-shaped room the places off the room take the nearest free whole tiles.
TEST(Fixtures, EvenLayoutOnAnOutlineTakesTheNearestWholeTiles) {
  TLayoutPlan p;
  p.S.SetTileSystem(TTileSystem::ts600);
  p.C().SelectContour(1);
  for (TPlanPoint q :
       {TPlanPoint{0, 0}, {6000, 0}, {6000, 2400}, {2400, 2400}, {2400, 6000}, {0, 6000}, {0, 0}})
    p.C().AddPoint(q);
  p.Open();
  p.S.SetFixtures(EvenFixtures(p.S, 1, 2, 2, Light));
  ASSERT_EQ(p.S.Fixtures().size(), 4u);
  const auto placed = FixturesPlaced(p.S);
  EXPECT_TRUE(std::all_of(placed.begin(), placed.end(), [](bool b) { return b; }));
  // The wanted place in the missing quarter (7, 7) went to the nearest whole tile, (7, 3) and
  // (3, 7) being as near, the first in row order.
  std::set<std::pair<int32_t, int32_t>> at;
  for (const TFixture& f : p.S.Fixtures())
    at.insert({f.Column, f.Row});
  EXPECT_EQ(at, (std::set<std::pair<int32_t, int32_t>>{{2, 2}, {7, 2}, {2, 7}, {7, 3}}));
}

TEST(Fixtures, BillCountsTheirCellsOutAndListsThem) {
  RoomPlan p;
  p.S.Purchase().Margin = 10;
  p.S.Purchase().HangerPrice = 100;
  const TReportTable without = ReportTable(p.S);
  p.S.FixtureTypes()[0].Price = 250000;
  p.S.SetFixtures({{1, 2, 1, Light, false},
                   {1, 4, 1, Light, false},
                   {1, 6, 1, Panel, false},
                   {1, 16, 1, Light, false}}); // cut: a conflict, in the bill nowhere
  const TReportTable with = ReportTable(p.S);
  const int64_t slabs = p.R().SlabCount;
  EXPECT_EQ(without.Purchase.Tiles, (slabs * 110 + 99) / 100);
  EXPECT_EQ(with.Purchase.Tiles, ((slabs - 4) * 110 + 99) / 100);
  EXPECT_EQ(with.Purchase.Hangers, without.Purchase.Hangers + 2);
  EXPECT_EQ(with.Purchase.Rods, with.Purchase.Hangers);
  EXPECT_EQ(with.A, without.A); // the ceiling's area stays the area laid out
  EXPECT_EQ(with.Purchase.KitKopecks, without.Purchase.KitKopecks + 2 * 100 + 2 * 250000);
  const auto items = PurchaseItems(with);
  const auto light =
      std::find_if(items.begin(), items.end(), [](auto& i) { return i.Item == Light; });
  ASSERT_NE(light, items.end());
  EXPECT_EQ(light->Quantity, 2);
  EXPECT_EQ(light->PriceKopecks, 250000);
  EXPECT_EQ(light->AmountKopecks, 500000);
  const auto panel =
      std::find_if(items.begin(), items.end(), [](auto& i) { return i.Item == Panel; });
  ASSERT_NE(panel, items.end());
  EXPECT_EQ(panel->Quantity, 1);
  EXPECT_EQ(panel->PriceKopecks, -1); // no price yet
  // Without fixtures the list is the same as before.
  EXPECT_EQ(PurchaseItems(without).size() + 2, items.size());
}

} // namespace

namespace {

// A room of 2900 × 1830 from X 300 on 610 tiles with a fixture in column 0: its tile stays whole
// while the grid's offset keeps it off the left wall, X from 300. The cheapest grid alone lies
// against the right wall, at 150.
struct SearchPlan : TLayoutPlan {
  SearchPlan() {
    AddRect(C(), 1, 300, 0, 3200, 1830);
    S.SetFixtures({{1, 0, 1, Light, false}});
    Open();
  }
};

TEST(FixturesSearch, OffsetsThatKeepThemWhole) {
  SearchPlan p;
  const std::vector<uint8_t> mask = FixtureOffsets(p.S, 610, 610);
  ASSERT_EQ(mask.size(), 610u * 610u);
  struct Case {
    int32_t x, y;
    bool allowed;
  };
  for (const Case& c : {Case{0, 0, false}, Case{299, 0, false}, Case{300, 0, true},
                        Case{609, 300, true}, Case{100, 609, false}})
    EXPECT_EQ(mask[static_cast<size_t>(c.y) * 610 + c.x] != 0, c.allowed) << c.x << "," << c.y;
  // The layout agrees at the ends of the range.
  for (const Case& c : {Case{300, 0, true}, Case{299, 0, false}}) {
    p.S.SetXOffset(c.x);
    p.S.SetYOffset(c.y);
    p.Open();
    EXPECT_EQ(FixturesPlaced(p.S)[0], c.allowed) << c.x;
  }
  // No fixture on the plan's grid: no mask.
  p.S.SetRoomGrid(1, {});
  EXPECT_TRUE(FixtureOffsets(p.S, 610, 610).empty());
}

// "Оптимально" moves the fixtures with the grid and takes only offsets that keep them whole.
TEST(FixturesSearch, CheapestOffsetKeepsThemOnWholeTiles) {
  SearchPlan p;
  TSearchControl control;
  TPlanCopy plain = TPlanCopy::Of(p.S);
  TStorage without;
  plain.Into(without);
  const auto free = TPlacementSearch(without).Run(nullptr, 2);
  const auto kept = TPlacementSearch(p.S).Run(&control, 2);
  ASSERT_TRUE(free && kept);
  EXPECT_LT(free->XOffset, 300) << "the plan shows nothing unless the cheapest grid moves it off";
  EXPECT_GE(kept->XOffset, 300);
  p.S.SetXOffset(kept->XOffset);
  p.S.SetYOffset(kept->YOffset);
  p.Open();
  EXPECT_EQ(FixturesPlaced(p.S), std::vector<bool>{true});

  // A second fixture in column 4 wants X up to 150: no offset keeps both, and the search says so.
  p.S.SetFixtures({{1, 0, 1, Light, false}, {1, 4, 1, Light, false}});
  TPlacementSearch blocked(p.S);
  EXPECT_FALSE(blocked.Run(nullptr, 2));
  EXPECT_TRUE(blocked.FixturesBlock());
}

} // namespace

namespace {

// A reader without the fixtures' record skips it with a warning naming it and lays the plan's
// tiles out as the plan without fixtures.
TEST(FixturesFile, OlderReaderLaysTheSameTiles) {
  TempDir dir;
  RoomPlan p;
  p.S.SaveToFile(dir / "plain.kdf");
  p.S.SetFixtures(EvenFixtures(p.S, 1, 2, 4, Light));
  p.S.SaveToFile(dir / "fixtures.kdf");
  auto bytes = ReadAll(dir / "fixtures.kdf");
  const std::string tag = "KVFI";
  const auto at = std::search(bytes.begin(), bytes.end(), tag.begin(), tag.end());
  ASSERT_NE(at, bytes.end());
  at[3] = 'Q'; // a tag this reader has no row for, as the fixtures' is to an older one
  std::ofstream(dir / "older.kdf", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  TLayoutPlan plain, older;
  plain.S.LoadFromFile(dir / "plain.kdf");
  older.S.LoadFromFile(dir / "older.kdf");
  EXPECT_NE(older.S.LoadWarning.find("KVFQ"), std::string::npos) << older.S.LoadWarning;
  plain.Open();
  older.Open();
  EXPECT_EQ(older.S.FullSlabs().Items(), plain.S.FullSlabs().Items());
  EXPECT_EQ(older.R().SlabCount, plain.R().SlabCount);
  EXPECT_EQ(ReportTable(older.S).Purchase.Tiles, ReportTable(plain.S).Purchase.Tiles);
}

} // namespace
