// SPDX-License-Identifier: GPL-3.0-or-later
// kavelund-calc --fixtures-even: the fixtures it lays out, the tiles and hangers they change.
#include <gtest/gtest.h>

#include <regex>
#include <sys/wait.h>

#include "TestFiles.h"
#include "model/Storage.h"

namespace {

struct TRun {
  int status = -1;
  std::string out, err;
};

TRun Calc(const TempDir& dir, const std::string& args) {
  const std::string out = dir / "stdout", err = dir / "stderr";
  const std::string cmd =
      std::string("LC_ALL=C '") + KAVELUND_CALC + "' " + args + " >'" + out + "' 2>'" + err + "'";
  const int rc = std::system(cmd.c_str());
  return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, ReadText(out), ReadText(err)};
}

int64_t Purchase(const std::string& json, const std::string& key) {
  std::smatch m;
  EXPECT_TRUE(std::regex_search(json, m, std::regex("\"" + key + "\": (-?[0-9]+)"))) << key;
  return m.empty() ? -1 : std::stoll(m[1]);
}

// Two rooms of 10 × 5 m, away from the plan's origin so that the corner snap moves the grid.
std::string TwoRooms(const TempDir& dir) {
  TStorage s;
  s.Contours().SelectContour(1);
  for (TPlanPoint p : {TPlanPoint{300, 200}, {10300, 200}, {10300, 5200}, {300, 5200}, {300, 200}})
    s.Contours().AddPoint(p);
  s.SaveToFile(dir / "room.kdf");
  s.Contours().SelectContour(2);
  for (TPlanPoint p :
       {TPlanPoint{300, 6000}, {10300, 6000}, {10300, 11000}, {300, 11000}, {300, 6000}})
    s.Contours().AddPoint(p);
  s.SaveToFile(dir / "two.kdf");
  return dir / "room.kdf";
}

TEST(CalcFixtures, EvenLayoutTakesItsCellsOutOfTheTiles) {
  TempDir dir;
  const std::string room = TwoRooms(dir);
  const std::string base = "--json --tiles 600 --snap-corner ";
  const TRun without = Calc(dir, base + "'" + room + "'");
  ASSERT_EQ(without.status, 0) << without.err;
  EXPECT_EQ(without.out.find("fixtures"), std::string::npos); // the object as it was

  const TRun with = Calc(dir, base + "--fixtures-even 2,4 '" + room + "'");
  ASSERT_EQ(with.status, 0) << with.err;
  EXPECT_NE(with.out.find("\"fixtures\": {\"Светильник 600×600\": 8}"), std::string::npos)
      << with.out;
  EXPECT_EQ(Purchase(with.out, "fixture_conflicts"), 0);
  EXPECT_EQ(Purchase(with.out, "tiles"), Purchase(without.out, "tiles") - 8);
  EXPECT_EQ(Purchase(with.out, "hangers"), Purchase(without.out, "hangers")); // 0 extra each
  EXPECT_EQ(Purchase(with.out, "slab_count"), Purchase(without.out, "slab_count"));

  // The second type by its number: two cells and two extra hanger sets each.
  const TRun panels = Calc(dir, base + "--fixtures-even 2,4,2 '" + room + "'");
  ASSERT_EQ(panels.status, 0) << panels.err;
  EXPECT_NE(panels.out.find("\"fixtures\": {\"Светильник 1200×600\": 8}"), std::string::npos)
      << panels.out;
  EXPECT_EQ(Purchase(panels.out, "tiles"), Purchase(without.out, "tiles") - 16);
  EXPECT_EQ(Purchase(panels.out, "hangers"), Purchase(without.out, "hangers") + 16);

  // Every room gets its own; a type by its name.
  const TRun two = Calc(dir, base + "--fixtures-even '1,3,Люк' '" + (dir / "two.kdf") + "'");
  ASSERT_EQ(two.status, 0) << two.err;
  EXPECT_NE(two.out.find("\"fixtures\": {\"Люк\": 6}"), std::string::npos) << two.out;
}

// The estimate lists the fixtures: in the purchase list by type, and each where it stands.
TEST(CalcFixtures, EstimateListsThem) {
  TempDir dir;
  const std::string room = TwoRooms(dir);
  const std::string csv = dir / "e.csv";
  const TRun r = Calc(dir, "--tiles 600 --snap-corner --fixtures-even 1,2 --export-csv '" + csv +
                               "' '" + room + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = ReadText(csv);
  EXPECT_NE(text.find("\r\nСветильник 600×600;шт.;2;;\r\n"), std::string::npos) << text;
  const size_t list =
      text.find("\r\nСветильники\r\nТип;Комната;Столбец;Ряд;X, мм;Y, мм;В счете\r\n");
  ASSERT_NE(list, std::string::npos) << text;
  // 16 × 8 whole tiles from (300, 200): two in row 3 of the 8, 8 columns apart, three whole
  // tiles before the first and four after the second.
  EXPECT_NE(text.find("Светильник 600×600;1;3;3;2100;2000;да\r\n", list), std::string::npos)
      << text.substr(list);
  EXPECT_NE(text.find("Светильник 600×600;1;11;3;6900;2000;да\r\n", list), std::string::npos);
  // Without fixtures the file ends with the cutting list, as before.
  const TRun plain = Calc(dir, "--tiles 600 --export-csv '" + csv + "' '" + room + "'");
  ASSERT_EQ(plain.status, 0);
  EXPECT_EQ(ReadText(csv).find("Светильники"), std::string::npos);
}

TEST(CalcFixtures, WrongArgumentsAreRefused) {
  TempDir dir;
  const std::string room = TwoRooms(dir);
  for (const char* arg : {"2", "0,4", "2,x", "2,4,", "2,4,Нет такого", "2,4,9", "101,1"}) {
    const TRun r = Calc(dir, std::string("--fixtures-even '") + arg + "' '" + room + "'");
    EXPECT_EQ(r.status, 2) << arg;
    EXPECT_NE(r.err, "") << arg;
  }
}

} // namespace

namespace {

// --per-room --best keeps each room's fixtures on whole tiles and names a room where no offset
// does; that room keeps its grid, the others are placed.
TEST(CalcFixtures, PerRoomCheapestNamesTheRoomItsFixturesHoldBack) {
  TempDir dir;
  TStorage s;
  for (const auto& [n, y] : {std::pair{1, 200}, std::pair{2, 3000}}) {
    s.Contours().SelectContour(n);
    for (TPlanPoint p :
         {TPlanPoint{300, y}, {2300, y}, {2300, y + 1500}, {300, y + 1500}, {300, y}})
      s.Contours().AddPoint(p);
  }
  // Room 1's fixture fits somewhere, room 2's lies outside its walls.
  s.SetFixtures({{1, 1, 1, "Светильник 600×600", false}, {2, -50, 5, "Светильник 600×600", false}});
  s.SaveToFile(dir / "rooms.kdf");
  const TRun r = Calc(dir, "--per-room --best --json '" + std::string(dir / "rooms.kdf") + "'");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("сетка комнаты 2 не изменена: ни одно смещение не оставляет светильники на "
                       "целых плитках"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.find("сетка комнаты 1 "), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("\"fixtures\": {\"Светильник 600×600\": 1}"), std::string::npos) << r.out;
}

} // namespace
