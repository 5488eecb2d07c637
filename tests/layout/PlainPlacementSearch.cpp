// SPDX-License-Identifier: GPL-3.0-or-later
// Each offset: the bill of the plan laid out afresh there.
#include "PlainPlacementSearch.h"

#include "support/Bill.h"
#include "layout/PlacementEvaluator.h"
#include "layout/SlabGrid.h"
#include "model/Storage.h"

TPlacement PlainPlacementSearch(TStorage& original, int32_t rows) {
  TStorage s;
  TPlanCopy::Of(original).Into(s);
  TSlabGrid grid;
  grid.SetStorage(&s);
  const int32_t gw = s.GridWidth(), gh = s.GridHeight();
  const int32_t lastRow = rows > 0 && rows < gh ? rows : gh;
  TPlacement best;
  bool any = false;
  for (int32_t y = 0; y < lastRow; ++y)
    for (int32_t x = 0; x < gw; ++x) {
      const TBill bill = BillAt(s, grid, x, y);
      const TPlacement p{x, y, CostOfBill(bill.Table, s.CutSlabs().Count())};
      if (!any || BetterPlacement(p, best)) best = p;
      any = true;
    }
  return best;
}
