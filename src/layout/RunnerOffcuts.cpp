// SPDX-License-Identifier: GPL-3.0-or-later
// Pairing of cut runner pieces by least waste, scraps into remainders, stock for the rest.
#include "layout/RunnerOffcuts.h"

#include <algorithm>
#include <cstdlib>

#include "layout/RunnerLine.h"
#include "model/Storage.h"

namespace {

TBinds& ListOfKind(TStorage& s, int32_t kind) {
  if (kind == skBind1) return s.Binds1();
  if (kind == skBind3) return s.Binds3();
  return s.Binds2();
}

void CountStock(TStorage& s, int32_t kind) {
  TResultStorage& r = s.Results();
  switch (kind) {
  case skBind1:
    r.SetBindCount(1, r.BindCount(1) + 1);
    break;
  case skTwoBind2:
    r.SetBindCount(2, r.BindCount(2) + 2);
    break;
  case skBind2:
    r.SetBindCount(2, r.BindCount(2) + 1);
    break;
  case skBind3:
    r.SetBindCount(3, r.BindCount(3) + 1);
    break;
  default:
    break;
  }
}

// Moves a piece to a runner list; it stays a cut piece there.
void MovePiece(TBinds& from, int32_t index, TBinds& to) {
  TBind b = from[index];
  b.Full = false;
  to.Add(b);
  from.Delete(index);
}

} // namespace

void TRunnerOffcuts::Prepare() {
  FPieces.Clear();
  FScraps.Clear();
  FRemainders.clear();
  FPieces.Add(TBind{}); // the placeholder: pairing with it cuts a piece alone
}

void TRunnerOffcuts::AddCutPiece(const TBind& Piece, int32_t ScrapLength) {
  if (Piece.Length > ScrapLength)
    FPieces.Add(Piece);
  else
    FScraps.Add(Piece);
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
  const TStretchCut c = CutAtJoints(from, to, length, anchor);
  const int32_t f = c.Joint;
  for (int32_t n = 1; n <= c.Whole; ++n)
    list.Add(piece(from + n * length - f, from + (n + 1) * length - f, true));
  s.Results().SetBindCount(family, s.Results().BindCount(family) + c.Whole);
  // A stretch starting on a joint gets a head of the whole length, bought with the cut pieces.
  if (c.HasHead) AddCutPiece(piece(from, from + length - f, false), s.ScrapLength);
  if (c.Tail > 0) AddCutPiece(piece(to - c.Tail, to, false), s.ScrapLength);
}

void TRunnerOffcuts::Optimise(TStorage& Storage) {
  PairPieces(Storage);
  FillRemainders(Storage);
  BuyForScraps(Storage);
}

void TRunnerOffcuts::PairPieces(TStorage& s) {
  const TBindsLength& bl = s.BindsLength();
  const int32_t stock[4] = {bl.Bind1(), 2 * bl.Bind2(), bl.Bind2(), bl.Bind3()};
  const int32_t kinds[4] = {skBind1, skTwoBind2, skBind2, skBind3};
  FPieces.SortByLength();
  while (FPieces.Count() > 1) {
    const int32_t n = FPieces.Count();
    const int32_t j = FPieces[n - 1].Length;
    int32_t best = bl.Bind1() + 10, partner = 0, kind = skNone;
    for (int32_t option = 0; option < 4; ++option) {
      // The longest partner that still fits wins within an option; only a strictly smaller waste
      // lets a later option replace an earlier one.
      for (int32_t k = 0; k < n - 1; ++k) {
        const int32_t w = stock[option] - j - FPieces[k].Length;
        if (w < 0) break;
        if (w < best) {
          best = w;
          partner = k;
          kind = kinds[option];
        }
      }
    }
    if (best > 0) FRemainders.push_back(std::make_unique<TRemainder>(best, kind));
    CountStock(s, kind);
    TBinds& to = ListOfKind(s, kind);
    MovePiece(FPieces, n - 1, to);
    if (partner >= 1) MovePiece(FPieces, partner, to);
  }
}

void TRunnerOffcuts::FillRemainders(TStorage& s) {
  std::stable_sort(FRemainders.begin(), FRemainders.end(),
                   [](const std::unique_ptr<TRemainder>& a, const std::unique_ptr<TRemainder>& b) {
                     return a->Length < b->Length;
                   });
  FScraps.SortByLength();
  while (!FRemainders.empty() && FScraps.Count() > 0) {
    const int32_t j = FRemainders.front()->Length;
    const int32_t remKind = FRemainders.front()->Kind;
    int32_t best = s.ScrapLength + 10, k = 0, kind = skNone;
    int32_t w = best;
    for (int32_t i = 0; w >= 0 && i < FScraps.Count(); ++i) {
      w = j - FScraps[i].Length;
      if (w >= 0 && w < best) {
        best = w;
        k = i;
        kind = remKind;
      }
    }
    FRemainders.erase(FRemainders.begin());
    if (kind == skNone) continue; // no scrap nearly fills it
    MovePiece(FScraps, k, ListOfKind(s, kind));
    // The rest of the same stock piece is tried next.
    if (best > 0) FRemainders.insert(FRemainders.begin(), std::make_unique<TRemainder>(best, kind));
  }
}

void TRunnerOffcuts::BuyForScraps(TStorage& s) {
  const TBindsLength& bl = s.BindsLength();
  TResultStorage& r = s.Results();
  int32_t total = 0;
  for (const TBind& b : FScraps.Items())
    total += b.Length;
  const int32_t n1 = total / bl.Bind1();
  r.SetBindCount(1, r.BindCount(1) + n1);
  const int32_t a1 = n1 * bl.Bind1();
  total -= a1;
  const int32_t n2 = total / bl.Bind2();
  r.SetBindCount(2, r.BindCount(2) + n2);
  const int32_t a2 = n2 * bl.Bind2();
  total -= a2;
  const int32_t n3 = Ceiling(static_cast<double>(total) / bl.Bind3());
  r.SetBindCount(3, r.BindCount(3) + n3);
  const int32_t a3 = n3 * bl.Bind3();
  // Hand the scraps to the runner lists for drawing, longest first.
  int32_t sum = 0;
  for (int32_t i = FScraps.Count() - 1; i >= 0; --i) {
    sum += FScraps[i].Length;
    if (sum <= a1)
      MovePiece(FScraps, i, s.Binds1());
    else if (sum <= a1 + a2)
      MovePiece(FScraps, i, s.Binds2());
    else if (sum <= a1 + a2 + a3)
      MovePiece(FScraps, i, s.Binds3());
  }
}
