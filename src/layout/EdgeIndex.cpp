// SPDX-License-Identifier: GPL-3.0-or-later
// Edge bands built by counting, and crossings of a line computed once for all its points.
#include "layout/EdgeIndex.h"

#include <algorithm>
#include <climits>

#include "layout/GridPlacement.h"

void TEdgeIndex::Build(const TContours& c) {
  FEdges.clear();
  ForEachContourEdge(c, [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    FEdges.push_back({x1, y1, x2, y2});
  });
  FRows.Build(FEdges, true);
  FColumns.Build(FEdges, false);
  FCrossings.clear();
}

void TEdgeIndex::TBands::Build(const std::vector<TEdge>& edges, bool alongY) {
  Start.clear();
  Items.clear();
  if (edges.empty()) return;
  auto range = [alongY](const TEdge& e) {
    return alongY ? std::minmax(e.Y1, e.Y2) : std::minmax(e.X1, e.X2);
  };
  int64_t lo = INT64_MAX, hi = INT64_MIN;
  for (const TEdge& e : edges) {
    const auto [a, b] = range(e);
    lo = std::min<int64_t>(lo, a);
    hi = std::max<int64_t>(hi, b);
  }
  // About as many bands as edges, at least 16 mm and at most 4096 bands high.
  const int64_t span = hi - lo + 1;
  const int64_t wanted = std::clamp<int64_t>(static_cast<int64_t>(edges.size()), 64, 4096);
  Shift = 4;
  while ((span >> Shift) >= wanted)
    ++Shift;
  Base = lo;
  // Coarser bands where many long edges would list themselves in too many of them.
  auto entries = [&](int32_t shift) {
    int64_t n = 0;
    for (const TEdge& e : edges) {
      const auto [a, b] = range(e);
      n += ((b - Base) >> shift) - ((a - Base) >> shift) + 1;
    }
    return n;
  };
  const int64_t budget = 16 * static_cast<int64_t>(edges.size()) + (1 << 20);
  while (entries(Shift) > budget)
    ++Shift;
  const size_t bands = static_cast<size_t>((span >> Shift) + 1);
  Start.assign(bands + 1, 0);
  for (const TEdge& e : edges) {
    const auto [a, b] = range(e);
    for (int64_t k = (a - Base) >> Shift; k <= (b - Base) >> Shift; ++k)
      ++Start[k + 1];
  }
  for (size_t k = 0; k < bands; ++k)
    Start[k + 1] += Start[k];
  Items.resize(static_cast<size_t>(Start[bands]));
  std::vector<int32_t> fill(Start.begin(), Start.end() - 1);
  for (int32_t i = 0; i < static_cast<int32_t>(edges.size()); ++i) {
    const auto [a, b] = range(edges[i]);
    for (int64_t k = (a - Base) >> Shift; k <= (b - Base) >> Shift; ++k)
      Items[fill[k]++] = i;
  }
}

std::span<const int32_t> TEdgeIndex::TBands::Near(int32_t v) const {
  if (Start.empty() || v < Base) return {};
  const int64_t k = (v - Base) >> Shift;
  if (k + 1 >= static_cast<int64_t>(Start.size())) return {};
  return {Items.data() + Start[k], static_cast<size_t>(Start[k + 1] - Start[k])};
}

const std::vector<int32_t>& TEdgeIndex::Crossings(int32_t Y) {
  auto [it, added] = FCrossings.try_emplace(Y);
  if (!added) return it->second;
  std::vector<int32_t>& xs = it->second;
  for (int32_t i : NearRow(Y)) {
    int32_t x1 = FEdges[i].X1, y1 = FEdges[i].Y1, x2 = FEdges[i].X2, y2 = FEdges[i].Y2;
    OrderByY(x1, y1, x2, y2);
    // An edge counts when Y1 <= Y < Y2; a horizontal one never does.
    if (y1 == y2 || Y < y1 || Y >= y2) continue;
    int32_t x, y;
    CrossHorizontal(x, y, INT32_MIN, INT32_MAX, Y, x1, y1, x2, y2, true);
    xs.push_back(x);
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}

bool TEdgeIndex::Inside(int32_t X, int32_t Y) {
  // The ray runs from far left of the plan to the point, the point included.
  const std::vector<int32_t>& xs = Crossings(Y);
  return (std::upper_bound(xs.begin(), xs.end(), X) - xs.begin()) % 2 == 1;
}
