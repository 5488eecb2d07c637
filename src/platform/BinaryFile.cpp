// Binary file reader and writer over stdio, with errors mapped to the platform's messages.
#include "platform/BinaryFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

EInOutError FileErrorFromErrno(int err) {
  switch (err) {
  case ENOENT:
  case ENOTDIR:
    return EInOutError("File not found", 2);
  case EACCES:
  case EPERM:
  case EISDIR:
  case EROFS:
  case ETXTBSY:
    return EInOutError("File access denied", 5);
  case ENOSPC:
  case EDQUOT:
  case EFBIG:
    return EInOutError("Disk full", 101);
  default:
    return EInOutError("I/O error " + std::to_string(err), err);
  }
}

EInOutError ReadBeyondEnd() {
  return EInOutError("Read beyond end of file", 100);
}

TFileReader::TFileReader(const std::string& fileName) {
  FFile = std::fopen(fileName.c_str(), "rb");
  if (!FFile) throw FileErrorFromErrno(errno);
  struct stat st {};
  if (fstat(fileno(FFile), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(FFile);
    FFile = nullptr;
    throw FileErrorFromErrno(EISDIR);
  }
}

TFileReader::~TFileReader() {
  if (FFile) std::fclose(FFile);
}

void TFileReader::ReadBytes(void* data, size_t size) {
  size_t got = std::fread(data, 1, size, FFile);
  if (got == size) return;
  if (std::ferror(FFile)) throw FileErrorFromErrno(errno ? errno : EIO);
  throw ReadBeyondEnd();
}

size_t TFileReader::ReadUpTo(void* data, size_t size) {
  const size_t got = std::fread(data, 1, size, FFile);
  if (got < size && std::ferror(FFile)) throw FileErrorFromErrno(errno ? errno : EIO);
  return got;
}

int32_t TFileReader::ReadInt32() {
  uint8_t b[4];
  ReadBytes(b, 4);
  return static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                              uint32_t(b[3]) << 24);
}

uint8_t TFileReader::ReadByte() {
  uint8_t b;
  ReadBytes(&b, 1);
  return b;
}

namespace {
// The folder part of a path, "." when there is none.
std::string FolderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}
} // namespace

TFileWriter::TFileWriter(const std::string& fileName) : FTarget(fileName) {
  struct stat st {};
  bool exists = stat(fileName.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) throw FileErrorFromErrno(EISDIR);
  if (exists && !S_ISREG(st.st_mode)) {
    FFile = std::fopen(fileName.c_str(), "wb");
    if (!FFile) throw FileErrorFromErrno(errno);
    return;
  }
  if (exists) {
    // A read-only plan stays read-only, also for a user whom the folder would let replace it.
    if (access(fileName.c_str(), W_OK) != 0) throw FileErrorFromErrno(errno);
    if ((st.st_mode & 0222) == 0) throw FileErrorFromErrno(EACCES);
    // Replace what a link points to, not the link.
    if (char* real = realpath(fileName.c_str(), nullptr)) {
      FTarget = real;
      std::free(real);
    }
  } else {
    struct stat folder {};
    if (stat(FolderOf(fileName).c_str(), &folder) != 0) throw FileErrorFromErrno(errno);
    if (!S_ISDIR(folder.st_mode)) throw FileErrorFromErrno(ENOTDIR);
  }
  std::string pattern = FTarget + ".XXXXXX";
  int fd = mkstemp(pattern.data());
  if (fd < 0) throw FileErrorFromErrno(errno);
  mode_t mode;
  if (exists) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  fchmod(fd, mode);
  FTemp = pattern;
  FFile = fdopen(fd, "wb");
  if (!FFile) {
    int err = errno;
    close(fd);
    unlink(FTemp.c_str());
    throw FileErrorFromErrno(err);
  }
}

TFileWriter::~TFileWriter() {
  if (FFile) std::fclose(FFile);
  if (!FTemp.empty()) unlink(FTemp.c_str());
}

void TFileWriter::WriteBytes(const void* data, size_t size) {
  if (std::fwrite(data, 1, size, FFile) != size) throw FileErrorFromErrno(errno ? errno : EIO);
}

void TFileWriter::WriteInt32(int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  WriteBytes(b, 4);
}

void TFileWriter::WriteByte(uint8_t value) {
  WriteBytes(&value, 1);
}

void TFileWriter::Commit() {
  std::FILE* f = FFile;
  FFile = nullptr;
  bool ok = std::fflush(f) == 0;
  int err = ok ? 0 : errno;
  if (ok && !FTemp.empty() && fsync(fileno(f)) != 0) {
    ok = false;
    err = errno;
  }
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) throw FileErrorFromErrno(err ? err : EIO);
  if (FTemp.empty()) return;
  if (std::rename(FTemp.c_str(), FTarget.c_str()) != 0) throw FileErrorFromErrno(errno);
  FTemp.clear();
}
