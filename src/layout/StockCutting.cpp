// SPDX-License-Identifier: GPL-3.0-or-later
// First-fit decreasing over max trees of the runners' room, so each piece finds its runner in
// logarithmic time however many runners a plan buys.
#include "layout/StockCutting.h"

void TStockCutter::Begin(size_t pieces) {
  FBins.clear();
  // Every piece buys at most one runner.
  FLeaves = 1;
  while (static_cast<size_t>(FLeaves) < pieces)
    FLeaves *= 2;
  FJoinRoom.assign(2 * static_cast<size_t>(FLeaves), -1);
  FFreeRoom.assign(2 * static_cast<size_t>(FLeaves), -1);
}

int32_t TStockCutter::FirstFit(int32_t length, bool joins) const {
  const std::vector<int32_t>& t = joins ? FJoinRoom : FFreeRoom;
  if (t[1] < length) return -1;
  const auto leaves = static_cast<size_t>(FLeaves);
  size_t node = 1;
  while (node < leaves)
    node = t[2 * node] >= length ? 2 * node : 2 * node + 1;
  return static_cast<int32_t>(node - leaves);
}

void TStockCutter::Update(int32_t bin) {
  const TStockBin& b = FBins[static_cast<size_t>(bin)];
  size_t node = static_cast<size_t>(bin) + static_cast<size_t>(FLeaves);
  FJoinRoom[node] = b.Ends < 2 ? b.Left : -1;
  FFreeRoom[node] = b.Left;
  for (node /= 2; node >= 1; node /= 2) {
    const int32_t join = std::max(FJoinRoom[2 * node], FJoinRoom[2 * node + 1]);
    const int32_t free = std::max(FFreeRoom[2 * node], FFreeRoom[2 * node + 1]);
    // A node that keeps its values leaves the ones above it as they are.
    if (join == FJoinRoom[node] && free == FFreeRoom[node]) break;
    FJoinRoom[node] = join;
    FFreeRoom[node] = free;
  }
}

const std::vector<TStockBin>& TStockCutter::Finish() {
  for (TStockBin& b : FBins)
    // A system without short cross runners (Bind3 0) buys none.
    if (b.Kind == 2 && FBind3 > 0 && FBind2 - b.Left <= FBind3) {
      b.Left = FBind3 - (FBind2 - b.Left);
      b.Kind = 3;
    }
  return FBins;
}
