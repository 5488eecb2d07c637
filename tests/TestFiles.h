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
