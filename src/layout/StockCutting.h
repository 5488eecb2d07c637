// SPDX-License-Identifier: GPL-3.0-or-later
// Cut runner pieces packed into stock runners by first-fit decreasing, as installers cut them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// A piece cut from stock. Main pieces lie on main-runner lines and come from main runners only;
// cross pieces come from cross runners or from what main runners leave. A piece that joins the
// grid at one end needs a factory end of its stock there (a splice or a connector).
struct TStockPiece {
  int32_t Length = 0;
  bool Main = false;
  bool Joins = false;
};

// One stock runner bought: Kind 1, 2 or 3 for the nominal lengths Bind1, Bind2, Bind3.
struct TStockBin {
  int32_t Kind = 1;
  int32_t Left = 0; // what is left of it, mm
  int32_t Ends = 0; // factory ends taken by joining pieces, 0..2
};

// The order the pieces are packed in: main pieces first, longer first, joining ones first among
// equally long ones. Pieces equal in all three are interchangeable, so any two lists of the same
// pieces buy the same stock.
bool PacksBefore(const TStockPiece& A, const TStockPiece& B);

// Re-entrant; keeps its working arrays from one run to the next.
class TStockCutter {
public:
  TStockCutter(int32_t Bind1 = 3650, int32_t Bind2 = 1220, int32_t Bind3 = 610) {
    SetBinds(Bind1, Bind2, Bind3);
  }
  void SetBinds(int32_t Bind1, int32_t Bind2, int32_t Bind3) {
    FBind1 = Bind1;
    FBind2 = Bind2;
    FBind3 = Bind3;
  }

  // Packs the pieces in PacksBefore order (Order lists their indices in that order): each goes
  // into the first runner bought so far that has room for it and, if it joins, a factory end
  // free; main runners are bought for main pieces and are searched first, Bind2 runners for
  // cross pieces. A Bind2 runner whose pieces fit into Bind3 is bought as Bind3 instead.
  // BinOf receives the runner of each piece, Bins the runners in the order they were bought.
  void Cut(std::span<const TStockPiece> Pieces, std::span<const int32_t> Order,
           std::vector<int32_t>& BinOf, std::vector<TStockBin>& Bins);

  int32_t Bind(int32_t Kind) const { return Kind == 1 ? FBind1 : (Kind == 2 ? FBind2 : FBind3); }

private:
  int32_t FirstFit(int32_t Length, bool Joins) const;
  void Update(int32_t Bin, const TStockBin& b);

  int32_t FBind1 = 3650, FBind2 = 1220, FBind3 = 610;
  // Max trees over the runners bought: the room for a piece that joins (-1 once both factory
  // ends are taken) and for one that does not.
  int32_t FLeaves = 1;
  std::vector<int32_t> FJoinRoom, FFreeRoom;
};
