// SPDX-License-Identifier: GPL-3.0-or-later
// Plan generator: fixed plans for the benchmarks and seeded random plans for the tests.
#include "support/PlanGenerator.h"

#include <cmath>

#include "model/TypesDef.h"

// Turns single shapes and whole floor plans into numbered contours in the caller's TContours. The
// plan functions chain AddRectangle, AddPolygon and AddEllipse calls, which all end in AddPoints,
// where a free contour number is taken and the points are appended. Nothing is cleared first, so
// contours already present stay and use up numbers. The fixed plans depend on their arguments
// alone, while RandomPlan draws its sizes, places and shapes from one local generator, so a seed
// repeats its plan.
std::vector<TPlanPoint> EllipsePoints(TPlanPoint S, TPlanPoint E) {
  std::vector<TPlanPoint> out;
  if (std::abs(E.X - S.X) < 10 || std::abs(E.Y - S.Y) < 10) return out;
  const int32_t a = std::abs((E.X - S.X) / 2), b = std::abs((E.Y - S.Y) / 2);
  const int32_t cx = (S.X + E.X) / 2, cy = (S.Y + E.Y) / 2;
  const double pi = 3.14159265358979323846;
  // The step is 250 pi over the diagonal of the half-axes, at most pi / 6. A 600 x 600 box has a =
  // b = 300, a diagonal of about 424 and a raw step of about 1.85, so the cap applies; past a
  // diagonal of 1500 the steps get finer.
  double step = pi / (std::sqrt(double(a) * a + double(b) * b) / 250);
  if (step > pi / 6) step = pi / 6;
  auto at = [&](double t) {
    return TPlanPoint{cx + RoundHalfEven(a * std::cos(t)), cy + RoundHalfEven(b * std::sin(t))};
  };
  // The angles run while below 2 pi held at extended precision.
  for (double t = 0; static_cast<long double>(t) < 6.283185307179586476925286766559L; t += step)
    out.push_back(at(t));
  // The step need not divide the full turn, so the first vertex is repeated to close the outline
  // exactly.
  out.push_back(at(0));
  return out;
}

int32_t AddPoints(TContours& c, const std::vector<TPlanPoint>& points) {
  const int32_t n = c.FindFreeContour();
  if (n == 0) return 0;
  // Selecting must come first, since AddPoint is given no contour number.
  c.SelectContour(n);
  for (const TPlanPoint& p : points)
    c.AddPoint(p);
  return n;
}

int32_t AddPolygon(TContours& c, const std::vector<TPlanPoint>& points) {
  std::vector<TPlanPoint> closed = points;
  // front() on an empty vector is undefined, hence the check. Four corners are stored as five
  // points.
  if (!closed.empty()) closed.push_back(closed.front());
  return AddPoints(c, closed);
}

int32_t AddRectangle(TContours& c, int32_t l, int32_t t, int32_t r, int32_t b) {
  // As the rectangle tool stores a drag from (l, t) to (r, b).
  return AddPolygon(c, {{l, t}, {r, t}, {r, b}, {l, b}});
}

int32_t AddEllipse(TContours& c, TPlanPoint S, TPlanPoint E) {
  return AddPoints(c, EllipsePoints(S, E));
}

void WholeFloor(TContours& c, int32_t Width, int32_t Height) {
  constexpr int32_t RoomW = 6000, RoomH = 3000, Wall = 100;
  int32_t k = 0;
  for (int32_t y = 0; y + RoomH <= Height; y += RoomH)
    for (int32_t x = 0; x + RoomW <= Width; x += RoomW, ++k) {
      // The wall comes off the left and top only: a 6000 x 3000 bay holds a 5900 x 2900 office.
      // Bays that do not fit whole are dropped.
      AddRectangle(c, x + Wall, y + Wall, x + RoomW, y + RoomH);
      if (k % 2 == 0) AddRectangle(c, x + 2800, y + 1300, x + 3200, y + 1700);
    }
}

void TypicalPlan(TContours& c) {
  AddRectangle(c, 200, 200, 4700, 5200);
  AddRectangle(c, 4900, 200, 9800, 3900);
  AddPolygon(c,
             {{4900, 4100}, {9800, 4100}, {9800, 9800}, {7000, 9800}, {7000, 7200}, {4900, 7200}});
  AddPolygon(c, {{200, 5400}, {4700, 5400}, {4700, 9800}, {1200, 9800}, {200, 8800}});
  AddRectangle(c, 2000, 2400, 2400, 2800);
  AddRectangle(c, 7200, 1800, 7600, 2200);
  AddEllipse(c, {2000, 7000}, {2600, 7600});
}

void LargeOffice(TContours& c) {
  for (int32_t j = 0; j < 7; ++j)
    for (int32_t i = 0; i < 6; ++i) {
      const int32_t l = 200 + i * 4950, t = 200 + j * 4200, r = l + 4750, b = t + 4000;
      if ((i + j * 6) % 5 == 0)
        AddPolygon(c, {{l, t}, {r - 900, t}, {r, t + 700}, {r, b}, {l, b}});
      else
        AddRectangle(c, l, t, r, b);
    }
  // A second pass, so that on an empty plan the offices take numbers 1 to 42 and the columns
  // follow.
  for (int32_t j = 0; j < 7; ++j)
    for (int32_t i = 0; i < 6; ++i)
      if ((i + j) % 2 == 0) {
        const int32_t l = 200 + i * 4950 + 2100, t = 200 + j * 4200 + 1800;
        AddRectangle(c, l, t, l + 400, t + 400);
      }
}

void WorstCase(TContours& c) {
  const int32_t cell = 1875;
  for (int32_t k = 0; k < 255; ++k) {
    // 37 and 140 share no factor, so 140 different insets from 60 to 199 come up before one
    // repeats; k = 4 gives 60 + 148 % 140 = 68.
    const int32_t l = (k % 16) * cell, t = (k / 16) * cell;
    // Insets vary so that sides fall on, near and off the grid lines.
    const int32_t in = 60 + (k * 37) % 140;
    switch (k % 3) {
    case 0:
      AddRectangle(c, l + in, t + in / 2, l + cell - in / 3, t + cell - in);
      break;
    case 1: {
      std::vector<TPlanPoint> p;
      const double cx = l + cell / 2.0, cy = t + cell / 2.0, pi = 3.14159265358979323846;
      for (int32_t i = 0; i < 24; ++i) {
        // The radii alternate between 862.5 and 675, less in / 4, which makes a twelve-pointed
        // star turned by k radians. The longest stays under half a cell, 937.5, so the star keeps
        // to its own cell.
        const double r = (i % 2 ? 0.46 : 0.36) * cell - in / 4.0, a = 2 * pi * i / 24 + k;
        p.push_back({RoundHalfEven(cx + r * std::cos(a)), RoundHalfEven(cy + r * std::sin(a))});
      }
      AddPolygon(c, p);
      break;
    }
    default:
      AddEllipse(c, {l + in, t + in}, {l + cell - in / 2, t + cell - 2 * in / 3});
      break;
    }
  }
}

void DenseCircle(TContours& c, int32_t diameter, int32_t points) {
  const double pi = 3.14159265358979323846, r = diameter / 2.0, centre = r + 200;
  std::vector<TPlanPoint> p;
  for (int32_t i = 0; i < points; ++i) {
    const double a = 2 * pi * i / points;
    const TPlanPoint q{RoundHalfEven(centre + r * std::cos(a)),
                       RoundHalfEven(centre + r * std::sin(a))};
    // Neighbours that round to the same millimetre would be a zero-length edge.
    if (p.empty() || !(p.back() == q)) p.push_back(q);
  }
  AddPolygon(c, p);
}

void Comb(TContours& c, int32_t teeth) {
  const int32_t left = 200, right = 29800, top = 200, spine = 1200, length = 20000;
  const double pitch = double(right - left) / teeth;
  std::vector<TPlanPoint> p{{left, top}, {right, top}};
  // From the right end back to the left: each tooth down and up again, half a pitch wide.
  for (int32_t k = teeth - 1; k >= 0; --k) {
    // The tooth fills a to b and the gap b to e. With 100 teeth the pitch is 296: tooth 99 spans
    // 29504 to 29652 and its gap ends at 29800. Working from k each time keeps rounding errors
    // from adding up.
    const int32_t a = left + RoundHalfEven(k * pitch), b = left + RoundHalfEven((k + 0.5) * pitch);
    const int32_t e = left + RoundHalfEven((k + 1) * pitch);
    p.push_back({e, top + spine});
    p.push_back({b, top + spine});
    p.push_back({b, top + spine + length});
    p.push_back({a, top + spine + length});
    // Tooth 0 ends on the left edge, where the closing side runs straight up to the first point.
    if (k > 0) p.push_back({a, top + spine});
  }
  AddPolygon(c, p);
}

namespace {

// A small deterministic generator, the same on every platform.
class TRandom {
public:
  explicit TRandom(uint32_t seed) : FState(seed * 2654435761u + 12345u) {}
  uint32_t Next() {
    FState ^= FState << 13;
    FState ^= FState >> 17;
    FState ^= FState << 5;
    return FState;
  }
  // lo .. hi inclusive.
  int32_t Between(int32_t lo, int32_t hi) {
    // Needs lo <= hi: with hi = lo - 1 the modulus would be zero. Callers with computed bounds
    // raise hi through std::max.
    return lo + static_cast<int32_t>(Next() % static_cast<uint32_t>(hi - lo + 1));
  }
  bool Chance(int32_t percent) { return Between(0, 99) < percent; }

private:
  uint32_t FState;
};

// A coordinate, often on a tile or runner line or right beside one.
int32_t Coordinate(TRandom& r, int32_t lo, int32_t hi) {
  int32_t v = r.Between(lo, hi);
  switch (r.Between(0, 5)) {
  case 0:
    v = v / 610 * 610;
    break;
  case 1:
    v = v / 1220 * 1220;
    break;
  case 2:
    v = v / 610 * 610 + r.Between(-2, 2);
    break;
  default:
    break;
  }
  // Rounding down and the -2..2 shift can pass zero: 500 becomes 0, then perhaps -2.
  return std::max(0, v);
}

// Points anywhere in the box.
std::vector<TPlanPoint> Scatter(TRandom& r, int32_t n, int32_t l, int32_t t, int32_t w, int32_t h) {
  std::vector<TPlanPoint> p;
  for (int32_t i = 0; i < n; ++i)
    p.push_back({l + r.Between(0, w), t + r.Between(0, h)});
  return p;
}

} // namespace

// Every draw advances the same generator, so adding, removing or reordering one changes the plans
// that existing seeds give.
void RandomPlan(TContours& c, uint32_t seed) {
  TRandom r(seed);
  const int32_t size = r.Between(2000, 15000);
  const int32_t shapes = r.Between(1, 8);
  for (int32_t s = 0; s < shapes; ++s) {
    const int32_t l = Coordinate(r, 0, size - 300), t = Coordinate(r, 0, size - 300);
    const int32_t w = r.Between(20, std::max(40, size - l)),
                  h = r.Between(20, std::max(40, size - t));
    switch (r.Between(0, 6)) {
    case 0:
    case 1:
      AddRectangle(c, l, t, l + w, t + h);
      break;
    case 2: {
      // A room and a column inside it.
      AddRectangle(c, l, t, l + w, t + h);
      const int32_t cw = r.Between(10, std::max(11, w / 3)),
                    ch = r.Between(10, std::max(11, h / 3));
      // Keeps the column strictly inside the room: with w = 300 and cw = 100 the offset is at most
      // 199, so its right side is at most l + 299.
      const int32_t cl = l + r.Between(1, std::max(2, w - cw - 1));
      const int32_t ct = t + r.Between(1, std::max(2, h - ch - 1));
      AddRectangle(c, cl, ct, cl + cw, ct + ch);
      break;
    }
    case 3: {
      // An L shape, sometimes with a slanted cut and a duplicate point.
      const int32_t mx = l + w / 2, my = t + h / 2;
      std::vector<TPlanPoint> p{{l, t}, {l + w, t}, {l + w, my}, {mx, my}, {mx, t + h}, {l, t + h}};
      if (r.Chance(50)) {
        // The top right corner gives way to two points, a quarter of the width before it and a
        // quarter of the height below it.
        p[1] = {l + w - w / 4, t};
        p.insert(p.begin() + 2, {l + w, t + h / 4});
      }
      // At index 0 or 1 the copy sits beside the original; further on, the outline returns to its
      // first corner midway.
      if (r.Chance(40)) p.insert(p.begin() + r.Between(0, int32_t(p.size()) - 1), p[0]);
      AddPolygon(c, p);
      break;
    }
    case 4:
      AddEllipse(c, {l, t}, {l + w, t + h});
      break;
    case 5:
      // A polygon of slanted sides.
      AddPolygon(c, Scatter(r, r.Between(3, 9), l, t, w, h));
      break;
    default:
      // A stray contour of one to three points, closed or not.
      AddPoints(c, Scatter(r, r.Between(1, 3), l, t, w, h));
      break;
    }
  }
}
