// SPDX-License-Identifier: GPL-3.0-or-later
// Tile classification, runner lines and area strips walking all contour edges each time, and
// the even-odd test of the contour set for every point.
#include "ReferenceSlabGrid.h"

#include <algorithm>

#include "layout/TileClassification.h"
#include "model/Storage.h"

namespace {

// A side of a tile counts an edge whose ends lie across its line as min < line <= max, where
// the edge meets the line strictly inside the side; an edge along the line counts as the
// strict crossing test has it, when it covers an end of the side.
bool SideCounts(bool horizontal, int32_t line, int32_t from, int32_t to, int32_t x1, int32_t y1,
                int32_t x2, int32_t y2) {
  int32_t x, y;
  const int32_t a1 = horizontal ? y1 : x1, a2 = horizontal ? y2 : x2;
  if (a1 == a2)
    return horizontal ? CrossHorizontal(x, y, from, to, line, x1, y1, x2, y2, false)
                      : CrossVertical(x, y, line, from, to, x1, y1, x2, y2, false);
  // Half-open, so a corner of the contour lying on the line counts for one of two edges that pass
  // through it: with the line at 100, an edge from 0 to 100 counts and the next, from 100 to 200,
  // does not.
  if (!(std::min(a1, a2) < line && line <= std::max(a1, a2))) return false;
  if (horizontal) {
    // Only the x it leaves is used, not its result; the strict test below keeps out an edge that
    // passes through the corner of the tile.
    CrossHorizontal(x, y, from, to, line, x1, y1, x2, y2, true);
    return from < x && x < to;
  }
  CrossVertical(x, y, line, from, to, x1, y1, x2, y2, true);
  return from < y && y < to;
}

// The middle line catches what the strict sides let through. For a tile from 0 to 600 and an edge
// from corner (0, 0) to corner (600, 600), no side counts, but a middle line at 300 is crossed at
// x = 300.
bool CutsTile(const TSlabRect& t, int32_t mid, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  int32_t x, y;
  return SideCounts(true, t.Top, t.Left, t.Right, x1, y1, x2, y2) ||
         SideCounts(true, t.Bottom, t.Left, t.Right, x1, y1, x2, y2) ||
         SideCounts(false, t.Left, t.Top, t.Bottom, x1, y1, x2, y2) ||
         SideCounts(false, t.Right, t.Top, t.Bottom, x1, y1, x2, y2) ||
         CrossHorizontal(x, y, t.Left, t.Right, mid, x1, y1, x2, y2, true);
}

} // namespace

// The scratch sets stay on contour 1 from here on; the methods clear and refill it without
// selecting again.
TReferenceSlabGrid::TReferenceSlabGrid() {
  for (TContours* c : {&FLinePoints, &FRunnerSegments, &FHorzEdges, &FVertEdges})
    c->SelectContour(1);
}

void TReferenceSlabGrid::LayTiles() {
  if (!Storage) return;
  TStorage& s = *Storage;
  FTetris.SetIntervals(s.Intervals());
  TContours& c = s.Contours();
  // The caller's selected contour is put back on both ways out below.
  const int32_t remembered = c.CurrentContour();
  if (!LayoutPossible(c)) {
    c.SelectContour(remembered);
    return;
  }
  // LayRunners places its grid from the same storage and snap flags, so the flags must not change
  // between the two calls if tiles and runners are to share one grid.
  const TGridExtent g = PlaceGrid(s, SnapCorner, SnapSides);
  ClassifyTiles(
      s, FTetris, g,
      [&c](int32_t, int32_t, const TSlabRect& t) {
        const int32_t mid = MiddleLine(t);
        bool cut = false;
        ForEachContourEdge(c, [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
          if (!cut) cut = CutsTile(t, mid, x1, y1, x2, y2);
        });
        return cut;
      },
      [&c](int32_t x, int32_t y) { return PointInContours(x, y, c); });
  c.SelectContour(remembered);
}

void TReferenceSlabGrid::LayRunners() {
  if (!Storage) return;
  TStorage& s = *Storage;
  TContours& c = s.Contours();
  const int32_t remembered = c.CurrentContour();
  if (!LayoutPossible(c)) {
    c.SelectContour(remembered);
    return;
  }
  const TGridExtent g = PlaceGrid(s, SnapCorner, SnapSides);
  // Must come before the first line is laid: LayRunnerLine hands its stretches to FOffcuts, and
  // Optimise runs once all families are in.
  FOffcuts.Prepare();
  FHorzEdges.ClearContour();
  FVertEdges.ClearContour();
  ForEachContourEdge(c, [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Each edge along an axis is kept as two consecutive points, which LayRunnerLine reads in
    // steps of two; sorting these lists would break the pairs.
    if (y1 == y2) {
      FHorzEdges.AddPoint({x1, y1});
      FHorzEdges.AddPoint({x2, y2});
    }
    if (x1 == x2) {
      FVertEdges.AddPoint({x1, y1});
      FVertEdges.AddPoint({x2, y2});
    }
  });
  // The lines of each family of the system's row, told here on their own.
  const TBindsLength& bl = s.BindsLength();
  const bool mainsAlongX = bl.Mains() == TMainsDirection::mdAlongX;
  for (const TRunnerFamily& f : bl.Row().Families()) {
    const bool vertical = f.Across ? mainsAlongX : !mainsAlongX;
    const int32_t first = vertical ? g.Left : g.Top,
                  extent = vertical ? g.Right - g.Left : g.Bottom - g.Top;
    // Spacing must be above 0 or the loop would not end. With extent 1200 and spacing 600, offset
    // 300 gives lines at 300 and 900; offset 0 gives only 600, as the line on the grid's own edge
    // is skipped.
    for (int32_t k = 0; int64_t(k) * f.Spacing < extent; ++k)
      if (f.Offset + k * f.Spacing != 0)
        LayRunnerLine(s, g, vertical, first + f.Offset + k * f.Spacing, f.Index);
  }
  FOffcuts.Optimise(s);
  s.Results().PerimeterLength = PerimeterOf(c);
  c.SelectContour(remembered);
}

// Collects where the line meets the contours, sorts those points along it and judges each gap by
// its midpoint. Needs the edge lists and FOffcuts made ready by LayRunners.
void TReferenceSlabGrid::LayRunnerLine(TStorage& s, const TGridExtent& g, bool vertical, int32_t at,
                                       int32_t family) {
  TContours& c = s.Contours();
  FLinePoints.ClearContour();
  FRunnerSegments.ClearContour();
  ForEachContourEdge(c, [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    int32_t x, y;
    if (vertical) {
      // A wall lying on the line gives both its ends, so the line is split there and only the part
      // along the wall is dropped below.
      if (x1 == at && x2 == at) {
        FLinePoints.AddPoint({x1, y1});
        FLinePoints.AddPoint({x2, y2});
      }
      if (CrossVertical(x, y, at, g.Top, g.Bottom, x1, y1, x2, y2, true))
        FLinePoints.AddPoint({x, y});
    } else {
      if (y1 == at && y2 == at) {
        FLinePoints.AddPoint({x1, y1});
        FLinePoints.AddPoint({x2, y2});
      }
      if (CrossHorizontal(x, y, g.Left, g.Right, at, x1, y1, x2, y2, true))
        FLinePoints.AddPoint({x, y});
    }
  });
  const char axis = vertical ? 'Y' : 'X';
  auto along = [vertical](const TPlanPoint& p) { return vertical ? p.Y : p.X; };
  FLinePoints.SortPoints(axis);
  TContours& edges = vertical ? FVertEdges : FHorzEdges;
  for (int32_t i = 1; i < FLinePoints.PointCount(); ++i) {
    TPlanPoint p, q;
    FLinePoints.GetPoint(i - 1, p);
    FLinePoints.GetPoint(i, q);
    if (Distance(p.X, p.Y, q.X, q.Y) <= 0) continue;
    // Walls at 0 and 5000 with a column from 2000 to 2400 give midpoints 1000, 2200 and 3700; the
    // middle one is outside, so two stretches remain.
    const int32_t mid = RoundHalfEven((along(p) + along(q)) / 2.0);
    bool accepted = vertical ? PointInContours(at, mid, c) : PointInContours(mid, at, c);
    for (int32_t e = 0; accepted && e + 1 < edges.PointCount(); e += 2) {
      TPlanPoint e1, e2;
      edges.GetPoint(e, e1);
      edges.GetPoint(e + 1, e2);
      const int32_t across = vertical ? e1.X : e1.Y;
      if (across == at && Between(mid, along(e1), along(e2), true)) accepted = false;
    }
    if (accepted) {
      FRunnerSegments.AddPoint(p);
      FRunnerSegments.AddPoint(q);
    }
  }
  // Adjoining stretches share a point, as in 0, 1000, 1000, 3000, so sorting keeps the pairs whole
  // and each is cut on its own.
  FRunnerSegments.SortPoints(axis);
  const int32_t anchor = vertical ? g.Top : g.Left;
  for (int32_t i = 0; i + 1 < FRunnerSegments.PointCount(); i += 2) {
    TPlanPoint p, q;
    FRunnerSegments.GetPoint(i, p);
    FRunnerSegments.GetPoint(i + 1, q);
    FOffcuts.CutStretch(s, family, vertical, at, along(p), along(q), anchor);
  }
}

void TReferenceSlabGrid::MeasureArea() {
  if (!Storage) return;
  TStorage& s = *Storage;
  // Cleared first, so a plan that cannot be laid out reads 0 and not an earlier area.
  s.Results().RealArea = 0;
  TContours& c = s.Contours();
  const int32_t remembered = c.CurrentContour();
  if (!LayoutPossible(c)) {
    c.SelectContour(remembered);
    return;
  }
  const TBounds b = c.Bounds();
  const int32_t n = Ceiling((b.MaxY - b.MinY) / 5.0);
  // The span takes in the whole contour and at least 0 to PlanWidth: a hall from -20000 to 40000
  // is measured over just that range.
  const int32_t from = b.MinX < 0 ? b.MinX : 0, to = b.MaxX > PlanWidth ? b.MaxX : PlanWidth;
  int64_t area = 0;
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t y = b.MinY + 5 * i;
    FLinePoints.ClearContour();
    // Every edge with min(Y1, Y2) < Y <= max(Y1, Y2) crosses once; equal crossings all stay.
    ForEachContourEdge(c, [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
      if (std::min(y1, y2) >= y || std::max(y1, y2) < y) return;
      int32_t x = 0, yc = y;
      CrossHorizontal(x, yc, from, to, y, x1, y1, x2, y2, true);
      // Added whatever the crossing test returned, to keep the number of points even for the
      // pairing below.
      FLinePoints.AddPoint({std::clamp(x, from, to), y});
    });
    FLinePoints.SortPoints('X');
    // Touching rooms from 0 to 3000 and 3000 to 6000 give 0, 3000, 3000, 6000, hence 6000 in all;
    // with the double point merged, the second room would be lost.
    for (int32_t k = 1; k < FLinePoints.PointCount(); k += 2) {
      TPlanPoint p, q;
      FLinePoints.GetPoint(k - 1, p);
      FLinePoints.GetPoint(k, q);
      area += int64_t(Distance(p.X, p.Y, q.X, q.Y)) * 5;
    }
  }
  s.Results().RealArea = Saturate(area);
  c.SelectContour(remembered);
}
