// SPDX-License-Identifier: GPL-3.0-or-later
// Runner offcuts: the cut pieces paired into stock lengths, scraps fitted into the leftovers.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/StoreDef.h"
#include "platform/Component.h"

class TStorage;

// The stock a piece is cut from.
enum TStockKind : int32_t {
  skNone = 0,
  skBind1 = 1,    // one Bind1 runner
  skTwoBind2 = 2, // two Bind2 runners
  skBind2 = 4,    // one Bind2 runner
  skBind3 = 5     // one Bind3 runner
};

// The leftover of one stock purchase.
class TRemainder : public TObject {
public:
  TRemainder(int32_t length, int32_t kind) : Length(length), Kind(kind) {}
  int32_t Length = 0;
  int32_t Kind = skNone;
};

using TRemainders = std::vector<std::unique_ptr<TRemainder>>;

class TRunnerOffcuts {
public:
  // Empties the lists and puts the placeholder piece of length 0 into Pieces.
  void Prepare();
  // A head or tail piece of a runner stretch: a scrap when no longer than ScrapLength.
  void AddCutPiece(const TBind& Piece, int32_t ScrapLength);
  // Cuts a stretch of a runner line of family 1, 2 or 3 (horizontal at Y = At, or vertical at
  // X = At) into a head piece up to the first joint after Anchor, whole pieces, which go to the
  // document's list of the family and are counted at once, and a tail piece.
  void CutStretch(TStorage& Storage, int32_t Family, bool Vertical, int32_t At, int32_t From,
                  int32_t To, int32_t Anchor);
  // The three stages in order; they finish BindCounts and the runner lists of the document.
  void Optimise(TStorage& Storage);

  void PairPieces(TStorage& Storage);
  void FillRemainders(TStorage& Storage);
  void BuyForScraps(TStorage& Storage);

  TBinds& Pieces() { return FPieces; }
  TBinds& Scraps() { return FScraps; }
  TRemainders& Remainders() { return FRemainders; }

private:
  TBinds FPieces, FScraps;
  TRemainders FRemainders;
};
