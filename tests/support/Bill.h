// SPDX-License-Identifier: GPL-3.0-or-later
// The bill of a plan at given grid offsets, laid out headlessly: what a placement search prices.
#pragma once

#include <cstdint>

#include "layout/ReportTable.h"

class TStorage;
class TSlabGrid;

struct TBill {
  int64_t TotalKopecks = 0; // row 13, the sum of the rounded amounts
  int64_t Tiles = 0;        // tiles to buy, the spare margin included
  TReportTable Table;       // every figure of the table and the purchase list
};

// Sets the document's offsets, lays the plan out afresh with Grid (the layout results emptied
// first) and prices it with the document's prices and purchase settings. The real area is not
// measured: no amount depends on it. Grid must be attached to Storage; with its snaps on they
// move the offsets first, as every layout does. Re-entrant: one document and engine per thread.
TBill BillAt(TStorage& Storage, TSlabGrid& Grid, int32_t XOffset, int32_t YOffset);
