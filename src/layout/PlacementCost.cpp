// SPDX-License-Identifier: GPL-3.0-or-later
// The bill's total of a layout and the balanced placement of the grid.
#include "layout/PlacementCost.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "layout/GridPlacement.h"
#include "layout/ReportTable.h"
#include "model/Storage.h"

TPlacementCost CostOfBill(const TReportTable& t, int32_t CutTiles) {
  TPlacementCost c;
  c.Total = t.TotalKopecks;
  c.Tiles = t.Purchase.Tiles;
  c.Runners = t.B1 + t.B2 + t.B3;
  c.CutTiles = CutTiles;
  return c;
}

TPlacementCost PlacementCost(const TLayoutFigures& f, const TPricing& p, int32_t CutTiles) {
  return CostOfBill(ReportTable(f, p), CutTiles);
}

TPlacementCost LayoutCost(const TStorage& s) {
  return CostOfBill(ReportTable(s), s.CutSlabs().Count());
}

int64_t LowestTotal(const TPricing& p, int32_t minTiles, int32_t maxTiles,
                    const std::array<int32_t, 3>& minBinds, int32_t perimeter) {
  if (p.CeilingCost < 0 || p.Prices[0] < 0 || p.CornerCost < 0 || p.Prices[4] < 0)
    return INT64_MIN;
  // The tiles' amount grows with the tiles, the runners' with the runners but shrinks with the
  // area their norm allows: each part at its lowest. Each is rounded on its own, which keeps
  // that order.
  TLayoutFigures f;
  f.PerimeterLength = perimeter;
  f.BindCounts = minBinds;
  f.SlabCount = minTiles;
  const TReportTable fewest = ReportTable(f, p);
  f.SlabCount = maxTiles;
  const TReportTable most = ReportTable(f, p);
  return fewest.SaKopecks + most.SoKopecks + fewest.ScKopecks;
}

int32_t BorderWidth(int32_t Min, int32_t Max, int32_t Offset, int32_t Tile) {
  const int32_t first = ReduceOffset(int64_t(Offset) - Min, Tile);
  const int32_t last = ReduceOffset(int64_t(Max) - Offset, Tile);
  return std::min(first == 0 ? Tile : first, last == 0 ? Tile : last);
}

namespace {

int32_t CentreOffset(int32_t Min, int32_t Max, int32_t Tile) {
  const double middle = (double(Min) + Max) / 2;
  const int32_t line = ReduceOffset(RoundHalfEven(middle), Tile);
  const int32_t tileMiddle = ReduceOffset(RoundHalfEven(middle - Tile / 2.0), Tile);
  return BorderWidth(Min, Max, tileMiddle, Tile) > BorderWidth(Min, Max, line, Tile) ? tileMiddle
                                                                                     : line;
}

} // namespace

TOffsets CentreOffsets(const TBounds& b, int32_t GridWidth, int32_t GridHeight) {
  return {CentreOffset(b.MinX, b.MaxX, GridWidth), CentreOffset(b.MinY, b.MaxY, GridHeight)};
}
