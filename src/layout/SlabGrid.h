// The layout engine: tile grid placement, tile classification, runner layout and real area.
#pragma once

#include <cstdint>

#include "layout/RunnerOffcuts.h"
#include "layout/Tetris.h"
#include "model/Contours.h"

class TStorage;

// The grid lines around the plan after snapping: the outer lines and the number of cells.
struct TGridExtent {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  int32_t Rows = 0, Columns = 0;
};

// Not a component: the tile-offset tool adds the plan box and the mouse on top of it and
// overrides Storage, HasPlanBox and PlanWidth from its own references.
class TSlabGrid {
public:
  TSlabGrid();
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

  // Each appends to the document's result stores; callers empty them first.
  void LayTiles();
  void LayRunners();
  void MeasureArea();

  TTetris& Tetris() { return FTetris; }
  TRunnerOffcuts& Offcuts() { return FOffcuts; }

  // Snapping by SnapCorner and SnapSides, then the grid extent around the bounds.
  TGridExtent PlaceGrid(TStorage& s) const;

private:
  bool Ready() const { return Storage() && HasPlanBox(); }
  void ClassifyTiles(TStorage& s, const TGridExtent& g);
  void LayRunnerLine(TStorage& s, const TGridExtent& g, bool vertical, int32_t at, int32_t family);
  void CutStretch(TStorage& s, bool vertical, int32_t at, int32_t from, int32_t to, int32_t family,
                  int32_t length, int32_t anchor);

  TStorage* FStorage = nullptr;
  bool FSnapCorner = false;
  bool FSnapSides = false;
  int32_t FPlanWidth = 10000;
  TTetris FTetris;
  TRunnerOffcuts FOffcuts;
  // Scratch point lists, used through their contour 1.
  TContours FLinePoints, FRunnerSegments, FHorzEdges, FVertEdges;
};
