// SPDX-License-Identifier: GPL-3.0-or-later
// Tagged records after the plan and parameters files: old files, unknown and damaged records.
#include <gtest/gtest.h>

#include <cstring>

#include "ParamsSet.h"
#include "TestFiles.h"
#include "model/Records.h"
#include "model/Storage.h"

namespace {

const std::string Files = KAVELUND_MODEL_FILES;

std::vector<uint8_t> Framed(const char (&tag)[5], std::vector<uint8_t> payload,
                            bool required = false) {
  std::vector<uint8_t> b(tag, tag + 4);
  const uint32_t n = uint32_t(payload.size()) | (required ? 0x80000000u : 0);
  for (int i = 0; i < 4; ++i)
    b.push_back(uint8_t(n >> (8 * i)));
  b.insert(b.end(), payload.begin(), payload.end());
  return b;
}

std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<uint8_t> Cut(std::vector<uint8_t> a, size_t n) {
  a.resize(a.size() - n);
  return a;
}

// The plan of the frozen files: contours 1, 2 and 4.
void ExpectFixturePlan(TStorage& s) {
  EXPECT_EQ(s.Contours().ContourCount(1), 5);
  EXPECT_EQ(s.Contours().ContourCount(2), 5);
  EXPECT_EQ(s.Contours().ContourCount(4), 6);
  EXPECT_EQ(s.Contours().ContourCount(0), 16);
}

// Files of every version keep loading, and saved again unchanged they are the same bytes.
TEST(Records, FrozenPlansLoadAndSaveByteForByte) {
  const struct {
    const char* Name;
    TTileSystem System;
    TMainsDirection Mains = TMainsDirection::mdAlongX;
    TRoomGrids Grids = {};
    std::string Background = {};
  } cases[] = {{"plan-610.kdf", TTileSystem::ts610},
               {"plan-600.kdf", TTileSystem::ts600},
               // Every record a plan of the same contours may have today.
               {"plan-records.kdf",
                TTileSystem::ts1200x600,
                TMainsDirection::mdAlongY,
                {{1, {100, 250, TRoomRule::Cheapest}}},
                "/plans/этаж.dxf"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TempDir dir;
    TStorage s;
    s.LoadFromFile(Files + "/" + c.Name);
    EXPECT_EQ(s.LoadWarning, "");
    EXPECT_EQ(s.TileSystem(), c.System);
    EXPECT_EQ(s.Mains(), c.Mains);
    EXPECT_EQ(s.RoomGrids(), c.Grids);
    EXPECT_EQ(s.Background.Path, c.Background);
    ExpectFixturePlan(s);
    s.SaveToFile(dir / "again.kdf");
    EXPECT_EQ(ReadAll(dir / "again.kdf"), ReadAll(Files + "/" + c.Name));
  }
}

// The parameters file before the purchase settings gains them, with their defaults, and
// nothing else changes; files with today's records keep them.
TEST(Records, FrozenParametersLoadAndSaveByteForByte) {
  const auto old = ReadAll(Files + "/params-791.kpm");
  const auto now = ReadAll(Files + "/params-purchase.kpm");
  const struct {
    const char* Name;
    std::vector<uint8_t> Saved;
    int32_t Margin, Spacing;
    int32_t HangerPrice = 0, MinBorder = 0; // the kit and placement records
  } cases[] = {{"params-purchase.kpm", now, 7, 900},
               {"params-791.kpm",
                old + std::vector<uint8_t>{'K', 'V', 'P', 'S', 0, 0, 0, 0, 0xB0, 4, 0, 0}, 0, 1200},
               {"params-records.kpm", ReadAll(Files + "/params-records.kpm"), 7, 900, 4500, 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TempDir dir;
    TParamsSet p;
    p.Purchase.Margin = 50;
    EXPECT_EQ(ReadParamsFile(Files + "/" + c.Name, p.Targets()), "");
    EXPECT_EQ(p.Purchase.Margin, c.Margin);
    EXPECT_EQ(p.Purchase.HangerSpacing, c.Spacing);
    EXPECT_EQ(p.Purchase.HangerPrice, c.HangerPrice);
    EXPECT_EQ(p.Placement.MinBorder, c.MinBorder);
    EXPECT_EQ(p.Prices.Price(4), 3071);
    WriteParamsFile(dir / "again.kpm", p.Targets());
    EXPECT_EQ(ReadAll(dir / "again.kpm"), c.Saved);
  }
}

// What follows the contours: the plan always opens whole, with one warning per skipped record
// naming it, and keeps the tile system it was saved with.
TEST(Records, UnknownAndDamagedPlanRecords) {
  const auto p610 = ReadAll(Files + "/plan-610.kdf");
  const auto p600 = ReadAll(Files + "/plan-600.kdf");
  const std::vector<uint8_t> kvts605 = {'K', 'V', 'T', 'S', 0x5D, 2, 0, 0};
  const struct {
    const char* What;
    std::vector<uint8_t> Bytes;
    TTileSystem System;
    std::string Warning;
  } cases[] = {
      {"unknown after 610", p610 + Framed("KVQQ", {1, 2, 3}), TTileSystem::ts610,
       "Запись «KVQQ» не известна этой версии программы и пропущена"},
      {"unknown after 600, then two more", p600 + Framed("KVQQ", {}) + Framed("KVZZ", {9}),
       TTileSystem::ts600,
       "Запись «KVQQ» не известна этой версии программы и пропущена\n"
       "Запись «KVZZ» не известна этой версии программы и пропущена"},
      {"unknown before the system",
       p610 + Framed("KVQQ", {1}) + std::vector<uint8_t>(p600.end() - 8, p600.end()),
       TTileSystem::ts600, "Запись «KVQQ» не известна этой версии программы и пропущена"},
      {"system that does not exist", p610 + kvts605, TTileSystem::ts610,
       "Запись системы плитки не прочитана; план открыт с плиткой 610 мм"},
      {"system record cut short", Cut(p600, 2), TTileSystem::ts610,
       "Запись системы плитки не прочитана; план открыт с плиткой 610 мм"},
      {"unknown record cut short", Cut(p600 + Framed("KVQQ", {1, 2, 3, 4}), 2), TTileSystem::ts600,
       "Запись «KVQQ» обрезана и пропущена"},
      {"a required record cut short is only damaged",
       p600 + std::vector<uint8_t>{'K', 'V', 'X', 'X', 9, 0, 0, 0x80}, TTileSystem::ts600,
       "Запись «KVXX» обрезана и пропущена"},
      {"bytes that are not text", p610 + std::vector<uint8_t>{1, 2, 0xFF, 4, 0, 0, 0, 0},
       TTileSystem::ts610, "Запись «0x04FF0201» не известна этой версии программы и пропущена"},
      {"three stray bytes", p600 + std::vector<uint8_t>{1, 2, 3}, TTileSystem::ts600,
       "Лишние байты в конце файла пропущены"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TempDir dir;
    WriteBytes(dir / "p.kdf", c.Bytes);
    TStorage s;
    s.LoadFromFile(dir / "p.kdf");
    ExpectFixturePlan(s);
    EXPECT_EQ(s.TileSystem(), c.System);
    EXPECT_EQ(s.LoadWarning, c.Warning);
    EXPECT_TRUE(s.Saved);
    // What the plan knows is saved again; the skipped records are not.
    s.SaveToFile(dir / "again.kdf");
    std::vector<uint8_t> expected(c.Bytes.begin(), c.Bytes.begin() + p610.size());
    if (c.System == TTileSystem::ts600)
      expected = expected + std::vector<uint8_t>(p600.end() - 8, p600.end());
    EXPECT_EQ(ReadAll(dir / "again.kdf"), expected);
  }
}

// A record a plan cannot be read without, from a newer version, refuses the file with a
// message that says so, rather than opening part of the plan.
TEST(Records, UnknownRequiredRecordRefusesThePlan) {
  TempDir dir;
  WriteBytes(dir / "p.kdf", ReadAll(Files + "/plan-600.kdf") + Framed("KVXX", {1, 2}, true));
  TStorage s;
  const std::string error = ErrorOf([&] { s.LoadFromFile(dir / "p.kdf"); });
  EXPECT_EQ(error, "файл записан более новой версией программы: запись «KVXX» этой версии не "
                   "известна");
}

// The parameters are applied as they are read, so by the records a file can no longer be
// refused whole: even one marked required is only skipped.
TEST(Records, UnknownParametersRecordIsSkippedWithAWarning) {
  for (const bool required : {false, true}) {
    TempDir dir;
    const auto now = ReadAll(Files + "/params-purchase.kpm");
    WriteBytes(dir / "p.kpm", now + Framed("KVNN", {1, 2, 3, 4}, required));
    TParamsSet p;
    EXPECT_EQ(ReadParamsFile(dir / "p.kpm", p.Targets()),
              "Запись «KVNN» не известна этой версии программы и пропущена")
        << required;
    EXPECT_EQ(p.Purchase.Margin, 7);
  }
}

// A document of a test's own, for what no file of the program uses yet: framed records, the
// required mark, a payload longer than its reader knows, and the first row written first.
struct TNotes {
  int32_t First = 0;
  std::vector<int32_t> Values;
  bool Old = false;
};

const TRecordKind<TNotes> NoteRecords[] = {
    {.Tag = RecordTag("NTFS"),
     .Wanted = [](const TNotes& n) { return n.First != 0; },
     .Write = [](const TNotes& n, TRecordOut& o) { o.Int32(n.First); },
     .Read =
         [](TNotes& n, TRecordIn& i) {
           n.First = i.Int32();
           return true;
         },
     .FixedSize = 4},
    {.Tag = RecordTag("NTVS"),
     .Wanted = [](const TNotes& n) { return !n.Values.empty(); },
     .Write =
         [](const TNotes& n, TRecordOut& o) {
           o.Int32(int32_t(n.Values.size()));
           for (int32_t v : n.Values)
             o.Int32(v);
         },
     .Read =
         [](TNotes& n, TRecordIn& i) {
           const int32_t count = i.Int32();
           if (count < 0 || size_t(count) > i.Left() / 4) return false;
           std::vector<int32_t> values;
           for (int32_t k = 0; k < count; ++k)
             values.push_back(i.Int32());
           n.Values = values;
           return true;
         },
     .Required = true},
};

std::vector<uint8_t> WriteNotes(const TNotes& n, const std::string& path) {
  {
    TFileWriter w(path);
    WriteRecords<TNotes>(w, NoteRecords, n);
    w.Commit();
  }
  return ReadAll(path);
}

TEST(Records, FramingOfTheTable) {
  TempDir dir;
  const std::string path = dir / "n.bin";
  EXPECT_TRUE(WriteNotes({}, path).empty());
  // The first row comes along with any other, so that a reader that stops after it sees it.
  const auto bytes = WriteNotes({0, {5, -6}, false}, path);
  const std::vector<uint8_t> expected = {'N', 'T', 'F', 'S', 0,    0,    0,    0,   'N', 'T',
                                         'V', 'S', 12,  0,   0,    0x80, 2,    0,   0,   0,
                                         5,   0,   0,   0,   0xFA, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(bytes, expected);
  // A newer payload with a field more reads as far as this reader knows it.
  auto longer = bytes;
  longer[12] = 16;
  longer.insert(longer.end(), {7, 7, 7, 7});
  WriteBytes(path, longer + std::vector<uint8_t>{'N', 'T', 'F', 'S', 3, 0, 0, 0});
  TNotes n;
  TFileReader r(path);
  EXPECT_EQ(ReadRecords<TNotes>(r, NoteRecords, n), "");
  EXPECT_EQ(n.Values, (std::vector<int32_t>{5, -6}));
  EXPECT_EQ(n.First, 3); // the later record of a tag wins

  // A damaged payload applies nothing; as the file cannot be read without it, it is refused.
  auto damaged = bytes;
  damaged[16] = 9; // nine values in a payload of two
  WriteBytes(path, damaged);
  TNotes kept{0, {1}, false};
  TFileReader r2(path);
  EXPECT_EQ(ErrorOf([&] { ReadRecords<TNotes>(r2, NoteRecords, kept); }),
            "файл повреждён: запись «NTVS» не прочитана");
  EXPECT_EQ(kept.Values, std::vector<int32_t>{1});
}

} // namespace
