// SPDX-License-Identifier: GPL-3.0-or-later
// The tile systems on sale, one row each: cells, runner families, offcut stock, wall angle.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

// Imperial tiles of 610 mm, the default and the system of every plan written without one,
// metric tiles of 600 mm, and the rectangular panels of both. The value is what the plan file
// stores.
enum class TTileSystem : int32_t { ts610 = 610, ts600 = 600, ts1200x600 = 1200, ts1220x610 = 1220 };

// Which way the main runners run: along X, as every plan written without a direction, or Y.
enum class TMainsDirection : int32_t { mdAlongX = 0, mdAlongY = 1 };

// A family of runner lines, told as laid with the main runners along X; with the mains along Y
// everything turns with them.
struct TRunnerFamily {
  int32_t Index;   // 1 main, 2 long cross, 3 short cross: its stock, count, list and style
  bool Across;     // the lines cross the main runners (vertical with the mains along X)
  int32_t Spacing; // between neighbouring lines
  int32_t Offset;  // of the first line from the grid's first line, which carries no runner
};

struct TTileSystemRow {
  TTileSystem System;
  const char* Name;  // as --tiles takes it (× or x) and the JSON's "tile_system" gives it
  const char* Label; // in the options dialog
  // The cell's side along the main runners and across them.
  int32_t CellAlong, CellAcross;
  // The stock runner of each family index; a system without short cross runners buys none of
  // its third length.
  std::array<int32_t, 3> Stock;
  int32_t WallAngle; // one piece of wall angle
  // Laid in this order.
  std::array<TRunnerFamily, 3> FamilyRows;
  int32_t FamilyCount;

  std::span<const TRunnerFamily> Families() const {
    return {FamilyRows.data(), static_cast<size_t>(FamilyCount)};
  }
  // The stock of the offcut combining: main pieces from main runners (Stock[0]), cross pieces
  // from long cross runners (Stock[1]), and a long cross runner whose pieces fit into a short
  // one bought as that (this length); 0 where the system has no short cross runners.
  int32_t DowngradeStock() const { return FamilyCount >= 3 ? Stock[2] : 0; }
  bool SquareCells() const { return CellAlong == CellAcross; }
  int32_t CellWidth(TMainsDirection d) const {
    return d == TMainsDirection::mdAlongX ? CellAlong : CellAcross;
  }
  int32_t CellHeight(TMainsDirection d) const {
    return d == TMainsDirection::mdAlongX ? CellAcross : CellAlong;
  }
};

// Every system, the default first.
std::span<const TTileSystemRow> TileSystems();
// The row of a system; the default's for a value that names none.
const TTileSystemRow& TileSystemRow(TTileSystem System);
// The system a stored value or a --tiles name names, when it names one.
bool TileSystemValid(int64_t Value);
bool TileSystemNamed(const std::string& Name, TTileSystem& System);
