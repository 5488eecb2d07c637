// SPDX-License-Identifier: GPL-3.0-or-later
// TBackdrop: a drawing's line work in grey under the plan, whose ends and crossings positions snap to.
#pragma once

#include <cstdint>
#include <vector>

#include "model/TypesDef.h"
#include "platform/Graphics.h"
#include "view/ToolItem.h"

class TBackdrop : public TToolItem {
public:
  TBackdrop();

  // Polylines in plan millimetres, and the points positions snap to (ends and crossings).
  void SetLines(std::vector<std::vector<TPlanPoint>> Lines, std::vector<TPlanPoint> SnapPoints);
  void Clear() { SetLines({}, {}); }
  bool Empty() const { return FLines.empty(); }
  const std::vector<std::vector<TPlanPoint>>& Lines() const { return FLines; }

  bool Hidden() const { return FHidden; }
  void SetHidden(bool Value);
  TColor Color() const { return FColor; }
  // Positions snap to a point this many pixels away at the present zoom, or nearer.
  int32_t SnapPixels = 6;
  // Snapping is for the contour tools; the main window turns it on with them.
  bool Snapping = false;

  // The nearest snap point within SnapPixels of X, Y takes their place; false when none is.
  bool SnapPoint(int32_t& X, int32_t& Y) const;

  void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                 int32_t& Y) override;
  void MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
               int32_t& Y) override;
  void MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) override;
  void Paint(TObject* Sender, TCanvas& Canvas) override;

private:
  struct TBox {
    int32_t Left, Top, Right, Bottom;
  };
  std::vector<std::vector<TPlanPoint>> FLines;
  std::vector<TBox> FBoxes; // of each line, so that a paint skips what it does not reach
  std::vector<TPlanPoint> FSnapPoints;
  TColor FColor = RGB(170, 170, 170);
  bool FHidden = false;
};
