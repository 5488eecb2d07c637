// SPDX-License-Identifier: GPL-3.0-or-later
// The stock runners that the offcut optimisation buys for a set of cut pieces, from their lengths
// and ends alone: the counts of TRunnerOffcuts without the lists, for the placement search.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "layout/StockCutting.h"

class TOffcutCount {
public:
  // Bind1, Bind2, Bind3 as the document's nominal lengths, ScrapLength as its scrap limit.
  TOffcutCount(int32_t Bind1, int32_t Bind2, int32_t Bind3, int32_t ScrapLength);

  void Clear();
  // A head or tail piece of a runner stretch: of a main-runner line or not, and whether it
  // meets another piece of its line.
  void Add(int32_t Length, bool Main, bool Joins);
  // The stock runners of each length bought for the pieces added since Clear.
  std::array<int32_t, 3> Stock();
  // The length of all pieces added since Clear.
  int64_t TotalLength() const { return FTotalLength; }

private:
  // The pieces kept as counts of each kind: (main, length, joins) numbered in packing order.
  int32_t Key(int32_t Length, bool Main, bool Joins) const {
    return ((Main ? 0 : FLongest + 1) + FLongest - Length) * 2 + (Joins ? 0 : 1);
  }

  int32_t FScrapLength, FLongest;
  TStockCutter FCutter;
  std::vector<int32_t> FCount; // pieces by key
  std::vector<int32_t> FKeys;  // the keys with pieces since Clear
  int32_t FPieces = 0;
  int64_t FTotalLength = 0;
};
