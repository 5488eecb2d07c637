// SPDX-License-Identifier: GPL-3.0-or-later
// Curves as points, the joining of pieces into loops and the checks of a loop.
#include "cad/DxfGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
// Compared at extended precision as the ellipse tool does, so twelve steps of pi/6 stop short.
constexpr long double TwoPi = 2 * std::numbers::pi_v<long double>;
constexpr double MaxSagitta = 2.0; // mm
// Points closer than this are one point; segments closer than this touch.
constexpr double Touch = 1e-3;

double Length(TDxfPoint v) {
  return std::hypot(v.X, v.Y);
}

// The ellipse tool's angle step for these semi-axes.
double ToolStep(double a, double b) {
  const double radius = std::sqrt(a * a + b * b);
  double step = Pi / 6;
  if (radius > 0) step = std::min(Pi / (radius / 250), step);
  return step;
}

// The largest angle whose chord stays within MaxSagitta of a circle of radius r.
double SagittaStep(double r) {
  if (r <= MaxSagitta / 2) return Pi;
  return std::min(Pi, 2 * std::acos(std::clamp(1 - MaxSagitta / r, -1.0, 1.0)));
}

// The tool's vertex angles of a whole ellipse.
std::vector<double> ToolAngles(double a, double b) {
  std::vector<double> angles;
  const double step = ToolStep(a, b);
  for (double t = 0; static_cast<long double>(t) < TwoPi && angles.size() <= MaxCurveSegments;
       t += step)
    angles.push_back(t);
  return angles;
}

TDxfPoint ArcPoint(const TDxfArc& a, double t) {
  const double c = std::cos(t), s = std::sin(t);
  return {a.Centre.X + a.U.X * c + a.V.X * s, a.Centre.Y + a.U.Y * c + a.V.Y * s};
}

double Cross(TDxfPoint o, TDxfPoint a, TDxfPoint b) {
  return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

double PointSegment(TDxfPoint p, TDxfPoint a, TDxfPoint b) {
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

// Whether two segments cross or come within Touch of each other.
bool SegmentsMeet(TDxfPoint a, TDxfPoint b, TDxfPoint c, TDxfPoint d) {
  const double d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
    return true;
  return PointSegment(c, a, b) <= Touch || PointSegment(d, a, b) <= Touch ||
         PointSegment(a, c, d) <= Touch || PointSegment(b, c, d) <= Touch;
}

struct TCellKey {
  int64_t X, Y;
  int32_t Layer;
  bool operator==(const TCellKey&) const = default;
};
struct TCellHash {
  size_t operator()(const TCellKey& k) const {
    uint64_t h = static_cast<uint64_t>(k.X) * 0x9E3779B97F4A7C15ull +
                 static_cast<uint64_t>(k.Y) * 0xC2B2AE3D27D4EB4Full +
                 static_cast<uint64_t>(k.Layer) * 0x165667B19E3779F9ull;
    // The finaliser of splitmix64: every bit of the key reaches the low bits the table uses.
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    return static_cast<size_t>(h ^ (h >> 31));
  }
};

// The area enclosed (mm²), by the shoelace formula.
double Area(const std::vector<TDxfPoint>& points) {
  double area = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const TDxfPoint& a = points[i];
    const TDxfPoint& b = points[(i + 1) % points.size()];
    area += a.X * b.Y - b.X * a.Y;
  }
  return std::fabs(area) / 2;
}

} // namespace

TDxfTransform TDxfTransform::After(const TDxfTransform& in) const {
  return {A * in.A + B * in.D, A * in.B + B * in.E, A * in.C + B * in.F + C,
          D * in.A + E * in.D, D * in.B + E * in.E, D * in.C + E * in.F + F};
}

int32_t CurveSegments(double a, double b, double sweep) {
  sweep = std::fabs(sweep);
  const double tool = std::ceil(sweep / ToolStep(a, b) - 1e-9);
  const double sagitta = std::ceil(sweep / SagittaStep(std::max(a, b)) - 1e-9);
  const double n = std::min(tool, sagitta);
  if (!(n >= 1)) return 1;
  return static_cast<int32_t>(std::min<double>(n, MaxCurveSegments));
}

void AppendArc(const TDxfArc& arc, std::vector<TDxfPoint>& points) {
  const double sweep = arc.T1 - arc.T0;
  const int32_t n = CurveSegments(Length(arc.U), Length(arc.V), sweep);
  for (int32_t i = 1; i <= n; ++i)
    points.push_back(ArcPoint(arc, i == n ? arc.T1 : arc.T0 + sweep * i / n));
}

std::vector<TDxfPoint> ClosedEllipse(const TDxfArc& e) {
  std::vector<TDxfPoint> points;
  const double a = Length(e.U), b = Length(e.V);
  const double scale = std::max(a, b);
  const bool axisAligned = std::fabs(e.U.Y) <= 1e-12 * scale && std::fabs(e.V.X) <= 1e-12 * scale;
  std::vector<double> angles =
      ToolAngles(axisAligned ? std::fabs(e.U.X) : a, axisAligned ? std::fabs(e.V.Y) : b);
  const double sagitta = std::max(3.0, std::ceil(2 * Pi / SagittaStep(scale) - 1e-9));
  if (sagitta < static_cast<double>(angles.size())) {
    const auto n = static_cast<size_t>(sagitta);
    angles.resize(n);
    for (size_t i = 0; i < n; ++i)
      angles[i] = 2 * Pi * static_cast<double>(i) / static_cast<double>(n);
  }
  points.reserve(angles.size());
  for (double t : angles) {
    if (axisAligned)
      // Y grows upward in a drawing: clockwise on the plan is minus sine here.
      points.push_back({e.Centre.X + std::nearbyint(std::fabs(e.U.X) * std::cos(t)),
                        e.Centre.Y - std::nearbyint(std::fabs(e.V.Y) * std::sin(t))});
    else
      points.push_back(ArcPoint(e, t));
  }
  return points;
}

namespace {

// The pieces in the drawing's order; they come so from the reader, only others need sorting.
void SortByOrder(std::vector<TDxfPiece>& pieces) {
  auto byOrder = [](const TDxfPiece& a, const TDxfPiece& b) { return a.Order < b.Order; };
  if (!std::is_sorted(pieces.begin(), pieces.end(), byOrder))
    std::stable_sort(pieces.begin(), pieces.end(), byOrder);
}

// The ends of the pieces by where they lie. End e of piece p is 2p (its first point) or 2p + 1
// (its last), kept side by side. Cells are twice the tolerance wide: the ends near a point lie
// in the two by two cells around it. The table holds each cell's head of a list of its ends
// through Next, open-addressed.
class TEndIndex {
public:
  TEndIndex(const std::vector<TDxfPiece>& pieces, double tolerance)
      : FPieces(pieces), FTolerance(tolerance), FCell(2 * tolerance), FEnds(pieces.size() * 2),
        FNext(FEnds.size(), -1) {
    for (size_t p = 0; p < pieces.size(); ++p) {
      FEnds[2 * p] = pieces[p].Points.front();
      FEnds[2 * p + 1] = pieces[p].Points.back();
    }
    while (FSlots < 2 * FEnds.size())
      FSlots *= 2;
    FTable.resize(FSlots);
    for (int32_t e = 0; e < Count(); ++e) {
      const TDxfPoint q = FEnds[e];
      const TCellKey key{Index(q.X), Index(q.Y), pieces[e / 2].Layer};
      TSlot& slot = SlotOf(key);
      slot.Key = key;
      FNext[e] = slot.Head;
      slot.Head = e;
    }
  }

  int32_t Count() const { return static_cast<int32_t>(FEnds.size()); }

  // Calls visit(o, d) for every end o of the piece's layer within the tolerance of end e, d
  // its distance, e itself and the ends of piece skip left out.
  template <class TVisit> void ForEachNear(int32_t e, int32_t skip, TVisit&& visit) const {
    const TDxfPoint q = FEnds[e];
    const int32_t layer = FPieces[e / 2].Layer;
    // In locals: visit may write doubles the compiler cannot tell from the members.
    const double tolerance = FTolerance;
    const int64_t left = Index(q.X - tolerance), right = Index(q.X + tolerance);
    const int64_t top = Index(q.Y - tolerance), bottom = Index(q.Y + tolerance);
    for (int64_t cx = left; cx <= right; ++cx)
      for (int64_t cy = top; cy <= bottom; ++cy)
        for (int32_t o = SlotOf({cx, cy, layer}).Head; o >= 0; o = FNext[o]) {
          if (o == e || o / 2 == skip) continue;
          const TDxfPoint r = FEnds[o];
          const double d = std::hypot(q.X - r.X, q.Y - r.Y);
          if (d <= tolerance) visit(o, d);
        }
  }

private:
  struct TSlot {
    TCellKey Key{0, 0, 0};
    int32_t Head = -1;
  };

  int64_t Index(double v) const { return static_cast<int64_t>(std::floor(v / FCell)); }
  TSlot& SlotOf(const TCellKey& k) { return FTable[Find(k)]; }
  const TSlot& SlotOf(const TCellKey& k) const { return FTable[Find(k)]; }
  size_t Find(const TCellKey& k) const {
    size_t i = TCellHash{}(k) & (FSlots - 1);
    while (FTable[i].Head >= 0 && !(FTable[i].Key == k))
      i = (i + 1) & (FSlots - 1);
    return i;
  }

  const std::vector<TDxfPiece>& FPieces;
  double FTolerance, FCell;
  std::vector<TDxfPoint> FEnds;
  std::vector<int32_t> FNext;
  size_t FSlots = 16;
  std::vector<TSlot> FTable;
};

// Each end's partner, or -1. An end goes to the nearest end of another piece within the
// tolerance, when that one is nearer than any other and takes it back. Ends are never lumped
// together by a chain of near neighbours: lines shorter than the tolerance still join end to
// end, and where three ends meet at one point no loop closes. A segment's own other end is no
// partner.
std::vector<int32_t> MutualNearest(const std::vector<TDxfPiece>& pieces, const TEndIndex& ends) {
  const size_t count = static_cast<size_t>(ends.Count());
  std::vector<int32_t> nearest(count, -1);
  for (int32_t e = 0; e < ends.Count(); ++e) {
    const bool segment = pieces[e / 2].Points.size() <= 2;
    double best = HUGE_VAL, second = HUGE_VAL;
    int32_t bestEnd = -1;
    ends.ForEachNear(e, segment ? e / 2 : -1, [&](int32_t o, double d) {
      if (d < best) {
        second = best;
        best = d;
        bestEnd = o;
      } else if (d < second) {
        second = d;
      }
    });
    if (bestEnd >= 0 && best < second) nearest[e] = bestEnd;
  }
  std::vector<int32_t> partner(count, -1);
  for (int32_t e = 0; e < ends.Count(); ++e)
    if (nearest[e] >= 0 && nearest[nearest[e]] == e) partner[e] = nearest[e];
  return partner;
}

// Follows the chain forward from the first point of piece start, marking its pieces used; the
// points go into points. True when the chain comes back to that first point.
bool FollowChain(const std::vector<TDxfPiece>& pieces, const std::vector<int32_t>& partner,
                 int32_t start, std::vector<bool>& used, std::vector<TDxfPoint>& points) {
  int32_t p = start, entered = 2 * start;
  for (;;) {
    used[p] = true;
    const auto& ps = pieces[p].Points;
    const size_t skip = points.empty() ? 0 : 1;
    if (entered % 2 == 0)
      points.insert(points.end(), ps.begin() + static_cast<std::ptrdiff_t>(skip), ps.end());
    else
      points.insert(points.end(), ps.rbegin() + static_cast<std::ptrdiff_t>(skip), ps.rend());
    const int32_t next = partner[entered ^ 1];
    if (next < 0) return false;
    if (next / 2 == start) return next == 2 * start;
    if (used[next / 2]) return false;
    p = next / 2;
    entered = next;
  }
}

// Marks the pieces of an open chain that lie behind its start, so that the chain counts once.
void MarkBehind(const std::vector<int32_t>& partner, int32_t start, std::vector<bool>& used) {
  for (int32_t e = partner[2 * static_cast<size_t>(start)]; e >= 0;) {
    const int32_t q = e / 2;
    if (used[q]) break;
    used[q] = true;
    e = partner[e ^ 1];
  }
}

} // namespace

void JoinPieces(std::vector<TDxfPiece>& pieces, double tolerance, std::vector<TDxfLoop>& loops,
                std::vector<int32_t>& openChains) {
  if (pieces.empty()) return;
  SortByOrder(pieces);
  const std::vector<int32_t> partner = MutualNearest(pieces, TEndIndex(pieces, tolerance));
  const auto count = static_cast<int32_t>(pieces.size());
  std::vector<bool> used(pieces.size(), false);
  for (int32_t start = 0; start < count; ++start) {
    if (used[start]) continue;
    std::vector<TDxfPoint> points;
    if (FollowChain(pieces, partner, start, used, points)) {
      points.pop_back(); // it stands within the tolerance of the first point
      loops.push_back({pieces[start].Layer, pieces[start].Order, std::move(points)});
      continue;
    }
    MarkBehind(partner, start, used);
    const auto layer = static_cast<size_t>(pieces[start].Layer);
    if (layer >= openChains.size()) openChains.resize(layer + 1, 0);
    ++openChains[layer];
  }
}

TLoopFault CheckLoop(std::vector<TDxfPoint>& points) {
  std::vector<TDxfPoint> kept;
  kept.reserve(points.size());
  for (const TDxfPoint& p : points)
    if (kept.empty() || std::hypot(p.X - kept.back().X, p.Y - kept.back().Y) > Touch)
      kept.push_back(p);
  while (kept.size() > 1 &&
         std::hypot(kept.front().X - kept.back().X, kept.front().Y - kept.back().Y) <= Touch)
    kept.pop_back();
  points = std::move(kept);
  const size_t n = points.size();
  if (n < 3) return TLoopFault::Degenerate;
  // Segments binned into a grid of about n cells; a pair is tested in every cell both reach.
  double minX = points[0].X, maxX = minX, minY = points[0].Y, maxY = minY;
  for (const TDxfPoint& p : points) {
    minX = std::min(minX, p.X), maxX = std::max(maxX, p.X);
    minY = std::min(minY, p.Y), maxY = std::max(maxY, p.Y);
  }
  const auto side = static_cast<int64_t>(std::ceil(std::sqrt(static_cast<double>(n))));
  const double cw = std::max((maxX - minX) / static_cast<double>(side), Touch);
  const double ch = std::max((maxY - minY) / static_cast<double>(side), Touch);
  auto column = [&](double x) {
    return std::clamp<int64_t>(static_cast<int64_t>((x - minX) / cw), 0, side - 1);
  };
  auto row = [&](double y) {
    return std::clamp<int64_t>(static_cast<int64_t>((y - minY) / ch), 0, side - 1);
  };
  std::vector<std::vector<uint32_t>> grid(static_cast<size_t>(side * side));
  size_t entries = 0;
  const size_t entryLimit = 64 * n + 4096;
  for (size_t i = 0; i < n && entries <= entryLimit; ++i) {
    const TDxfPoint& a = points[i];
    const TDxfPoint& b = points[(i + 1) % n];
    for (int64_t cx = column(std::min(a.X, b.X) - Touch); cx <= column(std::max(a.X, b.X) + Touch);
         ++cx)
      for (int64_t cy = row(std::min(a.Y, b.Y) - Touch); cy <= row(std::max(a.Y, b.Y) + Touch);
           ++cy) {
        grid[static_cast<size_t>(cx * side + cy)].push_back(static_cast<uint32_t>(i));
        ++entries;
      }
  }
  // Bounded work: a loop that would need more tests than this is taken as it is.
  size_t tests = 0;
  const size_t testLimit = 256 * n + 100000;
  for (const auto& cell : grid)
    for (size_t x = 0; x < cell.size(); ++x)
      for (size_t y = x + 1; y < cell.size(); ++y) {
        if (++tests > testLimit)
          return Area(points) < 1.0 ? TLoopFault::Degenerate : TLoopFault::None;
        size_t i = cell[x], j = cell[y];
        if (i > j) std::swap(i, j);
        const TDxfPoint& a = points[i];
        const TDxfPoint& b = points[(i + 1) % n];
        const TDxfPoint& c = points[j];
        const TDxfPoint& d = points[(j + 1) % n];
        if (j == i + 1 || (i == 0 && j == n - 1)) {
          // Neighbours share a point; they touch only by folding back onto each other.
          const TDxfPoint& far1 = j == i + 1 ? a : b; // the far end of segment i
          const TDxfPoint& far2 = j == i + 1 ? d : c; // the far end of segment j
          if (PointSegment(far2, a, b) <= Touch || PointSegment(far1, c, d) <= Touch)
            return TLoopFault::SelfTouching;
          continue;
        }
        if (SegmentsMeet(a, b, c, d)) return TLoopFault::SelfTouching;
      }
  return Area(points) < 1.0 ? TLoopFault::Degenerate : TLoopFault::None;
}
