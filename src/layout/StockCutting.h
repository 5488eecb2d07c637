// SPDX-License-Identifier: GPL-3.0-or-later
// Cut runner pieces packed into stock runners by first-fit decreasing, as installers cut them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// A piece cut from stock. Main pieces lie on main-runner lines and come from main runners only;
// cross pieces come from cross runners or from what main runners leave. A piece that joins the
// grid at one end needs a factory end of its stock there (a splice or a connector).
struct TStockPiece {
  int32_t Length = 0;
  bool Main = false;
  bool Joins = false;
  friend bool operator==(const TStockPiece&, const TStockPiece&) = default;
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
inline bool PacksBefore(const TStockPiece& a, const TStockPiece& b) {
  if (a.Main != b.Main) return a.Main;
  if (a.Length != b.Length) return a.Length > b.Length;
  return a.Joins && !b.Joins;
}

// First-fit decreasing: the pieces, given in PacksBefore order, each go into the first runner
// bought so far that has room for it and, if it joins, a factory end free; main runners are
// bought for main pieces and searched first, Bind2 runners for cross pieces. At the end a Bind2
// runner whose pieces fit into Bind3 is bought as Bind3 instead, unless Bind3 is 0. Re-entrant; keeps its working
// arrays from one run to the next.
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
  int32_t Bind(int32_t Kind) const { return Kind == 1 ? FBind1 : (Kind == 2 ? FBind2 : FBind3); }

  // Starts a packing of at most Pieces pieces.
  void Begin(size_t Pieces);
  // Packs Count pieces equal to Piece, calling Placed(Bin, N) for every N of them put into the
  // runner Bin (an index into Bins). Equal pieces go into the same runner while it takes them,
  // so a run of them costs one search per runner.
  template <class F> void Add(const TStockPiece& Piece, int32_t Count, F&& Placed);
  // Ends the packing; the runners bought, in the order they were bought.
  const std::vector<TStockBin>& Finish();
  const std::vector<TStockBin>& Bins() const { return FBins; }

private:
  int32_t FirstFit(int32_t Length, bool Joins) const;
  void Update(int32_t Bin);

  int32_t FBind1 = 3650, FBind2 = 1220, FBind3 = 610;
  std::vector<TStockBin> FBins;
  // Max trees over the runners bought: the room for a piece that joins (-1 once both factory
  // ends are taken) and for one that does not.
  int32_t FLeaves = 1;
  std::vector<int32_t> FJoinRoom, FFreeRoom;
};

template <class F> void TStockCutter::Add(const TStockPiece& p, int32_t count, F&& placed) {
  const int32_t length = std::max(0, p.Length);
  while (count > 0) {
    // Main pieces come first, so while they are packed every runner bought is a main runner.
    int32_t bin = FirstFit(length, p.Joins);
    if (bin < 0) {
      bin = static_cast<int32_t>(FBins.size());
      const int32_t kind = p.Main ? 1 : 2;
      FBins.push_back({kind, Bind(kind), 0});
    }
    TStockBin& b = FBins[static_cast<size_t>(bin)];
    int32_t n = length > 0 ? std::max(1, std::min(count, b.Left / length)) : count;
    if (p.Joins) n = std::min(n, 2 - b.Ends);
    b.Left = std::max(0, b.Left - n * length);
    if (p.Joins) b.Ends += n;
    Update(bin);
    placed(bin, n);
    count -= n;
  }
}
