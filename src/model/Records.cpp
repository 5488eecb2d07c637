// SPDX-License-Identifier: GPL-3.0-or-later
// Framing of the tagged records: splitting the bytes after a file's fixed part, and warnings.
#include "model/Records.h"

#include <cstdio>

namespace {

// Turns records into bytes and the tail of a file back into records. For writing, TRecordOut
// collects a payload and WriteFramed puts the tag and, where needed, the length before it. For
// reading, Split walks the bytes once and returns frames for the tags that Kind knows; ReadRecords
// then gives each whole frame to its reader through TRecordIn. Numbers are built byte by byte,
// lowest first, so the file does not depend on the machine's byte order.
uint32_t GetUint32(const uint8_t* at) {
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

void PutUint32(std::vector<uint8_t>& to, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    to.push_back(uint8_t(v >> (8 * i)));
}

// Shares the length field, which leaves 31 bits for the size: 0x80000010 is a required record of
// 16 bytes.
constexpr uint32_t RequiredBit = 0x80000000u;

} // namespace

std::string RecordTagName(uint32_t Tag) {
  std::string text;
  bool printable = true;
  for (int i = 0; i < 4; ++i) {
    // Lowest byte first, as in the file: 0x4742564B gives 4B 56 42 47, which reads KVBG.
    const char c = char(Tag >> (8 * i));
    printable = printable && c >= 0x20 && c < 0x7F;
    text += c;
  }
  if (!printable) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", Tag);
    text = hex;
  }
  return "«" + text + "»";
}

void TRecordOut::Int32(int32_t v) {
  PutUint32(FData, uint32_t(v));
}

void TRecordOut::Byte(uint8_t v) {
  FData.push_back(v);
}

void TRecordOut::Bytes(const void* Data, size_t Size) {
  const auto* p = static_cast<const uint8_t*>(Data);
  FData.insert(FData.end(), p, p + Size);
}

int32_t TRecordIn::Int32() {
  uint8_t b[4];
  Bytes(b, 4);
  return int32_t(GetUint32(b));
}

uint8_t TRecordIn::Byte() {
  uint8_t b;
  Bytes(&b, 1);
  return b;
}

void TRecordIn::Bytes(void* Data, size_t Size) {
  // Checked before anything is copied, so a short read leaves the position where it was;
  // ReadRecords catches the exception and treats the record as damaged.
  if (Size > Left()) throw ERecordShort();
  auto* p = static_cast<uint8_t*>(Data);
  for (size_t i = 0; i < Size; ++i)
    p[i] = FData[FAt + i];
  FAt += Size;
}

EInOutError NeedsNewerVersion(uint32_t Tag) {
  return EInOutError(Tr("TRecords", "файл записан более новой версией программы: запись ") +
                         RecordTagName(Tag) + Tr("TRecords", " этой версии не известна"),
                     RecordErrorCode);
}

EInOutError RequiredRecordDamaged(uint32_t Tag) {
  return EInOutError(Tr("TRecords", "файл повреждён: запись ") + RecordTagName(Tag) +
                         Tr("TRecords", " не прочитана"),
                     RecordErrorCode);
}

namespace records_detail {

void WriteFramed(TFileWriter& File, uint32_t Tag, int32_t FixedSize, bool Required,
                 const TRecordOut& Payload) {
  std::vector<uint8_t> head;
  PutUint32(head, Tag);
  // A fixed-size record goes out without a length, so its payload must be exactly FixedSize bytes,
  // or a reader looks for the next tag in the wrong place.
  if (FixedSize < 0)
    PutUint32(head, uint32_t(Payload.Data().size()) | (Required ? RequiredBit : 0));
  File.WriteBytes(head.data(), head.size());
  File.WriteBytes(Payload.Data().data(), Payload.Data().size());
}

std::vector<TFrame> Split(const std::vector<uint8_t>& Bytes,
                          const std::function<int32_t(uint32_t)>& Kind, bool MayRefuse,
                          std::vector<std::string>& Warnings) {
  std::vector<TFrame> frames;
  size_t at = 0;
  const size_t end = Bytes.size();
  while (at < end) {
    if (end - at < 4) {
      Warnings.push_back(Tr("TRecords", "Лишние байты в конце файла пропущены"));
      break;
    }
    const uint32_t tag = GetUint32(&Bytes[at]);
    const int32_t kind = Kind(tag);
    size_t head = 4, size = 0;
    bool required = false;
    if (kind >= 0) {
      size = size_t(kind);
    } else if (end - at >= 8) {
      const uint32_t length = GetUint32(&Bytes[at + 4]);
      required = (length & RequiredBit) != 0;
      size = length & ~RequiredBit;
      head = 8;
    } else {
      // This is more than what remains after the tag, so the check below takes the record as cut.
      size = end; // no room for the length: cut short
    }
    // A record that runs past the end is damaged whatever it is, also one marked required:
    // bytes that merely look like a record must not make a plan unreadable.
    if (size > end - at - head) {
      // A known record gets no warning here: it goes back as a frame with Cut set, and ReadRecords
      // either warns, in the record's own words if it has them, or refuses the file.
      if (kind == Unknown)
        Warnings.push_back(Tr("TRecords", "Запись ") + RecordTagName(tag) + Tr("TRecords", " обрезана и пропущена"));
      else
        frames.push_back({tag, nullptr, 0, true});
      break;
    }
    if (kind == Unknown) {
      // Thrown before any frame is returned, so no record has been applied yet.
      if (required && MayRefuse) throw NeedsNewerVersion(tag);
      Warnings.push_back(Tr("TRecords", "Запись ") + RecordTagName(tag) +
                         Tr("TRecords", " не известна этой версии программы и пропущена"));
    } else {
      // The frame points into Bytes, which must outlive it.
      frames.push_back({tag, &Bytes[at + head], size, false});
    }
    at += head + size;
  }
  return frames;
}

std::string DamagedWarning(uint32_t Tag) {
  return Tr("TRecords", "Запись ") + RecordTagName(Tag) + Tr("TRecords", " повреждена и пропущена");
}

std::string JoinLines(const std::vector<std::string>& Lines) {
  std::string text;
  for (const std::string& l : Lines)
    text += (text.empty() ? "" : "\n") + l;
  return text;
}

} // namespace records_detail
