// SPDX-License-Identifier: GPL-3.0-or-later
// A free-standing set of everything the parameters file and the options dialog work on.
#pragma once

#include "model/ParamsFile.h"

// A grid that keeps what it is given; the real grid tool's clamping is tested with the window.
class TPlainGrid : public TGridParams {
public:
  int32_t GridSize() const override { return Size; }
  bool Invisible() const override { return Hidden; }
  bool SnapToGrid() const override { return Snap; }
  bool SoftSnap() const override { return Soft; }
  TColor GridColor() const override { return Color; }
  void SetGridSize(int32_t v) override { Size = v; }
  void SetInvisible(bool v) override { Hidden = v; }
  void SetSnapToGrid(bool v) override { Snap = v; }
  void SetSoftSnap(bool v) override { Soft = v; }
  void SetGridColor(TColor v) override { Color = v; }
  int32_t Size = 250;
  bool Hidden = false, Snap = false, Soft = false;
  TColor Color = clBlack;
};

struct TParamsSet {
  TContourStyle Contour[2];
  TSlabStyle Slab[5];
  TBindStyle Bind[6];
  TPlainGrid Grid;
  TPrices Prices;
  TPurchaseSettings Purchase;
  TPlacementSettings Placement;
  TFixtureTypes FixtureTypes = DefaultFixtureTypes();
  TParamsTargets Targets() {
    return {Contour[0], Contour[1], Slab[0], Slab[1],  Slab[2],   Slab[3],
            Slab[4],    Bind[0],    Bind[1], Bind[2],  Bind[3],   Bind[4],
            Bind[5],    Grid,       Prices,  Purchase, &Placement, &FixtureTypes};
  }
};
