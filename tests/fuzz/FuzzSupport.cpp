// SPDX-License-Identifier: GPL-3.0-or-later
// Scratch files and findings of the fuzz targets.
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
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

// Plain system calls: the streams' byte-by-byte iterators took a quarter of a run.
void WriteScratch(const std::string& Path, const uint8_t* Data, size_t Size) {
  const int fd = open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) Finding("cannot write a scratch file");
  for (size_t done = 0; done < Size;) {
    const ssize_t n = write(fd, Data + done, Size - done);
    if (n <= 0) Finding("cannot write a scratch file");
    done += static_cast<size_t>(n);
  }
  close(fd);
}

std::vector<uint8_t> ReadScratch(const std::string& Path) {
  std::vector<uint8_t> data;
  const int fd = open(Path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return data;
  struct stat st {};
  if (fstat(fd, &st) == 0) data.resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = read(fd, data.data() + done, data.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  data.resize(done);
  close(fd);
  return data;
}

void Finding(const char* What) {
  std::fprintf(stderr, "FINDING: %s\n", What);
  std::abort();
}
