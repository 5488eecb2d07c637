// SPDX-License-Identifier: GPL-3.0-or-later
// The layout engine: tile grid placement, tile classification, runner layout and real area.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "layout/EdgeIndex.h"
#include "layout/GridPlacement.h"
#include "layout/RunnerLine.h"
#include "layout/RunnerOffcuts.h"
#include "layout/Tetris.h"

class TStorage;

// Which of the two lays first. Opening a plan lays the tiles first; moving or snapping the grid
// lays the runners first.
enum class TLayoutOrder { TilesFirst, RunnersFirst };

// Not a component: the tile-offset tool owns one and hands it its plan document, whether it has
// a plan box and the plan box's width before every run.
class TSlabGrid {
public:
  TSlabGrid() = default;
  virtual ~TSlabGrid() = default;
  TSlabGrid(const TSlabGrid&) = delete;
  TSlabGrid& operator=(const TSlabGrid&) = delete;

  TStorage* Storage() const { return FStorage; }
  void SetStorage(TStorage* v) { FStorage = v; }
  bool SnapCorner() const { return FSnapCorner; }
  void SetSnapCorner(bool v) { FSnapCorner = v; }
  bool SnapSides() const { return FSnapSides; }
  void SetSnapSides(bool v) { FSnapSides = v; }
  // Without a plan box to show them nothing is laid out.
  bool HasPlanBox() const { return FHasPlanBox; }
  void SetHasPlanBox(bool v) { FHasPlanBox = v; }
  // The plan box's width, which bounds the strips of MeasureArea; virtual only so that a test
  // can make a run fail inside.
  virtual int32_t PlanWidth() const { return FPlanWidth; }
  void SetPlanWidth(int32_t v); // 500..MaxPlanSize, as the plan box keeps it

  // Each appends to the document's result stores; callers empty them first. Each leaves the
  // contour set's current contour as it found it. A run that cannot get the memory it needs
  // drops the whole layout and tells OnError.
  void LayTiles();
  void LayRunners();
  void MeasureArea();
  // The one way to lay a plan out: the document's layout results emptied, then the tiles and
  // the runners in Order.
  void LayOut(TLayoutOrder Order = TLayoutOrder::TilesFirst);
  // Lays the plan out afresh, as opening it does, unless the document's results already belong
  // to the plan as it is now; what a report needs before it shows them.
  void LayOutIfStale();

  // Called with the message of a failed run ("Out of memory").
  std::function<void(const std::string& Message)> OnError;

  TTetris& Tetris() { return FTetris; }
  TRunnerOffcuts& Offcuts() { return FOffcuts; }

private:
  bool Ready() const { return Storage() && HasPlanBox(); }
  template <class Run> void Guarded(Run&& run);
  void RunTiles();
  void RunRunners();
  void RunArea();
  void FindCutTiles(const TGridExtent& g, int32_t gw, int32_t gh);
  void RoomTiles(TStorage& s);
  void LayRunnerLines(TStorage& s, const TGridExtent& g);
  void LayRunnerLine(TStorage& s, const TGridExtent& g, bool vertical, int32_t at, int32_t family);

  TStorage* FStorage = nullptr;
  bool FSnapCorner = false;
  bool FSnapSides = false;
  bool FHasPlanBox = true;
  int32_t FPlanWidth = 10000;
  TTetris FTetris;
  TRunnerOffcuts FOffcuts;
  TEdgeIndex FIndex;
  // Working lists reused by every run.
  std::vector<uint8_t> FCut; // per cell, row-major: some edge cuts its tile
  TRunnerLineWork FWork;     // the current runner line or area strip
};

// Drops the layout results of the document, as a new layout wants them: counts, perimeter
// and lists; the real area and Saved stay.
void ClearLayout(TStorage& Storage);

// The plan sizes the window offers, in mm: square plans of 5, 10, ..., 30 m and whole floors.
inline constexpr int32_t PlanSizes[] = {5000,  10000, 15000, 20000,  25000,  30000, 40000,
                                        50000, 60000, 80000, 100000, 150000, 200000};
// The smallest of them that reaches Extent mm; beyond them the extent in whole metres, as
// "по размеру плана" sets it.
int32_t SmallestPlanSize(int32_t Extent);
// The plan size that fits the outlines: their farthest extent from the origin in whole metres,
// at least 1 m.
int32_t FittingPlanSize(const TBounds& Bounds);
