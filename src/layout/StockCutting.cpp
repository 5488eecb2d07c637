// SPDX-License-Identifier: GPL-3.0-or-later
// First-fit decreasing over max trees of the runners' room, so each piece finds its runner in
// logarithmic time however many runners a plan buys.
#include "layout/StockCutting.h"

#include <algorithm>

bool PacksBefore(const TStockPiece& a, const TStockPiece& b) {
  if (a.Main != b.Main) return a.Main;
  if (a.Length != b.Length) return a.Length > b.Length;
  return a.Joins && !b.Joins;
}

int32_t TStockCutter::FirstFit(int32_t length, bool joins) const {
  const std::vector<int32_t>& t = joins ? FJoinRoom : FFreeRoom;
  if (t[1] < length) return -1;
  int32_t node = 1;
  while (node < FLeaves)
    node = t[2 * node] >= length ? 2 * node : 2 * node + 1;
  return node - FLeaves;
}

void TStockCutter::Update(int32_t bin, const TStockBin& b) {
  int32_t node = bin + FLeaves;
  FJoinRoom[node] = b.Ends < 2 ? b.Left : -1;
  FFreeRoom[node] = b.Left;
  for (node /= 2; node >= 1; node /= 2) {
    FJoinRoom[node] = std::max(FJoinRoom[2 * node], FJoinRoom[2 * node + 1]);
    FFreeRoom[node] = std::max(FFreeRoom[2 * node], FFreeRoom[2 * node + 1]);
  }
}

void TStockCutter::Cut(std::span<const TStockPiece> pieces, std::span<const int32_t> order,
                       std::vector<int32_t>& binOf, std::vector<TStockBin>& bins) {
  binOf.assign(pieces.size(), -1);
  bins.clear();
  // Every piece buys at most one runner.
  FLeaves = 1;
  while (FLeaves < static_cast<int32_t>(pieces.size()))
    FLeaves *= 2;
  FJoinRoom.assign(2 * static_cast<size_t>(FLeaves), -1);
  FFreeRoom.assign(2 * static_cast<size_t>(FLeaves), -1);
  for (int32_t i : order) {
    const TStockPiece& p = pieces[i];
    const int32_t length = std::max(0, p.Length);
    // Main pieces come first, so while they are packed every runner bought is a main runner.
    int32_t bin = FirstFit(length, p.Joins);
    if (bin < 0) {
      bin = static_cast<int32_t>(bins.size());
      const int32_t kind = p.Main ? 1 : 2;
      bins.push_back({kind, Bind(kind), 0});
    }
    TStockBin& b = bins[bin];
    b.Left = std::max(0, b.Left - length);
    if (p.Joins) ++b.Ends;
    binOf[i] = bin;
    Update(bin, b);
  }
  for (TStockBin& b : bins)
    if (b.Kind == 2 && FBind2 - b.Left <= FBind3) {
      b.Left = FBind3 - (FBind2 - b.Left);
      b.Kind = 3;
    }
}
