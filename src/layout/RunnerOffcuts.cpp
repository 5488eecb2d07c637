// SPDX-License-Identifier: GPL-3.0-or-later
// The cut pieces of the runner lines collected, bought as stock and written into the cutting list.
#include "layout/RunnerOffcuts.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "layout/RunnerLine.h"
#include "model/Storage.h"

namespace {

// Runner stretches are cut at the stock joints: whole pieces are booked at once, while heads and
// tails gather in FPieces and FStock until Optimise packs them into stock runners. The two lists
// run in parallel, so one index names a piece in both. Prepare comes before the first stretch and
// Optimise after the last, which lets pieces of different lines share a runner.
TBinds& ListOfKind(TStorage& s, int32_t kind) {
  if (kind == 1) return s.Binds1();
  if (kind == 3) return s.Binds3();
  return s.Binds2();
}

TCutPiece LineOf(const TBind& b) {
  // A piece whose ends share Y counts as horizontal, one of zero length included.
  const bool vertical = b.Y1 != b.Y2;
  return {b.Length, vertical, vertical ? b.X1 : b.Y1};
}

} // namespace

void TRunnerOffcuts::Prepare() {
  FPieces.Clear();
  FStock.clear();
}

void TRunnerOffcuts::AddCutPiece(const TBind& Piece, int32_t Family, bool Joins,
                                 int32_t ScrapLength) {
  FPieces.Add(Piece);
  FStock.push_back({Piece.Length, Family == 1, NeedsFactoryEnd(Piece.Length, Joins, ScrapLength)});
}

void TRunnerOffcuts::CutStretch(TStorage& s, int32_t family, bool vertical, int32_t at,
                                int32_t from, int32_t to, int32_t anchor) {
  const TBindsLength& bl = s.BindsLength();
  const int32_t length = family == 1 ? bl.Bind1() : (family == 2 ? bl.Bind2() : bl.Bind3());
  TBinds& list = family == 1 ? s.Binds1() : (family == 2 ? s.Binds2() : s.Binds3());
  auto piece = [&](int32_t a, int32_t b, bool full) {
    TBind p;
    if (vertical) {
      p.X1 = p.X2 = at;
      p.Y1 = a;
      p.Y2 = b;
    } else {
      p.Y1 = p.Y2 = at;
      p.X1 = a;
      p.X2 = b;
    }
    p.Length = b - a;
    p.Full = full;
    return p;
  };
  if (family == 1) s.MainStretches().push_back(std::abs(to - from)); // the hangers hold these
  // A stretch from 100 to 1500 with length 610 and anchor 0 gives Joint 100, a head 100 to 610,
  // one whole piece 610 to 1220 and a tail of 280.
  const TStretchCut c = CutAtJoints(from, to, length, anchor);
  const int32_t f = c.Joint;
  // Counting from 1 steps over the head: a stretch with no head ends before the first joint and
  // has no whole piece either.
  for (int32_t n = 1; n <= c.Whole; ++n) {
    list.Add(piece(from + n * length - f, from + (n + 1) * length - f, true));
    s.Cutting().push_back({length, {{length, vertical, at}}, 0});
  }
  s.Results().SetBindCount(family, s.Results().BindCount(family) + c.Whole);
  // A stretch starting on a joint gets a head of the whole length, bought with the cut pieces.
  if (c.HasHead)
    AddCutPiece(piece(from, from + length - f, false), family, c.HeadJoins(), s.ScrapLength);
  if (c.Tail > 0) AddCutPiece(piece(to - c.Tail, to, false), family, c.TailJoins(), s.ScrapLength);
}

void TRunnerOffcuts::Optimise(TStorage& s) {
  const TBindsLength& bl = s.BindsLength();
  FOrder.resize(FStock.size());
  std::iota(FOrder.begin(), FOrder.end(), 0);
  // Only indexes are sorted, so FStock stays aligned with FPieces; ties keep layout order.
  std::stable_sort(FOrder.begin(), FOrder.end(),
                   [this](int32_t a, int32_t b) { return PacksBefore(FStock[a], FStock[b]); });
  FCutter.SetBinds(bl.Bind1(), bl.Bind2(), bl.Row().DowngradeStock());
  FCutter.Begin(FStock.size());
  FBinOf.assign(FStock.size(), -1);
  for (size_t i = 0; i < FOrder.size();) {
    size_t j = i + 1;
    // Equal pieces now stand together and go to the cutter as one run; the callback tells how many
    // of them each bin takes, and next walks through the run.
    while (j < FOrder.size() && FStock[FOrder[j]] == FStock[FOrder[i]])
      ++j;
    size_t next = i;
    FCutter.Add(FStock[FOrder[i]], static_cast<int32_t>(j - i), [&](int32_t bin, int32_t n) {
      for (int32_t k = 0; k < n; ++k)
        FBinOf[FOrder[next++]] = bin;
    });
    i = j;
  }
  const std::vector<TStockBin>& bins = FCutter.Finish();
  TResultStorage& r = s.Results();
  std::vector<TCutStock>& cutting = s.Cutting();
  // Whole pieces already fill the front of the list, so bin 0 lands at this offset.
  const size_t first = cutting.size();
  for (const TStockBin& b : bins) {
    r.SetBindCount(b.Kind, r.BindCount(b.Kind) + 1);
    cutting.push_back({FCutter.Bind(b.Kind), {}, b.Left});
  }
  for (int32_t i : FOrder)
    cutting[first + static_cast<size_t>(FBinOf[i])].Pieces.push_back(LineOf(FPieces[i]));
  for (int32_t i = 0; i < FPieces.Count(); ++i) {
    TBind b = FPieces[i];
    b.Full = false;
    // The bin's kind decides the list and may differ from the family the piece was laid for.
    ListOfKind(s, bins[static_cast<size_t>(FBinOf[i])].Kind).Add(b);
  }
  // This sort has to wait until the pieces are filled in, as it breaks the link between bin number
  // and row.
  std::stable_sort(cutting.begin(), cutting.end(),
                   [](const TCutStock& a, const TCutStock& b) { return a.Stock > b.Stock; });
  // Emptied so that a second call does not buy the same pieces again.
  FPieces.Clear();
  FStock.clear();
}
