// SPDX-License-Identifier: GPL-3.0-or-later
// Runner offcuts: the cut pieces of the runner lines bought as stock runners, and the cutting list.
#pragma once

#include <cstdint>
#include <vector>

#include "layout/StockCutting.h"
#include "model/StoreDef.h"

class TStorage;

class TRunnerOffcuts {
public:
  // Empties the list of cut pieces.
  void Prepare();
  // A head or tail piece of a runner line of family 1, 2 or 3; Joins when one of its ends meets
  // another piece of the line rather than a wall.
  void AddCutPiece(const TBind& Piece, int32_t Family, bool Joins, int32_t ScrapLength);
  // Cuts a stretch of a runner line of family 1, 2 or 3 (horizontal at Y = At, or vertical at
  // X = At) into a head piece up to the first joint after Anchor, whole pieces, which go to the
  // document's list of the family and its cutting list and are counted at once, and a tail piece.
  void CutStretch(TStorage& Storage, int32_t Family, bool Vertical, int32_t At, int32_t From,
                  int32_t To, int32_t Anchor);
  // Buys stock runners for the cut pieces (TStockCutter, first-fit decreasing); finishes BindCounts, the runner lists
  // (each piece in the list of the stock it is cut from) and the cutting list of the document.
  void Optimise(TStorage& Storage);

  const TBinds& Pieces() const { return FPieces; }
  const std::vector<TStockPiece>& Stock() const { return FStock; }

private:
  TBinds FPieces;                  // cut pieces in layout order
  std::vector<TStockPiece> FStock; // what the stock cutting needs to know of each
  std::vector<int32_t> FOrder, FBinOf;
  TStockCutter FCutter;
};

// A piece needs a factory end where it meets another piece of its line; scraps no longer than
// ScrapLength carry nothing and need none.
inline bool NeedsFactoryEnd(int32_t Length, bool Joins, int32_t ScrapLength) {
  return Joins && Length > ScrapLength;
}
