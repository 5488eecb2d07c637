// SPDX-License-Identifier: GPL-3.0-or-later
// The tile classification loop, given how to tell a cut tile and a point inside the contours.
#pragma once

#include <cstdint>

#include "layout/GridPlacement.h"
#include "layout/Tetris.h"
#include "model/Storage.h"

// The record of a cut tile: cell (Column, Row) is set when the test finds its centre inside.
template <class Inside>
TCutSlab CutSlabOf(const TSlabRect& t, int32_t intervals, int32_t cellW, int32_t cellH,
                   Inside&& inside) {
  TCutSlab slab;
  slab.Left = t.Left;
  slab.Top = t.Top;
  slab.Right = t.Right;
  slab.Bottom = t.Bottom;
  for (int32_t a = 0; a < intervals; ++a)
    for (int32_t b = 0; b < intervals; ++b) {
      const TPlanPoint p = CellCentre(t, b, a, cellW, cellH);
      slab.Cells[b][a] = inside(p.X, p.Y) ? 1 : 0;
    }
  return slab;
}

// Every cell in row-major order: a cut tile gets its cells and goes to the packing too, an uncut
// one lies wholly on one side of every outline, so it is whole when its centre is inside (its
// corners can touch an outline through them and still be no hole). IsCut(row, column, tile) and
// Inside(x, y) answer as the plain tests over all edges. Appends the tiles and the packing's
// input and returns the whole tiles; ClassifyTiles then packs and sets SlabCount.
template <class IsCut, class Inside>
int32_t ClassifyCells(TStorage& s, TTetris& tetris, const TGridExtent& g, IsCut&& isCut,
                      Inside&& inside) {
  const int32_t gw = s.GridWidth(), gh = s.GridHeight(), intervals = s.Intervals();
  const int32_t cellW = RoundHalfEven(static_cast<double>(gw) / intervals);
  const int32_t cellH = RoundHalfEven(static_cast<double>(gh) / intervals);
  int32_t whole = 0;
  for (int32_t r = 0; r < g.Rows; ++r)
    for (int32_t col = 0; col < g.Columns; ++col) {
      const TSlabRect t = TileRect(g, r, col, gw, gh);
      if (isCut(r, col, t)) {
        const TCutSlab slab = CutSlabOf(t, intervals, cellW, cellH, inside);
        s.CutSlabs().Add(slab);
        tetris.Input().Add(slab);
      } else if (const TPlanPoint c = TileCentre(t); inside(c.X, c.Y)) {
        s.FullSlabs().Add(t);
        ++whole;
      }
    }
  return whole;
}

template <class IsCut, class Inside>
void ClassifyTiles(TStorage& s, TTetris& tetris, const TGridExtent& g, IsCut&& isCut,
                   Inside&& inside) {
  s.Results().SlabCount = 0;
  const int32_t whole = ClassifyCells(s, tetris, g, isCut, inside);
  tetris.SetQuarterTurns(s.GridWidth() == s.GridHeight());
  tetris.Pack();
  s.Results().SlabCount = whole + tetris.UsedTiles;
}
