// SPDX-License-Identifier: GPL-3.0-or-later
// The plane helpers and the circle mark of the contour editing tools.
#include "tools/ToolSupport.h"

#include <set>
#include <utility>

#include <algorithm>
#include <cmath>
#include <numbers>

// Gives the contour tools their geometry in whole millimetres, plus grip and circle helpers that
// work in screen pixels. CurrentPoints returns a view into the contour set's own list, not a copy,
// so changing the points can leave it stale. Contours lie there one after another: with 4 and 5
// points before it, contour 3 starts at index 9.
std::span<const TPlanPoint> CurrentPoints(const TContours& Contours) {
  const int32_t n = Contours.CurrentContour();
  if (n == 0) return Contours.Points();
  size_t start = 0;
  for (int32_t m = 1; m < n; ++m)
    start += static_cast<size_t>(Contours.ContourCount(m));
  return std::span<const TPlanPoint>(Contours.Points()).subspan(start, Contours.PointCount());
}

namespace {
int32_t Dist(TPlanPoint A, TPlanPoint B) {
  return Distance(A.X, A.Y, B.X, B.Y);
}
int64_t Square(int32_t V) {
  // Widened before multiplying: 2000000 squared is 4e12, far beyond 32 bits.
  return int64_t(V) * V;
}
} // namespace

int32_t EdgeDistance(TPlanPoint A, TPlanPoint B, TPlanPoint Q) {
  const int32_t l = Dist(A, B), m = Dist(A, Q), o = Dist(B, Q);
  // The cosine rule gives the projection of Q along A-B. For A (0,0), B (60,0), Q (30,40) it is
  // 3600 / 120 = 30, and the distance is 40. A segment without length gets -1, which leads to the
  // nearer end.
  const int32_t r =
      l <= 0 ? -1 : RoundHalfEven(double(Square(l) + Square(m) - Square(o)) / (2.0 * l));
  // Rounding can leave r slightly above m; the absolute value keeps the root real.
  if (r >= 0 && r <= l) return RoundHalfEven(std::sqrt(double(std::llabs(Square(m) - Square(r)))));
  return std::min(m, o);
}

TPlanPoint Midpoint(TPlanPoint A, TPlanPoint B) {
  return {RoundHalfEven((double(A.X) + B.X) / 2), RoundHalfEven((double(A.Y) + B.Y) / 2)};
}

double CornerAngle(TPlanPoint P, TPlanPoint L, TPlanPoint R) {
  const int32_t u = Dist(P, L), v = Dist(P, R), w = Dist(L, R);
  double k = 1;
  if (u > 0 && v > 0) k = double(Square(u) + Square(v) - Square(w)) / (2.0 * u * v);
  // Rounded sides may not quite form a triangle, and acos is undefined outside -1..1.
  return std::acos(std::clamp(k, -1.0, 1.0));
}

std::string AngleText(double Radians) {
  const int32_t deg = Truncate(Radians * 180 / std::numbers::pi);
  // One radian is 3437 whole minutes; less 60 * 57 that leaves 57°17'.
  const int32_t min = Truncate(Radians * 10800 / std::numbers::pi) - 60 * deg;
  return Tr("TDrawingTool", "Угол: ") + std::to_string(deg) + "°" + std::to_string(min) + "'";
}

TPlanPoint BoxCentre(std::span<const TPlanPoint> Points) {
  int32_t minX = 999999999, minY = 999999999, maxX = 0, maxY = 0;
  for (const TPlanPoint& p : Points) {
    minX = std::min(minX, p.X);
    minY = std::min(minY, p.Y);
    maxX = std::max(maxX, p.X);
    maxY = std::max(maxY, p.Y);
  }
  return {RoundHalfEven((double(minX) + maxX) / 2), RoundHalfEven((double(minY) + maxY) / 2)};
}

int32_t FindGrip(std::span<const TPlanPoint> Points, TPlanPoint Q, int32_t PixPerMetre) {
  for (size_t i = 0; i < Points.size(); ++i)
    if (MmToPixels(Dist(Q, Points[i]), PixPerMetre) <= 10) return static_cast<int32_t>(i);
  return -1;
}

void DrawCircleMark(TCanvas& Canvas, TPlanPoint P, int32_t PixPerMetre, int32_t Radius) {
  Canvas.Pen().SetMode(TPenMode::pmNot);
  Canvas.Pen().SetWidth(1);
  // A clear brush leaves the inside of the circle untouched.
  Canvas.Brush().SetStyle(TBrushStyle::bsClear);
  const int32_t x = MmToPixels(P.X, PixPerMetre), y = MmToPixels(P.Y, PixPerMetre);
  Canvas.Ellipse(x - Radius, y - Radius, x + Radius, y + Radius);
}

size_t DistinctPoints(std::span<const TPlanPoint> Points) {
  std::set<std::pair<int32_t, int32_t>> seen;
  // The closing repeat of a contour's first point adds nothing, so a closed rectangle counts 4.
  for (const TPlanPoint& p : Points)
    seen.emplace(p.X, p.Y);
  return seen.size();
}
