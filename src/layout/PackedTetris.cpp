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

// Which pieces of the list stayed as they were in the last Repack's, and where they were: within
// each row when both lists have as many rows, else in the whole list, a row of the same size
// piece by piece, one of another size as far as it is the same from either end.
void TPackedTetris::MapPieces(const std::vector<TBitSheet>& pieces,
                              const std::vector<int32_t>& rows, const std::vector<uint8_t>& same) {
  const int64_t n = static_cast<int64_t>(pieces.size());
  const int64_t old = static_cast<int64_t>(FRepacked.size());
  FOldIndex.assign(static_cast<size_t>(n), -1);
  auto map = [&](int64_t from, int64_t count, int64_t oldFrom, int64_t oldCount) {
    if (count == oldCount) {
      for (int64_t i = 0; i < count; ++i)
        if (pieces[from + i] == FRepacked[oldFrom + i])
          FOldIndex[from + i] = static_cast<int32_t>(oldFrom + i);
      return;
    }
    int64_t front = 0;
    for (; front < std::min(count, oldCount) && pieces[from + front] == FRepacked[oldFrom + front];
         ++front)
      FOldIndex[from + front] = static_cast<int32_t>(oldFrom + front);
    for (int64_t back = 0;
         back < std::min(count, oldCount) - front &&
         pieces[from + count - 1 - back] == FRepacked[oldFrom + oldCount - 1 - back];
         ++back)
      FOldIndex[from + count - 1 - back] = static_cast<int32_t>(oldFrom + oldCount - 1 - back);
  };
  if (!rows.empty() && rows.size() == FRepackedRows.size()) {
    int64_t at = 0, oldAt = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
      if (r < same.size() && same[r] && rows[r] == FRepackedRows[r])
        for (int64_t i = 0; i < rows[r]; ++i)
          FOldIndex[at + i] = static_cast<int32_t>(oldAt + i);
      else
        map(at, rows[r], oldAt, FRepackedRows[r]);
      at += rows[r];
      oldAt += FRepackedRows[r];
    }
  } else {
    map(0, n, 0, old);
  }
  // Runs of pieces that lie together as before: Run[i] == Run[j] for i <= j when every piece from
  // i to j stayed, in the same order, with none between.
  FRun.resize(static_cast<size_t>(n));
  for (int64_t i = 0; i < n; ++i)
    FRun[i] = i == 0 ? 0
                     : FRun[i - 1] + (FOldIndex[i] >= 0 && FOldIndex[i - 1] >= 0 &&
                                              FOldIndex[i] == FOldIndex[i - 1] + 1
                                          ? 0
                                          : 1);
}

int32_t TPackedTetris::Repack(const std::vector<TBitSheet>& pieces,
                              const std::vector<int32_t>& rows, const std::vector<uint8_t>& same) {
  MapPieces(pieces, rows, same);
  const int64_t n = static_cast<int64_t>(pieces.size());
  const int64_t old = static_cast<int64_t>(FRepacked.size());
  const int64_t tiles = static_cast<int64_t>(FTrace.size());
  FNextTrace.clear();
  int64_t first = 0;
  // Each tile takes its base from the back, one piece further each time. A tile of the last
  // packing with the same base, begun at the same piece, and whose tries from the front up to the
  // one that closed it all read pieces that stayed together, ends here as it did there: only the
  // tiles that meet a changed piece are packed again.
  for (int64_t last = n - 1; first <= last; --last) {
    const int64_t base = FOldIndex[last];
    const int64_t before = old - 1 - base;
    if (base >= 0 && before < tiles && FTrace[before].Closer >= 0 &&
        FOldIndex[first] == FTrace[before].First) {
      const int64_t closer = first + FTrace[before].Closer - FTrace[before].First;
      if (closer < last && FRun[closer] == FRun[first]) {
        FNextTrace.push_back({static_cast<int32_t>(first), static_cast<int32_t>(closer)});
        first = closer;
        continue;
      }
    }
    const int64_t tileFirst = first;
    const bool closed = PackTile(pieces, true, first, last);
    // A tile closed by the pieces meeting has no closer: it is never taken over.
    FNextTrace.push_back(
        {static_cast<int32_t>(tileFirst), closed ? static_cast<int32_t>(first) : -1});
  }
  FTrace.swap(FNextTrace);
  FRepacked = pieces;
  FRepackedRows = rows;
  return static_cast<int32_t>(FTrace.size());
}
