// SPDX-License-Identifier: GPL-3.0-or-later
// Flat binary files: a reader and a writer of little-endian fields with the platform's messages.
#pragma once

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The one file error of the program; its text is the platform's message. Reason, when set, says
// in the user's words what stood in the way where the code alone would not (a folder sitting
// at the temporary file's name).
class EInOutError : public std::runtime_error {
public:
  EInOutError(const std::string& message, int code, std::string reason = {})
      : std::runtime_error(message), ErrorCode(code), Reason(std::move(reason)) {}
  int ErrorCode;
  std::string Reason;
};

// The message for an errno value: "File not found", "File access denied", "Disk full", ...
EInOutError FileErrorFromErrno(int err);
EInOutError ReadBeyondEnd();

class TFileReader {
public:
  explicit TFileReader(const std::string& fileName);
  ~TFileReader();
  TFileReader(const TFileReader&) = delete;
  TFileReader& operator=(const TFileReader&) = delete;

  void ReadBytes(void* data, size_t size);
  // For optional records at the end of a file: as many bytes as there are, up to size.
  size_t ReadUpTo(void* data, size_t size);
  // Everything from here to the end of the file.
  std::vector<uint8_t> ReadRest();
  int32_t ReadInt32();
  uint8_t ReadByte();

private:
  std::FILE* FFile = nullptr;
};

// Collects the file in memory and writes it at Commit into a temporary file beside the target,
// which then replaces the target, so a failed or interrupted save never destroys the old file.
// The temporary file's name is derived from the target: a save killed half-way leaves at most
// that one file, and the next save of the same target takes it over. The target is written in
// place where replacing it would change what the user has: a hard link (the other names would
// keep the old plan), an owner or group the new file could not get, a folder in which no file
// can be made, a device. An in-place write first keeps a complete copy of the old file (beside
// it, or in the temporary folder when its own folder takes no files) and reserves the space of
// the new one, so a full disk changes nothing and a kill leaves the old file in the copy.
class TFileWriter {
public:
  explicit TFileWriter(const std::string& fileName);
  ~TFileWriter() = default; // without Commit nothing is written
  TFileWriter(const TFileWriter&) = delete;
  TFileWriter& operator=(const TFileWriter&) = delete;

  void WriteBytes(const void* data, size_t size);
  void WriteInt32(int32_t value);
  void WriteByte(uint8_t value);
  void Commit();

  // The temporary file a save of Target writes before it replaces Target; always a name that
  // fits the folder, however long Target's own name is.
  static std::string TempNameFor(const std::string& Target);
  // Where an in-place write of Target keeps the copy of the old file until the new one is on
  // disk; a copy found there is the last complete old file and is kept until a write succeeds.
  static std::string CopyNameFor(const std::string& Target);
  // Where it goes instead when Target's folder takes no files: the temporary folder.
  static std::string OuterCopyNameFor(const std::string& Target);

private:
  void WriteInPlace();
  // False when no temporary file can be made beside the target (a folder without write
  // right); other failures throw.
  bool ReplaceThroughTemp();

  std::string FTarget;
  std::vector<uint8_t> FData;
  bool FExists = false;
  bool FInPlace = false;
  unsigned FMode = 0; // the target's mode bits, or those a new file gets
  unsigned FOwner = 0, FGroup = 0;
};
