// SPDX-License-Identifier: GPL-3.0-or-later
// Grid placement and the tile geometry shared by every layout run.
#include "layout/GridPlacement.h"

#include <algorithm>
#include <cstdlib>

#include "model/Storage.h"

namespace {

// The offset that puts a grid line through the coordinate, as the snaps write it.
int32_t SnapRemainder(int32_t coordinate, int32_t tile) {
  return coordinate - coordinate / tile * tile;
}

} // namespace

bool LayoutPossible(TContours& c) {
  c.SelectContour(0);
  // The limit every plan that comes in is held to; beyond it the grid would ask for time and
  // memory in proportion to an area no plan covers.
  return c.PointCount() > 2 && CoordinatesInRange(c);
}

TOffsets SnappedOffsets(const TContours& c, int32_t gw, int32_t gh, TOffsets o, bool SnapCorner,
                        bool SnapSides) {
  const TBounds& b = c.Bounds();
  if (SnapCorner) o = {SnapRemainder(b.MinX, gw), SnapRemainder(b.MinY, gh)};
  if (SnapSides) {
    // Distances in 64 bits: an offset read from a file may lie anywhere in 32 bits.
    int64_t bestX = 999999999, bestY = 999999999;
    TOffsets cand = o;
    // The nearest axis-parallel side wins; the first one found wins a tie.
    ForEachContourEdge(c, [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
      if (x1 == x2) {
        const int32_t rem = SnapRemainder(x1, gw);
        const int64_t d = std::abs(int64_t(rem) - o.X);
        if (d < bestX) {
          bestX = d;
          cand.X = rem;
        }
      }
      if (y1 == y2) {
        const int32_t rem = SnapRemainder(y1, gh);
        const int64_t d = std::abs(int64_t(rem) - o.Y);
        if (d < bestY) {
          bestY = d;
          cand.Y = rem;
        }
      }
    });
    o = cand;
  }
  return o;
}

TGridExtent PlaceGrid(TStorage& s, bool SnapCorner, bool SnapSides) {
  const int32_t gw = s.GridWidth(), gh = s.GridHeight();
  const TOffsets o =
      SnappedOffsets(s.Contours(), gw, gh, {s.XOffset(), s.YOffset()}, SnapCorner, SnapSides);
  s.SetXOffset(o.X);
  s.SetYOffset(o.Y);
  return GridExtentAt(s.Contours().Bounds(), gw, gh, s.XOffset(), s.YOffset());
}

int32_t ReduceOffset(int64_t offset, int32_t tile) {
  return static_cast<int32_t>(offset - FloorDiv(offset, tile) * tile);
}

TGridExtent GridExtentAt(const TBounds& b, int32_t gw, int32_t gh, int32_t xOffset,
                         int32_t yOffset) {
  // An offset outside 0 .. tile - 1 (from an edited plan file) names the same grid lines as its
  // remainder in that range; unreduced, it could start the grid past the plan's first points.
  // Floor division equals the truncating one on the plan's non-negative coordinates and keeps
  // the grid around points left of or above the origin as well.
  const int32_t xOff = ReduceOffset(xOffset, gw);
  const int32_t yOff = ReduceOffset(yOffset, gh);
  TGridExtent g;
  g.Left = static_cast<int32_t>(FloorDiv(b.MinX, gw) * gw + xOff);
  if (b.MinX < g.Left) g.Left -= gw;
  g.Top = static_cast<int32_t>(FloorDiv(b.MinY, gh) * gh + yOff);
  if (b.MinY < g.Top) g.Top -= gh;
  g.Right = static_cast<int32_t>(FloorDiv(b.MaxX, gw) * gw + xOff);
  if (b.MaxX > g.Right) g.Right += gw;
  g.Bottom = static_cast<int32_t>(FloorDiv(b.MaxY, gh) * gh + yOff);
  if (b.MaxY > g.Bottom) g.Bottom += gh;
  g.Rows = RoundHalfEven(static_cast<double>(g.Bottom - g.Top) / gh);
  g.Columns = RoundHalfEven(static_cast<double>(g.Right - g.Left) / gw);
  return g;
}

TSlabRect TileRect(const TGridExtent& g, int32_t row, int32_t column, int32_t gw, int32_t gh) {
  const int32_t x0 = g.Left + column * gw, y0 = g.Top + row * gh;
  // 1 mm inside the grid lines, so a contour side on a grid line cuts neither neighbour.
  return {x0 + 1, y0 + 1, x0 + gw - 1, y0 + gh - 1};
}

int32_t MiddleLine(const TSlabRect& t) {
  return RoundHalfEven((t.Top + t.Bottom) / 2.0);
}

namespace {

// An edge that ends on a side's line, coming from the lower side of it (smaller coordinates
// across), crosses it at that end: the half-open rule that counts a chain of short edges
// through the line exactly once, where the strict test sees neither of the two edges meeting
// there. A along the line's normal, B along the side.
bool EndsOnSide(int32_t line, int32_t from, int32_t to, int32_t a1, int32_t b1, int32_t a2,
                int32_t b2) {
  if (a1 == a2) return false;
  const int32_t end = a1 > a2 ? b1 : b2;
  return std::max(a1, a2) == line && from < end && end < to;
}

} // namespace

bool EdgeCutsTile(const TSlabRect& t, int32_t mid, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  int32_t x, y;
  return CrossHorizontal(x, y, t.Left, t.Right, t.Top, x1, y1, x2, y2, false) ||
         CrossHorizontal(x, y, t.Left, t.Right, t.Bottom, x1, y1, x2, y2, false) ||
         CrossVertical(x, y, t.Left, t.Top, t.Bottom, x1, y1, x2, y2, false) ||
         CrossVertical(x, y, t.Right, t.Top, t.Bottom, x1, y1, x2, y2, false) ||
         EndsOnSide(t.Top, t.Left, t.Right, y1, x1, y2, x2) ||
         EndsOnSide(t.Bottom, t.Left, t.Right, y1, x1, y2, x2) ||
         EndsOnSide(t.Left, t.Top, t.Bottom, x1, y1, x2, y2) ||
         EndsOnSide(t.Right, t.Top, t.Bottom, x1, y1, x2, y2) ||
         // Catches edges that end inside the tile without crossing a side.
         CrossHorizontal(x, y, t.Left, t.Right, mid, x1, y1, x2, y2, true);
}

TPlanPoint TileCentre(const TSlabRect& t) {
  return {RoundHalfEven((t.Left + t.Right) / 2.0), MiddleLine(t)};
}

TPlanPoint CellCentre(const TSlabRect& t, int32_t column, int32_t row, int32_t cellW,
                      int32_t cellH) {
  const int32_t cx1 = t.Left + column * cellW + 1, cx2 = t.Left + column * cellW + cellW - 1;
  const int32_t cy1 = t.Top + row * cellH + 1, cy2 = t.Top + row * cellH + cellH - 1;
  return {RoundHalfEven((cx1 + cx2) / 2.0), RoundHalfEven((cy1 + cy2) / 2.0)};
}

int32_t Saturate(int64_t v) {
  return v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
}

int32_t PerimeterOf(const TContours& c) {
  int64_t perimeter = 0;
  ForEachContourEdge(c, [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    perimeter += Distance(x1, y1, x2, y2);
  });
  return Saturate(perimeter);
}
