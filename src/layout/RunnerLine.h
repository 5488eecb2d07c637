// SPDX-License-Identifier: GPL-3.0-or-later
// The stretches of one runner line inside the contours, shared by the layout and the placement
// search so that both cut the same stretches.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

#include "layout/EdgeIndex.h"
#include "model/TypesDef.h"

// How a stretch of Extent millimetres, starting Joint millimetres past the last joint of stock
// Length laid from the anchor, cuts into pieces: a head up to the next joint (when the stretch
// reaches it), Whole pieces of the full length, and a tail.
struct TStretchCut {
  int32_t Joint = 0;
  bool HasHead = false;
  int32_t Whole = 0;
  int32_t Tail = 0;
  // Whether the head meets the next piece of the line (it does not reach the stretch's end), and
  // whether the tail meets the piece before it (it is not the whole stretch).
  bool HeadJoins() const { return Whole > 0 || Tail > 0; }
  bool TailJoins() const { return HasHead || Whole > 0; }
};

inline TStretchCut CutAtJoints(int32_t From, int32_t To, int32_t Length, int32_t Anchor) {
  TStretchCut c;
  int32_t e = std::abs(To - From);
  int32_t f = std::abs(From - Anchor);
  f -= f / Length * Length; // the distance from the last joint before the stretch
  c.Joint = f;
  c.HasHead = Length - f <= e;
  if (c.HasHead) e -= Length - f;
  c.Whole = e / Length;
  c.Tail = e - c.Whole * Length;
  return c;
}

// Working lists reused line after line.
struct TRunnerLineWork {
  std::vector<int32_t> Line;      // crossings along the line
  std::vector<std::pair<int32_t, int32_t>> Sides; // contour sides lying on the line, along it
  std::vector<int32_t> Stretches; // accepted stretches, two ends each, ascending
};

// The line is horizontal at Y = At, or vertical at X = At, from From to To across it; Near lists
// the edges that may reach it. All its points lie on the line, so they are kept as the
// coordinate along it; sorting those orders the points exactly. Inside(x, y) is the even-odd
// test of the contours.
template <class Inside>
void RunnerStretches(std::span<const int32_t> Near, const std::vector<TEdge>& Edges, bool Vertical,
                     int32_t At, int32_t From, int32_t To, Inside&& inside, TRunnerLineWork& w) {
  w.Line.clear();
  w.Sides.clear();
  w.Stretches.clear();
  for (int32_t i : Near) {
    const TEdge& e = Edges[i];
    int32_t x, y;
    if (Vertical) {
      if (e.X1 == At && e.X2 == At) {
        w.Line.push_back(e.Y1);
        w.Line.push_back(e.Y2);
        w.Sides.push_back({std::min(e.Y1, e.Y2), std::max(e.Y1, e.Y2)});
      }
      if (CrossVertical(x, y, At, From, To, e.X1, e.Y1, e.X2, e.Y2, true)) w.Line.push_back(y);
    } else {
      if (e.Y1 == At && e.Y2 == At) {
        w.Line.push_back(e.X1);
        w.Line.push_back(e.X2);
        w.Sides.push_back({std::min(e.X1, e.X2), std::max(e.X1, e.X2)});
      }
      if (CrossHorizontal(x, y, From, To, At, e.X1, e.Y1, e.X2, e.Y2, true)) w.Line.push_back(x);
    }
  }
  std::sort(w.Line.begin(), w.Line.end());
  // The sides on the line by their near ends: the midpoints below only grow, so one sweep tells
  // whether a side covers each (a comb's bar holds thousands).
  std::sort(w.Sides.begin(), w.Sides.end());
  size_t next = 0;
  int64_t reach = INT64_MIN; // the farthest end of the sides starting at or before the midpoint
  for (size_t i = 1; i < w.Line.size(); ++i) {
    const int32_t p = w.Line[i - 1], q = w.Line[i];
    if (p == q) continue;
    const int32_t mid = RoundHalfEven((p + q) / 2.0);
    bool accepted = Vertical ? inside(At, mid) : inside(mid, At);
    // A contour side lying on the line carries no runner over it.
    for (; next < w.Sides.size() && w.Sides[next].first <= mid; ++next)
      reach = std::max<int64_t>(reach, w.Sides[next].second);
    if (reach >= mid) accepted = false;
    if (accepted) {
      w.Stretches.push_back(p);
      w.Stretches.push_back(q);
    }
  }
}
