// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting an area of the plan into the view, and zooming about the view's centre.
#include "view/ZoomFit.h"

#include <algorithm>

#include "model/TypesDef.h"
#include "view/ZoomOut.h"

int32_t FitScale(int32_t Width, int32_t Height, int32_t ViewWidth, int32_t ViewHeight) {
  auto fits = [&](int32_t scale) {
    return MmToPixels(Width, scale) + 2 * FitMargin <= ViewWidth &&
           MmToPixels(Height, scale) + 2 * FitMargin <= ViewHeight;
  };
  int32_t scale = 100;
  // The zoom-out tool's steps: half of the scale, rounded, never below the plan box's 10.
  while (scale > 10 && !fits(scale))
    scale = std::max(RoundHalfEven(scale / 2.0), 10);
  return scale;
}

void ShowArea(TPlanBox& Box, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
  const TRect client = Box.ClientRect();
  Box.SetPixPerMetre(FitScale(Right - Left, Bottom - Top, client.Width(), client.Height()));
  // The scroll bars may have come or gone with the new size of the surface.
  const TRect view = Box.ClientRect();
  const int32_t ppm = Box.PixPerMetre();
  const int64_t cx = (int64_t{Left} + Right) / 2, cy = (int64_t{Top} + Bottom) / 2;
  Box.SetHorzScrollPos(Box.PlanLeft() + MmToPixels(static_cast<int32_t>(cx), ppm) -
                       view.Width() / 2);
  Box.SetVertScrollPos(Box.PlanTop() + MmToPixels(static_cast<int32_t>(cy), ppm) -
                       view.Height() / 2);
}

void ZoomAtCentre(TPlanBox& Box, double NewScale) {
  const TRect view = Box.ClientRect();
  const TPoint centre{view.Width() / 2, view.Height() / 2};
  const TPoint onSurface{centre.X - Box.PaintBox().Left(), centre.Y - Box.PaintBox().Top()};
  ZoomPlanBox(Box, NewScale, onSurface, centre);
}
