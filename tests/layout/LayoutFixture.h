// SPDX-License-Identifier: GPL-3.0-or-later
// A plan document with a layout engine on it, and helpers to read its results.
#pragma once

#include <vector>

#include "support/PlanGenerator.h"
#include "layout/SlabGrid.h"
#include "model/Storage.h"

struct TLayoutPlan {
  TStorage S;
  TSlabGrid Grid;

  TLayoutPlan() {
    Grid.SetStorage(&S);
    Grid.SetPlanWidth(10000);
  }
  TContours& C() { return S.Contours(); }
  TResultStorage& R() { return S.Results(); }
  // What opening a plan and then reporting on it runs.
  void Open() {
    S.ClearResults();
    Grid.LayTiles();
    Grid.LayRunners();
    Grid.MeasureArea();
  }
  std::vector<int32_t> BindCounts() {
    return {R().BindCount(1), R().BindCount(2), R().BindCount(3)};
  }
  std::vector<int32_t> RunnerPieces() {
    return {S.Binds1().Count(), S.Binds2().Count(), S.Binds3().Count()};
  }
};
