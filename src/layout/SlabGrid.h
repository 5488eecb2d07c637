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

// Not a component: the tile-offset tool adds the plan box and the mouse on top of it and
// overrides Storage, HasPlanBox and PlanWidth from its own references.
class TSlabGrid {
public:
  TSlabGrid() = default;
  virtual ~TSlabGrid() = default;
  TSlabGrid(const TSlabGrid&) = delete;
  TSlabGrid& operator=(const TSlabGrid&) = delete;

  virtual TStorage* Storage() const { return FStorage; }
  void SetStorage(TStorage* v) { FStorage = v; }
  bool SnapCorner() const { return FSnapCorner; }
  void SetSnapCorner(bool v) { FSnapCorner = v; }
  bool SnapSides() const { return FSnapSides; }
  void SetSnapSides(bool v) { FSnapSides = v; }
  virtual bool HasPlanBox() const { return true; }
  // The plan box's width, which bounds the strips of MeasureArea.
  virtual int32_t PlanWidth() const { return FPlanWidth; }
  void SetPlanWidth(int32_t v); // 500..30000, as the plan box keeps it

  // Each appends to the document's result stores; callers empty them first. Each leaves the
  // contour set's current contour as it found it. A run that cannot get the memory it needs
  // drops the whole layout and tells OnError.
  void LayTiles();
  void LayRunners();
  void MeasureArea();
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
  void LayRunnerLine(TStorage& s, const TGridExtent& g, bool vertical, int32_t at, int32_t family);

  TStorage* FStorage = nullptr;
  bool FSnapCorner = false;
  bool FSnapSides = false;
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

// The plan sizes the window offers are 5, 10, ..., 30 m square; this is the smallest of them
// that reaches Extent mm, 30000 when none does.
int32_t SmallestPlanSize(int32_t Extent);
