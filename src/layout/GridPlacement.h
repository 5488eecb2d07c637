// SPDX-License-Identifier: GPL-3.0-or-later
// What every layout run shares: the guard, grid placement with snapping, tile geometry, edges.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Contours.h"
#include "model/StoreDef.h"

class TStorage;

// The grid lines around the plan after snapping: the outer lines and the number of cells.
struct TGridExtent {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  int32_t Rows = 0, Columns = 0;
};

// Whether the whole contour set holds more than 2 points, all within CoordinateRange; selects
// contour 0.
bool LayoutPossible(TContours& Contours);

struct TOffsets {
  int32_t X = 0, Y = 0;
  friend bool operator==(const TOffsets&, const TOffsets&) = default;
};

// Where the snaps put the grid that lies at Offsets now: SnapCorner puts grid lines through the
// plan's top-left corner, then SnapSides moves each axis to its nearest axis-parallel side.
// Offsets unchanged with neither.
TOffsets SnappedOffsets(const TContours& Contours, int32_t GridWidth, int32_t GridHeight,
                        TOffsets Offsets, bool SnapCorner, bool SnapSides);
// The snapped offsets written through the document's writers, then the extent.
TGridExtent PlaceGrid(TStorage& Storage, bool SnapCorner, bool SnapSides);
// The grid lines around the plan's bounds for these offsets, as the layout places them.
TGridExtent GridExtentAt(const TBounds& Bounds, int32_t GridWidth, int32_t GridHeight,
                         int32_t XOffset, int32_t YOffset);
// The offset in 0 .. Tile - 1 that names the same grid lines.
int32_t ReduceOffset(int64_t Offset, int32_t Tile);

// The tile of a cell, 1 mm inside its grid lines, and the height of its middle line.
TSlabRect TileRect(const TGridExtent& Grid, int32_t Row, int32_t Column, int32_t GridWidth,
                   int32_t GridHeight);
int32_t MiddleLine(const TSlabRect& Tile);
// Whether the edge crosses a side of the tile or its middle line. A side counts an edge that
// crosses its line strictly inside it, or ends on the line from the lower side there.
bool EdgeCutsTile(const TSlabRect& Tile, int32_t Mid, int32_t X1, int32_t Y1, int32_t X2,
                  int32_t Y2);
// The point that tells a tile no edge cuts: whole when it is inside, no tile otherwise.
TPlanPoint TileCentre(const TSlabRect& Tile);
// The centre of cell (Column, Row) of a cut tile.
TPlanPoint CellCentre(const TSlabRect& Tile, int32_t Column, int32_t Row, int32_t CellW,
                      int32_t CellH);

// Totals beyond what the 32-bit results hold, far larger than any plan box, stop at the limit.
int32_t Saturate(int64_t Value);

// Calls f(X1, Y1, X2, Y2) for every edge between consecutive stored points of all contours,
// in contour and point order.
template <class F> void ForEachContourEdge(const TContours& c, F&& f) {
  const std::vector<TPlanPoint>& points = c.Points();
  size_t start = 0;
  for (int32_t n = 1; n <= c.LastContour(); ++n) {
    const size_t count = static_cast<size_t>(c.ContourCount(n));
    for (size_t i = 1; i < count; ++i) {
      const TPlanPoint& a = points[start + i - 1];
      const TPlanPoint& b = points[start + i];
      f(a.X, a.Y, b.X, b.Y);
    }
    start += count;
  }
}

// Calls f(Index, Vertical, At, Anchor) for every runner line of the system's families, family by
// family in the table's order and line by line ascending: horizontal at Y = At or vertical at
// X = At, its pieces jointed from Anchor. A family's lines lie Offset + k * Spacing from the
// grid's first line across them, k = 0 .. ceiling(extent / Spacing) - 1; the outer grid line
// itself carries none.
template <class F>
void ForEachRunnerLine(const TTileSystemRow& Row, TMainsDirection Mains, const TGridExtent& g,
                       F&& f) {
  for (const TRunnerFamily& family : Row.Families()) {
    const bool vertical = family.Across == (Mains == TMainsDirection::mdAlongX);
    const int32_t origin = vertical ? g.Left : g.Top;
    const int32_t extent = vertical ? g.Right - g.Left : g.Bottom - g.Top;
    const int32_t lines = Ceiling(static_cast<double>(extent) / family.Spacing);
    for (int32_t k = 0; k < lines; ++k) {
      const int32_t from = family.Offset + k * family.Spacing;
      if (from != 0) f(family.Index, vertical, origin + from, vertical ? g.Top : g.Left);
    }
  }
}

// The wall angle: the length of every contour edge.
int32_t PerimeterOf(const TContours& Contours);
