// SPDX-License-Identifier: GPL-3.0-or-later
// Rooms from containment, and the room grids of the plan file.
#include <gtest/gtest.h>

#include <vector>

#include "TestFiles.h"
#include "model/Rooms.h"
#include "model/Storage.h"

namespace {

struct Rect {
  int32_t l, t, r, b;
};

void AddRect(TContours& c, int32_t n, Rect q) {
  c.SelectContour(n);
  for (TPlanPoint p : {TPlanPoint{q.l, q.t}, {q.r, q.t}, {q.r, q.b}, {q.l, q.b}, {q.l, q.t}})
    c.AddPoint(p);
}

std::vector<std::vector<int32_t>> RoomContours(const TContours& c) {
  std::vector<std::vector<int32_t>> out;
  for (const TRoom& r : FindRooms(c))
    out.push_back(r.Contours);
  return out;
}

struct RoomsCase {
  const char* name;
  std::vector<std::pair<int32_t, Rect>> rects;
  std::vector<std::vector<int32_t>> rooms;
};

class Rooms : public ::testing::TestWithParam<RoomsCase> {};

TEST_P(Rooms, FromContainment) {
  TContours c;
  for (const auto& [n, q] : GetParam().rects)
    AddRect(c, n, q);
  EXPECT_EQ(RoomContours(c), GetParam().rooms);
}

INSTANTIATE_TEST_SUITE_P(
    Plans, Rooms,
    ::testing::Values(
        RoomsCase{"Empty", {}, {}},
        RoomsCase{"TwoApart", {{1, {0, 0, 4300, 3100}}, {2, {6300, 0, 12000, 4900}}}, {{1}, {2}}},
        // A shared wall does not put one room inside the other.
        RoomsCase{"SharedWall", {{1, {0, 0, 3000, 3000}}, {2, {3000, 0, 6000, 3000}}}, {{1}, {2}}},
        // Columns, one of them against the wall, drawn before and after their room; a room
        // drawn inside a column is a room again.
        RoomsCase{"ColumnsAndIsland",
                  {{1, {100, 100, 200, 200}},
                   {2, {0, 0, 5000, 5000}},
                   {3, {0, 1000, 300, 1300}},
                   {5, {2000, 2000, 4000, 4000}},
                   {6, {2500, 2500, 3500, 3500}},
                   {7, {2900, 2900, 3100, 3100}}},
                  {{2, 1, 3, 5}, {6, 7}}},
        // The same outline twice: the later one is the inner one.
        RoomsCase{"Twice", {{1, {0, 0, 1000, 1000}}, {4, {0, 0, 1000, 1000}}}, {{1, 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoomAt, TellsColumnsFromRooms) {
  TContours c;
  AddRect(c, 1, {0, 0, 5000, 5000});
  AddRect(c, 2, {2000, 2000, 3000, 3000});
  AddRect(c, 3, {6000, 0, 8000, 2000});
  const std::vector<TRoom> rooms = FindRooms(c);
  EXPECT_EQ(RoomAt(rooms, c, {100, 100}), 0);
  EXPECT_EQ(RoomAt(rooms, c, {2500, 2500}), -1); // in the column
  EXPECT_EQ(RoomAt(rooms, c, {7000, 1000}), 1);
  EXPECT_EQ(RoomAt(rooms, c, {5500, 1000}), -1);
  EXPECT_EQ(rooms[1].Bounds, (TBounds{6000, 0, 8000, 2000}));
}

TEST(RoomGrids, KeptByThePlanFile) {
  TempDir dir;
  TStorage s;
  AddRect(s.Contours(), 1, {0, 0, 4300, 3100});
  AddRect(s.Contours(), 3, {6300, 0, 12000, 4900});
  const std::string plain = dir / "plain.kdf", rooms = dir / "rooms.kdf";
  s.SaveToFile(plain);
  // Without room grids the file is the offsets and the contour blocks, as ever.
  EXPECT_EQ(ReadAll(plain).size(), size_t(8 + 255 * 4 + 2 * 5 * 8));
  s.SetRoomGrid(3, {205, -7, TRoomRule::Centre});
  s.SetRoomGrid(1, {10, 20, TRoomRule::Corner});
  EXPECT_FALSE(s.Saved);
  s.SaveToFile(rooms);
  TStorage back;
  back.LoadFromFile(rooms);
  EXPECT_EQ(back.LoadWarning, "");
  EXPECT_EQ(back.RoomGrids(), s.RoomGrids());
  back.SaveToFile(dir / "again.kdf");
  EXPECT_EQ(ReadAll(dir / "again.kdf"), ReadAll(rooms));
  // Deleting another contour leaves the numbers, and so the grids, as they were.
  back.Contours().SelectContour(1);
  back.Contours().ClearContour();
  EXPECT_EQ(FindRooms(back.Contours()).front().Outer(), 3);
  // The file forgets the grid of a room deleted.
  back.SaveToFile(dir / "deleted.kdf");
  TStorage deleted;
  deleted.LoadFromFile(dir / "deleted.kdf");
  EXPECT_EQ(deleted.RoomGrids(), (TRoomGrids{{3, s.RoomGrids().at(3)}}));
  // A plan file without the record opens with the plan-wide grid again.
  back.LoadFromFile(plain);
  EXPECT_TRUE(back.RoomGrids().empty());
}

TEST(RoomGrids, DamagedRecordOpensWithThePlanWideGrid) {
  TempDir dir;
  TStorage s;
  AddRect(s.Contours(), 1, {0, 0, 1000, 1000});
  s.SetRoomGrid(1, {1, 2, TRoomRule::Manual});
  const std::string file = dir / "rooms.kdf";
  s.SaveToFile(file);
  std::vector<uint8_t> bytes = ReadAll(file);
  // The record is the payload's last 13 bytes after a count: contour, X, Y, rule.
  const size_t payload = bytes.size() - 17;
  // A count beyond the payload, contour 0, an unknown rule.
  for (auto [at, value] : {std::pair<size_t, uint8_t>{0, 2}, {4, 0}, {16, 9}}) {
    std::vector<uint8_t> bad = bytes;
    bad[payload + at] = value;
    WriteBytes(dir / "bad.kdf", bad);
    TStorage back;
    back.LoadFromFile(dir / "bad.kdf");
    EXPECT_TRUE(back.RoomGrids().empty()) << at;
    EXPECT_EQ(back.LoadWarning, "Запись сеток комнат не прочитана; план открыт с общей сеткой")
        << at;
    EXPECT_EQ(back.Contours().Points().size(), 5u);
  }
}

// The mains of a room of its own go in a record after the grids; a plan whose rooms follow the
// plan's mains writes none (the file above stays byte for byte).
TEST(RoomGrids, OwnMainsKeptBesideTheGrids) {
  TempDir dir;
  TStorage s;
  AddRect(s.Contours(), 1, {0, 0, 1000, 1000});
  AddRect(s.Contours(), 2, {2000, 0, 3000, 1000});
  s.SetRoomGrid(1, {1, 2, TRoomRule::Manual});
  s.SaveToFile(dir / "plain.kdf");
  const size_t plain = ReadAll(dir / "plain.kdf").size();
  s.SetRoomGrid(2, {3, 4, TRoomRule::Centre, TRoomMains::AlongY});
  const std::string file = dir / "mains.kdf";
  s.SaveToFile(file);
  TStorage back;
  back.LoadFromFile(file);
  EXPECT_EQ(back.LoadWarning, "");
  EXPECT_EQ(back.RoomGrids(), s.RoomGrids());
  // The grids' record grew by one room, then the mains' record: tag, length, count, one room.
  const std::vector<uint8_t> bytes = ReadAll(file);
  EXPECT_EQ(bytes.size(), plain + 13 + 8 + 4 + 5);
  // A direction that is neither X nor Y: the grids stay, the room's mains follow the plan.
  std::vector<uint8_t> bad = bytes;
  bad.back() = 3;
  WriteBytes(dir / "bad.kdf", bad);
  back.LoadFromFile(dir / "bad.kdf");
  EXPECT_EQ(back.LoadWarning, "Запись направлений главных направляющих комнат не прочитана; в "
                              "комнатах они идут как в плане");
  EXPECT_EQ(back.RoomGrids().at(2).Mains, TRoomMains::AsPlan);
  EXPECT_EQ(back.RoomGrids().at(2).XOffset, 3);
}

} // namespace
