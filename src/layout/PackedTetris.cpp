// SPDX-License-Identifier: GPL-3.0-or-later
// Cut-tile packing on bit rows: each step as TTetris takes it, looked up when seen before.
#include "layout/PackedTetris.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr size_t MemoSize = size_t(1) << 15; // entries, a power of two
const TBitSheet Empty{};

void Words(const TBitSheet& s, uint64_t& lo, uint64_t& hi) {
  lo = hi = 0;
  for (int32_t i = 0; i < 6; ++i)
    lo |= uint64_t(s[i]) << (10 * i);
  for (int32_t i = 6; i < 10; ++i)
    hi |= uint64_t(s[i]) << (10 * (i - 6));
}

size_t HashOf(const uint64_t (&k)[4]) {
  uint64_t h = k[0] * 0x9e3779b97f4a7c15ull;
  h = (h ^ (h >> 32) ^ k[1]) * 0xff51afd7ed558ccdull;
  h = (h ^ (h >> 29) ^ k[2]) * 0xc4ceb9fe1a85ec53ull;
  h = (h ^ (h >> 32) ^ k[3]) * 0x9e3779b97f4a7c15ull;
  return static_cast<size_t>(h ^ (h >> 31));
}

} // namespace

TBitSheet BitSheetOf(const TCutSlab& slab, int32_t n) {
  TBitSheet s{};
  for (int32_t m = 0; m < n; ++m)
    for (int32_t k = 0; k < n; ++k)
      if (slab.Cells[m][k]) s[m] |= uint16_t(1u << k);
  return s;
}

TPackedTetris::TPackedTetris(int32_t Intervals, bool QuarterTurns)
    : FIntervals(Intervals), FQuarterTurns(QuarterTurns), FMemo(MemoSize) {}

void TPackedTetris::Normalize(TBitSheet& p) const {
  const int32_t n = FIntervals;
  int32_t shiftMajor = n - 1, shiftMinor = n - 1;
  for (int32_t m = 0; m < n; ++m)
    if (p[m]) {
      if (m < shiftMajor) shiftMajor = m;
      const int32_t low = std::countr_zero(p[m]);
      if (low < shiftMinor) shiftMinor = low;
    }
  TBitSheet out{};
  for (int32_t a = 0; a <= n - 1 - shiftMajor; ++a)
    out[a] = uint16_t(p[a + shiftMajor] >> shiftMinor);
  p = out;
}

void TPackedTetris::Rotate(TBitSheet& p) const {
  const int32_t n = FIntervals;
  // Every cell of the row at once rather than bit after bit: a chain of dependent stores per cell
  // took most of the packing's time.
  TBitSheet out{};
  for (int32_t m = 0; m < n; ++m) {
    const uint32_t bits = p[m];
    const uint32_t bit = 1u << (n - 1 - m);
    for (int32_t k = 0; k < 10; ++k)
      out[k] = uint16_t(out[k] | (-((bits >> k) & 1u) & bit));
  }
  p = out;
}

bool TPackedTetris::TryPlace(TBitSheet& Sheet, const TBitSheet& Piece) const {
  const int32_t n = FIntervals;
  const uint32_t full = (1u << n) - 1;
  // The sheet's first cell in each row, or the edge; on an empty sheet every offset scores the
  // same, so the first one wins.
  int32_t first[10];
  bool empty = true;
  for (int32_t m = 0; m < n; ++m) {
    first[m] = Sheet[m] ? std::countr_zero(Sheet[m]) : n;
    if (Sheet[m]) empty = false;
  }
  TBitSheet p = Piece, result{};
  int32_t bestScore = n * n + 1;
  bool placed = false;
  // The third quarter turn is not tried; a piece of a cell other than square turns only by
  // half a turn, onto its own cell.
  for (int32_t turn = 0; turn < 3; ++turn) {
    if (turn == 1 && !FQuarterTurns) {
      Rotate(p);
      continue;
    }
    Normalize(p);
    int32_t h = 0;
    int32_t last[10];
    for (int32_t m = 0; m < n; ++m) {
      last[m] = p[m] ? 31 - std::countl_zero(uint32_t(p[m])) : -1;
      if (p[m]) h = m + 1;
    }
    int32_t rotBest = n * n + 1, bestO = 0, bestShift = 0;
    bool rotFound = false;
    const int32_t lastOffset = empty ? 0 : n - h;
    for (int32_t o = 0; o <= lastOffset; ++o) {
      uint32_t collides = 0;
      for (int32_t m = 0; m < h; ++m)
        collides |= Sheet[o + m] & p[m];
      if (collides) continue;
      // Free cells between the piece's last cell and the sheet's first cell (or the edge).
      int32_t gaps = 0, minGap = n + 1;
      for (int32_t m = 0; m < h; ++m) {
        const int32_t gap = last[m] < first[o + m] ? first[o + m] - last[m] - 1 : 0;
        gaps += gap;
        if (gap < minGap) minGap = gap;
      }
      const int32_t score = gaps - h * minGap;
      if (score < rotBest) {
        rotBest = score;
        bestO = o;
        bestShift = minGap;
        rotFound = true;
      }
    }
    if (bestScore > rotBest) {
      TBitSheet s = Sheet;
      if (rotFound)
        for (int32_t m = 0; m < h; ++m)
          s[bestO + m] = uint16_t(s[bestO + m] | ((uint32_t(p[m]) << bestShift) & full));
      result = s;
      bestScore = rotBest;
      placed = true;
    }
    if (turn < 2) Rotate(p);
  }
  if (placed) Sheet = result;
  return placed;
}

bool TPackedTetris::Step(TBitSheet& sheet, const TBitSheet& piece, bool base) {
  uint64_t key[4];
  Words(sheet, key[0], key[1]);
  Words(piece, key[2], key[3]);
  if (base) key[3] |= uint64_t(1) << 63;
  const size_t mask = FMemo.size() - 1;
  size_t i = HashOf(key) & mask;
  for (;;) {
    TEntry& e = FMemo[i];
    if (!e.Used) break;
    if (e.Key[0] == key[0] && e.Key[1] == key[1] && e.Key[2] == key[2] && e.Key[3] == key[3]) {
      if (e.Placed) sheet = e.Result;
      return e.Placed;
    }
    i = (i + 1) & mask;
  }
  // Forgets everything when half full, so that probes stay short.
  if (2 * FMemoUsed >= FMemo.size()) {
    for (TEntry& e : FMemo)
      e.Used = 0;
    FMemoUsed = 0;
    i = HashOf(key) & mask;
  }
  TEntry& e = FMemo[i];
  e.Used = 1;
  for (int32_t k = 0; k < 4; ++k)
    e.Key[k] = key[k];
  TBitSheet s = sheet;
  bool placed = TryPlace(s, piece);
  if (placed && !base) {
    // The combination is normalised, turned to its best orientation and slid again.
    const TBitSheet combined = s;
    s = Empty;
    TryPlace(s, combined);
  }
  e.Placed = placed ? 1 : 0;
  e.Result = s;
  ++FMemoUsed;
  if (placed) sheet = s;
  return placed;
}

bool TPackedTetris::PackTile(const std::vector<TBitSheet>& pieces, bool normalized, int64_t& first,
                             int64_t last) {
  TBitSheet sheet{};
  TBitSheet p = pieces[last];
  if (!normalized) Normalize(p);
  Step(sheet, p, true);
  bool added = true;
  // The first piece that does not fit closes the tile.
  while (last - first + 1 > 1 && added) {
    p = pieces[first];
    if (!normalized) Normalize(p);
    added = Step(sheet, p, false);
    if (added) ++first;
  }
  return !added;
}

int32_t TPackedTetris::Pack(const std::vector<TBitSheet>& pieces, bool normalized) {
  int32_t used = 0;
  int64_t first = 0, last = static_cast<int64_t>(pieces.size()) - 1;
  for (; first <= last; --last, ++used)
    PackTile(pieces, normalized, first, last);
  return used;
}

int32_t TPackedTetris::Repack(const std::vector<TBitSheet>& pieces) {
  const int64_t n = static_cast<int64_t>(pieces.size());
  const int64_t old = static_cast<int64_t>(FRepacked.size());
  // The pieces both lists share from the front, and from the back short of those.
  int64_t front = 0;
  while (front < n && front < old && pieces[front] == FRepacked[front])
    ++front;
  int64_t back = 0;
  const int64_t backMost = std::min(n, old) - front;
  while (back < backMost && pieces[n - 1 - back] == FRepacked[old - 1 - back])
    ++back;
  // Every tile takes one base from the back, so tile t starts with its base t from the end. A tile
  // is taken over when its base lies in the shared back and every piece it tried from the front,
  // the closer included, in the shared front: the new list packs it the same way, since its base
  // stays beyond the closer.
  int64_t kept = 0;
  const int64_t tiles = static_cast<int64_t>(FTrace.size());
  while (kept < tiles && FTrace[kept].Closer >= 0 && FTrace[kept].Closer < front && kept < back)
    ++kept;
  int64_t first = kept > 0 ? FTrace[kept - 1].Closer : 0;
  int64_t last = n - 1 - kept;
  FNextTrace.assign(FTrace.begin(), FTrace.begin() + kept);
  // Past the changes the packing may fall into step with the last one again: a tile that starts
  // where one of the last packing's did, with every piece left in the shared part at the same
  // place, ends as the last packing did from there. Indices then move by the lists' difference,
  // in the back or in the tiles.
  const int64_t grown = n - old;
  for (int64_t t = kept; first <= last; ++t, --last) {
    int64_t from = -1, moved = 0;
    if (first >= n - back && t < tiles && FTrace[t].First == first - grown) {
      from = t;
      moved = grown;
    } else if (last < front && t - grown >= 0 && t - grown < tiles &&
               FTrace[t - grown].First == first) {
      from = t - grown;
    }
    if (from >= 0) {
      for (int64_t k = from; k < tiles; ++k) {
        const TTileStart& s = FTrace[k];
        FNextTrace.push_back({static_cast<int32_t>(s.First + moved),
                              s.Closer < 0 ? -1 : static_cast<int32_t>(s.Closer + moved)});
      }
      break;
    }
    const int64_t tileFirst = first;
    const bool closed = PackTile(pieces, true, first, last);
    // A tile closed by the pieces meeting has no closer: it is never taken over.
    FNextTrace.push_back(
        {static_cast<int32_t>(tileFirst), closed ? static_cast<int32_t>(first) : -1});
  }
  FTrace.swap(FNextTrace);
  FRepacked = pieces;
  return static_cast<int32_t>(FTrace.size());
}
