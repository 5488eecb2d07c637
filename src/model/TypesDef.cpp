// SPDX-License-Identifier: GPL-3.0-or-later
// Plane geometry on integer millimetres; products are formed in 64 bits.
#include "model/TypesDef.h"

int32_t MmToPixels(int32_t Mm, int32_t PixPerMetre) {
  return RoundHalfEven(static_cast<double>(int64_t(Mm) * PixPerMetre) / 1000.0);
}

int32_t PixelsToMm(int32_t Pixels, int32_t PixPerMetre) {
  return RoundHalfEven(static_cast<double>(int64_t(Pixels) * 1000) / PixPerMetre);
}

bool PointInRect(int32_t X, int32_t Y, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
  return Left <= X && X <= Right && Top <= Y && Y <= Bottom;
}

void OrderByY(int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2) {
  if (Y1 > Y2) {
    std::swap(X1, X2);
    std::swap(Y1, Y2);
  }
}

bool Between(int32_t Value, int32_t Bound1, int32_t Bound2, bool Inclusive) {
  if (Inclusive)
    return (Bound1 <= Value && Value <= Bound2) || (Bound2 <= Value && Value <= Bound1);
  return (Bound1 < Value && Value < Bound2) || (Bound2 < Value && Value < Bound1);
}

namespace {

// A2 - (B2 - Line) * (A2 - A1) / (B2 - B1) with the differences in 64 bits and the product in
// floating point: exact inside the plan limits, no overflow beyond them. B1 != B2.
double LineCrossing(int32_t A2, int32_t B2, int32_t A1, int32_t B1, int32_t Line) {
  const double product =
      static_cast<double>(int64_t(B2) - Line) * static_cast<double>(int64_t(A2) - A1);
  return A2 - product / static_cast<double>(int64_t(B2) - B1);
}

} // namespace

bool CrossHorizontal(int32_t& X, int32_t& Y, int32_t XFrom, int32_t XTo, int32_t YLine, int32_t X1,
                     int32_t Y1, int32_t X2, int32_t Y2, bool Inclusive) {
  bool result = false;
  if (Y1 == YLine && Y2 == YLine) {
    Y = YLine;
    if (Between(XFrom, X1, X2, Inclusive)) {
      X = XFrom;
      result = true;
    }
    if (Between(XTo, X1, X2, Inclusive)) {
      X = XTo;
      result = true;
    }
  }
  if (Y1 == Y2) return result;
  Y = YLine;
  // The crossing with the edge's whole line may lie far beyond 32 bits; only one on the edge
  // lies between its ends, so the saturated value of another never passes the test.
  X = X1 == X2 ? X1 : RoundHalfEven(LineCrossing(X2, Y2, X1, Y1, YLine));
  if (Between(Y, Y1, Y2, Inclusive) && Between(X, XFrom, XTo, Inclusive)) result = true;
  return result;
}

bool CrossVertical(int32_t& X, int32_t& Y, int32_t XLine, int32_t YFrom, int32_t YTo, int32_t X1,
                   int32_t Y1, int32_t X2, int32_t Y2, bool Inclusive) {
  bool result = false;
  if (X1 == XLine && X2 == XLine) {
    X = XLine;
    if (Between(YFrom, Y1, Y2, Inclusive)) {
      Y = YFrom;
      result = true;
    }
    if (Between(YTo, Y1, Y2, Inclusive)) {
      Y = YTo;
      result = true;
    }
  }
  if (X1 == X2) return result;
  X = XLine;
  Y = Y1 == Y2 ? Y1 : RoundHalfEven(LineCrossing(Y2, X2, Y1, X1, XLine));
  if (Between(X, X1, X2, Inclusive) && Between(Y, YFrom, YTo, Inclusive)) result = true;
  return result;
}

int32_t Distance(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  int64_t dx = int64_t(X2) - X1, dy = int64_t(Y2) - Y1;
  return RoundHalfEven(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

int32_t StripCrossing(int32_t XFrom, int32_t XTo, int32_t Y, int32_t X1, int32_t Y1, int32_t X2,
                      int32_t Y2) {
  int32_t x = X1, y = Y;
  CrossHorizontal(x, y, XFrom, XTo, Y, X1, Y1, X2, Y2, true);
  return x < XFrom ? XFrom : (x > XTo ? XTo : x);
}
