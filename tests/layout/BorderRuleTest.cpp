// SPDX-License-Identifier: GPL-3.0-or-later
// The border rule: walls and the side of their ceiling, the offsets each wall allows and their
// intersection, the fallback where it is empty, and the centre placement kept to the rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/PlanGenerator.h"
#include "layout/BorderRule.h"
#include "model/Contours.h"

namespace {

// The offsets as runs "a..b", for messages a reader can check by hand.
std::string Runs(const std::vector<uint8_t>& allowed) {
  std::string out;
  const int32_t n = static_cast<int32_t>(allowed.size());
  for (int32_t o = 0; o < n; ++o) {
    if (!allowed[o] || (o > 0 && allowed[o - 1])) continue;
    int32_t end = o;
    while (end + 1 < n && allowed[end + 1])
      ++end;
    out += (out.empty() ? "" : " ") + std::to_string(o) + ".." + std::to_string(end);
  }
  return out;
}

struct AxisCase {
  const char* what;
  std::vector<TBorderWall> walls;
  int32_t tile, minBorder;
  const char* allowed;
  bool met;
};

class AllowedOffsetsTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(AllowedOffsetsTest, IntersectsTheRunsOfEveryWall) {
  const AxisCase& c = GetParam();
  const TAxisBorders a = AllowedOffsets(c.walls, c.tile, c.minBorder);
  EXPECT_EQ(Runs(a.Allowed), c.allowed);
  EXPECT_EQ(a.Met, c.met);
  // Every offset allowed keeps the rule at every wall when it can be kept.
  for (int32_t o = 0; o < c.tile && c.met; ++o)
    for (const TBorderWall& w : c.walls) {
      const int32_t b = WallBorder(w, o, c.tile);
      if (a.Allowed[o]) {
        EXPECT_TRUE(b == 0 || b >= c.minBorder) << o;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Walls, AllowedOffsetsTest,
    ::testing::Values(
        AxisCase{"no rule", {{100, true}}, 600, 0, "0..599", true},
        AxisCase{"no wall", {}, 600, 300, "0..599", true},
        // The room right of x = 100: the line on the wall, or at least 300 mm into the room.
        AxisCase{"one wall", {{100, true}}, 600, 300, "0..100 400..599", true},
        // The room left of x = 1000 (1000 = 400 modulo 600): the line on it, or 300 and more.
        AxisCase{"wall of the other side", {{1000, false}}, 600, 300, "0..100 400..599", true},
        // A room 900 wide: both walls agree.
        AxisCase{"room of 900", {{100, true}, {1000, false}}, 600, 300, "0..100 400..599", true},
        // Wider borders than half a tile: 500 mm at 100 wants 0..100, at 1000 wants 400..500.
        // No offset keeps both; 550 leaves 450 at both walls, wider than anywhere else.
        AxisCase{"kept by none", {{100, true}, {1000, false}}, 600, 500, "550..550", false},
        // A minimum of a whole tile or more leaves only the line on the wall.
        AxisCase{"whole tile", {{130, true}}, 600, 600, "130..130", true},
        AxisCase{"negative coordinate", {{-50, true}}, 600, 200, "150..550", true}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(BorderRule, WallsKnowTheirCeilingSide) {
  TContours c;
  AddRectangle(c, 0, 0, 3000, 2000);
  AddRectangle(c, 1000, 800, 1400, 1200); // a column
  AddRectangle(c, 3000, 0, 5000, 2000);   // a room next door, sharing the wall at 3000
  std::vector<TBorderWall> x = BorderWalls(c, true), y = BorderWalls(c, false);
  auto order = [](std::vector<TBorderWall>& v) {
    std::sort(v.begin(), v.end(), [](const TBorderWall& a, const TBorderWall& b) {
      return a.At != b.At ? a.At < b.At : a.After < b.After;
    });
  };
  order(x);
  order(y);
  // The shared wall has ceiling on both sides and bounds no border.
  EXPECT_EQ(x, (std::vector<TBorderWall>{{0, true}, {1000, false}, {1400, true}, {5000, false}}));
  EXPECT_EQ(y, (std::vector<TBorderWall>{{0, true}, {800, false}, {1200, true}, {2000, false}}));
}

TEST(BorderRule, NearestAllowedGoesAroundTheTile) {
  const TAxisBorders a = AllowedOffsets({{100, true}}, 600, 300); // 0..100 and 400..599
  EXPECT_EQ(NearestAllowed(a, 50), 50);
  EXPECT_EQ(NearestAllowed(a, 250), 100); // 150 either way: the lower one
  EXPECT_EQ(NearestAllowed(a, 300), 400);
  EXPECT_EQ(NearestAllowed(a, 700), 100); // 700 is 100
}

// "По центру" of a room 900 x 900 from (100, 100), tiles of 600: the balanced offsets put a
// line through the middle, 550, leaving 450 at each wall; with a rule of 500 no offset keeps
// it, and 550 is also the widest narrowest border there.
TEST(BorderRule, CentreKeepsToTheRule) {
  TContours c;
  AddRectangle(c, 100, 100, 1000, 1000);
  c.SelectContour(0);
  const TOffsetsAndBorders none = RuledCentreOffsets(c, 600, 600, 0);
  const TOffsetsAndBorders half = RuledCentreOffsets(c, 600, 600, 300);
  const TOffsetsAndBorders wide = RuledCentreOffsets(c, 600, 600, 500);
  EXPECT_EQ(std::pair(none.X, none.Y), std::pair(550, 550));
  EXPECT_EQ(none.Narrowest, 450);
  EXPECT_TRUE(half.Met);
  EXPECT_EQ(std::pair(half.X, half.Y), std::pair(550, 550));
  EXPECT_FALSE(wide.Met);
  EXPECT_EQ(std::pair(wide.X, wide.Y), std::pair(550, 550));
  EXPECT_EQ(wide.Narrowest, 450);
  // A room of 1000 from 0 with a narrow column right of its middle: the centre, 500, would
  // leave 20 mm left of the column; the nearest offset that keeps 300 everywhere is 520.
  TContours r;
  AddRectangle(r, 0, 0, 1000, 1000);
  AddRectangle(r, 520, 300, 560, 700);
  r.SelectContour(0);
  const TBorderPlan p = BorderPlanOf(r, 600, 600, 300);
  EXPECT_EQ(Runs(p.X.Allowed), "520..560");
  EXPECT_EQ(Runs(p.Y.Allowed), "0..0 400..599");
  const TOffsetsAndBorders moved = RuledCentreOffsets(r, 600, 600, 300);
  EXPECT_TRUE(moved.Met);
  EXPECT_EQ(std::pair(moved.X, moved.Y), std::pair(520, 500));
  EXPECT_EQ(moved.Narrowest, 400); // the column's sides along X, 400 from the grid line
  EXPECT_NE(BorderNote(BorderPlanOf(c, 600, 600, 500), 550, 550).find("не получается"),
            std::string::npos);
}

} // namespace
