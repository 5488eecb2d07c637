// SPDX-License-Identifier: GPL-3.0-or-later
// The folders of settings, help and data, as the install prefix and the desktop lay them out.
#include "app/SettingsPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <vector>

#include "model/ParamsFile.h"
#include "platform/BinaryFile.h"

namespace {

// Works out where settings, data and help may lie, as lists with the first choice first.
// DefaultsFiles and HelpPage both build on DataDirs. Only HelpPage and ParamsFileProblem look at
// the disk; the other functions return paths that may not exist.
const QString Folder = "kavelund";
const QString Defaults = "Default.kpm";

} // namespace

QString UserConfigDir() {
  // The generic location: the application's own name is Cyrillic and belongs to the desktop.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/" + Folder;
}

QString UserDefaultsFile() {
  return UserConfigDir() + "/" + Defaults;
}

QStringList DataDirs(const QString& ProgramDir) {
  QStringList dirs{QString::fromUtf8(KAVELUND_DATADIR)};
  const QString relocated =
      QDir::cleanPath(ProgramDir + "/" + QString::fromUtf8(KAVELUND_BIN_TO_DATADIR));
  // cleanPath resolves the ".." parts, so a program run from its install prefix yields the same
  // folder and it is not listed twice.
  if (!ProgramDir.isEmpty() && relocated != dirs.front()) dirs << relocated;
  return dirs;
}

QStringList DefaultsFiles(const QString& ProgramDir) {
  QStringList files{UserDefaultsFile()};
  for (const QString& dir : DataDirs(ProgramDir))
    files << dir + "/" + Defaults;
  files << ProgramDir + "/" + Defaults;
  return files;
}

QString HelpPage(const QString& ProgramDir, const QString& Language) {
  QStringList dirs{ProgramDir + "/help"};
  for (const QString& dir : DataDirs(ProgramDir))
    dirs << dir + "/help";
  QStringList pages;
  for (const QString& dir : dirs) {
    // The English page comes before the plain one of its own folder only; a plain page in an
    // earlier folder still wins.
    if (Language == "en") pages << dir + "/index.en.html";
    pages << dir + "/index.html";
  }
  for (const QString& page : pages)
    if (QFileInfo(page).isFile()) return QFileInfo(page).absoluteFilePath();
  return {};
}

QString ParamsFileProblem(const QString& Path) {
  try {
    TFileReader reader(Path.toStdString());
    // Reads as many bytes as a parameters file has and drops them: the contents are not checked,
    // and a longer file passes.
    std::vector<uint8_t> bytes(ParamsFileSize);
    reader.ReadBytes(bytes.data(), bytes.size());
    return {};
  } catch (const EInOutError& e) {
    return QString::fromStdString(e.what());
  }
}
