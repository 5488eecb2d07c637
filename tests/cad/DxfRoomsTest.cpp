// SPDX-License-Identifier: GPL-3.0-or-later
// Rooms found among walls drawn as lines: T-joints, double walls with doors, columns, furniture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "cad/DxfDrawing.h"
#include "cad/DxfRooms.h"

namespace {

std::string Drawing(const std::string& name) {
  return std::string(KAVELUND_DXF_DRAWINGS) + "/" + name;
}

std::vector<double> AreasOf(const std::vector<TDxfRoom>& rooms) {
  std::vector<double> areas;
  for (const TDxfRoom& r : rooms)
    areas.push_back(r.Area / 1e6);
  return areas;
}

} // namespace

// Each drawing gives exactly its rooms, largest first, each within 0.5 % of its true area.
TEST(DxfRooms, FindsExactlyTheRooms) {
  const struct {
    const char* File;
    std::vector<double> Areas; // m²
    std::vector<size_t> Columns;
  } cases[] = {
      {"rooms_single.dxf", {25, 9, 6}, {0, 0, 0}},         // T-joints, a line past its joint
      {"rooms_double.dxf", {33.64, 22.04}, {0, 0}},        // inner faces, across the doors
      {"rooms_column.dxf", {36 - 1.44, 18}, {1, 0}},       // the column kept, furniture not
  };
  for (const auto& c : cases) {
    const std::vector<TDxfRoom> rooms = FindRooms(ReadDxfFile(Drawing(c.File)), {});
    const std::vector<double> areas = AreasOf(rooms);
    ASSERT_EQ(areas.size(), c.Areas.size()) << c.File << ": " << ::testing::PrintToString(areas);
    for (size_t i = 0; i < areas.size(); ++i) {
      EXPECT_NEAR(areas[i], c.Areas[i], 0.005 * c.Areas[i]) << c.File << " room " << i;
      EXPECT_EQ(rooms[i].Columns.size(), c.Columns[i]) << c.File << " room " << i;
    }
  }
}

// Outlines have only their corners, on the room side of the walls.
TEST(DxfRooms, OutlinesRunAlongTheRoomSide) {
  const std::vector<TDxfRoom> rooms = FindRooms(ReadDxfFile(Drawing("rooms_double.dxf")), {});
  ASSERT_EQ(rooms.size(), 2u);
  const auto& outline = rooms[1].Outline; // 6200..10000 x 200..6000
  ASSERT_EQ(outline.size(), 4u) << ::testing::PrintToString(outline.size());
  for (const TDxfPoint& p : outline) {
    EXPECT_TRUE(std::fabs(p.X - 6200) < 0.01 || std::fabs(p.X - 10000) < 0.01) << p.X;
    EXPECT_TRUE(std::fabs(p.Y - 200) < 0.01 || std::fabs(p.Y - 6000) < 0.01) << p.Y;
  }
  const std::vector<TDxfRoom> hall = FindRooms(ReadDxfFile(Drawing("rooms_column.dxf")), {});
  ASSERT_EQ(hall[0].Columns.size(), 1u);
  EXPECT_EQ(hall[0].Columns[0].size(), 4u);
}

// A click finds the room under it; in a column, in a doorway's wall or outside there is none.
TEST(DxfRooms, RoomUnderAPoint) {
  const std::vector<TDxfRoom> rooms = FindRooms(ReadDxfFile(Drawing("rooms_column.dxf")), {});
  ASSERT_EQ(rooms.size(), 2u);
  EXPECT_EQ(RoomAt(rooms, {1000, 1000}), 0);
  EXPECT_EQ(RoomAt(rooms, {4500, 4300}), 0); // on the table: furniture is no hole
  EXPECT_EQ(RoomAt(rooms, {7000, 3000}), 1);
  EXPECT_EQ(RoomAt(rooms, {3000, 3000}), -1); // in the column
  EXPECT_EQ(RoomAt(rooms, {-500, 3000}), -1);
}

// Only the chosen layers' lines are walls; a door wider than the bridged gap joins the rooms.
TEST(DxfRooms, LayersAndDoorWidth) {
  const TDxfDrawing d = ReadDxfFile(Drawing("rooms_column.dxf"));
  std::vector<bool> furniture(d.Layers.size(), false);
  for (size_t i = 0; i < d.Layers.size(); ++i)
    furniture[i] = d.Layers[i].Name == "FURNITURE";
  EXPECT_TRUE(FindRooms(d, furniture).empty()); // chairs and tables alone enclose no room
  TDxfRoomOptions narrow;
  narrow.DoorGap = 800;
  const TDxfDrawing doors = ReadDxfFile(Drawing("rooms_double.dxf"));
  const std::vector<TDxfRoom> one = FindRooms(doors, {}, narrow);
  // Both doors stay open: the rooms and the outside are one space, so no room is enclosed.
  EXPECT_TRUE(one.empty()) << ::testing::PrintToString(AreasOf(one));
}

// The background snaps to ends, corners and crossings: the wall run past its joint crosses the
// outer wall where no line ends.
TEST(DxfRooms, SnapPointsAreEndsAndCrossings) {
  const TDxfDrawing d = ReadDxfFile(Drawing("rooms_single.dxf"));
  const std::vector<TDxfPoint> points = LinePoints(d, {});
  auto has = [&](double x, double y) {
    return std::any_of(points.begin(), points.end(), [&](const TDxfPoint& p) {
      return std::fabs(p.X - x) < 1e-6 && std::fabs(p.Y - y) < 1e-6;
    });
  };
  EXPECT_TRUE(has(5000, 5000)); // the crossing
  EXPECT_TRUE(has(5000, 5050)); // the end past it
  EXPECT_TRUE(has(8000, 2000)); // a T-joint
  EXPECT_TRUE(has(0, 0));
  EXPECT_FALSE(has(4000, 0)); // in the middle of a wall
}
