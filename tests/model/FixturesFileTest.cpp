// SPDX-License-Identifier: GPL-3.0-or-later
// Fixtures in the plan file and fixture types in the parameters file: kept, skipped, defaulted.
#include <gtest/gtest.h>

#include <functional>

#include "ParamsSet.h"
#include "TestFiles.h"
#include "model/Storage.h"

namespace {

void AddRect(TStorage& s, int32_t n, int32_t l, int32_t t, int32_t r, int32_t b) {
  s.Contours().SelectContour(n);
  for (TPlanPoint p : {TPlanPoint{l, t}, {r, t}, {r, b}, {l, b}, {l, t}})
    s.Contours().AddPoint(p);
}

void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream out(name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Where the record after the contour blocks starts in a plan of one room of 610 mm tiles.
constexpr size_t Blocks = 1068;

TEST(FixturesFile, PlanKeepsItsFixturesAndAnOlderReaderSkipsThem) {
  TempDir dir;
  TStorage s;
  AddRect(s, 1, 0, 0, 6100, 3050);
  s.SaveToFile(dir / "plain.kdf");
  const auto plain = ReadAll(dir / "plain.kdf");
  EXPECT_EQ(plain.size(), Blocks); // no fixtures, nothing after the blocks

  const TFixtures fixtures{{1, 2, 1, "Светильник 600×600", false},
                           {1, 5, 3, "Светильник 1200×600", true},
                           {1, -1, 0, "Люк", false}};
  s.SetFixtures(fixtures);
  EXPECT_FALSE(s.Saved);
  s.SaveToFile(dir / "f.kdf");
  const auto bytes = ReadAll(dir / "f.kdf");
  // The system record comes first whenever any record does, as older readers expect.
  ASSERT_GT(bytes.size(), Blocks + 8 + 8);
  EXPECT_EQ(std::string(bytes.begin() + Blocks, bytes.begin() + Blocks + 4), "KVTS");
  EXPECT_EQ(std::string(bytes.begin() + Blocks + 8, bytes.begin() + Blocks + 12), "KVFI");

  TStorage t;
  t.LoadFromFile(dir / "f.kdf");
  EXPECT_EQ(t.Fixtures(), fixtures);
  EXPECT_EQ(t.LoadWarning, "");
  EXPECT_TRUE(t.Saved);
  t.SaveToFile(dir / "again.kdf");
  EXPECT_EQ(ReadAll(dir / "again.kdf"), bytes);
  t.LoadFromFile(dir / "plain.kdf"); // a plan without the record has none
  EXPECT_TRUE(t.Fixtures().empty());

  // A reader that does not know the record sees a tag it has no row for.
  auto unknown = bytes;
  unknown[Blocks + 11] = 'Z';
  WriteBytes(dir / "u.kdf", unknown);
  TStorage u;
  u.LoadFromFile(dir / "u.kdf");
  EXPECT_TRUE(u.Fixtures().empty());
  EXPECT_NE(u.LoadWarning.find("KVFZ"), std::string::npos) << u.LoadWarning;
  EXPECT_EQ(u.LoadWarning.find('\n'), std::string::npos) << u.LoadWarning;
  EXPECT_EQ(u.Contours().ContourCount(1), 5);
  EXPECT_EQ(u.TileSystem(), TTileSystem::ts610);
}

// A damaged record costs the fixtures, never the plan: a count beyond the bytes, a room that
// cannot be, an empty type name, a record cut short.
TEST(FixturesFile, DamagedRecordLoadsThePlanWithoutFixtures) {
  TempDir dir;
  TStorage s;
  AddRect(s, 1, 0, 0, 6100, 3050);
  s.SetFixtures({{1, 2, 1, "Люк", false}});
  s.SaveToFile(dir / "f.kdf");
  const auto bytes = ReadAll(dir / "f.kdf");
  const size_t payload = Blocks + 8 + 8; // after the system record and the fixtures' frame
  const std::function<void(std::vector<uint8_t>&)> damages[] = {
      [&](auto& b) { b[payload + 3] = 0x7F; },  // a count of two thousand million
      [&](auto& b) { b[payload + 4] = 0; },     // room 0
      [&](auto& b) { b[payload + 17] = 0; },    // a name of no bytes
      [&](auto& b) { b.resize(b.size() - 2); }, // cut short
  };
  for (size_t i = 0; i < std::size(damages); ++i) {
    auto d = bytes;
    damages[i](d);
    WriteBytes(dir / "d.kdf", d);
    TStorage u;
    u.LoadFromFile(dir / "d.kdf");
    EXPECT_TRUE(u.Fixtures().empty()) << i;
    EXPECT_NE(u.LoadWarning, "") << i;
    EXPECT_EQ(u.Contours().ContourCount(1), 5) << i;
  }
}

TEST(FixturesFile, ParamsKeepChangedTypesOnly) {
  TempDir dir;
  TParamsSet plain;
  WriteParamsFile(dir / "plain.kpm", plain.Targets());
  const auto plainBytes = ReadAll(dir / "plain.kpm");
  EXPECT_EQ(plainBytes.size(), 791u + 12u); // the default four are not written

  TParamsSet written;
  written.FixtureTypes[0].Price = 250000;
  written.FixtureTypes[1].ExtraHangers = 4;
  written.FixtureTypes.push_back(
      {"Динамик", 1, 9900, 1, {}, {0x123456, 0x654321, TBrushStyle::bsCross}});
  WriteParamsFile(dir / "f.kpm", written.Targets());
  const auto good = ReadAll(dir / "f.kpm");
  EXPECT_EQ(std::string(good.begin() + 803, good.begin() + 807), "KVFT");
  TParamsSet read;
  EXPECT_EQ(ReadParamsFile(dir / "f.kpm", read.Targets()), "");
  EXPECT_EQ(read.FixtureTypes, written.FixtureTypes);
  // Read and written unchanged, the file stays as it was.
  WriteParamsFile(dir / "again.kpm", read.Targets());
  EXPECT_EQ(ReadAll(dir / "again.kpm"), good);
  // A file without the record gives the defaults back, and is written byte for byte as before.
  EXPECT_EQ(ReadParamsFile(dir / "plain.kpm", read.Targets()), "");
  EXPECT_EQ(read.FixtureTypes, DefaultFixtureTypes());
  WriteParamsFile(dir / "plain2.kpm", read.Targets());
  EXPECT_EQ(ReadAll(dir / "plain2.kpm"), plainBytes);

  // Two types of one name, or cells of three, are a damaged record: the defaults, a warning.
  TParamsSet twice;
  twice.FixtureTypes.push_back(twice.FixtureTypes[0]);
  WriteParamsFile(dir / "d.kpm", twice.Targets());
  read.FixtureTypes.clear();
  EXPECT_NE(ReadParamsFile(dir / "d.kpm", read.Targets()), "");
  EXPECT_EQ(read.FixtureTypes, DefaultFixtureTypes());
  TParamsSet three;
  three.FixtureTypes[0].Cells = 3;
  WriteParamsFile(dir / "d3.kpm", three.Targets());
  EXPECT_NE(ReadParamsFile(dir / "d3.kpm", read.Targets()), "");
  EXPECT_EQ(read.FixtureTypes, DefaultFixtureTypes());
}

TEST(FixturesFile, DefaultTypes) {
  const TFixtureTypes& t = DefaultFixtureTypes();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].Name, "Светильник 600×600");
  EXPECT_EQ(t[0].Cells, 1);
  EXPECT_EQ(t[0].ExtraHangers, 0);
  EXPECT_EQ(t[1].Name, "Светильник 1200×600");
  EXPECT_EQ(t[1].Cells, 2);
  EXPECT_EQ(t[1].ExtraHangers, 2);
  EXPECT_EQ(t[2].Name, "Решётка вентиляции");
  EXPECT_EQ(t[3].Name, "Люк");
  EXPECT_EQ(FixtureCells(t, "Светильник 1200×600"), 2);
  EXPECT_EQ(FixtureCells(t, "нет такого"), 1);
}

} // namespace
