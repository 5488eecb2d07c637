// SPDX-License-Identifier: GPL-3.0-or-later
// Offcut stock counted on lengths and ends: the same packing as the layout's, which only they
// decide.
#include "layout/OffcutCount.h"

#include <algorithm>
#include <numeric>

#include "layout/RunnerOffcuts.h"

TOffcutCount::TOffcutCount(int32_t Bind1, int32_t Bind2, int32_t Bind3, int32_t ScrapLength)
    : FScrapLength(std::max(0, ScrapLength)), FCutter(Bind1, Bind2, Bind3) {}

void TOffcutCount::Clear() {
  FPieces.clear();
  FTotalLength = 0;
}

void TOffcutCount::Add(int32_t Length, bool Main, bool Joins) {
  FTotalLength += Length;
  FPieces.push_back({Length, Main, NeedsFactoryEnd(Length, Joins, FScrapLength)});
}

std::array<int32_t, 3> TOffcutCount::Stock() {
  // Equal pieces are interchangeable, so an unstable sort buys what the layout's stable one does.
  std::sort(FPieces.begin(), FPieces.end(), PacksBefore);
  FOrder.resize(FPieces.size());
  std::iota(FOrder.begin(), FOrder.end(), 0);
  FCutter.Cut(FPieces, FOrder, FBinOf, FBins);
  std::array<int32_t, 3> bought{};
  for (const TStockBin& b : FBins)
    ++bought[static_cast<size_t>(b.Kind - 1)];
  return bought;
}
