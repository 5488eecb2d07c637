// SPDX-License-Identifier: GPL-3.0-or-later
// Fixtures in grid cells (lights, grilles, hatches): their types and where a plan puts them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Graphics.h"

// How a fixture is drawn: its outline and its fill.
struct TFixtureStyle {
  TColor Line = clBlack;
  TColor Fill = clWhite;
  TBrushStyle Hatch = TBrushStyle::bsSolid;
  friend bool operator==(const TFixtureStyle&, const TFixtureStyle&) = default;
};

// A kind of insert as the options list it. It takes one cell of the plan's tile system, or two
// side by side; a cell it takes holds no tile.
struct TFixtureType {
  std::string Name;
  int32_t Cells = 1;        // 1 or 2
  int32_t Price = 0;        // kopecks a piece
  int32_t ExtraHangers = 0; // hanger sets beyond the grid's, a piece
  TFixtureStyle Screen, Print;
  static constexpr int32_t MaxPrice = 100000000, MaxExtraHangers = 20, MaxNameBytes = 200;
  static bool CellsValid(int64_t v) { return v == 1 || v == 2; }
  static bool PriceValid(int64_t v) { return v >= 0 && v <= MaxPrice; }
  static bool ExtraHangersValid(int64_t v) { return v >= 0 && v <= MaxExtraHangers; }
  friend bool operator==(const TFixtureType&, const TFixtureType&) = default;
};

using TFixtureTypes = std::vector<TFixtureType>;
constexpr size_t MaxFixtureTypes = 64;

// The four types every parameters file without its own list gives.
const TFixtureTypes& DefaultFixtureTypes();
// The type of that name, nullptr when the list has none.
const TFixtureType* FixtureTypeNamed(const TFixtureTypes& Types, const std::string& Name);
// The cells a fixture of that name takes: its type's, 1 for a name the list does not know.
int32_t FixtureCells(const TFixtureTypes& Types, const std::string& Name);

// A fixture in the plan. It belongs to a room (its outer contour) and to a cell of the grid that
// room is laid with: the cell Column, Row counted from the grid's offsets, so it moves when that
// grid moves. A fixture of two cells takes the next column too, or with Across the next row.
struct TFixture {
  int32_t Room = 0;
  int32_t Column = 0, Row = 0;
  std::string Type;
  bool Across = false;
  friend bool operator==(const TFixture&, const TFixture&) = default;
};

using TFixtures = std::vector<TFixture>;
constexpr size_t MaxFixtures = 100000;
