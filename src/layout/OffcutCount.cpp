// SPDX-License-Identifier: GPL-3.0-or-later
// Offcut stock counted on lengths and ends: the same packing as the layout's, which only they
// decide, over runs of equal pieces.
#include "layout/OffcutCount.h"

#include <algorithm>

#include "layout/RunnerOffcuts.h"

TOffcutCount::TOffcutCount(int32_t Bind1, int32_t Bind2, int32_t Bind3, int32_t ScrapLength)
    : FScrapLength(std::max(0, ScrapLength)), FLongest(std::max({Bind1, Bind2, Bind3, 0})),
      FCutter(Bind1, Bind2, Bind3), FCount(4 * (static_cast<size_t>(FLongest) + 1)) {}

void TOffcutCount::Clear() {
  for (int32_t k : FKeys)
    FCount[static_cast<size_t>(k)] = 0;
  FKeys.clear();
  FPieces = 0;
  FTotalLength = 0;
}

void TOffcutCount::Add(int32_t Length, bool Main, bool Joins) {
  FTotalLength += Length;
  ++FPieces;
  // No piece is longer than its stock; anything else would be a fault of the caller's.
  const int32_t length = std::clamp(Length, 0, FLongest);
  const int32_t key = Key(length, Main, NeedsFactoryEnd(length, Joins, FScrapLength));
  if (FCount[static_cast<size_t>(key)]++ == 0) FKeys.push_back(key);
}

std::array<int32_t, 3> TOffcutCount::Stock() {
  std::sort(FKeys.begin(), FKeys.end());
  FCutter.Begin(static_cast<size_t>(FPieces));
  const int32_t span = FLongest + 1;
  for (int32_t k : FKeys) {
    const int32_t rank = k / 2;
    const bool main = rank < span;
    const TStockPiece p{FLongest - (main ? rank : rank - span), main, k % 2 == 0};
    FCutter.Add(p, FCount[static_cast<size_t>(k)], [](int32_t, int32_t) {});
  }
  std::array<int32_t, 3> bought{};
  for (const TStockBin& b : FCutter.Finish())
    ++bought[static_cast<size_t>(b.Kind - 1)];
  return bought;
}
