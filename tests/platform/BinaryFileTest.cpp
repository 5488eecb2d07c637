// SPDX-License-Identifier: GPL-3.0-or-later
// The file reader and writer against what a folder may hold: FIFOs and devices, stale and
// interrupted saves, hard links, other owners, folders without write right.
#include <gtest/gtest.h>

#include <algorithm>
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

} // namespace
