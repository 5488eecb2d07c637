// SPDX-License-Identifier: GPL-3.0-or-later
// Laying a plan out at given offsets and reading its bill from the report table.
#include "support/Bill.h"

#include "layout/SlabGrid.h"
#include "model/Storage.h"

TBill BillAt(TStorage& Storage, TSlabGrid& Grid, int32_t XOffset, int32_t YOffset) {
  Storage.SetXOffset(XOffset);
  Storage.SetYOffset(YOffset);
  Grid.LayOut(TLayoutOrder::TilesFirst);
  TBill bill;
  bill.Table = ReportTable(Storage);
  bill.TotalKopecks = bill.Table.TotalKopecks;
  bill.Tiles = bill.Table.Purchase.Tiles;
  return bill;
}
