// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing under a plan: which file, in which units and where, kept as a record of the plan file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Plan X = x + DX, plan Y = DY - y for the drawing's x, y in millimetres as read in Units.
struct TPlanBackground {
  std::string Path;                // the drawing file; empty: no background
  int32_t Units = 0;               // the units it was read in, as the import numbers them
  double DX = 0, DY = 0;           // mm
  std::vector<std::string> Layers; // the layers shown
  bool Hidden = false;

  bool Empty() const { return Path.empty(); }
  friend bool operator==(const TPlanBackground&, const TPlanBackground&) = default;
};

// The record's tag at the end of a plan file ("KVBG" read as a little-endian number).
inline constexpr uint32_t BackgroundRecordTag = 0x4742564B;

// The record's payload (without tag and length) and back; a payload that does not read whole,
// or has more than it should, is refused with false and leaves Background as it was.
std::vector<uint8_t> BackgroundPayload(const TPlanBackground& Background);
bool ReadBackgroundPayload(const uint8_t* Data, size_t Size, TPlanBackground& Background);
