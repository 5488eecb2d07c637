// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers for contours: the points of one contour as a list, and how a point prints.
#pragma once

#include <ostream>
#include <vector>

#include "model/Contours.h"

inline void PrintTo(const TPlanPoint& p, std::ostream* os) {
  *os << "(" << p.X << "," << p.Y << ")";
}

// The points of contour N in their order; the current contour stays as it was.
inline std::vector<TPlanPoint> PointsOf(TContours& c, int32_t N) {
  const int32_t keep = c.CurrentContour();
  c.SelectContour(N);
  std::vector<TPlanPoint> out(static_cast<size_t>(c.PointCount()));
  for (int32_t i = 0; i < c.PointCount(); ++i)
    c.GetPoint(i, out[static_cast<size_t>(i)]);
  c.SelectContour(keep);
  return out;
}
