// Scratch files and findings of the fuzz targets.
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

// Kept for the whole run, so the exit handler that removes the folder can still name it.
const std::string& ScratchFolder() {
  static const std::string* const folder = [] {
    std::error_code ec;
    std::filesystem::path base = access("/dev/shm", W_OK) == 0
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path(ec);
    std::string pattern = (base / "kavelund-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) Finding("no scratch folder");
    std::atexit([] {
      std::error_code e;
      std::filesystem::remove_all(ScratchFolder(), e);
    });
    return new std::string(pattern);
  }();
  return *folder;
}

} // namespace

std::string ScratchPath(const std::string& Name) {
  return ScratchFolder() + "/" + Name;
}

void WriteScratch(const std::string& Path, const uint8_t* Data, size_t Size) {
  std::ofstream out(Path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
  if (!out) Finding("cannot write a scratch file");
}

std::vector<uint8_t> ReadScratch(const std::string& Path) {
  std::ifstream in(Path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Finding(const char* What) {
  std::fprintf(stderr, "FINDING: %s\n", What);
  std::abort();
}
