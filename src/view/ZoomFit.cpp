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
  const int32_t ppm = Box.PixPerMetre();
  const int64_t cx = (int64_t{Left} + Right) / 2, cy = (int64_t{Top} + Bottom) / 2;
  const TPoint o = Box.OriginPixels();
  // The area's middle on the surface, and the view's middle over it: near an edge of the plan
  // box the surface gets blank room beside it, so that the area still stands in the middle.
  const int32_t mx = MmToPixels(static_cast<int32_t>(cx), ppm) - o.X;
  const int32_t my = MmToPixels(static_cast<int32_t>(cy), ppm) - o.Y;
  // Twice, for the scroll bars may come or go with the room.
  for (int pass = 0; pass < 2; ++pass) {
    const TRect view = Box.ClientRect();
    const int32_t halfW = view.Width() / 2, halfH = view.Height() / 2;
    const TRect room{std::max(0, halfW - (Box.PlanLeft() + mx)),
                     std::max(0, halfH - (Box.PlanTop() + my)),
                     std::max(0, mx + view.Width() - halfW - Box.SurfaceWidth()),
                     std::max(0, my + view.Height() - halfH - Box.SurfaceHeight())};
    Box.SetRoom(room);
    Box.SetHorzScrollPos(Box.SurfaceLeft() + mx - halfW);
    Box.SetVertScrollPos(Box.SurfaceTop() + my - halfH);
  }
}

void ZoomAtCentre(TPlanBox& Box, double NewScale) {
  const TRect view = Box.ClientRect();
  const TPoint centre{view.Width() / 2, view.Height() / 2};
  const TPoint o = Box.OriginPixels();
  const TPoint atCentre{centre.X - Box.PaintBox().Left() + o.X,
                        centre.Y - Box.PaintBox().Top() + o.Y};
  ZoomPlanBox(Box, NewScale, atCentre, centre);
}
