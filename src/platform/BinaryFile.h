// Flat binary files: a reader and a writer of little-endian fields with the platform's messages.
#pragma once

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

// The one file error of the program; its text is what the error box shows.
class EInOutError : public std::runtime_error {
public:
  EInOutError(const std::string& message, int code)
      : std::runtime_error(message), ErrorCode(code) {}
  int ErrorCode;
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
  int32_t ReadInt32();
  uint8_t ReadByte();

private:
  std::FILE* FFile = nullptr;
};

// Writes into a temporary file beside the target and renames it over the target only once
// everything was written and flushed, so a failed save never destroys the old file.
// Targets that are not regular files (devices) are written in place.
class TFileWriter {
public:
  explicit TFileWriter(const std::string& fileName);
  ~TFileWriter(); // without Commit the temporary file is removed and the target left alone
  TFileWriter(const TFileWriter&) = delete;
  TFileWriter& operator=(const TFileWriter&) = delete;

  void WriteBytes(const void* data, size_t size);
  void WriteInt32(int32_t value);
  void WriteByte(uint8_t value);
  void Commit();

private:
  std::string FTarget;
  std::string FTemp; // empty when writing in place
  std::FILE* FFile = nullptr;
};
