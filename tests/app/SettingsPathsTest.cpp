// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program looks for its settings and help, in a build tree and in an installed one.
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "app/SettingsPaths.h"

namespace {

QString Q(const fs::path& p) {
  return QString::fromStdString(p.string());
}

TEST(SettingsPaths, DefaultsComeFromTheUserThenTheInstallThenTheProgram) {
  TempDir dir;
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir / "config"));
  const QStringList files = DefaultsFiles(Q(dir.path / "bin"));
  ASSERT_GE(files.size(), 3);
  EXPECT_EQ(files.front(), Q(dir.path / "config/kavelund/Default.kpm"));
  EXPECT_EQ(UserDefaultsFile(), files.front());
  EXPECT_EQ(files[1], QString(KAVELUND_DATADIR "/Default.kpm"));
  EXPECT_TRUE(files.contains(Q(dir.path / "share/kavelund/Default.kpm"))); // a moved install
  EXPECT_EQ(files.back(), Q(dir.path / "bin/Default.kpm"));
}

// The help of a build tree lies beside the program; an installed one under share/, also when
// the whole tree was moved to another prefix.
TEST(SettingsPaths, HelpBesideTheProgramElseInstalled) {
  TempDir dir;
  const QString bin = Q(dir.path / "bin");
  EXPECT_EQ(HelpPage(bin), QString());
  fs::create_directories(dir.path / "share/kavelund/help");
  WriteBytes(dir / "share/kavelund/help/index.html", {'<'});
  EXPECT_EQ(HelpPage(bin), Q(dir.path / "share/kavelund/help/index.html"));
  fs::create_directories(dir.path / "bin/help");
  WriteBytes(dir / "bin/help/index.html", {'<'});
  EXPECT_EQ(HelpPage(bin), Q(dir.path / "bin/help/index.html"));
  // English where the folder has it, the Russian page of the same folder otherwise.
  EXPECT_EQ(HelpPage(bin, "en"), Q(dir.path / "bin/help/index.html"));
  WriteBytes(dir / "bin/help/index.en.html", {'<'});
  EXPECT_EQ(HelpPage(bin, "en"), Q(dir.path / "bin/help/index.en.html"));
  EXPECT_EQ(HelpPage(bin, "ru"), Q(dir.path / "bin/help/index.html"));
}

TEST(SettingsPaths, OnlyAWholeParametersFilePasses) {
  TempDir dir;
  WriteBytes(dir / "whole.kpm", std::vector<uint8_t>(791));
  WriteBytes(dir / "short.kpm", std::vector<uint8_t>(790));
  EXPECT_EQ(ParamsFileProblem(QString::fromStdString(dir / "whole.kpm")), QString());
  EXPECT_EQ(ParamsFileProblem(QString::fromStdString(dir / "short.kpm")),
            "Read beyond end of file");
  EXPECT_EQ(ParamsFileProblem(QString::fromStdString(dir / "none.kpm")), "File not found");
}

} // namespace
