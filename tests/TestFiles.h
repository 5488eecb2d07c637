// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the file tests: a temporary folder, whole-file reads and the text of a file error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

#include "platform/BinaryFile.h"

namespace fs = std::filesystem;

class TempDir {
public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "kavelund-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all, ec);
    fs::remove_all(path, ec);
  }
  std::string operator/(const std::string& name) const { return (path / name).string(); }
  fs::path path;
};

inline std::vector<uint8_t> ReadAll(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline std::string ReadText(const std::string& name) {
  const std::vector<uint8_t> bytes = ReadAll(name);
  return {bytes.begin(), bytes.end()};
}

// The number of pages of a PDF file; -1 when it is not one.
inline int PdfPageCount(const std::string& name) {
  const std::vector<uint8_t> bytes = ReadAll(name);
  const std::string data(bytes.begin(), bytes.end());
  if (data.rfind("%PDF-", 0) != 0) return -1;
  const std::regex page("/Type\\s*/Page[^s]");
  return static_cast<int>(
      std::distance(std::sregex_iterator(data.begin(), data.end(), page), std::sregex_iterator()));
}

inline void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream out(name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// The message of the file error f throws, empty when it throws none.
inline std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const EInOutError& e) {
    return e.what();
  }
  return "";
}

// A folder on a file system of its own of Bytes bytes, so a test can fill the disk: a tmpfs,
// which needs root; Mounted() is false where it could not be made.
class SmallDisk {
public:
  explicit SmallDisk(size_t Bytes) {
    const std::string options = "size=" + std::to_string(Bytes) + ",mode=0700";
    FMounted = geteuid() == 0 &&
               mount("kavelund-test", Dir.path.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (FMounted) umount2(Dir.path.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool Mounted() const { return FMounted; }
  std::string operator/(const std::string& name) const { return Dir / name; }
  // Takes all free space but Leave bytes with a file named "filler".
  void Fill(size_t Leave) {
    struct statvfs st {};
    statvfs(Dir.path.c_str(), &st);
    const size_t free = size_t(st.f_bavail) * st.f_frsize;
    std::ofstream out(Dir / "filler", std::ios::binary);
    const std::vector<char> block(4096, 'f');
    for (size_t done = 0; done + Leave + block.size() <= free; done += block.size())
      out.write(block.data(), static_cast<std::streamsize>(block.size()));
  }
  TempDir Dir;

private:
  bool FMounted = false;
};
