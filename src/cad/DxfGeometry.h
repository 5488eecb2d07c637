// SPDX-License-Identifier: GPL-3.0-or-later
// Plane geometry of drawings: curves as points, pieces joined into loops, loops checked.
#pragma once

#include <cstdint>
#include <vector>

struct TDxfPoint {
  double X = 0;
  double Y = 0;
};

// An affine map of the plane: x' = A x + B y + C, y' = D x + E y + F.
struct TDxfTransform {
  double A = 1, B = 0, C = 0, D = 0, E = 1, F = 0;
  TDxfPoint Apply(TDxfPoint p) const { return {A * p.X + B * p.Y + C, D * p.X + E * p.Y + F}; }
  TDxfPoint ApplyLinear(TDxfPoint v) const { return {A * v.X + B * v.Y, D * v.X + E * v.Y}; }
  // This map after Inner: (this ∘ Inner)(p) = this(Inner(p)).
  TDxfTransform After(const TDxfTransform& Inner) const;
};

// The curve P(t) = Centre + U cos t + V sin t from T0 to T1 (T1 < T0 runs backwards).
struct TDxfArc {
  TDxfPoint Centre, U, V;
  double T0 = 0, T1 = 0;
};

// How many segments a curve of these semi-axes gets over Sweep radians: as the ellipse tool
// spaces its vertices, or so that no chord stands more than 2 mm off the curve, whichever gives
// fewer, and never more than MaxCurveSegments.
int32_t CurveSegments(double SemiA, double SemiB, double Sweep);
inline constexpr int32_t MaxCurveSegments = 20000;

// The points of an open arc after its start, its end included.
void AppendArc(const TDxfArc& Arc, std::vector<TDxfPoint>& Points);
// A whole ellipse (or circle) as a closed outline, without the repeated first point. An ellipse
// whose axes lie along X and Y gets the ellipse tool's points: offsets from the centre rounded
// to whole millimetres, from the right end of the X axis, clockwise as the plan shows it.
std::vector<TDxfPoint> ClosedEllipse(const TDxfArc& Ellipse);

// An open piece of an outline on one layer; Order is its place in the drawing.
struct TDxfPiece {
  int32_t Layer = 0;
  int64_t Order = 0;
  std::vector<TDxfPoint> Points;
};

struct TDxfLoop {
  int32_t Layer = 0;
  int64_t Order = 0;
  std::vector<TDxfPoint> Points; // closed, without the repeated first point
};

// Joins pieces of one layer whose ends lie within Tolerance into loops, through an index of
// the ends (linear in the number of pieces). An end joins the nearest end of another piece when
// no other is as near and that end's nearest is this one, so pieces shorter than the tolerance
// join too; where three ends meet at one point no loop closes. Chains that do not close are
// counted per layer into OpenChains.
void JoinPieces(std::vector<TDxfPiece>& Pieces, double Tolerance, std::vector<TDxfLoop>& Loops,
                std::vector<int32_t>& OpenChains);

enum class TLoopFault : uint8_t { None, Degenerate, SelfTouching };
// Drops points that repeat their predecessor, then tells whether the loop can be a contour.
TLoopFault CheckLoop(std::vector<TDxfPoint>& Points);
