// SPDX-License-Identifier: GPL-3.0-or-later
// Plan files of whole floors: beyond 30 m or 255 contours, and how older readers see them.
#include <gtest/gtest.h>

#include <climits>

#include "TestFiles.h"
#include "model/Records.h"
#include "model/Storage.h"

namespace {

const std::string Files = KAVELUND_MODEL_FILES;

void AddSquare(TStorage& s, int32_t n, int32_t x, int32_t y, int32_t side) {
  s.Contours().SelectContour(n);
  for (TPlanPoint p :
       {TPlanPoint{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}, {x, y}})
    s.Contours().AddPoint(p);
}

// Rooms in a row of Count contours, the last one's right side at Right.
void Floor(TStorage& s, int32_t Count, int32_t Right) {
  for (int32_t n = 1; n <= Count; ++n)
    AddSquare(s, n, Right - 90 - 100 * (Count - n), 1000, 90);
}

size_t BlocksSize(const TStorage& s) {
  return 8 + 255 * 4 + 8 * size_t(s.Contours().ContourCount(0));
}

// Up to 255 contours within 30 m the file is what it always was; one contour or one
// millimetre more and it is a floor file.
TEST(WholeFloorFile, TodaysLimitsKeepTheBlocks) {
  const struct {
    int32_t Count, Right;
    bool Blocks;
  } cases[] = {{255, 30000, true}, {256, 30000, false}, {3, 30001, false}, {1, 1000000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.Count) + " contours to " + std::to_string(c.Right));
    TempDir dir;
    TStorage s;
    Floor(s, c.Count, c.Right);
    EXPECT_EQ(s.FitsPlanFileBlocks(), c.Blocks);
    s.SaveToFile(dir / "p.kdf");
    const auto bytes = ReadAll(dir / "p.kdf");
    if (c.Blocks) {
      EXPECT_EQ(bytes.size(), BlocksSize(s));
    }
    TStorage t;
    t.LoadFromFile(dir / "p.kdf");
    EXPECT_EQ(t.LoadWarning, "");
    EXPECT_EQ(t.Contours().Points(), s.Contours().Points());
    EXPECT_EQ(t.Contours().LastContour(), c.Count);
    EXPECT_EQ(t.Contours().CurrentContour(), 255);
    t.SaveToFile(dir / "again.kdf");
    EXPECT_EQ(ReadAll(dir / "again.kdf"), bytes);
  }
}

// A reader from before records sees one point far outside the coordinate range and refuses
// the file; a reader with records but not this one refuses it as written by a newer version.
TEST(WholeFloorFile, OlderReadersRefuseIt) {
  TempDir dir;
  TStorage s;
  Floor(s, 300, 120000);
  s.SetTileSystem(TTileSystem::ts600);
  s.SaveToFile(dir / "floor.kdf");
  const auto bytes = ReadAll(dir / "floor.kdf");

  // What the first readers read: offsets, 255 blocks, a tile-system record they know.
  std::vector<uint8_t> old(bytes.begin(), bytes.begin() + 8 + 255 * 4 + 8 + 8);
  EXPECT_EQ(std::string(old.end() - 8, old.end() - 4), "KVTS");
  WriteBytes(dir / "old.kdf", old);
  TStorage t;
  t.LoadFromFile(dir / "old.kdf");
  EXPECT_EQ(t.LoadWarning, "");
  EXPECT_EQ(t.TileSystem(), TTileSystem::ts600);
  EXPECT_EQ(t.Contours().ContourCount(0), 1);
  EXPECT_FALSE(CoordinatesInRange(t.Contours()));

  // The floor record under a tag this reader does not know.
  auto renamed = bytes;
  const size_t at = old.size();
  ASSERT_EQ(std::string(renamed.begin() + at, renamed.begin() + at + 4), "KVFL");
  renamed[at + 3] = 'X';
  WriteBytes(dir / "newer.kdf", renamed);
  TStorage u;
  EXPECT_EQ(ErrorOf([&] { u.LoadFromFile(dir / "newer.kdf"); }),
            "файл записан более новой версией программы: запись «KVFX» этой версии не известна");

  // Cut inside the floor record: nothing of the floor, and a message that says why.
  auto cut = bytes;
  cut.resize(cut.size() - 3);
  WriteBytes(dir / "cut.kdf", cut);
  TStorage v;
  EXPECT_EQ(ErrorOf([&] { v.LoadFromFile(dir / "cut.kdf"); }),
            "файл повреждён: запись «KVFL» не прочитана");
}

// The frozen floor file keeps loading as the floor it was.
TEST(WholeFloorFile, FrozenFloorLoadsAndSavesByteForByte) {
  TempDir dir;
  TStorage s;
  s.LoadFromFile(Files + "/plan-floor.kdf");
  EXPECT_EQ(s.LoadWarning, "");
  EXPECT_EQ(s.Contours().LastContour(), 300);
  EXPECT_EQ(s.Contours().Bounds(), (TBounds{-50000, 1000, 69690, 1090}));
  s.SaveToFile(dir / "again.kdf");
  EXPECT_EQ(ReadAll(dir / "again.kdf"), ReadAll(Files + "/plan-floor.kdf"));
}

} // namespace
