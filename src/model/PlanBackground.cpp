// SPDX-License-Identifier: GPL-3.0-or-later
// The background record: lengths before texts, coordinates as whole micrometres, little-endian.
#include "model/PlanBackground.h"

#include <cmath>

namespace {

// Texts and layer counts of a real drawing stay far below these.
constexpr uint32_t MaxText = 4096;
constexpr uint32_t MaxLayers = 100000;

// Lowest byte first, whatever the machine's own order: 791 is 0x317 and goes out as 17 03 00 00.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void Put64(std::vector<uint8_t>& out, uint64_t v) {
  for (int i = 0; i < 8; ++i)
    out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutText(std::vector<uint8_t>& out, const std::string& s) {
  Put32(out, static_cast<uint32_t>(s.size()));
  out.insert(out.end(), s.begin(), s.end());
}

// FAt never passes FSize, so FSize - FAt cannot wrap below zero; each read compares what is left
// with what it needs before touching the data.
class TReader {
public:
  TReader(const uint8_t* data, size_t size) : FData(data), FSize(size) {}
  bool U32(uint32_t& v) {
    if (FSize - FAt < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i)
      v |= uint32_t(FData[FAt + i]) << (8 * i);
    FAt += 4;
    return true;
  }
  bool I64(int64_t& v) {
    if (FSize - FAt < 8) return false;
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i)
      u |= uint64_t(FData[FAt + i]) << (8 * i);
    FAt += 8;
    v = static_cast<int64_t>(u);
    return true;
  }
  bool Text(std::string& s) {
    uint32_t n = 0;
    // The length is checked after U32 has moved past it, so FSize - FAt counts just the bytes that
    // can hold the text.
    if (!U32(n) || n > MaxText || FSize - FAt < n) return false;
    s.assign(reinterpret_cast<const char*>(FData + FAt), n);
    FAt += n;
    return true;
  }
  bool Done() const { return FAt == FSize; }

private:
  const uint8_t* FData;
  size_t FSize, FAt = 0;
};

// Rounds to a whole micrometre: 12.3456 mm gives 12346, read back as 12.346. NaN, infinities and
// values too large for int64_t give 0, as casting them would be undefined.
int64_t Micrometres(double mm) {
  const double um = std::nearbyint(mm * 1000);
  return std::isfinite(um) && std::fabs(um) < 9e18 ? static_cast<int64_t>(um) : 0;
}

} // namespace

std::vector<uint8_t> BackgroundPayload(const TPlanBackground& b) {
  std::vector<uint8_t> out;
  PutText(out, b.Path);
  Put32(out, static_cast<uint32_t>(b.Units));
  Put64(out, static_cast<uint64_t>(Micrometres(b.DX)));
  Put64(out, static_cast<uint64_t>(Micrometres(b.DY)));
  Put32(out, b.Hidden ? 1 : 0);
  Put32(out, static_cast<uint32_t>(b.Layers.size()));
  for (const std::string& l : b.Layers)
    PutText(out, l);
  return out;
}

bool ReadBackgroundPayload(const uint8_t* data, size_t size, TPlanBackground& background) {
  TReader r(data, size);
  TPlanBackground b;
  uint32_t units = 0, hidden = 0, layers = 0;
  int64_t dx = 0, dy = 0;
  // The chain reads the fields in the order BackgroundPayload writes them and stops at the first
  // failure. A negative Units was written as a large unsigned number, so units > 4 refuses it too.
  if (!r.Text(b.Path) || b.Path.empty() || !r.U32(units) || units > 4 || !r.I64(dx) ||
      !r.I64(dy) || !r.U32(hidden) || hidden > 1 || !r.U32(layers) || layers > MaxLayers)
    return false;
  b.Units = static_cast<int32_t>(units);
  b.DX = static_cast<double>(dx) / 1000;
  b.DY = static_cast<double>(dy) / 1000;
  b.Hidden = hidden != 0;
  for (uint32_t i = 0; i < layers; ++i) {
    std::string name;
    if (!r.Text(name)) return false;
    b.Layers.push_back(std::move(name));
  }
  // Bytes left over refuse the record. The caller's background is assigned only after this check,
  // so a failed read leaves it unchanged.
  if (!r.Done()) return false;
  background = std::move(b);
  return true;
}
