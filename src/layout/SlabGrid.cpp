// Grid placement, tile classification, runner layout and area, walking every contour edge.
#include "layout/SlabGrid.h"

#include <cstdint>
#include <cstdlib>

#include "model/Storage.h"

namespace {

// Calls f(X1, Y1, X2, Y2) for every edge between consecutive stored points of contours 1..255.
template <class F> void ForEachEdge(TContours& c, F&& f) {
  for (int32_t n = 1; n <= TContours::MaxContour; ++n) {
    c.SelectContour(n);
    const int32_t count = c.PointCount();
    if (count < 2) continue;
    TPlanPoint a, b;
    c.GetPoint(0, a);
    for (int32_t i = 1; i < count; ++i) {
      c.GetPoint(i, b);
      f(a.X, a.Y, b.X, b.Y);
      a = b;
    }
  }
}

int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The offset that puts a grid line through the coordinate, as the snaps write it.
int32_t SnapRemainder(int32_t coordinate, int32_t tile) {
  return coordinate - coordinate / tile * tile;
}

// Coordinates beyond this leave the layout alone: the grid arithmetic stays inside 32 bits.
constexpr int32_t CoordinateLimit = 1 << 30;

bool WithinLimits(const TBounds& b) {
  return b.MinX >= -CoordinateLimit && b.MinY >= -CoordinateLimit && b.MaxX <= CoordinateLimit &&
         b.MaxY <= CoordinateLimit;
}

// Whether the whole contour set holds enough points to lay out; selects contour 0.
bool EnoughPoints(TContours& c) {
  c.SelectContour(0);
  return c.PointCount() > 2 && WithinLimits(c.Bounds());
}

void AddBindCount(TStorage& s, int32_t family, int32_t n) {
  s.Results().SetBindCount(family, s.Results().BindCount(family) + n);
}

// Sums beyond what a 32-bit result holds, far larger than any plan box, stop at its limit.
int32_t Saturate(int64_t v) {
  return v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
}

TBinds& FamilyList(TStorage& s, int32_t family) {
  if (family == 1) return s.Binds1();
  if (family == 2) return s.Binds2();
  return s.Binds3();
}

} // namespace

TSlabGrid::TSlabGrid() {
  for (TContours* c : {&FLinePoints, &FRunnerSegments, &FHorzEdges, &FVertEdges})
    c->SelectContour(1);
}

void TSlabGrid::SetPlanWidth(int32_t v) {
  FPlanWidth = v < 500 ? 500 : (v > 30000 ? 30000 : v);
}

TGridExtent TSlabGrid::PlaceGrid(TStorage& s) const {
  TContours& c = s.Contours();
  const int32_t gw = s.GridWidth(), gh = s.GridHeight();
  const TBounds& b = c.Bounds();
  if (FSnapCorner) {
    s.SetXOffset(SnapRemainder(b.MinX, gw));
    s.SetYOffset(SnapRemainder(b.MinY, gh));
  }
  if (FSnapSides) {
    int32_t bestX = 999999999, bestY = 999999999;
    int32_t candX = s.XOffset(), candY = s.YOffset();
    const int32_t xOffset = s.XOffset(), yOffset = s.YOffset();
    // The nearest axis-parallel side wins; the first one found wins a tie.
    ForEachEdge(c, [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
      if (x1 == x2) {
        const int32_t rem = SnapRemainder(x1, gw);
        const int32_t d = std::abs(rem - xOffset);
        if (d < bestX) {
          bestX = d;
          candX = rem;
        }
      }
      if (y1 == y2) {
        const int32_t rem = SnapRemainder(y1, gh);
        const int32_t d = std::abs(rem - yOffset);
        if (d < bestY) {
          bestY = d;
          candY = rem;
        }
      }
    });
    s.SetXOffset(candX);
    s.SetYOffset(candY);
  }
  // An offset outside 0 .. tile - 1 (from an edited plan file) names the same grid lines as its
  // remainder in that range; unreduced, it could start the grid past the plan's first points.
  // Floor division equals the truncating one on the plan's non-negative coordinates and keeps
  // the grid around points left of or above the origin as well.
  const int32_t xOff = static_cast<int32_t>(s.XOffset() - FloorDiv(s.XOffset(), gw) * gw);
  const int32_t yOff = static_cast<int32_t>(s.YOffset() - FloorDiv(s.YOffset(), gh) * gh);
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

void TSlabGrid::LayTiles() {
  TStorage* s = Storage();
  if (!s) return;
  FTetris.SetIntervals(s->Intervals());
  if (!HasPlanBox()) return;
  TContours& c = s->Contours();
  const int32_t remembered = c.CurrentContour();
  if (EnoughPoints(c)) ClassifyTiles(*s, PlaceGrid(*s));
  c.SelectContour(remembered);
}

void TSlabGrid::ClassifyTiles(TStorage& s, const TGridExtent& g) {
  TContours& c = s.Contours();
  const int32_t gw = s.GridWidth(), gh = s.GridHeight(), intervals = s.Intervals();
  s.Results().SlabCount = 0;
  int32_t whole = 0;
  for (int32_t r = 0; r < g.Rows; ++r)
    for (int32_t col = 0; col < g.Columns; ++col) {
      const int32_t x0 = g.Left + col * gw, y0 = g.Top + r * gh;
      // 1 mm inside the grid lines, so a contour side on a grid line cuts neither neighbour.
      const int32_t l = x0 + 1, t = y0 + 1, rr = x0 + gw - 1, bb = y0 + gh - 1;
      const int32_t mid = RoundHalfEven((t + bb) / 2.0);
      bool cut = false;
      ForEachEdge(c, [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        if (cut) return;
        int32_t x, y;
        cut = CrossHorizontal(x, y, l, rr, t, x1, y1, x2, y2, false) ||
              CrossHorizontal(x, y, l, rr, bb, x1, y1, x2, y2, false) ||
              CrossVertical(x, y, l, t, bb, x1, y1, x2, y2, false) ||
              CrossVertical(x, y, rr, t, bb, x1, y1, x2, y2, false) ||
              // Catches edges that end inside the tile without crossing a side.
              CrossHorizontal(x, y, l, rr, mid, x1, y1, x2, y2, true);
      });
      if (cut) {
        TCutSlab slab;
        slab.Left = l;
        slab.Top = t;
        slab.Right = rr;
        slab.Bottom = bb;
        const int32_t cellW = RoundHalfEven(static_cast<double>(gw) / intervals);
        const int32_t cellH = RoundHalfEven(static_cast<double>(gh) / intervals);
        for (int32_t a = 0; a < intervals; ++a)
          for (int32_t bcol = 0; bcol < intervals; ++bcol) {
            const int32_t cx1 = l + bcol * cellW + 1, cx2 = l + bcol * cellW + cellW - 1;
            const int32_t cy1 = t + a * cellH + 1, cy2 = t + a * cellH + cellH - 1;
            const int32_t cx = RoundHalfEven((cx1 + cx2) / 2.0);
            const int32_t cy = RoundHalfEven((cy1 + cy2) / 2.0);
            slab.Cells[bcol][a] = PointInContours(cx, cy, c) ? 1 : 0;
          }
        s.CutSlabs().Add(slab);
        FTetris.Input().Add(slab);
      } else if (PointInContours(l, t, c) && PointInContours(l, bb, c) &&
                 PointInContours(rr, bb, c) && PointInContours(rr, t, c)) {
        s.FullSlabs().Add(TSlabRect{l, t, rr, bb});
        ++whole;
      }
    }
  FTetris.Pack();
  s.Results().SlabCount = whole + FTetris.UsedTiles;
}

void TSlabGrid::LayRunners() {
  TStorage* s = Storage();
  if (!Ready()) return;
  TContours& c = s->Contours();
  const int32_t remembered = c.CurrentContour();
  if (!EnoughPoints(c)) {
    c.SelectContour(remembered);
    return;
  }
  const TGridExtent g = PlaceGrid(*s);
  FOffcuts.Prepare();
  FHorzEdges.ClearContour();
  FVertEdges.ClearContour();
  ForEachEdge(c, [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // A zero-length edge goes to both lists.
    if (y1 == y2) {
      FHorzEdges.AddPoint({x1, y1});
      FHorzEdges.AddPoint({x2, y2});
    }
    if (x1 == x2) {
      FVertEdges.AddPoint({x1, y1});
      FVertEdges.AddPoint({x2, y2});
    }
  });
  const TBindsLength& bl = s->BindsLength();
  const int32_t m = Ceiling(static_cast<double>(g.Bottom - g.Top) / bl.Bind2());
  const int32_t v = Ceiling(static_cast<double>(g.Right - g.Left) / bl.Bind3());
  for (int32_t k = 1; k <= m - 1; ++k)
    LayRunnerLine(*s, g, false, g.Top + k * bl.Bind2(), 1);
  for (int32_t k = 1; k <= v - 1; ++k)
    LayRunnerLine(*s, g, true, g.Left + k * bl.Bind3(), 2);
  for (int32_t j = 0; j <= m - 1; ++j)
    LayRunnerLine(*s, g, false, g.Top + j * bl.Bind2() + bl.Bind3(), 3);
  FOffcuts.Optimise(*s);
  int64_t perimeter = 0;
  ForEachEdge(c, [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    perimeter += Distance(x1, y1, x2, y2);
  });
  s->Results().PerimeterLength = Saturate(perimeter);
  c.SelectContour(remembered);
}

// One runner line: horizontal at Y = at, or vertical at X = at. Along is the line's direction.
void TSlabGrid::LayRunnerLine(TStorage& s, const TGridExtent& g, bool vertical, int32_t at,
                              int32_t family) {
  TContours& c = s.Contours();
  FLinePoints.ClearContour();
  FRunnerSegments.ClearContour();
  ForEachEdge(c, [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    int32_t x, y;
    if (vertical) {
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
    const int32_t mid = RoundHalfEven((along(p) + along(q)) / 2.0);
    bool accepted = vertical ? PointInContours(at, mid, c) : PointInContours(mid, at, c);
    // A contour side lying on the line carries no runner over it.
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
  FRunnerSegments.SortPoints(axis);
  const TBindsLength& bl = s.BindsLength();
  const int32_t length = family == 1 ? bl.Bind1() : (family == 2 ? bl.Bind2() : bl.Bind3());
  const int32_t anchor = vertical ? g.Top : g.Left;
  for (int32_t i = 0; i + 1 < FRunnerSegments.PointCount(); i += 2) {
    TPlanPoint p, q;
    FRunnerSegments.GetPoint(i, p);
    FRunnerSegments.GetPoint(i + 1, q);
    CutStretch(s, vertical, at, along(p), along(q), family, length, anchor);
  }
}

// Cuts a stretch into a head piece up to the first joint, whole pieces and a tail piece.
void TSlabGrid::CutStretch(TStorage& s, bool vertical, int32_t at, int32_t from, int32_t to,
                           int32_t family, int32_t length, int32_t anchor) {
  auto piece = [&](int32_t a, int32_t b, bool full) {
    TBind p;
    if (vertical) {
      p.X1 = p.X2 = at;
      p.Y1 = a;
      p.Y2 = b;
    } else {
      p.Y1 = p.Y2 = at;
      p.X1 = a;
      p.X2 = b;
    }
    p.Length = b - a;
    p.Full = full;
    return p;
  };
  int32_t e = std::abs(to - from);
  int32_t f = std::abs(from - anchor);
  f -= f / length * length;
  const bool hasHead = length - f <= e;
  if (hasHead) e -= length - f;
  const int32_t count = e / length;
  e -= count * length;
  for (int32_t n = 1; n <= count; ++n)
    FamilyList(s, family).Add(piece(from + n * length - f, from + (n + 1) * length - f, true));
  AddBindCount(s, family, count);
  if (hasHead) FOffcuts.AddCutPiece(piece(from, from + length - f, false), s.ScrapLength);
  if (e > 0) FOffcuts.AddCutPiece(piece(to - e, to, false), s.ScrapLength);
}

void TSlabGrid::MeasureArea() {
  TStorage* s = Storage();
  if (!Ready()) return;
  s->Results().RealArea = 0;
  TContours& c = s->Contours();
  const int32_t remembered = c.CurrentContour();
  if (!EnoughPoints(c)) {
    c.SelectContour(remembered);
    return;
  }
  const TBounds b = c.Bounds();
  const int32_t planWidth = PlanWidth();
  const int32_t n = Ceiling((b.MaxY - b.MinY) / 5.0);
  int64_t area = 0;
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t y = b.MinY + 5 * i;
    FLinePoints.ClearContour();
    ForEachEdge(c, [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
      int32_t x, yc;
      if (CrossHorizontal(x, yc, 0, planWidth, y, x1, y1, x2, y2, true))
        FLinePoints.AddPoint({x, yc});
    });
    FLinePoints.SortPoints('X');
    // Drops one of each pair of equal neighbours: three equal points in a row leave two.
    for (int32_t k = 1; k < FLinePoints.PointCount(); ++k) {
      TPlanPoint p, q;
      FLinePoints.GetPoint(k - 1, p);
      FLinePoints.GetPoint(k, q);
      if (Distance(p.X, p.Y, q.X, q.Y) == 0) FLinePoints.DeletePoint(k - 1);
    }
    for (int32_t k = 1; k < FLinePoints.PointCount(); k += 2) {
      TPlanPoint p, q;
      FLinePoints.GetPoint(k - 1, p);
      FLinePoints.GetPoint(k, q);
      area += int64_t(Distance(p.X, p.Y, q.X, q.Y)) * 5;
    }
  }
  s->Results().RealArea = Saturate(area);
  c.SelectContour(remembered);
}
