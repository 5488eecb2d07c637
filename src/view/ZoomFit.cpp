// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting an area of the plan into the view, and zooming about the view's centre.
#include "view/ZoomFit.h"

#include <algorithm>

#include "model/TypesDef.h"
#include "view/ZoomOut.h"

int32_t FitScale(int32_t Width, int32_t Height, int32_t ViewWidth, int32_t ViewHeight,
                 int32_t MinScale) {
  auto fits = [&](int32_t scale) {
    return MmToPixels(Width, scale) + 2 * FitMargin <= ViewWidth &&
           MmToPixels(Height, scale) + 2 * FitMargin <= ViewHeight;
  };
  // From just above the scale that the room in each direction allows, down to the first that
  // fits after rounding.
  int64_t scale = TPlanBox::MaxPixPerMetre;
  const int64_t roomW = std::max(ViewWidth - 2 * FitMargin, 0);
  const int64_t roomH = std::max(ViewHeight - 2 * FitMargin, 0);
  if (Width > 0) scale = std::min(scale, roomW * 1000 / Width + 1);
  if (Height > 0) scale = std::min(scale, roomH * 1000 / Height + 1);
  auto s = static_cast<int32_t>(std::max<int64_t>(scale, MinScale));
  while (s > MinScale && !fits(s))
    --s;
  return s;
}

void ShowArea(TPlanBox& Box, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
  const TRect client = Box.ClientRect();
  Box.SetPixPerMetre(
      FitScale(Right - Left, Bottom - Top, client.Width(), client.Height(), Box.MinPixPerMetre()));
  // The scroll bars may have come or gone with the new size of the surface.
  const TRect view = Box.ClientRect();
  const int32_t ppm = Box.PixPerMetre();
  const int64_t cx = (int64_t{Left} + Right) / 2, cy = (int64_t{Top} + Bottom) / 2;
  const TPoint o = Box.OriginPixels();
  Box.SetHorzScrollPos(Box.PlanLeft() + MmToPixels(static_cast<int32_t>(cx), ppm) - o.X -
                       view.Width() / 2);
  Box.SetVertScrollPos(Box.PlanTop() + MmToPixels(static_cast<int32_t>(cy), ppm) - o.Y -
                       view.Height() / 2);
}

void ZoomAtCentre(TPlanBox& Box, double NewScale) {
  const TRect view = Box.ClientRect();
  const TPoint centre{view.Width() / 2, view.Height() / 2};
  const TPoint o = Box.OriginPixels();
  const TPoint atCentre{centre.X - Box.PaintBox().Left() + o.X,
                        centre.Y - Box.PaintBox().Top() + o.Y};
  ZoomPlanBox(Box, NewScale, atCentre, centre);
}
