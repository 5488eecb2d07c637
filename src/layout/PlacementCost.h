// SPDX-License-Identifier: GPL-3.0-or-later
// What a grid placement costs by the bill, and the order in which placements compete.
#pragma once

#include <array>
#include <compare>
#include <cstdint>

#include "layout/GridPlacement.h"
#include "model/Contours.h"
#include "model/TileSystems.h"

class TStorage;

// Compared member by member: the bill's total first, then what the buyer counts.
struct TPlacementCost {
  int64_t Total = 0;    // the bill's sum to pay, kopecks
  int64_t Tiles = 0;    // tiles to buy, the spare margin included
  int32_t Runners = 0;  // stock runners of every length
  int32_t CutTiles = 0; // tiles to cut
  // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 sees the ordering's 0 as a pointer
  friend auto operator<=>(const TPlacementCost&, const TPlacementCost&) = default;
};

struct TReportTable;
struct TLayoutFigures;
struct TPricing;

// The cost of a layout by its bill, with CutTiles cut tiles: the one place where a layout
// becomes a price.
TPlacementCost CostOfBill(const TReportTable& Bill, int32_t CutTiles);
// The cost of a layout with these figures and CutTiles cut tiles.
TPlacementCost PlacementCost(const TLayoutFigures& Figures, const TPricing& Pricing,
                             int32_t CutTiles);
// The same for the layout in the document's results and result lists.
TPlacementCost LayoutCost(const TStorage& Storage);

// No layout with MinTiles .. MaxTiles tiles to buy, stock runners at least as long as MinBinds
// and this perimeter costs less (in kopecks); the lowest value when prices below zero leave no
// such bound.
int64_t LowestTotal(const TPricing& Pricing, int32_t MinTiles, int32_t MaxTiles,
                    const std::array<int32_t, 3>& MinBinds, int32_t Perimeter);

struct TPlacement {
  int32_t XOffset = 0, YOffset = 0;
  TPlacementCost Cost;
  TMainsDirection Mains = TMainsDirection::mdAlongX;
};

// The cheaper one; between equal costs the mains along X, then the lower YOffset, then the lower
// XOffset.
inline bool BetterPlacement(const TPlacement& a, const TPlacement& b) {
  if (a.Cost != b.Cost) return a.Cost < b.Cost;
  if (a.Mains != b.Mains) return a.Mains < b.Mains;
  if (a.YOffset != b.YOffset) return a.YOffset < b.YOffset;
  return a.XOffset < b.XOffset;
}

// Balanced borders on each axis of the bounds: a grid line through the middle of the extent or
// a tile's middle there, whichever leaves the wider border; the grid line on a tie.
TOffsets CentreOffsets(const TBounds& Bounds, int32_t GridWidth, int32_t GridHeight);
// The border of an axis from Min to Max with grid lines at Offset + k * Tile: the distance from
// either end to the first grid line inside, a full tile where the end lies on a line; the
// narrower of the two.
int32_t BorderWidth(int32_t Min, int32_t Max, int32_t Offset, int32_t Tile);
