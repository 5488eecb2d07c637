// SPDX-License-Identifier: GPL-3.0-or-later
// Tagged records after the fixed part of the plan and parameters files: tag, length, payload.
#pragma once

// A record is four tag characters, a 32-bit little-endian length and that many payload bytes.
// The records written before records had lengths (the tile system of a plan, the purchase
// settings of a parameters file) keep their bytes: their tag implies the payload's size.
//
// Adding a record: one row in the file's table (PlanRecords in Storage.cpp, ParamsRecords in
// ParamsFile.cpp) with a tag and a Write/Read pair. Read checks what it read and applies it
// only when the whole payload was good; a damaged record is skipped with a warning and never
// fails the file. A reader skips a tag it does not know, with a warning naming it, unless the
// writer marked the record Required (the top bit of its length): then it refuses the file,
// because reading the rest would give the user part of what was saved. For the same reason a
// damaged Required record fails the file.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/BinaryFile.h"
#include "platform/Translate.h"

constexpr uint32_t RecordTag(const char (&Name)[5]) {
  return uint32_t(uint8_t(Name[0])) | uint32_t(uint8_t(Name[1])) << 8 |
         uint32_t(uint8_t(Name[2])) << 16 | uint32_t(uint8_t(Name[3])) << 24;
}

// The tag as the user sees it in a warning: «KVTS», or its bytes in hex when they are no text.
std::string RecordTagName(uint32_t Tag);

// The payload of one record as it is written.
class TRecordOut {
public:
  void Int32(int32_t v);
  void Byte(uint8_t v);
  void Bytes(const void* Data, size_t Size);
  const std::vector<uint8_t>& Data() const { return FData; }

private:
  std::vector<uint8_t> FData;
};

// The payload of one record as it is read; reading past its end marks the record damaged.
class TRecordIn {
public:
  TRecordIn(const uint8_t* Data, size_t Size) : FData(Data), FSize(Size) {}
  int32_t Int32();
  uint8_t Byte();
  void Bytes(void* Data, size_t Size);
  size_t Left() const { return FSize - FAt; }

private:
  const uint8_t* FData;
  size_t FSize;
  size_t FAt = 0;
};

struct ERecordShort : std::runtime_error {
  ERecordShort() : std::runtime_error("record cut short") {}
};

// A file that needs a record this program does not know: it was written by a newer version.
EInOutError NeedsNewerVersion(uint32_t Tag);
// A file whose required record is damaged: what it holds cannot be read without it.
EInOutError RequiredRecordDamaged(uint32_t Tag);
// Both errors carry their own message for the user.
constexpr int RecordErrorCode = 1001;

// One kind of record of a file whose document is Doc.
template <class Doc> struct TRecordKind {
  uint32_t Tag;
  // Whether the document has something to keep in this record.
  bool (*Wanted)(const Doc&);
  void (*Write)(const Doc&, TRecordOut&);
  // False when the payload holds values that make no sense; nothing may be applied then.
  bool (*Read)(Doc&, TRecordIn&);
  // The warning when the record is damaged; empty: the general one naming the tag.
  const char* Damaged = "";
  // Records from before lengths: the payload's size, written and read without a length.
  int32_t FixedSize = -1;
  // A reader without this kind must refuse the file rather than open part of it.
  bool Required = false;
};

namespace records_detail {
void WriteFramed(TFileWriter& File, uint32_t Tag, int32_t FixedSize, bool Required,
                 const TRecordOut& Payload);

struct TFrame {
  uint32_t Tag;
  const uint8_t* Data;
  size_t Size;
  bool Cut; // the file ends inside the record
};

// What a reader knows of a tag: Unknown, Framed (a known record with a length), or the
// payload size of a known record from before lengths.
constexpr int32_t Unknown = -2, Framed = -1;

// Splits the bytes after the fixed part into the known records. Throws NeedsNewerVersion for
// an unknown required record when MayRefuse; appends a warning for every unknown record and
// unknown cut one.
std::vector<TFrame> Split(const std::vector<uint8_t>& Bytes,
                          const std::function<int32_t(uint32_t)>& Kind, bool MayRefuse,
                          std::vector<std::string>& Warnings);

std::string DamagedWarning(uint32_t Tag);
std::string JoinLines(const std::vector<std::string>& Lines);
} // namespace records_detail

// Writes the wanted records in table order. The first row is what the readers before the table
// looked at, so it is written whenever any other record is, even when itself has nothing new.
template <class Doc>
void WriteRecords(TFileWriter& File, std::span<const TRecordKind<Doc>> Table, const Doc& D) {
  bool any = false;
  for (size_t i = 1; i < Table.size(); ++i)
    any = any || Table[i].Wanted(D);
  for (size_t i = 0; i < Table.size(); ++i) {
    const TRecordKind<Doc>& k = Table[i];
    if (!(k.Wanted(D) || (i == 0 && any))) continue;
    TRecordOut out;
    k.Write(D, out);
    records_detail::WriteFramed(File, k.Tag, k.FixedSize, k.Required, out);
  }
}

// Reads everything after the fixed part into D and returns the warnings, one line each. Throws
// EInOutError when a record that the file cannot be read without is unknown here or damaged,
// unless MayRefuse is false: a file whose fixed part is applied as it is read (the parameters)
// can no longer be refused whole, and only warns.
template <class Doc>
std::string ReadRecords(TFileReader& File, std::span<const TRecordKind<Doc>> Table, Doc& D,
                        bool MayRefuse = true) {
  const std::vector<uint8_t> bytes = File.ReadRest();
  if (bytes.empty()) return {};
  const auto find = [&Table](uint32_t tag) -> const TRecordKind<Doc>* {
    for (const TRecordKind<Doc>& k : Table)
      if (k.Tag == tag) return &k;
    return nullptr;
  };
  std::vector<std::string> warnings;
  const auto frames = records_detail::Split(
      bytes,
      [&find](uint32_t tag) {
        const TRecordKind<Doc>* k = find(tag);
        return !k                  ? records_detail::Unknown
               : k->FixedSize >= 0 ? k->FixedSize
                                   : records_detail::Framed;
      },
      MayRefuse, warnings);
  for (const records_detail::TFrame& f : frames) {
    const TRecordKind<Doc>* k = find(f.Tag);
    TRecordIn in(f.Data, f.Size);
    bool good = false;
    try {
      good = !f.Cut && k->Read(D, in);
    } catch (const ERecordShort&) {
      good = false;
    }
    if (!good && k->Required && MayRefuse) throw RequiredRecordDamaged(f.Tag);
    if (!good)
      warnings.push_back(*k->Damaged ? Tr("TRecords", k->Damaged)
                                     : records_detail::DamagedWarning(f.Tag));
  }
  return records_detail::JoinLines(warnings);
}
