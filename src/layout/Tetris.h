// SPDX-License-Identifier: GPL-3.0-or-later
// Cut-tile packing: how many whole tiles the inside parts of the cut tiles consume.
#pragma once

#include <array>
#include <cstdint>

#include "model/StoreDef.h"
#include "platform/Component.h"

// A piece or a sheet: [Major][Minor], Major the cell column (X), Minor the cell row (Y),
// the same layout as the cells of a cut tile; 1 = occupied.
using TSheet = std::array<std::array<uint8_t, 10>, 10>;

TSheet SheetOf(const TCutSlab& slab);

class TTetris : public TObject {
public:
  int32_t Intervals() const { return FIntervals; }
  void SetIntervals(int32_t v) { FIntervals = v; }
  // Whether pieces may turn by a quarter turn: only on square cells.
  bool QuarterTurns() const { return FQuarterTurns; }
  void SetQuarterTurns(bool v) { FQuarterTurns = v; }

  // The cut tiles of the current run, in row-major order; Pack consumes them.
  TCutSlabs& Input() { return FInput; }
  int32_t UsedTiles = 0;

  void Pack();
  // Shifts a piece so that it touches Major 0 and Minor 0.
  void Normalize(TSheet& Piece) const;
  // A quarter turn (twice: half a turn).
  void Rotate(TSheet& Piece) const;
  // Adds the piece to the sheet in its best orientation when it fits; the sheet is changed only
  // then.
  bool TryPlace(TSheet& Sheet, const TSheet& Piece) const;

private:
  int32_t FIntervals = 10;
  bool FQuarterTurns = true;
  TCutSlabs FInput;
};
