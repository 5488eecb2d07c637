// SPDX-License-Identifier: GPL-3.0-or-later
// The shared geometry of the editing tools: edge distance, midpoints, box centres, angles.
#include <gtest/gtest.h>

#include <numbers>

#include "tools/ToolSupport.h"

namespace {

struct EdgeCase {
  TPlanPoint a, b, q;
  int32_t d;
};

class EdgeDistanceTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeDistanceTest, ToTheSegmentOrItsNearerEnd) {
  const EdgeCase c = GetParam();
  EXPECT_EQ(EdgeDistance(c.a, c.b, c.q), c.d);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeDistanceTest,
    ::testing::Values(EdgeCase{{0, 0}, {1000, 0}, {500, 300}, 300},   // beside the segment
                      EdgeCase{{0, 0}, {1000, 0}, {1300, 400}, 500},  // past B: to B
                      EdgeCase{{0, 0}, {1000, 0}, {-300, -400}, 500}, // before A: to A
                      EdgeCase{{0, 0}, {1000, 0}, {0, 700}, 700},     // over A exactly
                      EdgeCase{{5, 5}, {5, 5}, {8, 9}, 5},            // a point by itself
                      EdgeCase{{0, 0}, {1000, 1000}, {1000, 0}, 707}));

TEST(ToolSupport, MidpointAndBoxCentreRoundHalvesToEven) {
  EXPECT_EQ(Midpoint({1000, 1000}, {1001, 2001}), (TPlanPoint{1000, 1500}));
  EXPECT_EQ(Midpoint({1001, 3}, {1002, 4}), (TPlanPoint{1002, 4}));
  EXPECT_EQ(BoxCentre(std::vector<TPlanPoint>{{1000, 7}, {2001, 8}}).X, 1500);
  EXPECT_EQ(BoxCentre(std::vector<TPlanPoint>{{1000, 7}, {2003, 8}}).X, 1502);
  EXPECT_EQ(BoxCentre(std::vector<TPlanPoint>{{1000, 7}, {2003, 8}}).Y, 8);
}

TEST(ToolSupport, AnglesFromRoundedDistances) {
  // Distances rounded to whole mm before the cosine rule make a right angle 89°58'.
  EXPECT_EQ(AngleText(CornerAngle({2000, 1000}, {1000, 1000}, {2000, 2000})), "Угол: 89°58'");
  EXPECT_EQ(AngleText(CornerAngle({2000, 1000}, {1000, 1000}, {3000, 1000})), "Угол: 180°0'");
  EXPECT_EQ(AngleText(CornerAngle({2000, 1000}, {2000, 1000}, {3000, 1000})), "Угол: 0°0'");
  EXPECT_EQ(AngleText(3 * std::numbers::pi / 2), "Угол: 270°0'");
  EXPECT_EQ(AngleText(2 * std::numbers::pi - 1e-9), "Угол: 359°59'");
}

} // namespace
