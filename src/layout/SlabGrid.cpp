// SPDX-License-Identifier: GPL-3.0-or-later
// Tile classification, runner lines and area strips that visit only the edges near each tile,
// line and strip, with results equal to testing every edge.
#include "layout/SlabGrid.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "layout/RoomGridParts.h"
#include "layout/RunnerLine.h"
#include "layout/TileClassification.h"
#include "model/Storage.h"

namespace {

// A part's grid laid out with its own mains: the cells and runners turned for the time of it.
class TPartMains {
public:
  TPartMains(TStorage& s, TMainsDirection mains) : FStorage(s), FPlan(s.Mains()) {
    s.TurnMainsForLayout(mains);
  }
  ~TPartMains() { FStorage.TurnMainsForLayout(FPlan); }
  TPartMains(const TPartMains&) = delete;
  TPartMains& operator=(const TPartMains&) = delete;

private:
  TStorage& FStorage;
  TMainsDirection FPlan;
};

} // namespace

void TSlabGrid::SetPlanWidth(int32_t v) {
  FPlanWidth = std::clamp(v, 500, MaxPlanSize);
}

void ClearLayout(TStorage& Storage) {
  Storage.ClearLayout();
}

// A failed allocation ends the run with a message instead of the program; half a layout would
// show wrong counts, so none is kept. The working lists give their memory back.
template <class Run> void TSlabGrid::Guarded(Run&& run) {
  try {
    run();
  } catch (const std::bad_alloc&) {
    FCut = {};
    FWork = {};
    FTetris.Input().Clear();
    if (TStorage* s = Storage()) {
      ClearLayout(*s);
      s->Results().RealArea = 0;
    }
    if (OnError) OnError("Out of memory");
  }
}

void TSlabGrid::LayTiles() {
  Guarded([this] { RunTiles(); });
}

void TSlabGrid::LayRunners() {
  Guarded([this] { RunRunners(); });
}

void TSlabGrid::MeasureArea() {
  Guarded([this] { RunArea(); });
}

void TSlabGrid::RunTiles() {
  TStorage* s = Storage();
  if (!s) return;
  FTetris.SetIntervals(s->Intervals());
  if (!HasPlanBox()) return;
  TContours& c = s->Contours();
  TKeepCurrentContour keep(c);
  if (LayoutPossible(c) && !s->RoomGrids().empty()) {
    RoomTiles(*s);
  } else if (LayoutPossible(c)) {
    const TGridExtent g = PlaceGrid(*s, FSnapCorner, FSnapSides);
    FIndex.Build(c);
    FindCutTiles(g, s->GridWidth(), s->GridHeight());
    ClassifyTiles(
        *s, FTetris, g,
        [this, &g](int32_t r, int32_t col, const TSlabRect&) {
          return FCut[static_cast<size_t>(r) * g.Columns + col] != 0;
        },
        [this](int32_t x, int32_t y) { return FIndex.Inside(x, y); });
  }
  s->TilesLaid();
}

// Marks the tiles some edge cuts. The cut test is one of every edge against every tile, so any
// order gives the same marks; each edge is tested only against the tiles its path can reach. A
// test that holds puts a crossing point in the tile that lies on the edge or half a millimetre
// beside it, so the edge's path through each row band, widened by a millimetre and a tile, holds
// every tile it cuts.
void TSlabGrid::FindCutTiles(const TGridExtent& g, int32_t gw, int32_t gh) {
  FCut.assign(static_cast<size_t>(g.Rows) * static_cast<size_t>(g.Columns), 0);
  if (g.Rows <= 0 || g.Columns <= 0) return;
  for (const TEdge& e : FIndex.Edges()) {
    const int32_t minX = std::min(e.X1, e.X2), maxX = std::max(e.X1, e.X2);
    const int32_t minY = std::min(e.Y1, e.Y2), maxY = std::max(e.Y1, e.Y2);
    const int32_t rowFrom = std::max<int64_t>(0, FloorDiv(int64_t(minY) - g.Top, gh) - 1);
    const int32_t rowTo = std::min<int64_t>(g.Rows - 1, FloorDiv(int64_t(maxY) - g.Top, gh) + 1);
    for (int32_t r = rowFrom; r <= rowTo; ++r) {
      // The band of the row from grid line to grid line, one millimetre around its tiles.
      const int32_t y0 = g.Top + r * gh;
      const int32_t ylo = std::max(minY, y0), yhi = std::min(maxY, y0 + gh);
      if (ylo > yhi) continue;
      int32_t xlo = minX, xhi = maxX;
      if (e.Y1 != e.Y2) {
        const double slope = static_cast<double>(e.X2 - e.X1) / (e.Y2 - e.Y1);
        const double xa = e.X1 + (ylo - e.Y1) * slope, xb = e.X1 + (yhi - e.Y1) * slope;
        xlo = std::max(minX, static_cast<int32_t>(std::floor(std::min(xa, xb))) - 1);
        xhi = std::min(maxX, static_cast<int32_t>(std::ceil(std::max(xa, xb))) + 1);
      }
      const int32_t colFrom = std::max<int64_t>(0, FloorDiv(int64_t(xlo) - g.Left, gw) - 1);
      const int32_t colTo =
          std::min<int64_t>(g.Columns - 1, FloorDiv(int64_t(xhi) - g.Left, gw) + 1);
      for (int32_t col = colFrom; col <= colTo; ++col) {
        uint8_t& cut = FCut[static_cast<size_t>(r) * g.Columns + col];
        if (cut) continue;
        const TSlabRect t = TileRect(g, r, col, gw, gh);
        cut = EdgeCutsTile(t, MiddleLine(t), e.X1, e.Y1, e.X2, e.Y2) ? 1 : 0;
      }
    }
  }
}

void TSlabGrid::RunRunners() {
  TStorage* s = Storage();
  if (!Ready()) return;
  TContours& c = s->Contours();
  TKeepCurrentContour keep(c);
  if (!LayoutPossible(c)) {
    s->RunnersLaid();
    return;
  }
  FOffcuts.Prepare();
  if (s->RoomGrids().empty()) {
    const TGridExtent g = PlaceGrid(*s, FSnapCorner, FSnapSides);
    FIndex.Build(c);
    LayRunnerLines(*s, g);
  } else {
    // Each grid lays its own runner lines; their cut pieces are combined over the whole plan.
    for (const TGridPart& part : GridParts(*s, FindRooms(c), FSnapCorner, FSnapSides)) {
      TContours own;
      CopyContours(c, part.Contours, own);
      if (!LayoutPossible(own)) continue;
      const TPartMains mains(*s, part.Mains);
      const TGridExtent g = PlacePart(*s, part, own);
      FIndex.Build(own);
      LayRunnerLines(*s, g);
    }
  }
  FOffcuts.Optimise(*s);
  s->Results().PerimeterLength = PerimeterOf(c);
  s->RunnersLaid();
}

// The three runner families of one grid, in the order of the table.
void TSlabGrid::LayRunnerLines(TStorage& s, const TGridExtent& g) {
  const TBindsLength& bl = s.BindsLength();
  ForEachRunnerLine(bl.Row(), bl.Mains(), g, [&](int32_t family, bool vertical, int32_t at, int32_t) {
    LayRunnerLine(s, g, vertical, at, family);
  });
}

// Every grid classifies the tiles of its own contours alone; the cut tiles of all of them go to
// one packing, so a piece left over in one room may fill a cut tile of another. The packing
// fills tiles in the order it meets the pieces, so the rooms' pieces together may take more
// tiles than packed room by room: the fewer of the two is what is bought. Rectangular tiles
// turned with a room's mains are packed among themselves: their cells are the other way round.
void TSlabGrid::RoomTiles(TStorage& s) {
  const TContours& c = s.Contours();
  s.Results().SlabCount = 0;
  int32_t whole = 0, apart = 0;
  TTetris room, turned;
  room.SetIntervals(s.Intervals());
  turned.SetIntervals(s.Intervals());
  const TMainsDirection planMains = s.Mains();
  const bool square = s.GridWidth() == s.GridHeight();
  for (const TGridPart& part : GridParts(s, FindRooms(c), FSnapCorner, FSnapSides)) {
    TContours own;
    CopyContours(c, part.Contours, own);
    if (!LayoutPossible(own)) continue;
    const TPartMains mains(s, part.Mains);
    const TGridExtent g = PlacePart(s, part, own);
    FIndex.Build(own);
    FindCutTiles(g, s.GridWidth(), s.GridHeight());
    const int32_t from = s.CutSlabs().Count();
    whole += ClassifyCells(
        s, square || part.Mains == planMains ? FTetris : turned, g,
        [this, &g](int32_t r, int32_t col, const TSlabRect&) {
          return FCut[static_cast<size_t>(r) * g.Columns + col] != 0;
        },
        [this](int32_t x, int32_t y) { return FIndex.Inside(x, y); });
    for (int32_t i = from; i < s.CutSlabs().Count(); ++i)
      room.Input().Add(s.CutSlabs()[i]);
    room.SetQuarterTurns(s.GridWidth() == s.GridHeight());
    room.Pack();
    apart += room.UsedTiles;
  }
  FTetris.SetQuarterTurns(square);
  FTetris.Pack();
  int32_t together = FTetris.UsedTiles;
  if (turned.Input().Count() > 0) {
    turned.SetQuarterTurns(false);
    turned.Pack();
    together += turned.UsedTiles;
  }
  s.Results().SlabCount = whole + std::min(together, apart);
}

void TSlabGrid::LayOut(TLayoutOrder Order) {
  if (TStorage* s = Storage()) s->ClearLayout();
  if (Order == TLayoutOrder::TilesFirst) {
    LayTiles();
    LayRunners();
  } else {
    LayRunners();
    LayTiles();
  }
}

void TSlabGrid::LayOutIfStale() {
  if (!Ready() || Storage()->LayoutCurrent()) return;
  LayOut(TLayoutOrder::TilesFirst);
}

// One runner line: horizontal at Y = at, or vertical at X = at.
void TSlabGrid::LayRunnerLine(TStorage& s, const TGridExtent& g, bool vertical, int32_t at,
                              int32_t family) {
  RunnerStretches(
      vertical ? FIndex.NearColumn(at) : FIndex.NearRow(at), FIndex.Edges(), vertical, at,
      vertical ? g.Top : g.Left, vertical ? g.Bottom : g.Right,
      [this](int32_t x, int32_t y) { return FIndex.Inside(x, y); }, FWork);
  const int32_t anchor = vertical ? g.Top : g.Left;
  for (size_t i = 0; i + 1 < FWork.Stretches.size(); i += 2)
    FOffcuts.CutStretch(s, family, vertical, at, FWork.Stretches[i], FWork.Stretches[i + 1],
                        anchor);
}

void TSlabGrid::RunArea() {
  TStorage* s = Storage();
  if (!Ready()) return;
  s->Results().RealArea = 0;
  TContours& c = s->Contours();
  TKeepCurrentContour keep(c);
  if (!LayoutPossible(c)) return;
  FIndex.Build(c);
  const TBounds b = c.Bounds();
  // The plan size only sets the view: the strips always span the whole plan. Every crossing
  // counts, equal ones too, so rooms sharing a wall and columns against a wall measure right.
  const int32_t from = std::min(0, b.MinX), to = std::max(PlanWidth(), b.MaxX);
  const int32_t n = Ceiling((b.MaxY - b.MinY) / 5.0);
  int64_t area = 0;
  for (int32_t i = 1; i <= n; ++i) {
    const int32_t y = b.MinY + 5 * i;
    std::vector<int32_t>& line = FWork.Line;
    line.clear();
    for (int32_t k : FIndex.NearRow(y))
      if (const TEdge& e = FIndex.Edges()[k]; CountsOnStrip(e.Y1, e.Y2, y))
        line.push_back(StripCrossing(from, to, y, e.X1, e.Y1, e.X2, e.Y2));
    std::sort(line.begin(), line.end());
    for (size_t k = 1; k < line.size(); k += 2)
      area += int64_t(line[k] - line[k - 1]) * 5;
  }
  s->Results().RealArea = area;
}

int32_t SmallestPlanSize(int32_t Extent) {
  for (int32_t size : PlanSizes)
    if (Extent <= size) return size;
  return std::min<int64_t>(MaxPlanSize, (int64_t(Extent) + 999) / 1000 * 1000);
}

int32_t FittingPlanSize(const TBounds& Bounds) {
  const int64_t extent = std::max({int64_t(Bounds.MaxX), int64_t(Bounds.MaxY), int64_t(1)});
  return static_cast<int32_t>(std::min<int64_t>(MaxPlanSize, (extent + 999) / 1000 * 1000));
}
