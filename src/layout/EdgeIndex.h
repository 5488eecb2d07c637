// SPDX-License-Identifier: GPL-3.0-or-later
// The contour edges indexed by the bands of rows and columns they reach, and the even-odd test
// answered from the sorted crossings of one horizontal line.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "model/Contours.h"

// An edge as stored, from one point of a contour to the next.
struct TEdge {
  int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

class TEdgeIndex {
public:
  // Takes the edges of all contours in contour and point order.
  void Build(const TContours& Contours);

  const std::vector<TEdge>& Edges() const { return FEdges; }
  // The edges that may reach the horizontal line at Y (every one that does, and a few more).
  std::span<const int32_t> NearRow(int32_t Y) const { return FRows.Near(Y); }
  // The edges that may reach the vertical line at X.
  std::span<const int32_t> NearColumn(int32_t X) const { return FColumns.Near(X); }

  // PointInContours of the indexed edges: the same answer, from the crossings of the line Y.
  bool Inside(int32_t X, int32_t Y);

private:
  // Bands of 2^Shift mm from Base; each band lists the edges whose range meets it.
  struct TBands {
    int64_t Base = 0;
    int32_t Shift = 0;
    std::vector<int32_t> Start; // band b holds Items[Start[b] .. Start[b + 1] - 1]
    std::vector<int32_t> Items;
    void Build(const std::vector<TEdge>& edges, bool alongY);
    std::span<const int32_t> Near(int32_t v) const;
  };

  const std::vector<int32_t>& Crossings(int32_t Y);

  std::vector<TEdge> FEdges;
  TBands FRows, FColumns;
  // The rounded crossing abscissas of the edges that count for the even-odd rule on a line,
  // sorted; kept per line while the edges stay the same.
  std::unordered_map<int32_t, std::vector<int32_t>> FCrossings;
};
