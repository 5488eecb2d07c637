// SPDX-License-Identifier: GPL-3.0-or-later
// Model units, the point record, rounding helpers and the plane-geometry functions.
#pragma once

#include <cmath>
#include <cstdint>

struct TPlanPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TPlanPoint&, const TPlanPoint&) = default;
};

// Values beyond 32 bits, which only coordinates far outside any plan produce, stop at the
// limit instead of wrapping: converting them unchecked is undefined.
inline int32_t SaturateToInt32(double v) {
  if (!(v > -2147483648.0)) return v != v ? 0 : INT32_MIN;
  if (!(v < 2147483647.0)) return INT32_MAX;
  return static_cast<int32_t>(v);
}
// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline int32_t RoundHalfEven(double v) {
  return SaturateToInt32(std::nearbyint(v));
}
// Drops the fraction toward zero.
inline int32_t Truncate(double v) {
  return SaturateToInt32(std::trunc(v));
}
// The same in 64 bits, for money and lengths that may pass 32 bits.
inline int64_t Truncate64(double v) {
  if (!(v > -9223372036854775808.0)) return v != v ? 0 : INT64_MIN;
  if (!(v < 9223372036854775808.0)) return INT64_MAX;
  return static_cast<int64_t>(std::trunc(v));
}
// The smallest integer not below the value.
inline int32_t Ceiling(double v) {
  return SaturateToInt32(std::ceil(v));
}

// Division that rounds toward minus infinity: the grid cell of a point left of or above the
// grid's first line is a negative one, not cell 0.
inline int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int32_t MmToPixels(int32_t Mm, int32_t PixPerMetre);
int32_t PixelsToMm(int32_t Pixels, int32_t PixPerMetre);

bool PointInRect(int32_t X, int32_t Y, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
void OrderByY(int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2);
bool Between(int32_t Value, int32_t Bound1, int32_t Bound2, bool Inclusive);

// Whether the segment (X1,Y1)-(X2,Y2) meets the line piece Y = YLine, XFrom..XTo.
// X and Y receive the crossing point; read them only after a true result.
bool CrossHorizontal(int32_t& X, int32_t& Y, int32_t XFrom, int32_t XTo, int32_t YLine, int32_t X1,
                     int32_t Y1, int32_t X2, int32_t Y2, bool Inclusive);
// The same for the line piece X = XLine, YFrom..YTo.
bool CrossVertical(int32_t& X, int32_t& Y, int32_t XLine, int32_t YFrom, int32_t YTo, int32_t X1,
                   int32_t Y1, int32_t X2, int32_t Y2, bool Inclusive);

int32_t Distance(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);

// The area strips: an edge crosses the strip line Y when min(Y1, Y2) < Y <= max(Y1, Y2), so
// horizontal edges never do and a vertex on the line counts once for the two edges that meet
// there. Its crossing is X as CrossHorizontal rounds it, kept within XFrom..XTo.
inline bool CountsOnStrip(int32_t Y1, int32_t Y2, int32_t Y) {
  return Y1 < Y2 ? Y1 < Y && Y <= Y2 : Y2 < Y && Y <= Y1;
}
int32_t StripCrossing(int32_t XFrom, int32_t XTo, int32_t Y, int32_t X1, int32_t Y1, int32_t X2,
                      int32_t Y2);
