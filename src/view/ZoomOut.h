// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom-out tool, and the re-anchoring both zoom tools share.
#pragma once

#include "platform/Graphics.h"
#include "view/ToolItem.h"

// Keeps Zoom in 1..10; anything that is not at least 1, a NaN included, becomes 1.
double ClampZoom(double Value);

class TZoomOut : public TToolItem {
public:
  TZoomOut();

  double Zoom() const { return FZoom; }
  void SetZoom(double Value) { FZoom = ClampZoom(Value); }

  // Any button zooms out around the clicked point.
  void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                 int32_t& Y) override;

private:
  double FZoom = 2.0;
};
