// SPDX-License-Identifier: GPL-3.0-or-later
// Each offset: the bill of the plan laid out afresh there.
#include "PlainPlacementSearch.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "layout/BorderRule.h"
#include "support/Bill.h"
#include "layout/PlacementEvaluator.h"
#include "layout/SlabGrid.h"
#include "model/Storage.h"

namespace {

// The border rule by trying every wall at every offset of an axis: those that keep every border
// 0 or at least the minimum; where none does, those whose narrowest border is widest.
std::vector<bool> RuledOffsets(const std::vector<TBorderWall>& walls, int32_t tile,
                               int32_t minBorder) {
  std::vector<bool> keeps(static_cast<size_t>(tile), true);
  if (minBorder <= 0) return keeps;
  bool any = false;
  std::vector<int32_t> narrowest(static_cast<size_t>(tile), -1);
  for (int32_t o = 0; o < tile; ++o) {
    for (const TBorderWall& w : walls) {
      // The distance from the wall into the room to the first grid line.
      int32_t b = 0;
      while (b < tile && ((w.After ? w.At + b : w.At - b) - o) % tile != 0)
        ++b;
      if (b > 0 && b < minBorder) keeps[o] = false;
      if (b > 0 && (narrowest[o] < 0 || b < narrowest[o])) narrowest[o] = b;
    }
    any = any || keeps[o];
  }
  if (any) return keeps;
  const int32_t widest = *std::max_element(narrowest.begin(), narrowest.end());
  for (int32_t o = 0; o < tile; ++o)
    keeps[o] = narrowest[o] == widest;
  return keeps;
}

} // namespace

TPlacement PlainPlacementSearch(TStorage& original, int32_t rows) {
  TPlacement best;
  bool any = false;
  std::vector<TMainsDirection> directions{original.Mains()};
  if (original.Placement().MainsAuto)
    directions.push_back(original.Mains() == TMainsDirection::mdAlongX ? TMainsDirection::mdAlongY
                                                                       : TMainsDirection::mdAlongX);
  for (TMainsDirection mains : directions) {
    TStorage s;
    TPlanCopy::Of(original).Into(s);
    if (mains != original.Mains()) {
      // The cells turn with the mains.
      s.SetMains(mains);
      s.SetGridWidth(original.GridHeight());
      s.SetGridHeight(original.GridWidth());
    }
    TSlabGrid grid;
    grid.SetStorage(&s);
    const int32_t gw = s.GridWidth(), gh = s.GridHeight();
    const int32_t minBorder = s.Placement().MinBorder;
    const std::vector<bool> xs = RuledOffsets(BorderWalls(s.Contours(), true), gw, minBorder);
    const std::vector<bool> ys = RuledOffsets(BorderWalls(s.Contours(), false), gh, minBorder);
    const int32_t lastRow = rows > 0 && rows < gh ? rows : gh;
    for (int32_t y = 0; y < lastRow; ++y)
      for (int32_t x = 0; x < gw; ++x) {
        if (!xs[x] || !ys[y]) continue;
        const TBill bill = BillAt(s, grid, x, y);
        const TPlacement p{x, y, CostOfBill(bill.Table, s.CutSlabs().Count()), mains};
        if (!any || BetterPlacement(p, best)) best = p;
        any = true;
      }
  }
  return best;
}
