// SPDX-License-Identifier: GPL-3.0-or-later
// Greedy packing of cut-tile pieces, each tile started by the last piece and filled from the front.
#include "layout/Tetris.h"

#include <cstring>

TSheet SheetOf(const TCutSlab& slab) {
  TSheet s;
  static_assert(sizeof(s) == sizeof(slab.Cells));
  std::memcpy(s.data(), slab.Cells, sizeof(s));
  return s;
}

void TTetris::Normalize(TSheet& Piece) const {
  const int32_t n = FIntervals;
  int32_t shiftMajor = n - 1, shiftMinor = n - 1;
  for (int32_t m = 0; m < n; ++m)
    for (int32_t k = 0; k < n; ++k)
      if (Piece[m][k]) {
        if (m < shiftMajor) shiftMajor = m;
        if (k < shiftMinor) shiftMinor = k;
      }
  TSheet out{};
  for (int32_t a = 0; a <= n - 1 - shiftMajor; ++a)
    for (int32_t b = 0; b <= n - 1 - shiftMinor; ++b)
      out[a][b] = Piece[a + shiftMajor][b + shiftMinor];
  Piece = out;
}

void TTetris::Rotate(TSheet& Piece) const {
  const int32_t n = FIntervals;
  TSheet out{};
  for (int32_t m = 0; m < n; ++m)
    for (int32_t k = 0; k < n; ++k)
      out[k][n - 1 - m] = Piece[m][k];
  Piece = out;
}

bool TTetris::TryPlace(TSheet& Sheet, const TSheet& Piece) const {
  const int32_t n = FIntervals;
  TSheet p = Piece, result{};
  int32_t bestScore = n * n + 1;
  bool placed = false;
  // The third quarter turn is not tried; a piece of a cell other than square turns only by
  // half a turn, onto its own cell.
  for (int32_t turn = 0; turn < 3; ++turn) {
    if (turn == 1 && !FQuarterTurns) {
      Rotate(p);
      continue;
    }
    TSheet s = Sheet;
    Normalize(p);
    int32_t h = 0;
    for (int32_t m = 0; m < n; ++m)
      for (int32_t k = 0; k < n; ++k)
        if (p[m][k]) h = m + 1;
    int32_t rotBest = n * n + 1, bestO = 0, bestShift = 0;
    bool rotFound = false;
    for (int32_t o = 0; o <= n - h; ++o) {
      bool collides = false;
      for (int32_t m = 0; m < h && !collides; ++m)
        for (int32_t k = 0; k < n; ++k)
          if (Sheet[o + m][k] && p[m][k]) {
            collides = true;
            break;
          }
      if (collides) continue;
      // Free cells between the piece's last cell and the sheet's first cell (or the edge).
      int32_t gaps[10] = {};
      int32_t minGap = n + 1;
      for (int32_t m = 0; m < h; ++m) {
        int32_t count = 0;
        bool met = false;
        for (int32_t k = 0; k < n; ++k) {
          if (s[o + m][k]) met = true;
          if (!met) ++count;
          if (p[m][k]) count = 0;
        }
        gaps[m] = count;
        if (count < minGap) minGap = count;
      }
      int32_t score = 0;
      for (int32_t m = 0; m < h; ++m)
        score += gaps[m] - minGap;
      if (score < rotBest) {
        rotBest = score;
        bestO = o;
        bestShift = minGap;
        rotFound = true;
      }
    }
    if (rotFound)
      for (int32_t m = 0; m < h; ++m)
        for (int32_t k = 0; k < n - bestShift; ++k)
          s[bestO + m][bestShift + k] = s[bestO + m][bestShift + k] | p[m][k];
    if (bestScore > rotBest) {
      result = s;
      bestScore = rotBest;
      placed = true;
    }
    Rotate(p);
  }
  if (placed) Sheet = result;
  return placed;
}

void TTetris::Pack() {
  UsedTiles = 0;
  while (FInput.Count() > 0) {
    TSheet sheet{};
    TSheet p = SheetOf(FInput[FInput.Count() - 1]);
    Normalize(p);
    TryPlace(sheet, p);
    bool added = true;
    // The first piece that does not fit closes the tile.
    while (FInput.Count() > 1 && added) {
      p = SheetOf(FInput[0]);
      Normalize(p);
      added = TryPlace(sheet, p);
      if (added) {
        p = sheet;
        sheet = TSheet{};
        TryPlace(sheet, p);
        FInput.Delete(0);
      }
    }
    FInput.Delete(FInput.Count() - 1);
    ++UsedTiles;
  }
}
