// SPDX-License-Identifier: GPL-3.0-or-later
// The cut-tile packing on bit rows, with the steps it has taken before remembered: the same
// count of tiles as TTetris, for the placement search that packs hundreds of thousands of times.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/StoreDef.h"

// A piece or a sheet: bit n of row m is cell [m][n] of TSheet (Major m, Minor n).
using TBitSheet = std::array<uint16_t, 10>;

TBitSheet BitSheetOf(const TCutSlab& Slab, int32_t Intervals);

class TPackedTetris {
public:
  // QuarterTurns as TTetris has it: only on square cells.
  explicit TPackedTetris(int32_t Intervals = 10, bool QuarterTurns = true);

  void Normalize(TBitSheet& Piece) const;
  void Rotate(TBitSheet& Piece) const;
  bool TryPlace(TBitSheet& Sheet, const TBitSheet& Piece) const;
  // The number of tiles TTetris::Pack uses for these pieces, in the order of its input;
  // Normalized tells that every piece has been normalised already.
  int32_t Pack(const std::vector<TBitSheet>& Pieces, bool Normalized = false);
  // The same count for normalised pieces, taking over the tiles of the last Repack that read
  // only pieces that stayed as they were: a list that changed in a few places is packed again
  // only where the changes are read. Rows, when given, are the sizes of the list's rows, in which
  // pieces are looked for where they were; Same, when given, tells the rows known to be as they
  // were (1), which need not be compared.
  int32_t Repack(const std::vector<TBitSheet>& Pieces, const std::vector<int32_t>& Rows = {},
                 const std::vector<uint8_t>& Same = {});

private:
  // Sheet and piece packed ten bits a row into four words; the base flag in the last one.
  struct TEntry {
    uint64_t Key[4] = {};
    TBitSheet Result{};
    uint8_t Used = 0, Placed = 0;
  };
  // A piece added to a sheet and the whole turned and slid again, or a base on an empty sheet
  // (Base true); remembered by sheet and piece.
  bool Step(TBitSheet& Sheet, const TBitSheet& Piece, bool Base);

  // Where a tile of the last Repack began, and the piece that closed it by not fitting (-1 when
  // the pieces met); tile t's base is piece t from the end.
  struct TTileStart {
    int32_t First, Closer;
  };
  // One tile of the greedy packing, its base at Last; First moves past the pieces it takes. True
  // when a piece that did not fit closed it.
  bool PackTile(const std::vector<TBitSheet>& Pieces, bool Normalized, int64_t& First,
                int64_t Last);
  void MapPieces(const std::vector<TBitSheet>& Pieces, const std::vector<int32_t>& Rows,
                 const std::vector<uint8_t>& Same);

  int32_t FIntervals;
  bool FQuarterTurns;
  std::vector<TBitSheet> FRepacked;           // the last Repack's pieces
  std::vector<int32_t> FRepackedRows;         // and its rows
  std::vector<TTileStart> FTrace, FNextTrace; // its tiles, and the next one's
  // Per piece of the list: where it lay in the last one (-1 when it changed or is new), and its
  // run of pieces that lie together as before.
  std::vector<int32_t> FOldIndex;
  std::vector<int64_t> FRun;
  std::vector<TEntry> FMemo;
  size_t FMemoUsed = 0;
};
