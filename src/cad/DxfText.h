// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a DXF drawing made safe for dxflib: line ends, line lengths and vertex counts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/BinaryFile.h"

// The error of a drawing that cannot be imported; the text is the reason, in the user's words.
EInOutError DxfError(const std::string& reason);

// dxflib hangs on a line longer than its buffer, allocates as many vertices as a count in the
// file asks for and writes before its vertex array on a bulge that comes before the first
// vertex. This returns the drawing's group pairs one per line, '\n'-terminated, trimmed,
// shortened to what the library can hold and cut after the closing EOF, having refused (with
// DxfError) binary and DWG files, files without the closing EOF and such counts.
//
// An entity with a coordinate or other real number that is no number ("nan", "inf", "12abc",
// empty) is left out whole (a polyline with its vertices) and noted in Refused.
struct TDxfRefused {
  size_t Line = 0;   // of the bad number, from 1
  std::string Value; // as written, shortened
};
std::string PrepareDxfText(std::string_view Data, std::vector<TDxfRefused>* Refused = nullptr);

// The longest value line handed to the library (its buffer holds 1024 characters).
inline constexpr size_t DxfMaxLine = 1000;
// Bigger files are refused before anything is read from them.
inline constexpr size_t DxfMaxFileSize = 256u << 20;
