// SPDX-License-Identifier: GPL-3.0-or-later
// Binary file reader and writer over stdio, with errors mapped to the platform's messages.
#include "platform/BinaryFile.h"

#include "platform/Translate.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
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

// Opened without blocking and refused unless it is a regular file: a FIFO would wait for a
// writer for ever and a device like /dev/urandom never ends.
TFileReader::TFileReader(const std::string& fileName) {
  const int fd = open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw FileErrorFromErrno(errno);
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    throw FileErrorFromErrno(EACCES);
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  FFile = fdopen(fd, "rb");
  if (!FFile) {
    const int err = errno;
    close(fd);
    throw FileErrorFromErrno(err);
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

std::vector<uint8_t> TFileReader::ReadRest() {
  std::vector<uint8_t> rest;
  uint8_t chunk[65536];
  for (size_t got; (got = ReadUpTo(chunk, sizeof chunk)) > 0;)
    rest.insert(rest.end(), chunk, chunk + got);
  return rest;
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

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

void WriteAllTo(int fd, const std::vector<uint8_t>& data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw FileErrorFromErrno(n < 0 ? errno : ENOSPC);
    done += static_cast<size_t>(n);
  }
}

// The new name of a replaced file survives a power loss only once its folder is on disk too.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return; // a folder we may not read: the rename stands, unsynced
  const int rc = fsync(fd);
  const int err = errno;
  close(fd);
  if (rc != 0 && err == EIO) throw FileErrorFromErrno(err);
}

// Closes the descriptor and, until released, removes the temporary file, on every way out.
class TTempGuard {
public:
  TTempGuard(int fd, const std::string& name) : FFd(fd), FName(name) {}
  ~TTempGuard() {
    if (!FName.empty()) unlink(FName.c_str());
    if (FFd >= 0) close(FFd);
  }
  TTempGuard(const TTempGuard&) = delete;
  TTempGuard& operator=(const TTempGuard&) = delete;
  void Keep() { FName.clear(); }
  int Close() {
    const int rc = close(FFd);
    FFd = -1;
    return rc;
  }

private:
  int FFd;
  std::string FName;
};

} // namespace

namespace {

// FNV-1a: a short, stable stand-in for a name too long to take a suffix.
std::string HashName(const std::string& text) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

// A hidden name beside Target with the suffix, shortened to a hash of Target's name where the
// whole would not fit a folder entry.
std::string SideName(const std::string& Target, const char* suffix) {
  const auto slash = Target.find_last_of('/');
  const std::string name = slash == std::string::npos ? Target : Target.substr(slash + 1);
  const std::string folder = slash == std::string::npos ? "" : Target.substr(0, slash + 1);
  std::string side = "." + name + suffix;
  if (side.size() > NAME_MAX) side = ".kavelund-" + HashName(name) + suffix;
  return folder + side;
}

const char* const TempSuffix = ".kavelund-tmp";
const char* const CopySuffix = ".kavelund-old";
const char* const CopyingSuffix = ".kavelund-cpy"; // a copy being made, renamed once whole

std::string Quoted(const std::string& name) {
  return "«" + name + "»";
}

} // namespace

std::string TFileWriter::TempNameFor(const std::string& Target) {
  return SideName(Target, TempSuffix);
}

std::string TFileWriter::CopyNameFor(const std::string& Target) {
  return SideName(Target, CopySuffix);
}

std::string TFileWriter::OuterCopyNameFor(const std::string& Target) {
  const char* tmp = std::getenv("TMPDIR");
  const std::string folder = tmp && *tmp ? tmp : "/tmp";
  return folder + "/kavelund-" + HashName(Target) + CopySuffix;
}

TFileWriter::TFileWriter(const std::string& fileName) : FTarget(fileName) {
  struct stat st {};
  FExists = stat(fileName.c_str(), &st) == 0;
  if (!FExists) {
    if (errno != ENOENT) throw FileErrorFromErrno(errno);
    struct stat folder {};
    if (stat(FolderOf(fileName).c_str(), &folder) != 0) throw FileErrorFromErrno(errno);
    if (!S_ISDIR(folder.st_mode)) throw FileErrorFromErrno(ENOTDIR);
    FMode = NewFileMode();
    return;
  }
  if (S_ISDIR(st.st_mode)) throw FileErrorFromErrno(EISDIR);
  if (S_ISCHR(st.st_mode)) {
    FInPlace = true; // a device such as /dev/null takes the bytes as they come
    return;
  }
  // A FIFO or socket would block or swallow the plan.
  if (!S_ISREG(st.st_mode)) throw FileErrorFromErrno(EACCES);
  // A read-only plan stays read-only, also for a user whom the folder would let replace it.
  if (access(fileName.c_str(), W_OK) != 0) throw FileErrorFromErrno(errno);
  if ((st.st_mode & 0222) == 0) throw FileErrorFromErrno(EACCES);
  // Replace what a symbolic link points to, not the link.
  if (char* real = realpath(fileName.c_str(), nullptr)) {
    FTarget = real;
    std::free(real);
  }
  FMode = st.st_mode & 07777;
  FOwner = st.st_uid;
  FGroup = st.st_gid;
  FInPlace = st.st_nlink > 1;
}

void TFileWriter::WriteBytes(const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  FData.insert(FData.end(), bytes, bytes + size);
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
  if (!FInPlace && ReplaceThroughTemp()) return;
  WriteInPlace();
}

bool TFileWriter::ReplaceThroughTemp() {
  const std::string temp = TempNameFor(FTarget);
  int fd = -1;
  struct stat own {};
  // A stale temporary file of an interrupted save is taken over; one that another save holds
  // locked is left alone. Whatever else sits under the name (a link, another user's file) is
  // removed first.
  for (int attempt = 0; fd < 0; ++attempt) {
    if (attempt == 4) throw FileErrorFromErrno(EACCES);
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
      const int err = errno;
      if ((err == EACCES || err == ELOOP || err == EPERM) && unlink(temp.c_str()) == 0) continue;
      if (err == EACCES || err == EPERM || err == EROFS || err == ENAMETOOLONG) return false;
      // What sits at the name is not ours to remove; the user learns what and where it is.
      if (err == EISDIR)
        throw EInOutError(FileErrorFromErrno(EACCES).what(), FileErrorFromErrno(EACCES).ErrorCode,
                          Tr("TBinaryFile", "на месте временного файла ") + Quoted(temp) + Tr("TBinaryFile", " стоит папка"));
      if (err == ENXIO || err == EOPNOTSUPP)
        throw EInOutError(FileErrorFromErrno(EACCES).what(), FileErrorFromErrno(EACCES).ErrorCode,
                          Tr("TBinaryFile", "на месте временного файла ") + Quoted(temp) +
                              Tr("TBinaryFile", " стоит канал или сокет, а не файл"));
      throw FileErrorFromErrno(err);
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int err = errno;
      close(fd);
      if (err == EWOULDBLOCK)
        throw EInOutError(FileErrorFromErrno(EACCES).what(), FileErrorFromErrno(EACCES).ErrorCode,
                          Tr("TBinaryFile", "этот файл в то же время сохраняет другая программа"));
      throw FileErrorFromErrno(err);
    }
    struct stat named {};
    // The lock may have been won on a file that a finished save has just renamed away.
    if (fstat(fd, &own) != 0 || lstat(temp.c_str(), &named) != 0 || own.st_dev != named.st_dev ||
        own.st_ino != named.st_ino) {
      close(fd);
      fd = -1;
      continue;
    }
    if (!S_ISREG(own.st_mode) || own.st_nlink != 1) {
      unlink(temp.c_str());
      close(fd);
      fd = -1;
    }
  }
  TTempGuard guard(fd, temp);
  if (ftruncate(fd, 0) != 0) throw FileErrorFromErrno(errno);
  if (FExists && (own.st_uid != FOwner || own.st_gid != FGroup) && fchown(fd, FOwner, FGroup) != 0)
    return false; // the new file could not keep the old one's owner and group
  // After fchown, which clears the set-id bits.
  if (fchmod(fd, FMode) != 0) throw FileErrorFromErrno(errno);
  WriteAllTo(fd, FData);
  if (fsync(fd) != 0) throw FileErrorFromErrno(errno);
  if (rename(temp.c_str(), FTarget.c_str()) != 0) throw FileErrorFromErrno(errno);
  guard.Keep();
  if (guard.Close() != 0) throw FileErrorFromErrno(errno);
  SyncFolder(FolderOf(FTarget));
  return true;
}

namespace {

std::vector<uint8_t> ReadAllFrom(int fd, off_t size) {
  std::vector<uint8_t> data(static_cast<size_t>(size));
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = pread(fd, data.data() + done, data.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileErrorFromErrno(errno);
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  data.resize(done);
  return data;
}

void WriteAllAt(int fd, const std::vector<uint8_t>& data) {
  if (lseek(fd, 0, SEEK_SET) != 0) throw FileErrorFromErrno(errno);
  WriteAllTo(fd, data);
}

// Space for Size bytes of the file, taken before a byte of it changes; where the file system
// cannot reserve, the writes themselves will tell.
void Reserve(int fd, off_t oldSize, size_t size) {
  if (static_cast<off_t>(size) <= oldSize) return;
  int rc = fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size));
  if (rc != 0 && (errno == EOPNOTSUPP || errno == ENOSYS)) rc = 0;
  if (rc == 0) return;
  const int err = errno;
  // The size never changed; this only gives back blocks taken past it.
  [[maybe_unused]] const int released = ftruncate(fd, oldSize);
  throw FileErrorFromErrno(err);
}

// The complete old content of a file written in place, under a name of its own until the new
// content is on disk. Made under a second name and renamed, so the copy's name only ever holds
// a whole file; one that a killed write left behind is kept, since the file may now be torn.
class TOldCopy {
public:
  TOldCopy(const std::string& target, int fd, off_t size) {
    std::string name = TFileWriter::CopyNameFor(target);
    if (Take(name, fd, size)) return;
    // A folder that takes no files: the copy goes to the temporary folder, named by the path.
    name = TFileWriter::OuterCopyNameFor(target);
    if (Take(name, fd, size)) return;
    throw FileErrorFromErrno(EACCES);
  }
  ~TOldCopy() {
    if (FName.empty() || !FDrop) return;
    unlink(FName.c_str());
    unlink(Making(FName).c_str()); // what a write killed while copying left
  }
  TOldCopy(const TOldCopy&) = delete;
  TOldCopy& operator=(const TOldCopy&) = delete;
  // The new content is on disk: the copy may go.
  void Drop() { FDrop = true; }
  // Left by an earlier write that did not finish, rather than made now.
  bool Found() const { return FFound; }
  const std::string& Name() const { return FName; }

private:
  // False when no file can be made at Name's folder; a copy made or found there is taken.
  bool Take(const std::string& name, int fd, off_t size) {
    struct stat st {};
    if (lstat(name.c_str(), &st) == 0) {
      if (!S_ISREG(st.st_mode) || st.st_uid != geteuid()) return false;
      FName = name;
      FFound = true;
      return true;
    }
    const std::string making = Making(name);
    const int out =
        open(making.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) {
      if (errno == EACCES || errno == EPERM || errno == EROFS || errno == ELOOP) return false;
      throw FileErrorFromErrno(errno);
    }
    TTempGuard guard(out, making);
    const std::vector<uint8_t> old = ReadAllFrom(fd, size);
    WriteAllTo(out, old);
    if (fsync(out) != 0) throw FileErrorFromErrno(errno);
    if (rename(making.c_str(), name.c_str()) != 0) throw FileErrorFromErrno(errno);
    guard.Keep();
    if (guard.Close() != 0) throw FileErrorFromErrno(errno);
    SyncFolder(FolderOf(name));
    FName = name;
    return true;
  }

  static std::string Making(const std::string& name) {
    return name.substr(0, name.size() - std::strlen(CopySuffix)) + CopyingSuffix;
  }

  std::string FName;
  bool FDrop = false;
  bool FFound = false;
};

} // namespace

// Overwrites the file from its start and cuts it to the new length only then. Before that the
// old content is copied aside and the new length reserved: a full disk stops the write before
// it begins, and whatever stops it later, the copy holds the old file whole. A write that
// fails after all puts the old content back, so the file is the old one again.
void TFileWriter::WriteInPlace() {
  const int create = FExists ? 0 : O_CREAT | O_EXCL;
  int fd = open(FTarget.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | create, 0666);
  if (fd < 0 && errno == EACCES)
    fd = open(FTarget.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | create, 0666);
  if (fd < 0) throw FileErrorFromErrno(errno);
  TTempGuard guard(fd, "");
  struct stat st {};
  if (fstat(fd, &st) != 0) throw FileErrorFromErrno(errno);
  if (!S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode)) throw FileErrorFromErrno(EACCES);
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (!S_ISREG(st.st_mode)) {
    WriteAllTo(fd, FData);
    if (guard.Close() != 0) throw FileErrorFromErrno(errno);
    return;
  }
  const bool readable = (fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDWR;
  std::unique_ptr<TOldCopy> copy;
  if (st.st_size > 0) {
    // A file the user may write but not read cannot be copied; it is still written.
    if (readable) copy = std::make_unique<TOldCopy>(FTarget, fd, st.st_size);
  }
  try {
    Reserve(fd, st.st_size, FData.size());
  } catch (const EInOutError&) {
    // Nothing was written; a copy found from a killed write still stands for the old file.
    if (copy && !copy->Found()) copy->Drop();
    throw;
  }
  try {
    WriteAllAt(fd, FData);
    if (ftruncate(fd, static_cast<off_t>(FData.size())) != 0) throw FileErrorFromErrno(errno);
    if (fsync(fd) != 0) throw FileErrorFromErrno(errno);
  } catch (EInOutError& e) {
    if (copy) {
      try {
        TFileReader back(copy->Name());
        std::vector<uint8_t> old(static_cast<size_t>(st.st_size));
        back.ReadBytes(old.data(), old.size());
        WriteAllAt(fd, old);
        if (ftruncate(fd, st.st_size) != 0 || fsync(fd) != 0) throw FileErrorFromErrno(errno);
        copy->Drop();
      } catch (const EInOutError&) {
        e.Reason = Tr("TBinaryFile", "старое содержимое файла сохранено в ") + Quoted(copy->Name());
      }
    }
    throw;
  }
  if (guard.Close() != 0) throw FileErrorFromErrno(errno);
  if (copy) {
    copy->Drop();
    const std::string folder = FolderOf(copy->Name());
    copy.reset();
    SyncFolder(folder);
  }
}
