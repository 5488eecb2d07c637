// SPDX-License-Identifier: GPL-3.0-or-later
// The file reader and writer against what a folder may hold: FIFOs and devices, stale and
// interrupted saves, hard links, other owners, folders without write right.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestFiles.h"
#include "platform/BinaryFile.h"

namespace {

void Save(const std::string& target, const std::vector<uint8_t>& bytes) {
  TFileWriter w(target);
  w.WriteBytes(bytes.data(), bytes.size());
  w.Commit();
}

std::vector<std::string> Names(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir.path))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct stat StatOf(const std::string& name) {
  struct stat st {};
  EXPECT_EQ(stat(name.c_str(), &st), 0) << name;
  return st;
}

// Neither blocks nor reads for ever: a FIFO without a writer, an endless device.
TEST(FileReader, RefusesAnythingButARegularFile) {
  TempDir dir;
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  for (const std::string& name :
       {dir / "fifo", std::string("/dev/urandom"), std::string("/dev/null"), dir.path.string()})
    EXPECT_EQ(ErrorOf([&] { TFileReader r(name); }), "File access denied") << name;
  WriteBytes(dir / "plain", {1, 2, 3, 4});
  TFileReader r(dir / "plain");
  EXPECT_EQ(r.ReadInt32(), 0x04030201);
}

TEST(FileWriter, RefusesAFifoAndWritesADeviceInPlace) {
  TempDir dir;
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  EXPECT_EQ(ErrorOf([&] { Save(dir / "fifo", {1}); }), "File access denied");
  EXPECT_EQ(ErrorOf([&] { Save("/dev/null", {1}); }), "");
  EXPECT_EQ(Names(dir), std::vector<std::string>{"fifo"});
}

// The temporary file has one name per target: a stale one from an interrupted save is taken
// over and gone afterwards, whatever it held.
TEST(FileWriter, TakesOverAStaleTemporaryFile) {
  TempDir dir;
  const std::string plan = dir / "plan.kdf", temp = TFileWriter::TempNameFor(plan);
  EXPECT_EQ(temp, dir / ".plan.kdf.kavelund-tmp");
  WriteBytes(temp, std::vector<uint8_t>(5000, 7));
  Save(plan, {1, 2, 3});
  EXPECT_EQ(ReadAll(plan), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(Names(dir), std::vector<std::string>{"plan.kdf"});
  // A link planted under the name is removed, not written through.
  WriteBytes(dir / "victim", {9});
  fs::create_symlink(dir / "victim", temp);
  Save(plan, {4});
  EXPECT_EQ(ReadAll(dir / "victim"), std::vector<uint8_t>{9});
  EXPECT_EQ(ReadAll(plan), std::vector<uint8_t>{4});
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"plan.kdf", "victim"}));
}

// Saves killed at random moments: the plan is always the old or the new one, and besides it at
// most the one temporary file, which the next save clears.
TEST(FileWriter, KilledSavesLeaveAtMostOneTemporaryFile) {
  TempDir dir;
  const std::string plan = dir / "plan.kdf";
  const std::vector<uint8_t> older(200000, 1), newer(300000, 2);
  Save(plan, older);
  for (int i = 0; i < 40; ++i) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) {
        Save(plan, newer);
        Save(plan, older);
      }
    }
    usleep(static_cast<useconds_t>(200 + (i * 7919) % 3000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::vector<uint8_t> now = ReadAll(plan);
    EXPECT_TRUE(now == older || now == newer) << "round " << i;
    const std::vector<std::string> names = Names(dir);
    EXPECT_LE(names.size(), 2u);
    for (const std::string& n : names)
      EXPECT_TRUE(n == "plan.kdf" || n == ".plan.kdf.kavelund-tmp") << n;
  }
  Save(plan, newer);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"plan.kdf"});
}

// Replacing a hard-linked plan would leave the old one under its other names.
TEST(FileWriter, HardLinkedPlanIsWrittenInPlace) {
  TempDir dir;
  Save(dir / "a.kdf", {1, 2, 3, 4, 5});
  fs::create_hard_link(dir / "a.kdf", dir / "b.kdf");
  const ino_t inode = StatOf(dir / "a.kdf").st_ino;
  Save(dir / "a.kdf", {6, 7});
  EXPECT_EQ(ReadAll(dir / "b.kdf"), (std::vector<uint8_t>{6, 7}));
  EXPECT_EQ(StatOf(dir / "a.kdf").st_ino, inode);
  EXPECT_EQ(StatOf(dir / "a.kdf").st_nlink, 2u);
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"a.kdf", "b.kdf"}));
}

// Saving someone else's plan keeps its owner and group: the new file gets them where the user
// may give them (root), otherwise the plan is written in place.
TEST(FileWriter, KeepsTheOwnerAndGroup) {
  TempDir dir;
  const std::string plan = dir / "plan.kdf";
  Save(plan, {1});
  uid_t owner = getuid();
  gid_t group = getgid();
  if (geteuid() == 0) {
    owner = 65534;
    group = 65534;
  } else {
    // Without root, another of the user's groups is all a test can give the file.
    gid_t groups[64];
    const int n = getgroups(64, groups);
    for (int i = 0; i < n; ++i)
      if (groups[i] != getegid()) group = groups[i];
    if (group == getegid()) GTEST_SKIP() << "the user has only one group";
  }
  ASSERT_EQ(chown(plan.c_str(), owner, group), 0);
  ASSERT_EQ(chmod(plan.c_str(), 0664), 0);
  Save(plan, {2, 3});
  const struct stat st = StatOf(plan);
  EXPECT_EQ(st.st_uid, owner);
  EXPECT_EQ(st.st_gid, group);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
  EXPECT_EQ(ReadAll(plan), (std::vector<uint8_t>{2, 3}));
  EXPECT_EQ(Names(dir), std::vector<std::string>{"plan.kdf"});
}

// A name so long that a suffix would not fit still gets a temporary name of its own beside it,
// the same for every save of it and another for every other name, and is replaced, not
// written in place.
TEST(FileWriter, TemporaryNameOfALongNameFits) {
  TempDir dir;
  const std::string a = dir / (std::string(246, 'a') + ".kdf"), b = dir / (std::string(246, 'a') + ".kdg");
  for (const std::string& name : {TFileWriter::TempNameFor(a), TFileWriter::CopyNameFor(a)}) {
    EXPECT_LE(fs::path(name).filename().string().size(), 255u) << name;
    EXPECT_EQ(fs::path(name).parent_path(), dir.path);
  }
  EXPECT_EQ(TFileWriter::TempNameFor(a), TFileWriter::TempNameFor(a));
  EXPECT_NE(TFileWriter::TempNameFor(a), TFileWriter::TempNameFor(b));
  Save(a, {1, 2, 3});
  const ino_t first = StatOf(a).st_ino;
  WriteBytes(dir / "other", {0}); // the old inode must not come back for the new file
  Save(a, {4, 5});
  EXPECT_NE(StatOf(a).st_ino, first) << "replaced through the temporary file";
  EXPECT_EQ(ReadAll(a), (std::vector<uint8_t>{4, 5}));
  EXPECT_EQ(Names(dir), (std::vector<std::string>{fs::path(a).filename().string(), "other"}));
}

// What stands at the temporary name and cannot be ours to remove is named in the error.
TEST(FileWriter, AFolderOrFifoAtTheTemporaryNameIsNamed) {
  TempDir dir;
  const std::string plan = dir / "plan.kdf", temp = TFileWriter::TempNameFor(plan);
  Save(plan, {1});
  for (const char* what : {"папка", "канал"}) {
    if (std::string(what) == "папка")
      fs::create_directory(temp);
    else
      ASSERT_EQ(mkfifo(temp.c_str(), 0600), 0);
    try {
      Save(plan, {2});
      ADD_FAILURE() << "saved over " << what;
    } catch (const EInOutError& e) {
      EXPECT_EQ(std::string(e.what()), "File access denied");
      EXPECT_NE(e.Reason.find("«" + temp + "»"), std::string::npos) << e.Reason;
      EXPECT_NE(e.Reason.find(what), std::string::npos) << e.Reason;
    }
    EXPECT_EQ(ReadAll(plan), std::vector<uint8_t>{1});
    fs::remove(temp);
  }
}

struct TSaveWay {
  const char* Name;
  bool Linked;      // a second name for the file: written in place
  size_t NameLength; // of the file's own name
};

const TSaveWay SaveWays[] = {{"Replaced", false, 8}, {"HardLinked", true, 8}, {"LongName", false, 250}};

std::string PlanName(const TempDir& dir, const TSaveWay& way) {
  return dir / (std::string(way.NameLength - 4, 'p') + ".kdf");
}

class SaveWays_ : public testing::TestWithParam<TSaveWay> {};

// Saves killed at random moments, for each way a save may go: the plan is the old or the new
// one; written in place, it may be torn only while the copy beside it holds a whole one.
TEST_P(SaveWays_, KilledSavesLeaveAWholeFile) {
  TempDir dir;
  const std::string plan = PlanName(dir, GetParam());
  const std::vector<uint8_t> older(200000, 1), newer(300000, 2);
  Save(plan, older);
  if (GetParam().Linked) fs::create_hard_link(plan, dir / "link.kdf");
  const std::string copy = TFileWriter::CopyNameFor(plan);
  auto whole = [&](const std::string& name) {
    const std::vector<uint8_t> now = ReadAll(name);
    return now == older || now == newer;
  };
  for (int i = 0; i < 30; ++i) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) {
        Save(plan, newer);
        Save(plan, older);
      }
    }
    usleep(static_cast<useconds_t>(200 + (i * 7919) % 3000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(whole(plan) || (fs::exists(copy) && whole(copy))) << "round " << i;
  }
  Save(plan, newer);
  std::vector<std::string> expected{fs::path(plan).filename().string()};
  if (GetParam().Linked) expected.insert(expected.begin(), "link.kdf");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(dir), expected);
  if (GetParam().Linked) {
    EXPECT_EQ(ReadAll(dir / "link.kdf"), newer);
  }
}

// A disk too full for the new file: the save says so, and the old file is there as it was, with
// nothing left beside it; in place, also when even the copy of the old file would not fit.
TEST_P(SaveWays_, FullDiskKeepsTheOldFile) {
  for (size_t leave : {size_t(64 * 1024), size_t(0)}) {
    SmallDisk disk(1 << 20);
    if (!disk.Mounted()) GTEST_SKIP() << "a small disk needs root";
    const std::string plan = PlanName(disk.Dir, GetParam());
    const std::vector<uint8_t> old(8000, 1), bigger(300000, 2);
    Save(plan, old);
    if (GetParam().Linked) fs::create_hard_link(plan, disk / "link.kdf");
    disk.Fill(leave);
    EXPECT_EQ(ErrorOf([&] { Save(plan, bigger); }), "Disk full") << leave;
    EXPECT_EQ(ReadAll(plan), old) << leave;
    std::vector<std::string> expected{"filler", fs::path(plan).filename().string()};
    if (GetParam().Linked) expected.push_back("link.kdf");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(disk.Dir), expected) << leave;
  }
}

INSTANTIATE_TEST_SUITE_P(FileWriter, SaveWays_, testing::ValuesIn(SaveWays),
                         [](const auto& info) { return std::string(info.param.Name); });

// Runs Work as a user other than root (nobody), in a child, and gives its exit status; -1 when
// the test runs without root and cannot become another user.
int AsAnotherUser(const std::function<int()>& Work) {
  if (geteuid() != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(99);
    _exit(Work());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

// A plan the user may write in a folder where no file can be made: written in place, with the
// copy of the old one in the temporary folder. Killed, the plan or that copy is whole; on a full
// disk the save fails and the plan stays as it was.
TEST(FileWriter, PlanInAFolderWithoutWriteRightIsKillAndDiskFullSafe) {
  if (geteuid() != 0 || AsAnotherUser([] { return 0; }) != 0)
    GTEST_SKIP() << "needs root that may act as another user";
  TempDir dir;
  fs::permissions(dir.path, fs::perms(0755));
  const std::string plan = dir / "plan.kdf";
  const std::vector<uint8_t> older(200000, 1), newer(300000, 2);
  Save(plan, older);
  fs::permissions(plan, fs::perms(0666));
  const std::string copy = TFileWriter::OuterCopyNameFor(plan);
  auto whole = [&](const std::string& name) {
    const std::vector<uint8_t> now = ReadAll(name);
    return now == older || now == newer;
  };
  ASSERT_EQ(AsAnotherUser([&] {
              Save(plan, newer);
              return ReadAll(plan) == newer && !fs::exists(copy) ? 0 : 1;
            }),
            0);
  for (int i = 0; i < 20; ++i) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(99);
      for (;;) {
        Save(plan, older);
        Save(plan, newer);
      }
    }
    usleep(static_cast<useconds_t>(300 + (i * 7919) % 4000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(whole(plan) || (fs::exists(copy) && whole(copy))) << "round " << i;
  }
  EXPECT_EQ(AsAnotherUser([&] {
              Save(plan, newer);
              return fs::exists(copy) ? 1 : 0;
            }),
            0);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"plan.kdf"});

  SmallDisk disk(1 << 20);
  if (!disk.Mounted()) return; // no small disk to fill here
  fs::permissions(disk.Dir.path, fs::perms(0755));
  const std::string full = disk / "plan.kdf";
  Save(full, std::vector<uint8_t>(8000, 1));
  fs::permissions(full, fs::perms(0666));
  disk.Fill(64 * 1024);
  EXPECT_EQ(AsAnotherUser([&] {
              const std::string said = ErrorOf([&] { Save(full, newer); });
              return said == "Disk full" && ReadAll(full) == std::vector<uint8_t>(8000, 1) &&
                             !fs::exists(TFileWriter::OuterCopyNameFor(full))
                         ? 0
                         : 1;
            }),
            0);
}

} // namespace
