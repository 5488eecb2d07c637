// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom-in tool: a click zooms in at the point, a dragged band fills the view.
#pragma once

#include "platform/Graphics.h"
#include "view/ToolItem.h"

class TZoomIn : public TToolItem {
public:
  TZoomIn();

  double Zoom() const { return FZoom; }
  void SetZoom(double Value);

  void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                 int32_t& Y) override;
  void MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
               int32_t& Y) override;
  void MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) override;
  void CancelGesture() override;

private:
  // Inverting: drawing it a second time erases it.
  void DrawBand();
  TPoint ToPixels(int32_t X, int32_t Y) const;

  double FZoom = 2.0;
  bool FPressed = false;
  TPoint FBandStart; // surface pixels at the scale of the gesture
  TPoint FBandEnd;
};
