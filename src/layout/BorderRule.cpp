// SPDX-License-Identifier: GPL-3.0-or-later
// Walls, their borders at an offset, and the offsets of an axis that keep the border rule.
#include "layout/BorderRule.h"

#include <algorithm>
#include <set>
#include <utility>

#include "layout/EdgeIndex.h"
#include "layout/GridPlacement.h"
#include "layout/PlacementCost.h"
#include "platform/Translate.h"

namespace {

// Whether the ceiling lies before and after the wall at At, seen along the line through Mid
// across it: the even-odd count of the edges that cross the line strictly on each side. Edges
// lying on the wall's line (the wall itself, a wall of a room next door) count on neither.
std::pair<bool, bool> CeilingBeside(const TEdgeIndex& index, bool acrossX, int32_t at,
                                    int32_t mid) {
  int32_t before = 0, after = 0;
  for (int32_t i : acrossX ? index.NearRow(mid) : index.NearColumn(mid)) {
    const TEdge& e = index.Edges()[i];
    // Along the line and across it, as if the wall were vertical.
    const int32_t a1 = acrossX ? e.Y1 : e.X1, a2 = acrossX ? e.Y2 : e.X2;
    const int32_t c1 = acrossX ? e.X1 : e.Y1, c2 = acrossX ? e.X2 : e.Y2;
    if (a1 == a2 || mid < std::min(a1, a2) || mid >= std::max(a1, a2)) continue;
    const double cross = c1 + (double(mid) - a1) * (c2 - c1) / (a2 - a1);
    if (cross < at)
      ++before;
    else if (cross > at)
      ++after;
  }
  return {before % 2 == 1, after % 2 == 1};
}

} // namespace

std::vector<TBorderWall> BorderWalls(const TContours& c, bool acrossX) {
  TEdgeIndex index;
  index.Build(c);
  // One wall per coordinate and side is enough: the rule sees no more of it.
  std::set<std::pair<int32_t, bool>> seen;
  std::vector<TBorderWall> walls;
  for (const TEdge& e : index.Edges()) {
    const bool parallel = acrossX ? e.X1 == e.X2 && e.Y1 != e.Y2 : e.Y1 == e.Y2 && e.X1 != e.X2;
    if (!parallel) continue;
    const int32_t at = acrossX ? e.X1 : e.Y1;
    const int32_t mid = RoundHalfEven(acrossX ? (e.Y1 + e.Y2) / 2.0 : (e.X1 + e.X2) / 2.0);
    const auto [before, after] = CeilingBeside(index, acrossX, at, mid);
    if (before == after) continue; // ceiling on both sides, or on neither
    if (seen.insert({at, after}).second) walls.push_back({at, after});
  }
  return walls;
}

int32_t WallBorder(const TBorderWall& w, int32_t offset, int32_t tile) {
  // The first line at or past the wall into the room.
  return w.After ? ReduceOffset(int64_t(offset) - w.At, tile)
                 : ReduceOffset(int64_t(w.At) - offset, tile);
}

TAxisBorders AllowedOffsets(const std::vector<TBorderWall>& walls, int32_t tile,
                            int32_t minBorder) {
  TAxisBorders a;
  a.Allowed.assign(static_cast<size_t>(tile), 1);
  if (minBorder <= 0 || walls.empty()) return a;
  // Each wall allows the offsets from its own line on through the borders of the minimum and
  // more: a run of Tile - MinBorder + 1 offsets around the circle, or only the line itself when
  // the minimum is a whole tile or more. Counted over the circle, an offset every run covers is
  // in the intersection.
  const int32_t length = minBorder >= tile ? 1 : tile - minBorder + 1;
  std::vector<int32_t> cover(static_cast<size_t>(tile) + 1, 0);
  for (const TBorderWall& w : walls) {
    // With the room after the wall the border grows as the offset moves past the wall, so the
    // run ends on the wall's line; before it, the run starts there.
    const int32_t line = ReduceOffset(w.At, tile);
    const int32_t start = w.After ? ReduceOffset(int64_t(line) + tile - length + 1, tile) : line;
    const int32_t end = start + length; // exclusive, may pass the tile
    if (end <= tile) {
      ++cover[start];
      --cover[end];
    } else {
      ++cover[start];
      --cover[tile];
      ++cover[0];
      --cover[end - tile];
    }
  }
  const int32_t all = static_cast<int32_t>(walls.size());
  int32_t running = 0;
  a.Met = false;
  for (int32_t o = 0; o < tile; ++o) {
    running += cover[o];
    a.Allowed[o] = running == all ? 1 : 0;
    if (a.Allowed[o]) a.Met = true;
  }
  if (a.Met) return a;
  // None keeps it: the offsets whose narrowest border is widest.
  std::vector<int32_t> narrowest(static_cast<size_t>(tile));
  int32_t widest = -1;
  for (int32_t o = 0; o < tile; ++o) {
    narrowest[o] = NarrowestBorder(walls, o, tile);
    widest = std::max(widest, narrowest[o]);
  }
  for (int32_t o = 0; o < tile; ++o)
    a.Allowed[o] = narrowest[o] == widest ? 1 : 0;
  return a;
}

int32_t NarrowestBorder(const std::vector<TBorderWall>& walls, int32_t offset, int32_t tile) {
  int32_t narrowest = -1;
  for (const TBorderWall& w : walls) {
    const int32_t b = WallBorder(w, offset, tile);
    if (b > 0 && (narrowest < 0 || b < narrowest)) narrowest = b;
  }
  return narrowest;
}

int32_t NearestAllowed(const TAxisBorders& a, int32_t wanted) {
  const int32_t tile = static_cast<int32_t>(a.Allowed.size());
  if (tile == 0) return wanted;
  const int32_t w = ReduceOffset(wanted, tile);
  for (int32_t d = 0; d <= tile / 2; ++d) {
    const int32_t lo = ReduceOffset(int64_t(w) - d, tile), hi = ReduceOffset(int64_t(w) + d, tile);
    const bool l = a.Allowed[lo] != 0, h = a.Allowed[hi] != 0;
    if (l && h) return std::min(lo, hi);
    if (l) return lo;
    if (h) return hi;
  }
  return w;
}

bool TBorderPlan::Allows(int32_t xOffset, int32_t yOffset) const {
  return X.Allowed[ReduceOffset(xOffset, GridWidth)] &&
         Y.Allowed[ReduceOffset(yOffset, GridHeight)];
}

int32_t TBorderPlan::Narrowest(int32_t xOffset, int32_t yOffset) const {
  const int32_t x = NarrowestBorder(WallsX, xOffset, GridWidth);
  const int32_t y = NarrowestBorder(WallsY, yOffset, GridHeight);
  if (x < 0) return y;
  if (y < 0) return x;
  return std::min(x, y);
}

TBorderPlan BorderPlanOf(const TContours& c, int32_t gw, int32_t gh, int32_t minBorder) {
  TBorderPlan p;
  p.GridWidth = gw;
  p.GridHeight = gh;
  p.MinBorder = minBorder;
  p.WallsX = BorderWalls(c, true);
  p.WallsY = BorderWalls(c, false);
  p.X = AllowedOffsets(p.WallsX, gw, minBorder);
  p.Y = AllowedOffsets(p.WallsY, gh, minBorder);
  return p;
}

TOffsetsAndBorders RuledCentreOffsets(const TContours& c, int32_t gw, int32_t gh,
                                      int32_t minBorder) {
  const TOffsets centre = CentreOffsets(c.Bounds(), gw, gh);
  const TBorderPlan p = BorderPlanOf(c, gw, gh, minBorder);
  TOffsetsAndBorders o;
  o.X = NearestAllowed(p.X, centre.X);
  o.Y = NearestAllowed(p.Y, centre.Y);
  o.Met = p.Met();
  o.Narrowest = p.Narrowest(o.X, o.Y);
  return o;
}

std::string BorderNote(const TBorderPlan& p, int32_t xOffset, int32_t yOffset) {
  const int32_t narrowest = p.Narrowest(xOffset, yOffset);
  std::string note = narrowest < 0 ? Tr("TBorderRule", "Резаных краев у стен нет")
                                   : Tr("TBorderRule", "Наименьший край плитки: ") +
                                         std::to_string(narrowest) + Tr("TBorderRule", " мм");
  if (p.MinBorder > 0 && !p.Met())
    note += Tr("TBorderRule", "; край не менее ") + std::to_string(p.MinBorder) +
            Tr("TBorderRule", " мм не получается ни при каком смещении");
  return note;
}
