// SPDX-License-Identifier: GPL-3.0-or-later
// Laying out at an offset from the plan's tables: the crossings of every horizontal line and the
// runner stretches of every line are computed once; each offset then only places the grid, tests
// the edges against the tiles they reach and packs the cut tiles.
#include "layout/PlacementEvaluator.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "layout/RunnerLine.h"
#include "model/Storage.h"

namespace {

// RoundHalfEven(Sum / 2.0) in integers.
int32_t HalfOf(int64_t sum) {
  const int64_t q = sum >= 0 ? sum / 2 : -((1 - sum) / 2);
  return static_cast<int32_t>((sum & 1) ? q + (q & 1) : q);
}

// The cells of a piece. Debian's baseline for amd64 has no population count instruction; the
// processor's own is chosen at load time where it has one.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("popcnt", "default")))
#endif
int32_t
CellsOf(const TBitSheet& piece) {
  int32_t c = 0;
  for (uint16_t bits : piece)
    c += std::popcount(bits);
  return c;
}

// std::upper_bound from First, galloping: the next tile's centres mostly lie a few crossings on.
const int32_t* UpperBoundFrom(const int32_t* first, const int32_t* last, int32_t x) {
  ptrdiff_t step = 1;
  const int32_t* lo = first;
  while (last - lo > step && lo[step] <= x) {
    lo += step;
    step *= 2;
  }
  return std::upper_bound(lo, std::min(last, lo + step), x);
}

int64_t FloorMod(int64_t a, int32_t m) {
  const int64_t r = a % m;
  return r < 0 ? r + m : r;
}

} // namespace

TPlanCopy TPlanCopy::Of(const TStorage& s) {
  TPlanCopy p;
  const TContours& c = s.Contours();
  const std::vector<TPlanPoint>& points = c.Points();
  p.Contours.resize(static_cast<size_t>(c.LastContour()));
  size_t start = 0;
  for (int32_t n = 1; n <= c.LastContour(); ++n) {
    const size_t count = static_cast<size_t>(c.ContourCount(n));
    p.Contours[n - 1].assign(points.begin() + static_cast<std::ptrdiff_t>(start),
                             points.begin() + static_cast<std::ptrdiff_t>(start + count));
    start += count;
  }
  p.Pricing = PricingOf(s);
  p.Mains = s.Mains();
  p.MinBorder = s.Placement().MinBorder;
  p.MainsAuto = s.Placement().MainsAuto;
  p.Intervals = s.Intervals();
  p.ScrapLength = s.ScrapLength;
  p.XOffset = s.XOffset();
  p.YOffset = s.YOffset();
  p.CornerFactor = s.Prices().CornerFactor;
  return p;
}

void TPlanCopy::ContoursInto(TContours& c) const {
  for (size_t n = 0; n < Contours.size(); ++n) {
    if (Contours[n].empty()) continue;
    c.SelectContour(static_cast<int32_t>(n) + 1);
    for (const TPlanPoint& p : Contours[n])
      c.AddPoint(p);
  }
  c.SelectContour(0);
}

void TPlanCopy::Into(TStorage& s) const {
  ContoursInto(s.Contours());
  // The mains before the tile size: they turn the cells.
  s.SetMains(Mains);
  PutPricing(Pricing, s);
  s.Placement().MinBorder = MinBorder;
  s.Placement().MainsAuto = MainsAuto;
  s.SetIntervals(Intervals);
  s.ScrapLength = ScrapLength;
  s.SetXOffset(XOffset);
  s.SetYOffset(YOffset);
  s.Prices().CornerFactor = CornerFactor;
  s.Saved = true;
}

const int32_t* TPlacementTables::TLines::Begin(int32_t at) const {
  const int64_t i = int64_t(at) - From;
  if (i < 0 || i + 1 >= static_cast<int64_t>(Start.size())) return nullptr;
  return Data.data() + Start[i];
}

const int32_t* TPlacementTables::TLines::End(int32_t at) const {
  const int64_t i = int64_t(at) - From;
  if (i < 0 || i + 1 >= static_cast<int64_t>(Start.size())) return nullptr;
  return Data.data() + Start[i + 1];
}

TPlacementTables::TPlacementTables(const TPlanCopy& plan, const std::function<bool()>& stop)
    : FPlan(plan) {
  auto stopping = [&stop] { return stop && stop(); };
  TContours c;
  plan.ContoursInto(c);
  FBounds = c.Bounds();
  FPerimeter = PerimeterOf(c);
  TEdgeIndex index;
  index.Build(c);
  for (const TEdge& e : index.Edges()) {
    TEdgeBox b{e,
               std::min(e.X1, e.X2),
               std::max(e.X1, e.X2),
               std::min(e.Y1, e.Y2),
               std::max(e.Y1, e.Y2),
               e.Y1 != e.Y2 ? static_cast<double>(e.X2 - e.X1) / (e.Y2 - e.Y1) : 0.0};
    FEdges.push_back(b);
  }
  // Crossings of each horizontal line from MinY to MaxY with the edges that count there: those
  // with Y1 <= Y < Y2 once ordered by Y, as the even-odd test counts them.
  const int32_t lines = FBounds.MaxY - FBounds.MinY + 1;
  FCrossings.From = FBounds.MinY;
  FCrossings.Start.assign(static_cast<size_t>(lines) + 1, 0);
  // Asked every few edges or lines: a stop waits no longer than a few milliseconds.
  for (size_t i = 0; i < FEdges.size(); ++i) {
    const TEdgeBox& b = FEdges[i];
    if (i % 64 == 0 && stopping()) return;
    for (int32_t y = b.MinY; y < b.MaxY; ++y)
      ++FCrossings.Start[static_cast<size_t>(y - FBounds.MinY) + 1];
  }
  for (size_t i = 0; i + 1 < FCrossings.Start.size(); ++i)
    FCrossings.Start[i + 1] += FCrossings.Start[i];
  // Filled in pieces: a plan of long edges crossed by many lines holds hundreds of megabytes.
  const size_t crossings = static_cast<size_t>(FCrossings.Start.back());
  FCrossings.Data.reserve(crossings);
  while (FCrossings.Data.size() < crossings) {
    if (stopping()) return;
    FCrossings.Data.resize(std::min(crossings, FCrossings.Data.size() + (size_t(1) << 22)));
  }
  std::vector<int32_t> fill(FCrossings.Start.begin(), FCrossings.Start.end() - 1);
  for (size_t i = 0; i < FEdges.size(); ++i) {
    const TEdgeBox& b = FEdges[i];
    if (i % 16 == 0 && stopping()) return;
    if (b.MinY == b.MaxY) continue;
    int32_t x1 = b.E.X1, y1 = b.E.Y1, x2 = b.E.X2, y2 = b.E.Y2;
    OrderByY(x1, y1, x2, y2);
    for (int32_t y = y1; y < y2; ++y) {
      int32_t x, yc;
      CrossHorizontal(x, yc, INT32_MIN, INT32_MAX, y, x1, y1, x2, y2, true);
      FCrossings.Data[static_cast<size_t>(fill[y - FBounds.MinY]++)] = x;
    }
  }
  FZeroAt.resize(static_cast<size_t>(lines));
  for (int32_t i = 0; i < lines; ++i) {
    if (i % 16 == 0 && stopping()) return;
    int32_t* first = FCrossings.Data.data() + FCrossings.Start[i];
    int32_t* last = FCrossings.Data.data() + FCrossings.Start[i + 1];
    std::sort(first, last);
    // The even-odd ray comes from far left: every crossing of the line counts from its first.
    FZeroAt[i] = static_cast<int32_t>(first - FCrossings.Data.data());
  }
  // The runner stretches of every line that crosses the plan. Every edge lies between the outer
  // grid lines, so a line's stretches do not depend on where the grid is.
  TRunnerLineWork work;
  auto inside = [this](int32_t x, int32_t y) { return Inside(x, y); };
  auto build = [&](TLines& out, bool vertical, int32_t from, int32_t to, int32_t across0,
                   int32_t across1) {
    out.From = from;
    out.Start.assign(1, 0);
    for (int32_t at = from; at <= to; ++at) {
      if (stopping()) return;
      RunnerStretches(vertical ? index.NearColumn(at) : index.NearRow(at), index.Edges(), vertical,
                      at, across0, across1, inside, work);
      out.Data.insert(out.Data.end(), work.Stretches.begin(), work.Stretches.end());
      out.Start.push_back(static_cast<int32_t>(out.Data.size()));
    }
  };
  // A line's stretches end where it crosses edges: room for them all at once, since copying a
  // grown list of hundreds of megabytes would keep a stop waiting.
  FRows.Data.reserve(crossings + 2 * static_cast<size_t>(lines));
  build(FRows, false, FBounds.MinY, FBounds.MaxY, FBounds.MinX - 1, FBounds.MaxX + 1);
  build(FColumns, true, FBounds.MinX, FBounds.MaxX, FBounds.MinY - 1, FBounds.MaxY + 1);
}

bool TPlacementTables::Inside(int32_t X, int32_t Y) const {
  const int32_t* first = FCrossings.Begin(Y);
  if (!first) return false;
  const int32_t* last = FCrossings.End(Y);
  // The ray runs from far left of the plan to the point, the point included.
  return (std::upper_bound(first, last, X) - first) % 2 == 1;
}

namespace {

TOffcutCount OffcutsOf(const TPlanCopy& plan) {
  const TTileSystemRow& row = TileSystemRow(plan.Pricing.TileSystem);
  return TOffcutCount(row.Stock[0], row.Stock[1], row.DowngradeStock(), plan.ScrapLength);
}

} // namespace

TPlacementEvaluator::TPlacementEvaluator(const TPlacementTables& t)
    : T(t), FTetris(t.Plan().Intervals, t.Plan().Pricing.GridWidth == t.Plan().Pricing.GridHeight),
      FOffcuts(OffcutsOf(t.Plan())) {
  FPricing = t.Plan().Pricing;
  FLengths.SetSystem(t.Plan().Pricing.TileSystem);
  FLengths.SetMains(t.Plan().Mains);
  // Relative to a tile's left grid line X0, for either parity of X0: the abscissas a test
  // passes over or onto when the grid moves from X0 - 1 to X0 (the sides move by one, a cell
  // centre rounded to even by none or two). Cells rounded up may reach past the tile's right
  // grid line, into the next tile's span.
  const int32_t gw = t.Plan().Pricing.GridWidth, n = t.Plan().Intervals;
  const int32_t cellW = RoundHalfEven(static_cast<double>(gw) / n);
  std::array<std::vector<std::pair<int32_t, int32_t>>, 2> moves;
  int32_t reach = gw;
  for (int32_t parity = 0; parity < 2; ++parity) {
    auto move = [&](int32_t before, int32_t now) {
      moves[parity].push_back({std::min(before, now), std::max(before, now)});
      reach = std::max(reach, std::max(before, now) + 1);
    };
    move(0, 1);           // the left side, X0 + 1 at the new place
    move(gw - 2, gw - 1); // the right side
    // The tile's centre, which tells an uncut tile whole: (L + R) / 2 = X0 + gw / 2.
    move(HalfOf(2 * int64_t(parity) - 2 + gw) - parity, HalfOf(2 * int64_t(parity) + gw) - parity);
    for (int32_t b = 0; b < n; ++b) {
      const int64_t offset = 2 * int64_t(b) * cellW + cellW;
      const int32_t now = HalfOf(2 * int64_t(parity + 1) + offset) - parity;
      const int32_t before = HalfOf(2 * int64_t(parity) + offset) - parity;
      if (now != before) move(before, now);
    }
  }
  FHotReach = reach;
  // FChained[k]: edge k - 1 ends where edge k starts, both slanted and going the same way in X.
  const std::vector<TPlacementTables::TEdgeBox>& edges = t.FEdges;
  FChained.assign(edges.size() + 1, 0);
  for (size_t k = 1; k < edges.size(); ++k) {
    const TEdge& a = edges[k - 1].E;
    const TEdge& c = edges[k].E;
    const bool slanted = a.X1 != a.X2 && a.Y1 != a.Y2 && c.X1 != c.X2 && c.Y1 != c.Y2;
    FChained[k] = slanted && a.X2 == c.X1 && a.Y2 == c.Y1 && (a.X1 < a.X2) == (c.X1 < c.X2);
  }
  for (int32_t parity = 0; parity < 2; ++parity) {
    FHot[parity].assign(static_cast<size_t>(reach), 0);
    for (const auto& [from, to] : moves[parity])
      for (int32_t v = from; v <= to; ++v)
        FHot[parity][static_cast<size_t>(v)] = 1;
    FHotBelow[parity].assign(static_cast<size_t>(reach) + 1, 0);
    for (int32_t v = 0; v < reach; ++v)
      FHotBelow[parity][v + 1] = FHotBelow[parity][v] + FHot[parity][v];
  }
  // A feature lies in its own tile or the one after it.
  for (int32_t v = 0; v < std::min<int64_t>(reach, 2 * int64_t(gw)); ++v)
    for (int32_t parity = 0; parity < 2; ++parity)
      // With an even tile every tile of a row has Left's parity, else either.
      if (gw % 2 == 0 ? FHot[parity][v] : FHot[0][v] || FHot[1][v])
        FHotResidues[parity].push_back(v);
}

// The cut test is one of every edge against every tile; each edge is tested only against the
// tiles it can cut. A test that holds finds a crossing point inside the tile's rectangle, on the
// edge or half a millimetre beside it, so the tiles whose cells meet the edge's path through the
// row band, widened by a millimetre, hold every tile it cuts.
void TPlacementEvaluator::MarkCutColumns(const TGridExtent& g, int32_t r,
                                         const std::vector<int32_t>& columns) {
  const int32_t gw = T.FPlan.Pricing.GridWidth, gh = T.FPlan.Pricing.GridHeight;
  uint8_t* marks = FCut.data() + static_cast<size_t>(r) * g.Columns;
  const TRowBand& band = FBands[r];
  auto cuts = [&](const TSlabRect& t, int32_t mid, const TBandEdge& be) {
    const TEdge& e = T.FEdges[be.Edge].E;
    return EdgeCutsTile(t, mid, e.X1, e.Y1, e.X2, e.Y2);
  };
  for (int32_t col : columns) {
    const int32_t x0 = g.Left + col * gw, x1 = x0 + gw - 1;
    const TSlabRect t = TileRect(g, r, col, gw, gh);
    const int32_t mid = MiddleLine(t);
    bool cut = false;
    // Short edges reach the column only from less than a tile to its left.
    auto p = std::lower_bound(band.Short.begin(), band.Short.end(), x0 - gw,
                              [](const TBandEdge& e, int32_t x) { return e.XLo < x; });
    for (; !cut && p != band.Short.end() && p->XLo <= x1; ++p)
      cut = p->XHi >= x0 && cuts(t, mid, *p);
    for (auto q = band.Long.begin(); !cut && q != band.Long.end() && q->XLo <= x1; ++q)
      cut = q->XHi >= x0 && cuts(t, mid, *q);
    marks[col] = cut ? 1 : 0;
  }
}

// For the rows of this grid: the edges that reach each row band with their span across it, and
// the abscissas where a tile's side or cell centre meeting them may change the row when the grid
// moves a millimetre.
void TPlacementEvaluator::PrepareRows(const TGridExtent& g) {
  const int32_t gw = T.FPlan.Pricing.GridWidth, gh = T.FPlan.Pricing.GridHeight;
  FBands.resize(static_cast<size_t>(g.Rows));
  for (TRowBand& band : FBands) {
    band.Short.clear();
    band.Long.clear();
    band.Features.assign({0, -1}); // where the even-odd ray turns
    band.Slanted.clear();
    band.ByResidueReady = false;
  }
  for (int32_t i = 0; i < static_cast<int32_t>(T.FEdges.size()); ++i) {
    const TPlacementTables::TEdgeBox& b = T.FEdges[i];
    const TEdge& e = b.E;
    const int32_t rowFrom = std::max<int64_t>(0, FloorDiv(int64_t(b.MinY) - g.Top - 1, gh));
    const int32_t rowTo = std::min<int64_t>(g.Rows - 1, FloorDiv(int64_t(b.MaxY) - g.Top + 1, gh));
    for (int32_t r = rowFrom; r <= rowTo; ++r) {
      TRowBand& band = FBands[r];
      if (e.X1 == e.X2) {
        band.Features.push_back(e.X1);
      } else if (e.Y1 == e.Y2) {
        band.Features.push_back(e.X1);
        band.Features.push_back(e.X2);
      }
      // The edge's path through the band from grid line to grid line; an edge that only comes
      // within a millimetre of it cuts none of its tiles.
      const int32_t y0 = g.Top + r * gh;
      const int32_t ylo = std::max(b.MinY, y0), yhi = std::min(b.MaxY, y0 + gh);
      int32_t xlo = b.MinX, xhi = b.MaxX;
      if (ylo <= yhi && e.Y1 != e.Y2) {
        const double xa = e.X1 + (ylo - e.Y1) * b.Slope, xb = e.X1 + (yhi - e.Y1) * b.Slope;
        xlo = std::max(b.MinX, static_cast<int32_t>(std::floor(std::min(xa, xb))) - 1);
        xhi = std::min(b.MaxX, static_cast<int32_t>(std::ceil(std::max(xa, xb))) + 1);
      }
      if (e.X1 != e.X2 && e.Y1 != e.Y2) SlantedFeatures(g, r, i);
      if (ylo > yhi) continue;
      (xhi - xlo <= gw ? band.Short : band.Long).push_back({xlo, xhi, i});
    }
  }
  for (TRowBand& band : FBands) {
    auto byLeft = [](const TBandEdge& a, const TBandEdge& b) { return a.XLo < b.XLo; };
    std::sort(band.Short.begin(), band.Short.end(), byLeft);
    std::sort(band.Long.begin(), band.Long.end(), byLeft);
    std::sort(band.Features.begin(), band.Features.end());
    band.Features.erase(std::unique(band.Features.begin(), band.Features.end()),
                        band.Features.end());
    // Overlapping paths merged: a curve of short edges is one span per arc.
    std::vector<std::pair<int32_t, int32_t>>& spans = band.Slanted;
    std::sort(spans.begin(), spans.end());
    size_t kept = 0;
    for (size_t k = 0; k < spans.size(); ++k)
      if (kept > 0 && spans[k].first <= spans[kept - 1].second + 1)
        spans[kept - 1].second = std::max(spans[kept - 1].second, spans[k].second);
      else
        spans[kept++] = spans[k];
    spans.resize(kept);
  }
}

// Where a slanted edge can change a test of row r's tiles as the grid moves a millimetre: near
// the lines the tests look along (the sides, the middle line, the cells' centre lines), where the
// rounded crossing of a vertical side passes the top or bottom side too, and at its ends, unless
// the next edge goes on the same way across X from there (then one of the two crosses a vertical
// line there, before as after). Two millimetres around each for the rounding.
void TPlacementEvaluator::SlantedFeatures(const TGridExtent& g, int32_t r, int32_t i) {
  const int32_t gw = T.FPlan.Pricing.GridWidth, gh = T.FPlan.Pricing.GridHeight,
                n = T.FPlan.Intervals;
  const int32_t cellH = RoundHalfEven(static_cast<double>(gh) / n);
  const TPlacementTables::TEdgeBox& b = T.FEdges[i];
  const TEdge& e = b.E;
  std::vector<std::pair<int32_t, int32_t>>& spans = FBands[r].Slanted;
  const TSlabRect t = TileRect(g, r, 0, gw, gh);
  auto near = [&](int32_t line) {
    const int32_t ya = std::max(b.MinY, line - 1), yb = std::min(b.MaxY, line + 1);
    if (ya > yb) return;
    const double xa = e.X1 + (ya - e.Y1) * b.Slope, xb = e.X1 + (yb - e.Y1) * b.Slope;
    spans.push_back({static_cast<int32_t>(std::floor(std::min(xa, xb))) - 2,
                     static_cast<int32_t>(std::ceil(std::max(xa, xb))) + 2});
  };
  near(t.Top);
  near(t.Bottom);
  near(MiddleLine(t));
  for (int32_t a = 0; a < n; ++a)
    near(HalfOf(2 * int64_t(t.Top) + 2 * int64_t(a) * cellH + cellH));
  auto end = [&](int32_t x, int32_t y) {
    if (y >= t.Top - 1 && y <= t.Bottom + 1) spans.push_back({x - 2, x + 2});
  };
  if (!FChained[i]) end(e.X1, e.Y1);
  if (!FChained[i + 1]) end(e.X2, e.Y2);
}

// The columns of row r where a test can change from the grid at Left - 1 to the grid at Left,
// ascending: where a side or cell centre of a tile moves onto or over an abscissa where an edge
// of the row lies. Each such abscissa lies inside one tile's span, and only that tile's tests
// pass it.
void TPlacementEvaluator::HotColumns(int32_t r, int32_t left, int32_t columns,
                                     std::vector<int32_t>& out) {
  out.clear();
  const int32_t gw = T.FPlan.Pricing.GridWidth;
  TRowBand& band = FBands[r];
  // Only the features where a test of some tile lies at this Left, looked up by their residue
  // rather than tried one by one.
  if (!band.ByResidueReady) SortFeaturesByResidue(band);
  const int32_t* byResidue = band.ByResidue.data();
  // Left + v as a multiple of the tile and a residue, kept without dividing for each v.
  const int64_t leftResidue = FloorMod(left, gw), leftTiles = FloorDiv(left, gw);
  for (int32_t v : FHotResidues[left & 1]) {
    int64_t m = leftResidue + v, tiles = leftTiles;
    for (; m >= gw; m -= gw)
      ++tiles;
    for (int32_t i = band.ResidueStart[m]; i < band.ResidueStart[m + 1]; ++i) {
      // The feature lies v past the left side of tile k, in the tiles' own count.
      const int64_t k = byResidue[i] - tiles;
      if (k < 0 || k >= columns) continue;
      const int32_t parity = static_cast<int32_t>((int64_t(left) + k * gw) & 1);
      if (FHot[parity][static_cast<size_t>(v)]) out.push_back(static_cast<int32_t>(k));
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  if (band.LongSlanted.empty()) return;
  // A slanted edge matters to a tile only where one of its tests lies in the edge's spans.
  FSpanColumns.clear();
  for (const auto& [from, to] : band.LongSlanted) {
    int32_t first = std::max<int64_t>(0, FloorDiv(int64_t(from) - (FHotReach - gw) - left, gw));
    const int32_t last = std::min<int64_t>(columns - 1, FloorDiv(int64_t(to) - left, gw));
    if (!FSpanColumns.empty()) first = std::max(first, FSpanColumns.back() + 1);
    for (int32_t c = first; c <= last; ++c) {
      const int64_t x0 = int64_t(left) + int64_t(c) * gw;
      const int64_t lo = std::max<int64_t>(0, from - x0);
      const int64_t hi = std::min<int64_t>(FHotReach - 1, to - x0);
      const std::vector<int32_t>& count = FHotBelow[static_cast<size_t>(x0 & 1)];
      if (lo <= hi && count[static_cast<size_t>(hi + 1)] > count[static_cast<size_t>(lo)])
        FSpanColumns.push_back(c);
    }
  }
  FMerged.clear();
  std::set_union(out.begin(), out.end(), FSpanColumns.begin(), FSpanColumns.end(),
                 std::back_inserter(FMerged));
  out.swap(FMerged);
}

// The features of a band by their abscissa modulo the tile, counted, then filled. A slanted span
// is hot for a tile where a test lies on one of its abscissas, as a feature there would be: a
// short one joins the features, abscissa by abscissa (a feature's tests reach two tiles at most).
void TPlacementEvaluator::SortFeaturesByResidue(TRowBand& band) {
  const int32_t gw = T.FPlan.Pricing.GridWidth;
  constexpr int32_t ShortSpan = 64;
  const bool joinShort = FHotReach <= 2 * int64_t(gw);
  band.LongSlanted.clear();
  FSpanPoints.clear();
  for (const auto& span : band.Slanted)
    if (joinShort && int64_t(span.second) - span.first < ShortSpan)
      for (int32_t x = span.first; x <= span.second; ++x)
        FSpanPoints.push_back(x);
    else
      band.LongSlanted.push_back(span);
  band.ResidueStart.assign(static_cast<size_t>(gw) + 1, 0);
  for (const std::vector<int32_t>* list : {&band.Features, &FSpanPoints})
    for (int32_t f : *list)
      ++band.ResidueStart[static_cast<size_t>(FloorMod(f, gw)) + 1];
  for (int32_t m = 0; m < gw; ++m)
    band.ResidueStart[m + 1] += band.ResidueStart[m];
  band.ByResidue.resize(static_cast<size_t>(band.ResidueStart[gw]));
  std::vector<int32_t>& fill = FSpanFill;
  fill.assign(band.ResidueStart.begin(), band.ResidueStart.end() - 1);
  for (const std::vector<int32_t>* list : {&band.Features, &FSpanPoints})
    for (int32_t f : *list)
      band.ByResidue[static_cast<size_t>(fill[static_cast<size_t>(FloorMod(f, gw))]++)] =
          static_cast<int32_t>(FloorDiv(f, gw));
  band.ByResidueReady = true;
}

// The even-odd test left of the origin: the crossings up to X, which lie first on the line.
bool TPlacementEvaluator::NegativeInside(int32_t y, int32_t x) const {
  const int32_t* q = T.FCrossings.Begin(y);
  if (!q) return false;
  const int32_t* end = T.FCrossings.End(y);
  int32_t count = 0;
  for (; q != end && *q <= x; ++q)
    ++count;
  return count % 2 == 1;
}

// Uncut tiles are whole when their centre is inside; cut tiles get their cells. Both walk the
// crossings of each line once across the row.
void TPlacementEvaluator::ClassifyColumns(const TGridExtent& g, int32_t r,
                                          const std::vector<int32_t>& columns, TRowState& state) {
  const uint8_t* cut = FCut.data() + static_cast<size_t>(r) * g.Columns;
  FCutColumns.clear();
  for (int32_t col : columns) {
    state.Kind[col] = cut[col] ? 2 : 0;
    if (cut[col]) FCutColumns.push_back(col);
  }
  if (FCutColumns.size() < columns.size()) MarkWholeColumns(g, r, columns, state);
  if (FCutColumns.empty()) return;
  CutCellMasks(g, r);
  PiecesOfMasks(state);
}

// An uncut tile is whole when its centre is inside: the crossings of the middle line walked once
// across the row.
void TPlacementEvaluator::MarkWholeColumns(const TGridExtent& g, int32_t r,
                                           const std::vector<int32_t>& columns,
                                           TRowState& state) const {
  const int32_t gw = T.FPlan.Pricing.GridWidth, gh = T.FPlan.Pricing.GridHeight;
  const uint8_t* cut = FCut.data() + static_cast<size_t>(r) * g.Columns;
  const TSlabRect row = TileRect(g, r, 0, gw, gh);
  const int32_t mid = MiddleLine(row);
  const int32_t* first = T.FCrossings.Begin(mid);
  if (!first) return;
  const int32_t* end = T.FCrossings.End(mid);
  const int32_t* zero = T.FCrossings.Data.data() + T.FZeroAt[mid - T.FCrossings.From];
  const int32_t* p = zero;
  for (int32_t col : columns) {
    if (cut[col]) continue;
    const int32_t left = row.Left + col * gw, right = row.Right + col * gw;
    const int32_t x = HalfOf(int64_t(left) + right);
    bool in;
    if (x < 0) {
      in = NegativeInside(mid, x);
    } else {
      p = std::upper_bound(p, end, x);
      in = ((p - zero) & 1) == 1;
    }
    if (in) state.Kind[col] = 1;
  }
}

// The cells of the cut tiles, one cell row across all of them at a time, as a mask over the cell
// columns of each tile.
void TPlacementEvaluator::CutCellMasks(const TGridExtent& g, int32_t r) {
  const int32_t gw = T.FPlan.Pricing.GridWidth, gh = T.FPlan.Pricing.GridHeight, n = T.FPlan.Intervals;
  const int32_t cellW = RoundHalfEven(static_cast<double>(gw) / n);
  const int32_t cellH = RoundHalfEven(static_cast<double>(gh) / n);
  const TSlabRect row = TileRect(g, r, 0, gw, gh);
  const size_t tiles = FCutColumns.size();
  FRowMasks.assign(tiles * n, 0);
  FXs.clear();
  for (int32_t col : FCutColumns) {
    const int32_t left = row.Left + col * gw;
    for (int32_t b = 0; b < n; ++b)
      FXs.push_back(HalfOf(2 * int64_t(left) + 2 * int64_t(b) * cellW + cellW));
  }
  const uint16_t full = uint16_t((1u << n) - 1);
  for (int32_t a = 0; a < n; ++a) {
    const int32_t y = HalfOf(2 * int64_t(row.Top) + 2 * int64_t(a) * cellH + cellH);
    const int32_t* p = T.FCrossings.Begin(y);
    if (!p) continue; // no edge reaches the line: every centre on it is outside
    const int32_t* end = T.FCrossings.End(y);
    const int32_t* zero = T.FCrossings.Data.data() + T.FZeroAt[y - T.FCrossings.From];
    p = zero;
    for (size_t k = 0; k < tiles; ++k) {
      uint16_t& mask = FRowMasks[k * n + a];
      const int32_t* xs = FXs.data() + k * n;
      if (xs[0] < 0) {
        for (int32_t b = 0; b < n; ++b) {
          bool in;
          if (xs[b] < 0) {
            in = NegativeInside(y, xs[b]);
          } else {
            p = std::upper_bound(p, end, xs[b]);
            in = ((p - zero) & 1) == 1;
          }
          if (in) mask = uint16_t(mask | (1u << b));
        }
        continue;
      }
      // The hot tiles of a step may lie far apart: searched, not walked to.
      p = UpperBoundFrom(p, end, xs[0]);
      uint16_t m = ((p - zero) & 1) ? full : 0;
      // Each crossing up to the last centre turns the centres at or right of it over.
      int32_t b = 0;
      for (const int32_t* q = p; q != end && *q <= xs[n - 1]; ++q) {
        while (xs[b] < *q)
          ++b;
        m = uint16_t(m ^ (full & ~((1u << b) - 1)));
      }
      mask = m;
    }
  }
}

// The cut tiles' masks turned into their pieces, normalised, with their cells counted.
void TPlacementEvaluator::PiecesOfMasks(TRowState& state) {
  const int32_t n = T.FPlan.Intervals;
  const uint16_t full = uint16_t((1u << n) - 1);
  for (size_t k = 0; k < FCutColumns.size(); ++k) {
    TBitSheet& piece = state.Pattern[FCutColumns[k]];
    piece = TBitSheet{};
    const uint16_t* rows = FRowMasks.data() + k * n;
    // A side along X leaves whole rows in or out, a side along Y the same mask in every row.
    bool wholeRows = true, sameRows = true;
    uint16_t column = 0;
    for (int32_t a = 0; a < n; ++a) {
      if (rows[a] != 0 && rows[a] != full) wholeRows = false;
      if (rows[a] != rows[0]) sameRows = false;
      if (rows[a] == full) column = uint16_t(column | (1u << a));
    }
    if (wholeRows) {
      for (int32_t c = 0; c < n; ++c)
        piece[c] = column;
    } else if (sameRows) {
      for (int32_t c = 0; c < n; ++c)
        piece[c] = ((rows[0] >> c) & 1) ? full : 0;
    } else {
      // Every cell of a row at once, as the packing turns its pieces.
      for (int32_t a = 0; a < n; ++a) {
        const uint32_t bits = rows[a];
        for (int32_t c = 0; c < 10; ++c)
          piece[c] = uint16_t(piece[c] | (-((bits >> c) & 1u) & (1u << a)));
      }
    }
  }
  for (int32_t col : FCutColumns) {
    FTetris.Normalize(state.Pattern[col]);
    state.PatternCells[col] = CellsOf(state.Pattern[col]);
  }
}

void TPlacementEvaluator::CutStretches(const TPlacementTables::TLines& lines, int32_t at,
                                       int32_t length, int32_t anchor, bool main, int32_t& whole) {
  const int32_t* p = lines.Begin(at);
  if (!p) return;
  const int32_t* end = lines.End(at);
  for (; p + 1 < end; p += 2) {
    const TStretchCut c = CutAtJoints(p[0], p[1], length, anchor);
    whole += c.Whole;
    if (c.HasHead) FOffcuts.Add(length - c.Joint, main, c.HeadJoins());
    if (c.Tail > 0) FOffcuts.Add(c.Tail, main, c.TailJoins());
  }
}

TLayoutTotals TPlacementEvaluator::Totals(int32_t xOffset, int32_t yOffset) {
  TLayoutTotals totals;
  Totals(xOffset, yOffset, INT64_MAX, totals);
  return totals;
}

// A row laid out again at the given columns; true when it adds other tiles than before.
bool TPlacementEvaluator::LayRow(const TGridExtent& g, int32_t r,
                                 const std::vector<int32_t>& columns, TRowState& state) {
  MarkCutColumns(g, r, columns);
  ClassifyColumns(g, r, columns, state);
  const int32_t wholeBefore = state.Whole;
  FOldPieces.swap(state.Pieces);
  state.Whole = 0;
  state.Pieces.clear();
  state.Cells = 0;
  state.Big = 0;
  const int32_t cells = T.FPlan.Intervals * T.FPlan.Intervals;
  for (int32_t c = 0; c < g.Columns; ++c)
    if (state.Kind[c] == 1) {
      ++state.Whole;
    } else if (state.Kind[c] == 2) {
      state.Pieces.push_back(state.Pattern[c]);
      state.Cells += state.PatternCells[c];
      if (2 * state.PatternCells[c] > cells) ++state.Big;
    }
  return state.Whole != wholeBefore || state.Pieces != FOldPieces;
}

// The tiles of every row, the cut tiles' pieces in FPieces in row order. From the grid a
// millimetre to the left, only the tiles where a test can change are laid out again; when no row
// changes, the packing's count stays as well.
TPlacementEvaluator::TTileSums TPlacementEvaluator::LayRows(const TGridExtent& g) {
  const bool step = FHaveLast && g.Top == FLast.Top && g.Rows == FLast.Rows &&
                    g.Columns == FLast.Columns && g.Left == FLast.Left + 1;
  if (!FHaveLast || g.Top != FLast.Top || g.Rows != FLast.Rows) PrepareRows(g);
  bool changed = !step;
  TTileSums sums;
  FPieces.clear();
  FRowSizes.clear();
  // Rows laid out afresh count as changed since the last packing; a step marks those it changes.
  if (!step) FRowsRepacked.assign(static_cast<size_t>(std::max(g.Rows, 0)), 0);
  if (g.Rows > 0 && g.Columns > 0) {
    FCut.resize(static_cast<size_t>(g.Rows) * static_cast<size_t>(g.Columns));
    FRowStates.resize(static_cast<size_t>(g.Rows));
    FAllColumns.resize(static_cast<size_t>(g.Columns));
    for (int32_t c = 0; c < g.Columns; ++c)
      FAllColumns[c] = c;
    for (int32_t r = 0; r < g.Rows; ++r) {
      TRowState& state = FRowStates[r];
      const std::vector<int32_t>* columns = &FAllColumns;
      if (step) {
        HotColumns(r, g.Left, g.Columns, FHotColumns);
        columns = &FHotColumns;
      } else {
        state.Kind.assign(static_cast<size_t>(g.Columns), 0);
        state.Pattern.resize(static_cast<size_t>(g.Columns));
        state.PatternCells.resize(static_cast<size_t>(g.Columns));
      }
      if (!columns->empty() && LayRow(g, r, *columns, state)) {
        changed = true;
        FRowsRepacked[r] = 0;
      }
      sums.Cells += state.Cells;
      sums.Big += state.Big;
      sums.Whole += state.Whole;
      FPieces.insert(FPieces.end(), state.Pieces.begin(), state.Pieces.end());
      FRowSizes.push_back(static_cast<int32_t>(state.Pieces.size()));
    }
  }
  FLast = g;
  FHaveLast = true;
  if (changed) FLastUsed = -1;
  return sums;
}

// The runners of the grid: the whole ones of each family and the stock its offcuts are cut from.
std::array<int32_t, 3> TPlacementEvaluator::CountRunners(const TGridExtent& g) {
  const TBindsLength& bl = FLengths;
  FOffcuts.Clear();
  std::array<int32_t, 3> whole{};
  ForEachRunnerLine(bl.Row(), bl.Mains(), g,
                    [&](int32_t family, bool vertical, int32_t at, int32_t anchor) {
                      CutStretches(vertical ? T.FColumns : T.FRows, at, bl.Row().Stock[family - 1],
                                   anchor, family == 1, whole[family - 1]);
                    });
  const std::array<int32_t, 3> stock = FOffcuts.Stock();
  for (int32_t i = 0; i < 3; ++i)
    whole[i] += stock[i];
  return whole;
}

// The packing is the dear part: first what it can cost at least. No tile holds more cells than it
// has, nor two pieces of more than half of them each; no piece packs into less than one tile of
// its own.
bool TPlacementEvaluator::SurelyDearer(const TLayoutTotals& totals, const TTileSums& sums,
                                       int64_t Worst) const {
  int32_t fewest = FLastUsed, most = FLastUsed;
  if (FLastUsed < 0) {
    const int32_t cells = T.FPlan.Intervals * T.FPlan.Intervals;
    fewest = std::max<int32_t>(sums.Big, static_cast<int32_t>((sums.Cells + cells - 1) / cells));
    if (totals.CutTiles > 0) fewest = std::max(fewest, 1);
    most = totals.CutTiles;
  }
  return LowestTotal(FPricing, totals.WholeTiles + fewest, totals.WholeTiles + most,
                     totals.BindCounts, T.FPerimeter) > Worst;
}

bool TPlacementEvaluator::Totals(int32_t xOffset, int32_t yOffset, int64_t Worst,
                                 TLayoutTotals& totals) {
  const TPlanCopy& plan = T.FPlan;
  const TGridExtent g = GridExtentAt(T.FBounds, plan.Pricing.GridWidth, plan.Pricing.GridHeight, xOffset, yOffset);
  totals = TLayoutTotals{};
  const TTileSums sums = LayRows(g);
  totals.WholeTiles = sums.Whole;
  totals.CutTiles = static_cast<int32_t>(FPieces.size());
  totals.BindCounts = CountRunners(g);
  if (Worst < INT64_MAX && SurelyDearer(totals, sums, Worst)) return false;
  // Packed again only where the tiles meet changed pieces.
  if (FLastUsed < 0 && FPieces.empty()) {
    FLastUsed = 0;
  } else if (FLastUsed < 0) {
    FLastUsed = FTetris.Repack(FPieces, FRowSizes, FRowsRepacked);
    FRowsRepacked.assign(FRowsRepacked.size(), 1);
  }
  totals.SlabCount = totals.WholeTiles + FLastUsed;
  return true;
}

TPlacementCost TPlacementEvaluator::CostOf(const TLayoutTotals& totals) {
  TLayoutFigures f;
  f.SlabCount = totals.SlabCount;
  f.BindCounts = totals.BindCounts;
  f.PerimeterLength = T.FPerimeter;
  return PlacementCost(f, FPricing, totals.CutTiles);
}

TPlacementCost TPlacementEvaluator::Cost(int32_t xOffset, int32_t yOffset) {
  return CostOf(Totals(xOffset, yOffset));
}
