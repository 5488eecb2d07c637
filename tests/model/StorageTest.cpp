// SPDX-License-Identifier: GPL-3.0-or-later
// The plan document: properties, ClearResults, and the plan file byte for byte, damaged or not.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <unistd.h>

#include "TestFiles.h"
#include "model/Storage.h"
#include "platform/BinaryFile.h"

namespace {

// Writes each word as four bytes, low byte first, whatever the byte order of the machine, and
// stops where the list stops. The damaged plans below rely on this to end a file in the middle of
// the offsets, the blocks or a point.
void WriteAll(const std::string& name, const std::vector<int32_t>& words) {
  std::ofstream out(name, std::ios::binary);
  for (int32_t w : words) {
    // Converting to unsigned first keeps the bit pattern of a negative word, so -1 goes out as
    // four 0xFF bytes.
    uint32_t v = static_cast<uint32_t>(w);
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(b, 4);
  }
}

// Adds five points, the first repeated at the end to close the outline, so a rectangle costs 5 * 8
// = 40 bytes in the plan file. Contour n stays selected afterwards, and a second call with the
// same n appends to it.
void AddRect(TStorage& s, int32_t n, int32_t l, int32_t t, int32_t r, int32_t b) {
  s.Contours().SelectContour(n);
  for (TPlanPoint p : {TPlanPoint{l, t}, {r, t}, {r, b}, {l, b}, {l, t}})
    s.Contours().AddPoint(p);
}

// Reads a newly built TStorage and sets nothing first, so the expected values are exactly those
// its construction gives. A new document already counts as saved.
TEST(Storage, DefaultsAsTheMainWindowGivesThem) {
  TStorage s;
  EXPECT_TRUE(s.Saved);
  EXPECT_EQ(s.GridWidth(), 610);
  EXPECT_EQ(s.GridHeight(), 610);
  EXPECT_EQ(s.Intervals(), 10);
  EXPECT_EQ(s.ScrapLength, 10);
  EXPECT_EQ(s.Prices().BindCost(), 1000);
  EXPECT_EQ(s.Prices().CornerCost, 1000);
  EXPECT_EQ(s.Prices().CornerFactor, 800);
  EXPECT_EQ(s.Prices().CeilingCost, 5400);
  EXPECT_EQ(s.Prices().Price(4), 3070);
  EXPECT_EQ(s.Slab2Style().Brush().Color(), clRed);
  EXPECT_EQ(s.Slab2Style().Brush().Style(), TBrushStyle::bsDiagCross);
  EXPECT_EQ(s.Slab1Style().Brush().Style(), TBrushStyle::bsSolid);
  EXPECT_EQ(s.RulerBrush().Color(), RGB(252, 252, 209));
  EXPECT_EQ(s.Bind2Style().NodeStyle().Pen().Color(), clPurple);
  EXPECT_EQ(s.Bind2Style().NodeStyle().Size(), 3);
  EXPECT_EQ(s.ContourStyle().LastNode().Pen().Color(), clPurple);
}

// The two setters treat bad input differently: a grid size out of range moves to the nearest
// limit, 5 to 10 and 2500 to 2000, while a bad interval count is dropped and the old one stays.
TEST(Storage, GridSizeClampsAndIntervalsIgnoresBadValues) {
  TStorage s;
  s.SetGridWidth(5);
  s.SetGridHeight(2500);
  EXPECT_EQ(s.GridWidth(), 10);
  EXPECT_EQ(s.GridHeight(), 2000);
  EXPECT_TRUE(s.Saved) << "grid size does not mark the plan modified";
  // One and eleven both leave the default of 10 in place. Four is then accepted, which shows that
  // the setter does work for a good value.
  s.SetIntervals(1);
  s.SetIntervals(11);
  EXPECT_EQ(s.Intervals(), 10);
  s.SetIntervals(4);
  EXPECT_EQ(s.Intervals(), 4);
}

// Setting an offset to the value it already has, here 0, must not mark the plan modified; a real
// change, 0 to 7, must.
TEST(Storage, OffsetsMarkModifiedOnlyWhenChanged) {
  TStorage s;
  s.SetXOffset(0);
  EXPECT_TRUE(s.Saved);
  s.SetYOffset(7);
  EXPECT_FALSE(s.Saved);
}

// Puts one item in each of the five lists and a nonzero number in each of four result fields, then
// adds a single point. Results computed for the old contours no longer fit the new ones, so lists
// and totals must all be back at zero.
TEST(Storage, AnyContourChangeDropsTheResults) {
  TStorage s;
  s.FullSlabs().Add({1, 1, 609, 609});
  s.CutSlabs().Add({});
  s.Binds1().Add({});
  s.Binds2().Add({});
  s.Binds3().Add({});
  s.Results().SlabCount = 4;
  s.Results().RealArea = 5;
  s.Results().PerimeterLength = 6;
  s.Results().SetBindCount(3, 7);
  s.Contours().SelectContour(1);
  s.Contours().AddPoint({1, 1});
  EXPECT_EQ(s.FullSlabs().Count() + s.CutSlabs().Count() + s.Binds1().Count() + s.Binds2().Count() +
                s.Binds3().Count(),
            0);
  EXPECT_EQ(s.Results().SlabCount + s.Results().RealArea + s.Results().PerimeterLength +
                s.Results().BindCount(3),
            0);
  EXPECT_FALSE(s.Saved);
}

struct SizeCase {
  const char* name;
  std::vector<int32_t> rectContours; // contour numbers that get a rectangle
  // Two offsets take 8 bytes and 255 counts of 4 bytes take 1020, so an empty plan is 1028 bytes.
  // Each rectangle adds 40, giving 1068 for one and 1108 for two.
  uintmax_t size;
};

class PlanFileSizes : public testing::TestWithParam<SizeCase> {};

// Saves a plan, loads it into a second document and saves that again. Comparing the two files byte
// for byte also covers the point coordinates, which are not compared one by one.
TEST_P(PlanFileSizes, SizeAndByteExactRoundTrip) {
  TempDir dir;
  TStorage s;
  for (int32_t n : GetParam().rectContours)
    AddRect(s, n, 10 * n, 20, 10 * n + 1220, 1240);
  // A negative offset and one above 65535 show that the offsets keep their sign and their full 32
  // bits.
  s.SetXOffset(-3);
  s.SetYOffset(70000);
  // Selects a contour that is not the last one touched, so the check after the save can tell
  // whether saving moved the selection.
  s.Contours().SelectContour(2);
  s.SaveToFile(dir / "a.kdf");
  EXPECT_TRUE(s.Saved);
  EXPECT_EQ(s.Contours().CurrentContour(), 2);
  EXPECT_EQ(fs::file_size(dir / "a.kdf"), GetParam().size);

  TStorage t;
  t.LoadFromFile(dir / "a.kdf");
  EXPECT_TRUE(t.Saved);
  EXPECT_EQ(t.XOffset(), -3);
  EXPECT_EQ(t.YOffset(), 70000);
  // Loading, unlike saving, does move the selection: it ends on the last contour of the file.
  EXPECT_EQ(t.Contours().CurrentContour(), 255);
  for (int32_t n = 1; n <= 255; ++n)
    EXPECT_EQ(t.Contours().ContourCount(n), s.Contours().ContourCount(n));
  t.SaveToFile(dir / "b.kdf");
  EXPECT_EQ(ReadAll(dir / "a.kdf"), ReadAll(dir / "b.kdf"));
}

INSTANTIATE_TEST_SUITE_P(Storage, PlanFileSizes,
                         testing::Values(SizeCase{"empty", {}, 1028},
                                         SizeCase{"rectangleAsContour3", {3}, 1068},
                                         SizeCase{"firstAndLast", {1, 255}, 1108}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Storage, RectangleAsContour3Layout) {
  TempDir dir;
  TStorage s;
  AddRect(s, 3, 0, 0, 100, 50);
  s.SaveToFile(dir / "r.kdf");
  auto bytes = ReadAll(dir / "r.kdf");
  ASSERT_EQ(bytes.size(), 1068u);
  // Joins four bytes, low byte first. Each byte is widened to unsigned before the shift, because a
  // byte of 128 or more shifted left by 24 would not fit a signed int.
  auto word = [&](size_t at) {
    return int32_t(uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 |
                   uint32_t(bytes[at + 2]) << 16 | uint32_t(bytes[at + 3]) << 24);
  };
  // The two offsets fill bytes 0 to 7. The empty contours 1 and 2 are then only their counts, at 8
  // and 12, which puts the count of contour 3 at 16 and its points from 20 on, eight bytes each.
  EXPECT_EQ(word(8), 0);
  EXPECT_EQ(word(12), 0);
  EXPECT_EQ(word(16), 5);
  EXPECT_EQ(word(20), 0);   // X of the first point
  EXPECT_EQ(word(28), 100); // X of the second point
  EXPECT_EQ(word(56), 0);   // count of contour 4
}

// Contour 7 has a count of -1 and no points after it. Contour 8 follows directly with two points,
// so its count comes out right only if the reader took nothing from the file for the negative one.
TEST(Storage, NegativeCountReadsNoPointsAndMovesOn) {
  TempDir dir;
  std::vector<int32_t> words{5, 6};
  for (int32_t n = 1; n <= 255; ++n) {
    if (n == 7) {
      words.push_back(-1);
    } else if (n == 8) {
      words.insert(words.end(), {2, 1, 2, 3, 4});
    } else {
      words.push_back(0);
    }
  }
  WriteAll(dir / "n.kdf", words);
  TStorage s;
  s.LoadFromFile(dir / "n.kdf");
  EXPECT_EQ(s.Contours().ContourCount(7), 0);
  EXPECT_EQ(s.Contours().ContourCount(8), 2);
  // Number 0 asks for the points of all contours together.
  EXPECT_EQ(s.Contours().ContourCount(0), 2);
}

struct DamageCase {
  const char* name;
  std::vector<int32_t> words;
  // The points complete in the file before it ends, which stay in the document after the failed
  // load.
  int32_t pointsKept;
};

class DamagedPlans : public testing::TestWithParam<DamageCase> {};

// A load that runs out of file throws but does not roll back. Points already read stay and leave
// the plan marked modified; if none were read, Saved is still true.
TEST_P(DamagedPlans, StopWithTheMessageAndKeepWhatWasRead) {
  TempDir dir;
  WriteAll(dir / "d.kdf", GetParam().words);
  TStorage s;
  EXPECT_EQ(ErrorOf([&] { s.LoadFromFile(dir / "d.kdf"); }), "Read beyond end of file");
  EXPECT_EQ(s.Contours().ContourCount(0), GetParam().pointsKept);
  EXPECT_EQ(s.Saved, GetParam().pointsKept == 0);
}

// In truncatedInPoints the count promises three points, but the file holds (1,1), (2,2) and a lone
// X of 3, so two are kept.
INSTANTIATE_TEST_SUITE_P(
    Storage, DamagedPlans,
    testing::Values(DamageCase{"empty", {}, 0}, DamageCase{"oneOffset", {1}, 0},
                    DamageCase{"noBlocks", {0, 0}, 0},
                    DamageCase{"truncatedInPoints", {0, 0, 3, 1, 1, 2, 2, 3}, 2},
                    // A count of 2^31 - 1 must fail at the end of the file, not allocate.
                    DamageCase{"hugeCount", {0, 0, 2147483647, 1, 1, 2, 2}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Storage, LoadErrorsCarryThePlatformMessage) {
  TempDir dir;
  TStorage s;
  EXPECT_EQ(ErrorOf([&] { s.LoadFromFile(dir / "missing.kdf"); }), "File not found");
  EXPECT_EQ(ErrorOf([&] { s.LoadFromFile(dir.path.string()); }), "File access denied");
  // Root can read a file whatever its permission bits say, so the locked file would open and the
  // check would fail.
  if (geteuid() != 0) {
    WriteAll(dir / "locked.kdf", {0, 0});
    fs::permissions(dir / "locked.kdf", fs::perms::none);
    EXPECT_EQ(ErrorOf([&] { s.LoadFromFile(dir / "locked.kdf"); }), "File access denied");
  }
}

// Starts each test with a good plan on disk and a newer, unsaved change in memory. A failed save
// can then be seen to harm neither: the file must still match the bytes in old, and the document
// must still know it has changes.
class FailedSave : public testing::Test {
protected:
  void SetUp() override {
    AddRect(plan, 1, 0, 0, 1000, 1000);
    plan.SaveToFile(dir / "plan.kdf");
    old = ReadAll(dir / "plan.kdf");
    plan.Contours().SelectContour(2);
    // The extra point makes the document differ from plan.kdf and clears Saved, which the later
    // check for a false Saved depends on.
    plan.Contours().AddPoint({5, 5});
    ASSERT_FALSE(plan.Saved);
  }
  // Needs a plan with unsaved changes, contour 2 selected and old equal to the present bytes of
  // plan.kdf. The target may be another path; plan.kdf is checked all the same.
  void ExpectOldPlanKept(const std::string& message, const std::string& target) {
    EXPECT_EQ(ErrorOf([&] { plan.SaveToFile(target); }), message);
    EXPECT_FALSE(plan.Saved) << "a failed save leaves Saved alone";
    EXPECT_EQ(plan.Contours().CurrentContour(), 2);
    EXPECT_EQ(ReadAll(dir / "plan.kdf"), old);
    for (const auto& e : fs::directory_iterator(dir.path))
      EXPECT_EQ(e.path().filename(), "plan.kdf") << "no temporary file left behind";
  }
  TempDir dir;
  TStorage plan;
  std::vector<uint8_t> old;
};

// On Linux each write to /dev/full fails for lack of space, which gives a full disk without
// filling one.
TEST_F(FailedSave, DiskFullReportsIt) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  ExpectOldPlanKept("Disk full", "/dev/full");
}

// The folder is still writable here, so the system would allow the file to be replaced by renaming
// another over it. The save has to respect the mode of the plan file itself.
TEST_F(FailedSave, ReadOnlyPlanIsKept) {
  fs::permissions(dir / "plan.kdf", fs::perms::owner_read | fs::perms::group_read);
  ExpectOldPlanKept("File access denied", dir / "plan.kdf");
}

// No temporary file can be made in the folder: a writable plan is written in place, a
// read-only one is refused and kept.
TEST_F(FailedSave, FolderWithoutWriteRightKeepsOnlyAReadOnlyPlan) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write into any folder";
  // Without the write right no file can be created in the folder, while read and execute still let
  // the test list it and open the plan inside.
  fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec);
  plan.SaveToFile(dir / "plan.kdf");
  EXPECT_TRUE(plan.Saved);
  // Contour 1 holds the rectangle and contour 2 the single point from SetUp, which adds 8 bytes.
  EXPECT_EQ(fs::file_size(dir / "plan.kdf"), 1068u + 8);
  fs::permissions(dir / "plan.kdf", fs::perms::owner_read);
  // The save just above succeeded and set Saved, so a new change is needed before a failed save
  // can be checked again.
  plan.Contours().AddPoint({6, 6});
  // The plan was rewritten in place, so the bytes taken in SetUp no longer describe the file.
  old = ReadAll(dir / "plan.kdf");
  ExpectOldPlanKept("File access denied", dir / "plan.kdf");
  EXPECT_EQ(ErrorOf([&] { plan.SaveToFile(dir / "new.kdf"); }), "File access denied");
}

TEST_F(FailedSave, MissingFolderIsReported) {
  EXPECT_EQ(ErrorOf([&] { plan.SaveToFile(dir / "no/such/plan.kdf"); }), "File not found");
  EXPECT_EQ(ReadAll(dir / "plan.kdf"), old);
}

// The first save creates the file and the test then narrows its mode to owner read and write. The
// second save must leave the new contents under that same mode, even if it puts a new file in
// place of the old.
TEST(Storage, SaveReplacesTheOldPlanAndKeepsItsMode) {
  TempDir dir;
  TStorage s;
  s.SaveToFile(dir / "p.kdf");
  fs::permissions(dir / "p.kdf", fs::perms::owner_read | fs::perms::owner_write);
  AddRect(s, 1, 0, 0, 10, 10);
  s.SaveToFile(dir / "p.kdf");
  EXPECT_EQ(fs::file_size(dir / "p.kdf"), 1068u);
  EXPECT_EQ(fs::status(dir / "p.kdf").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Storage, LoadAppendsAndTrailingBytesAreIgnored) {
  TempDir dir;
  TStorage s;
  AddRect(s, 1, 0, 0, 10, 10);
  s.SaveToFile(dir / "p.kdf");
  {
    std::ofstream out(dir / "p.kdf", std::ios::binary | std::ios::app);
    out << "junk";
  }
  // Loads into the document that already holds the same rectangle. Loading does not clear the
  // contours, so contour 1 ends with 5 + 5 = 10 points.
  s.LoadFromFile(dir / "p.kdf");
  EXPECT_EQ(s.Contours().ContourCount(1), 10);
  // Bytes that are no system record: the plan still loads, as 610, with a warning.
  EXPECT_FALSE(s.LoadWarning.empty());
  EXPECT_EQ(s.TileSystem(), TTileSystem::ts610);
}

// The system follows the contours in the file; a plan of 610 is written as it always was.
TEST(Storage, TileSystemRecordAfterTheContours) {
  TempDir dir;
  TStorage s;
  AddRect(s, 3, 0, 0, 1200, 1200);
  s.SaveToFile(dir / "610.kdf");
  EXPECT_EQ(fs::file_size(dir / "610.kdf"), 1068u);
  s.SetTileSystem(TTileSystem::ts600);
  s.SaveToFile(dir / "600.kdf");
  const auto bytes = ReadAll(dir / "600.kdf");
  ASSERT_EQ(bytes.size(), 1068u + 8u);
  EXPECT_EQ(std::string(bytes.begin() + 1068, bytes.begin() + 1072), "KVTS");
  // The number after the tag is stored low byte first: 600 is 0x0258, so 0x58 and then 0x02.
  EXPECT_EQ(bytes[1072] | bytes[1073] << 8, 600);

  TStorage t;
  t.LoadFromFile(dir / "600.kdf");
  EXPECT_EQ(t.TileSystem(), TTileSystem::ts600);
  EXPECT_EQ(t.GridWidth(), 600);
  EXPECT_EQ(t.LoadWarning, "");
  EXPECT_TRUE(t.Saved);
  t.SaveToFile(dir / "again.kdf");
  EXPECT_EQ(ReadAll(dir / "again.kdf"), bytes);
  // t still holds 600 from the load before, so this shows that a file without the record resets
  // the system and does not leave the old one.
  t.LoadFromFile(dir / "610.kdf"); // a plan without the record is 610
  EXPECT_EQ(t.TileSystem(), TTileSystem::ts610);
  EXPECT_EQ(t.LoadWarning, "");

  // Damaged records: a wrong tag, a system that does not exist, a record cut short.
  const std::function<void(std::vector<uint8_t>&)> damages[] = {
      [](auto& b) { b[1068] = 'X'; },
      [](auto& b) { b[1072] = 0x5D; }, // 605
      [](auto& b) { b.resize(1068 + 5); },
  };
  for (size_t i = 0; i < std::size(damages); ++i) {
    auto d = bytes;
    damages[i](d);
    WriteBytes(dir / "d.kdf", d);
    TStorage u;
    // Starts from 600 so that 610 afterwards must come from the load and cannot be the default
    // left untouched. It also clears Saved, which the load has to set again despite its warning.
    u.SetTileSystem(TTileSystem::ts600);
    u.LoadFromFile(dir / "d.kdf");
    EXPECT_EQ(u.TileSystem(), TTileSystem::ts610) << i;
    EXPECT_EQ(u.GridWidth(), 610) << i;
    EXPECT_EQ(u.Contours().ContourCount(3), 5) << i;
    EXPECT_NE(u.LoadWarning, "") << i;
    EXPECT_TRUE(u.Saved) << i;
  }
}

// The background drawing is kept after the contours and the system record (written for 610 too,
// so that older readers still find the system first), as a record of tag, length and payload; it
// reads back whole, and a damaged one costs the background, never the plan.
TEST(Storage, BackgroundRecordAfterTheContours) {
  TempDir dir;
  TStorage s;
  AddRect(s, 3, 0, 0, 1200, 1200);
  s.Background = {"/drawings/этаж 2.dxf", 2, -1234.5, 98765.001, {"Стены", "A-WALL"}, true};
  for (const TTileSystem system : {TTileSystem::ts610, TTileSystem::ts600}) {
    s.SetTileSystem(system);
    s.SaveToFile(dir / "bg.kdf");
    const auto bytes = ReadAll(dir / "bg.kdf");
    // 1028 bytes for offsets and counts, 40 for the rectangle and 8 for the system record. The
    // position is the same for both systems because the record is written for 610 too when a
    // background follows.
    const size_t at = 1076;
    EXPECT_EQ(std::string(bytes.begin() + at, bytes.begin() + at + 4), "KVBG");
    TStorage t;
    t.LoadFromFile(dir / "bg.kdf");
    EXPECT_EQ(t.LoadWarning, "");
    EXPECT_EQ(t.TileSystem(), system);
    EXPECT_EQ(t.Background, s.Background);
    EXPECT_EQ(t.Contours().ContourCount(3), 5);
    t.SaveToFile(dir / "again.kdf");
    EXPECT_EQ(ReadAll(dir / "again.kdf"), bytes);

    // The cuts are counted from the end of the file. The last one leaves only the four bytes of
    // the tag, with no length after it; the others remove the last 3, 7 or 20 bytes.
    for (const size_t cut : {size_t{3}, size_t{7}, size_t{20}, bytes.size() - at - 4}) {
      WriteBytes(dir / "d.kdf", std::vector<uint8_t>(bytes.begin(), bytes.end() - cut));
      TStorage u;
      u.LoadFromFile(dir / "d.kdf");
      EXPECT_TRUE(u.Background.Empty()) << cut;
      EXPECT_EQ(u.TileSystem(), system) << cut;
      EXPECT_EQ(u.Contours().ContourCount(3), 5) << cut;
      EXPECT_NE(u.LoadWarning, "") << cut;
    }
  }
  // A plan without one forgets the last plan's background.
  TStorage plain;
  AddRect(plain, 1, 0, 0, 10, 10);
  plain.SaveToFile(dir / "plain.kdf");
  // s still has its background here. Loading replaces it with none, although the contours of the
  // file are added to those already present.
  s.LoadFromFile(dir / "plain.kdf");
  EXPECT_TRUE(s.Background.Empty());
}

TEST(Storage, TileSystemSetsTheStockAndDropsTheLayout) {
  TStorage s;
  AddRect(s, 1, 0, 0, 1200, 1200);
  s.Results().SlabCount = 4;
  // Set by hand because adding the rectangle had cleared it; otherwise the check after the change
  // of system would prove nothing.
  s.Saved = true;
  s.SetTileSystem(TTileSystem::ts600);
  // The reference is kept across the next change of system and read again below, so it must go on
  // showing the current lengths of s.
  const TBindsLength& b = s.BindsLength();
  EXPECT_EQ(std::vector<int32_t>(
                {s.GridWidth(), s.GridHeight(), b.Bind1(), b.Bind2(), b.Bind3(), b.WallAngle()}),
            std::vector<int32_t>({600, 600, 3600, 1200, 600, 3000}));
  EXPECT_EQ(s.Results().SlabCount, 0);
  EXPECT_FALSE(s.Saved);
  s.Saved = true;
  s.SetTileSystem(TTileSystem::ts600); // no change, nothing dropped
  EXPECT_TRUE(s.Saved);
  s.SetTileSystem(TTileSystem::ts610);
  EXPECT_EQ(std::vector<int32_t>({s.GridWidth(), b.Bind1(), b.Bind2(), b.Bind3(), b.WallAngle()}),
            std::vector<int32_t>({610, 3650, 1220, 610, 3050}));
  // The label turns millimetres into metres with a decimal comma and drops trailing zeros, so 3600
  // gives 3,6 and 3000 gives just 3.
  EXPECT_EQ(MetresLabel(3650) + " " + MetresLabel(3600) + " " + MetresLabel(600) + " " +
                MetresLabel(3000) + " " + MetresLabel(1220),
            "3,65 3,6 0,6 3 1,22");
}

// The panels and the mains along Y come back as saved; a 610 plan with its mains along Y writes
// the system record too, as the readers before the direction look at it first.
TEST(Storage, PanelsAndMainsDirectionRecords) {
  TempDir dir;
  struct Case {
    TTileSystem system;
    TMainsDirection mains;
    // Bytes after the contours: 8 for the system record, and for mains along Y another 12, made of
    // tag, length and a four-byte direction.
    size_t size;
    int32_t width, height;
  };
  // With mains along X a 1200x600 panel gives cells 600 wide and 1200 high, its long side across
  // the mains. Along Y the long side lies in the width, as the 1220x610 row shows.
  for (const Case& c : {Case{TTileSystem::ts1200x600, TMainsDirection::mdAlongX, 8, 600, 1200},
                        Case{TTileSystem::ts1220x610, TMainsDirection::mdAlongY, 8 + 12, 1220, 610},
                        Case{TTileSystem::ts610, TMainsDirection::mdAlongY, 8 + 12, 610, 610}}) {
    TStorage s;
    AddRect(s, 1, 0, 0, 1200, 1200);
    s.SetTileSystem(c.system);
    s.SetMains(c.mains);
    s.SaveToFile(dir / "p.kdf");
    const auto bytes = ReadAll(dir / "p.kdf");
    ASSERT_EQ(bytes.size(), 1068u + c.size) << int(c.system);
    EXPECT_EQ(std::string(bytes.begin() + 1068, bytes.begin() + 1072), "KVTS");
    TStorage t;
    t.LoadFromFile(dir / "p.kdf");
    EXPECT_EQ(t.LoadWarning, "");
    EXPECT_EQ(t.TileSystem(), c.system);
    EXPECT_EQ(t.Mains(), c.mains);
    EXPECT_EQ(std::pair(t.GridWidth(), t.GridHeight()), std::pair(c.width, c.height));
    t.SaveToFile(dir / "again.kdf");
    EXPECT_EQ(ReadAll(dir / "again.kdf"), bytes);
  }
  // A direction that is neither: the plan opens with the mains along X and says so.
  TStorage s;
  AddRect(s, 1, 0, 0, 1200, 1200);
  s.SetMains(TMainsDirection::mdAlongY);
  s.SaveToFile(dir / "y.kdf");
  auto bytes = ReadAll(dir / "y.kdf");
  // The direction record is the last in the file and its payload the last four bytes, low byte
  // first, so this changes the direction to 7 and leaves tag and length intact.
  bytes[bytes.size() - 4] = 7;
  WriteBytes(dir / "y.kdf", bytes);
  TStorage t;
  t.LoadFromFile(dir / "y.kdf");
  EXPECT_EQ(t.Mains(), TMainsDirection::mdAlongX);
  EXPECT_NE(t.LoadWarning.find("главных направляющих"), std::string::npos) << t.LoadWarning;
}

// The same panel that gives 600 by 1200 with mains along X must give 1200 by 600 once they turn.
// The cells change, so the layout made for the old ones is dropped and the plan is modified.
TEST(Storage, MainsTurnTheCellsAndDropTheLayout) {
  TStorage s;
  s.SetTileSystem(TTileSystem::ts1200x600);
  s.Results().SlabCount = 4;
  s.Saved = true;
  s.SetMains(TMainsDirection::mdAlongY);
  EXPECT_EQ(std::pair(s.GridWidth(), s.GridHeight()), std::pair(1200, 600));
  EXPECT_EQ(s.Results().SlabCount, 0);
  EXPECT_FALSE(s.Saved);
  // The panels have no short cross runner; their third length is never bought.
  EXPECT_EQ(s.BindsLength().Row().FamilyCount, 2);
}

// Checks each row of the table against the lookups by name, by number and by system, so a row
// added later is covered without a new test.
TEST(TileSystems, EveryRowIsNamedAndConsistent) {
  for (const TTileSystemRow& row : TileSystems()) {
    SCOPED_TRACE(row.Name);
    TTileSystem named;
    ASSERT_TRUE(TileSystemNamed(row.Name, named));
    EXPECT_EQ(named, row.System);
    EXPECT_TRUE(TileSystemValid(int32_t(row.System)));
    // Compares addresses, not contents: the lookup must return the row in the table itself, not a
    // copy.
    EXPECT_EQ(&TileSystemRow(row.System), &row);
    // The main runners first; the short cross runner is bought only where it is laid.
    ASSERT_GE(row.FamilyCount, 2);
    EXPECT_EQ(row.Families()[0].Index, 1);
    EXPECT_FALSE(row.Families()[0].Across);
    // The third stock length counts only in a system with three runner families; with two the
    // answer must be 0.
    EXPECT_EQ(row.DowngradeStock(), row.FamilyCount == 3 ? row.Stock[2] : 0);
    EXPECT_EQ(row.SquareCells(), row.CellAlong == row.CellAcross);
  }
  TTileSystem named;
  EXPECT_TRUE(TileSystemNamed("1200x600", named));
  EXPECT_EQ(named, TTileSystem::ts1200x600);
  // The multiplication sign is accepted in place of the letter x, but the order of the sizes
  // matters, as the refused 600x1200 below shows.
  EXPECT_TRUE(TileSystemNamed("1220×610", named));
  EXPECT_EQ(named, TTileSystem::ts1220x610);
  EXPECT_FALSE(TileSystemNamed("600x1200", named));
  EXPECT_FALSE(TileSystemValid(605));
}

} // namespace
