// SPDX-License-Identifier: GPL-3.0-or-later
// The indexed layout against the plain reference on generated plans: every count, every list
// record in its order, every total, the offsets and the current contour must be the same.
#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "ReferenceSlabGrid.h"

namespace {

struct Settings {
  bool snapCorner = false, snapSides = false, toolOrder = false;
  int32_t xOffset = 0, yOffset = 0, planWidth = 10000, gridWidth = 610, gridHeight = 610;
  int32_t intervals = 10, current = 0;
  TTileSystem system = TTileSystem::ts610;
  TMainsDirection mains = TMainsDirection::mdAlongX;
};

// The main window's tiles of 610 or the metric ones of 600, each with its runners; sometimes
// other tile sizes, cell counts and offsets beyond the tile, which the engine must handle alike.
Settings SettingsFor(uint32_t seed) {
  uint32_t r = seed * 2246822519u + 374761393u;
  auto next = [&r](uint32_t n) {
    r ^= r << 13;
    r ^= r >> 17;
    r ^= r << 5;
    return static_cast<int32_t>(r % n);
  };
  Settings s;
  s.snapCorner = next(3) == 0;
  s.snapSides = next(3) == 0;
  s.toolOrder = next(2) == 0;
  s.xOffset = next(4) == 0 ? next(2000) - 700 : next(610);
  s.yOffset = next(4) == 0 ? next(2000) - 700 : next(610);
  s.planWidth = 500 + next(29501);
  if (next(4) == 0) {
    s.gridWidth = 200 + next(900);
    s.gridHeight = 200 + next(900);
    s.intervals = 2 + next(9);
  }
  s.current = next(256);
  if (next(2) == 0) {
    s.system = TTileSystem::ts600;
    if (s.gridWidth == 610) s.gridWidth = s.gridHeight = 600;
  }
  return s;
}

void Prepare(TStorage& s, const Settings& k) {
  s.SetTileSystem(k.system);
  s.SetMains(k.mains);
  s.SetGridWidth(k.gridWidth);
  s.SetGridHeight(k.gridHeight);
  s.SetIntervals(k.intervals);
  s.SetXOffset(k.xOffset);
  s.SetYOffset(k.yOffset);
  s.ClearResults();
  s.Saved = true;
  s.Contours().SelectContour(k.current);
}

void ExpectSame(TStorage& a, TStorage& b, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(a.FullSlabs().Items(), b.FullSlabs().Items());
  EXPECT_EQ(a.CutSlabs().Items(), b.CutSlabs().Items());
  EXPECT_EQ(a.Binds1().Items(), b.Binds1().Items());
  EXPECT_EQ(a.Binds2().Items(), b.Binds2().Items());
  EXPECT_EQ(a.Binds3().Items(), b.Binds3().Items());
  EXPECT_EQ(a.Results().SlabCount, b.Results().SlabCount);
  EXPECT_EQ(a.Results().RealArea, b.Results().RealArea);
  EXPECT_EQ(a.Results().PerimeterLength, b.Results().PerimeterLength);
  for (int32_t i = 1; i <= 3; ++i)
    EXPECT_EQ(a.Results().BindCount(i), b.Results().BindCount(i));
  EXPECT_EQ(a.XOffset(), b.XOffset());
  EXPECT_EQ(a.YOffset(), b.YOffset());
  EXPECT_EQ(a.MainStretches(), b.MainStretches());
  EXPECT_EQ(a.Saved, b.Saved);
  EXPECT_EQ(a.Contours().CurrentContour(), b.Contours().CurrentContour());
}

// Returns the number of cut tiles, to show the plans are not trivial.
int32_t Compare(void (*plan)(TContours&, uint32_t), uint32_t seed, const Settings& k,
                const std::string& what) {
  TStorage program, reference;
  plan(program.Contours(), seed);
  plan(reference.Contours(), seed);
  Prepare(program, k);
  Prepare(reference, k);
  TSlabGrid grid;
  grid.SetStorage(&program);
  grid.SetSnapCorner(k.snapCorner);
  grid.SetSnapSides(k.snapSides);
  grid.SetPlanWidth(k.planWidth);
  TReferenceSlabGrid ref;
  ref.Storage = &reference;
  ref.SnapCorner = k.snapCorner;
  ref.SnapSides = k.snapSides;
  ref.PlanWidth = grid.PlanWidth();
  if (k.toolOrder) {
    grid.LayRunners();
    grid.LayTiles();
    ref.LayRunners();
    ref.LayTiles();
  } else {
    grid.LayTiles();
    grid.LayRunners();
    ref.LayTiles();
    ref.LayRunners();
  }
  grid.MeasureArea();
  ref.MeasureArea();
  ExpectSame(program, reference, what);
  return program.CutSlabs().Count();
}

// Three hundred plans in six blocks, which the test runner can run side by side.
class DifferentialBlock : public testing::TestWithParam<uint32_t> {};

TEST_P(DifferentialBlock, GeneratedPlans) {
  int32_t cut = 0, plansWithCut = 0;
  for (uint32_t seed = GetParam() * 50 + 1; seed <= GetParam() * 50 + 50; ++seed) {
    const int32_t n = Compare(RandomPlan, seed, SettingsFor(seed), "seed " + std::to_string(seed));
    cut += n;
    plansWithCut += n > 0;
  }
  EXPECT_GE(plansWithCut, 35);
  EXPECT_GE(cut, 1500);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DifferentialBlock, testing::Range(0u, 6u));

// Every row of the tile systems with the mains either way, the cells as the row and the
// direction give them (sometimes other sizes, as above).
Settings EverySystemFor(uint32_t seed) {
  Settings s = SettingsFor(seed);
  const auto systems = TileSystems();
  const TTileSystemRow& row = systems[seed % systems.size()];
  s.system = row.System;
  s.mains = (seed / 4) % 2 ? TMainsDirection::mdAlongY : TMainsDirection::mdAlongX;
  if (s.gridWidth == 610 || s.gridWidth == 600) {
    s.gridWidth = row.CellWidth(s.mains);
    s.gridHeight = row.CellHeight(s.mains);
  }
  return s;
}

class EverySystemBlock : public testing::TestWithParam<uint32_t> {};

TEST_P(EverySystemBlock, GeneratedPlans) {
  int32_t cut = 0;
  for (uint32_t seed = 1000 + GetParam() * 40 + 1; seed <= 1000 + GetParam() * 40 + 40; ++seed)
    cut += Compare(RandomPlan, seed, EverySystemFor(seed), "seed " + std::to_string(seed));
  EXPECT_GE(cut, 800);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EverySystemBlock, testing::Range(0u, 2u));

TEST(Differential, TypicalPlanWithEverySnap) {
  auto typical = [](TContours& c, uint32_t) { TypicalPlan(c); };
  for (int32_t snap = 0; snap < 16; ++snap) {
    Settings k;
    if (snap & 4) {
      k.system = TTileSystem::ts600;
      k.gridWidth = k.gridHeight = 600;
    }
    if (snap & 8) {
      // Panels with the mains along Y.
      k.system = snap & 4 ? TTileSystem::ts1200x600 : TTileSystem::ts1220x610;
      k.mains = TMainsDirection::mdAlongY;
      k.gridWidth = TileSystemRow(k.system).CellWidth(k.mains);
      k.gridHeight = TileSystemRow(k.system).CellHeight(k.mains);
    }
    k.snapCorner = snap & 1;
    k.snapSides = snap & 2;
    k.xOffset = 123;
    k.yOffset = 456;
    Compare(typical, 0, k, "snap " + std::to_string(snap));
  }
}

} // namespace
