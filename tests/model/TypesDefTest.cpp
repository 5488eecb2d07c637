// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding, conversions and plane geometry on integer millimetres.
#include <gtest/gtest.h>

#include <cmath>

#include "model/Contours.h"
#include "model/TypesDef.h"

namespace {

// Pins down the integer plane arithmetic with worked values: rounding, conversion between
// millimetres and pixels, range tests, crossings of axis-parallel lines with edges, and the
// even-odd test for a point in contours. Rounding comes first because the later expectations build
// on it: conversions and crossings that fall on a half go to the even neighbour. The crossing
// functions return whether there is a crossing and write its position through references, so both
// are checked. The contour tests build their polygons in a TContours through a small helper.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(-2.6), -3);
  // Truncate drops the fraction towards zero, so it agrees with Ceiling for -2.9 and differs from
  // it for positive fractions.
  EXPECT_EQ(Truncate(-2.9), -2);
  EXPECT_EQ(Truncate(2.9), 2);
  EXPECT_EQ(Ceiling(2.1), 3);
  EXPECT_EQ(Ceiling(-2.9), -2);
}

// The value is millimetres or pixels depending on the test; ppm is pixels per metre in both.
struct ConversionCase {
  int32_t value, ppm, expected;
};

TEST(Conversion, MmToPixelsRoundsHalfToEven) {
  // The result is value * ppm / 1000: 5 mm at 100 gives 0.5 and goes to 0, 15 gives 1.5 and goes
  // to 2, 25 gives 2.5 and also goes to 2.
  const ConversionCase cases[] = {{5, 100, 0},    {15, 100, 2},     {25, 100, 2}, {610, 100, 61},
                                  {-15, 100, -2}, {1000, 500, 500}, {35, 100, 4}};
  for (const auto& c : cases)
    EXPECT_EQ(MmToPixels(c.value, c.ppm), c.expected) << c.value << " mm at " << c.ppm;
}

TEST(Conversion, PixelsToMm) {
  // The result is value * 1000 / ppm: 1 px at 400 is 2.5 mm and goes to 2, 3 px is 7.5 mm and goes
  // to 8.
  const ConversionCase cases[] = {{61, 100, 610}, {1, 400, 2}, {3, 400, 8}, {1, 30, 33}};
  for (const auto& c : cases)
    EXPECT_EQ(PixelsToMm(c.value, c.ppm), c.expected) << c.value << " px at " << c.ppm;
}

TEST(Conversion, LargeScaleDoesNotOverflow) {
  // 30 m at 500 px/m: the product passes 2^31 only when formed carelessly beyond the plan.
  EXPECT_EQ(MmToPixels(30000, 500), 15000);
  // The product is 5e9, which does not fit 32 bits, although the result does; it has to be formed
  // in a wider type.
  EXPECT_EQ(MmToPixels(5000000, 1000), 5000000);
}

TEST(Plane, BetweenBothSensesAndOrders) {
  // With both limits equal, the inclusive sense still accepts that one value and the strict sense
  // accepts nothing.
  EXPECT_TRUE(Between(5, 5, 5, true));
  EXPECT_FALSE(Between(5, 5, 5, false));
  EXPECT_TRUE(Between(3, 7, 1, false));
  EXPECT_TRUE(Between(7, 7, 1, true));
  EXPECT_FALSE(Between(7, 7, 1, false));
  EXPECT_FALSE(Between(8, 7, 1, true));
}

TEST(Plane, PointInRectIsInclusive) {
  EXPECT_TRUE(PointInRect(0, 0, 0, 0, 10, 10));
  EXPECT_TRUE(PointInRect(10, 10, 0, 0, 10, 10));
  EXPECT_FALSE(PointInRect(11, 5, 0, 0, 10, 10));
}

TEST(Plane, OrderByYSwapsPairsOnlyWhenNeeded) {
  // Equal Y values leave the points alone even though x1 is greater than x2: X never decides the
  // order.
  int32_t x1 = 5, y1 = 3, x2 = 1, y2 = 3;
  OrderByY(x1, y1, x2, y2);
  EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{5, 3, 1, 3}));
  x1 = 5, y1 = 7, x2 = 1, y2 = 3;
  OrderByY(x1, y1, x2, y2);
  // Whole points change places, so each X stays with its own Y: (5,7),(1,3) becomes (1,3),(5,7).
  EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{1, 3, 5, 7}));
}

// A piece of the horizontal line Y = line, between X = from and X = to, is tested against the edge
// (x1,y1)-(x2,y2).
struct CrossCase {
  const char* name;
  int32_t from, to, line, x1, y1, x2, y2;
  bool inclusive, expected;
  int32_t x, y; // the crossing written, also after a false result
};

class CrossHorizontalCases : public testing::TestWithParam<CrossCase> {};

TEST_P(CrossHorizontalCases, ResultAndCrossing) {
  const CrossCase& c = GetParam();
  // -77 marks a coordinate that was not written: an edge beside the line leaves both, an edge on
  // the line leaves X when no crossing is found but still sets Y.
  int32_t x = -77, y = -77;
  EXPECT_EQ(CrossHorizontal(x, y, c.from, c.to, c.line, c.x1, c.y1, c.x2, c.y2, c.inclusive),
            c.expected);
  EXPECT_EQ(x, c.x);
  EXPECT_EQ(y, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Plane, CrossHorizontalCases,
    testing::Values(CrossCase{"diagonal", 0, 100, 5, 0, 0, 10, 10, true, true, 5, 5},
                    CrossCase{"beyondPiece", 0, 4, 5, 0, 0, 10, 10, true, false, 5, 5},
                    CrossCase{"onLineInside", 0, 100, 5, 20, 5, 30, 5, true, false, -77, 5},
                    CrossCase{"onLineCoversFrom", 25, 100, 5, 20, 5, 30, 5, true, true, 25, 5},
                    CrossCase{"onLineToWins", 22, 28, 5, 20, 5, 30, 5, true, true, 28, 5},
                    CrossCase{"horizontalOff", 0, 100, 5, 0, 7, 10, 7, true, false, -77, -77},
                    CrossCase{"vertical", 0, 100, 5, 40, 0, 40, 10, true, true, 40, 5},
                    CrossCase{"endpointStrict", 0, 100, 10, 0, 0, 10, 10, false, false, 10, 10},
                    CrossCase{"endpointIncl", 0, 100, 10, 0, 0, 10, 10, true, true, 10, 10},
                    // x = 3 - (4-1)*(3-0)/(4-0) = 0.75 -> 1
                    CrossCase{"rounded", 0, 100, 1, 0, 0, 3, 4, true, true, 1, 1},
                    // x = 1 - (2-1)*(1-0)/(2-0) = 0.5 -> 0 (half to even)
                    CrossCase{"halfToEven", 0, 100, 1, 0, 0, 1, 2, true, true, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Plane, CrossVerticalMirrorsCrossHorizontal) {
  int32_t x = 0, y = 0;
  // The argument order differs from CrossHorizontal: here the line's position comes before the two
  // ends of the piece, so 5, 0, 100 means X = 5 with Y from 0 to 100.
  EXPECT_TRUE(CrossVertical(x, y, 5, 0, 100, 0, 0, 10, 10, true));
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 5);
  EXPECT_FALSE(CrossVertical(x, y, 5, 0, 100, 5, 20, 5, 30, true));
  EXPECT_TRUE(CrossVertical(x, y, 5, 25, 100, 5, 20, 5, 30, true));
  EXPECT_EQ(y, 25);
  EXPECT_FALSE(CrossVertical(x, y, 5, 0, 4, 0, 0, 10, 10, true));
  EXPECT_TRUE(CrossVertical(x, y, 5, 0, 100, 0, 7, 10, 7, true));
  EXPECT_EQ(y, 7);
}

// A steep or flat edge far from the line: the crossing of the edge's whole line lies billions of
// millimetres away. It is no crossing and, under the sanitizers, no undefined conversion.
TEST(Plane, CrossingsOfFarLinesBeyond32BitsAreNoCrossings) {
  int32_t x = 0, y = 0;
  // Steep edge of a plan 100 m wide; the line at X = 610 meets its line at Y = -4.57e9.
  EXPECT_FALSE(CrossVertical(x, y, 610, 0, 46000, 100000, 0, 100001, 46000, true));
  // Flat edge; the line at Y = 610 meets its line at X = 4.57e9.
  EXPECT_FALSE(CrossHorizontal(x, y, 0, 46000, 610, 46000, 100000, 0, 100001, true));
  // Ends and differences that pass 32 bits themselves.
  EXPECT_TRUE(CrossHorizontal(x, y, 0, 100, 0, INT32_MIN, -1, INT32_MAX, 1, true));
  EXPECT_EQ(x, 0); // -0.5, half to even
  // The edge spans the whole 32-bit range in both directions, so each difference is 2^32 - 1;
  // along it X equals Y, and the line Y = 0 meets it at 0.
  EXPECT_TRUE(CrossHorizontal(x, y, INT32_MIN, INT32_MAX, 0, INT32_MIN, INT32_MIN, INT32_MAX,
                              INT32_MAX, true));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST(Rounding, ValuesBeyond32BitsStopAtTheLimit) {
  EXPECT_EQ(RoundHalfEven(1e12), INT32_MAX);
  EXPECT_EQ(RoundHalfEven(-1e12), INT32_MIN);
  // The input lies beyond the limit but its whole part is exactly INT32_MAX; the Ceiling case
  // below reaches INT32_MIN the same way.
  EXPECT_EQ(Truncate(2147483647.9), INT32_MAX);
  EXPECT_EQ(Ceiling(-2147483648.5), INT32_MIN);
  // NaN lies on neither side of the range, so it gives 0 instead of a limit.
  EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
  EXPECT_EQ(Truncate64(7990793044.208), 7990793044);
}

TEST(Plane, DistanceRounds) {
  EXPECT_EQ(Distance(0, 0, 3, 4), 5);
  EXPECT_EQ(Distance(7, 7, 7, 7), 0);
  EXPECT_EQ(Distance(0, 0, 1, 1), 1);
  // 30000 times the square root of 2 is 42426.4, which rounds down.
  EXPECT_EQ(Distance(0, 0, 30000, 30000), 42426);
}

// Leaves contour n current. The caller closes a polygon by repeating its first point at the end.
void AddContour(TContours& c, int32_t n, std::initializer_list<TPlanPoint> pts) {
  c.SelectContour(n);
  for (const auto& p : pts)
    c.AddPoint(p);
}

TEST(Plane, PointInContoursEvenOdd) {
  TContours c;
  AddContour(c, 1, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
  // AddContour left contour 1 current; choosing another number makes it visible whether the call
  // restores the selection.
  c.SelectContour(7);
  EXPECT_TRUE(PointInContours(50, 50, c));
  // The edges count from Y = 0 up to but not including Y = 100, so a corner shared by two edges,
  // one above the other, is counted once. The ray runs towards smaller X.
  EXPECT_FALSE(PointInContours(50, 100, c)) << "lower end of the vertical edges";
  EXPECT_TRUE(PointInContours(50, 0, c)) << "upper end of the vertical edges";
  EXPECT_FALSE(PointInContours(150, 50, c)) << "two flips";
  EXPECT_TRUE(PointInContours(0, 50, c)) << "the left edge lies on the ray's end";
  EXPECT_EQ(c.CurrentContour(), 7) << "current contour restored";

  // At (50,50) the ray now meets the sides at X = 40 and X = 0; two flips mean outside. From
  // (20,50) it meets only X = 0.
  AddContour(c, 2, {{40, 40}, {60, 40}, {60, 60}, {40, 60}, {40, 40}});
  EXPECT_FALSE(PointInContours(50, 50, c)) << "a column cuts a hole";
  EXPECT_TRUE(PointInContours(20, 50, c));
}

TEST(Plane, PointInContoursSkipsShortContours) {
  TContours c;
  // A single point forms no edge, so even that very point is not inside.
  AddContour(c, 3, {{0, 0}});
  EXPECT_FALSE(PointInContours(0, 0, c));
}

} // namespace
