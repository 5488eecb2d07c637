// SPDX-License-Identifier: GPL-3.0-or-later
// The point-moving tool: drag a point of the current contour, watching its two edges, their
// lengths and the angle between them.
#pragma once

#include <cstdint>
#include <string>

#include "model/TypesDef.h"
#include "tools/DrawingTool.h"

class TChngPnts : public TDrawingTool {
public:
  TChngPnts() = default;

  void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                 int32_t& Y) override;
  void MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
               int32_t& Y) override;
  void MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) override;
  void Activate() override;

  int32_t HitIndex() const { return FHitIndex; }

private:
  void Neighbours(TPlanPoint& L, TPlanPoint& R) const;
  void DrawPointPreview(TPlanPoint P);

  int32_t FHitIndex = -1;
  TPlanPoint FCursorPoint; // where the preview was last drawn
};
