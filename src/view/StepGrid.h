// SPDX-License-Identifier: GPL-3.0-or-later
// The grid tool: a square grid of dots over the plan that snaps the positions later tools get.
#pragma once

#include <cstdint>

#include "platform/Graphics.h"
#include "view/ToolItem.h"

class TStepGrid : public TToolItem {
public:
  TStepGrid();

  TColor GridColor() const { return FGridColor; }
  void SetGridColor(TColor Value);
  int32_t GridSize() const { return FGridSize; }
  void SetGridSize(int32_t Value); // mm, 10..1000
  bool SnapToGrid() const { return FSnapToGrid; }
  void SetSnapToGrid(bool Value) { FSnapToGrid = Value; }
  // With snapping on: snap only within a tenth of a step of a grid point.
  bool SoftSnap() const { return FSoftSnap; }
  void SetSoftSnap(bool Value) { FSoftSnap = Value; }
  bool Invisible() const { return FInvisible; }
  void SetInvisible(bool Value);

  void SnapPoint(int32_t& X, int32_t& Y) const;

  void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                 int32_t& Y) override;
  void MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
               int32_t& Y) override;
  void MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) override;
  void Paint(TObject* Sender, TCanvas& Canvas) override;

private:
  void Changed();

  TColor FGridColor = clBlack;
  int32_t FGridSize = 610;
  bool FSnapToGrid = false;
  bool FSoftSnap = false;
  bool FInvisible = false;
  bool FDragging = false; // a left press was seen and its release not yet
};
