// SPDX-License-Identifier: GPL-3.0-or-later
// The layout done the plain way, every edge tested for every tile side, cell and line: the
// reference the program's indexed layout must match result for result.
#pragma once

#include <cstdint>

#include "layout/GridPlacement.h"
#include "layout/RunnerOffcuts.h"
#include "layout/Tetris.h"
#include "model/Contours.h"

class TStorage;

class TReferenceSlabGrid {
public:
  TReferenceSlabGrid();

  TStorage* Storage = nullptr;
  bool SnapCorner = false;
  bool SnapSides = false;
  int32_t PlanWidth = 10000;

  void LayTiles();
  void LayRunners();
  void MeasureArea();

private:
  void LayRunnerLine(TStorage& s, const TGridExtent& g, bool vertical, int32_t at, int32_t family);

  TTetris FTetris;
  TRunnerOffcuts FOffcuts;
  TContours FLinePoints, FRunnerSegments, FHorzEdges, FVertEdges;
};
