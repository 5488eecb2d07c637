// SPDX-License-Identifier: GPL-3.0-or-later
// Bringing a part of the plan into view: the scale that fills the view with it, and zooming about the
// centre of the view.
#pragma once

#include <cstdint>

#include "view/PlanBox.h"

// Pixels kept free around an area brought into view.
inline constexpr int32_t FitMargin = 10;

// The largest scale of the plan box (MinScale..500 px/m) at which an area of Width x Height mm,
// with FitMargin on every side, fits in ViewWidth x ViewHeight pixels: the area fills the view
// in its tighter direction. MinScale when none does.
int32_t FitScale(int32_t Width, int32_t Height, int32_t ViewWidth, int32_t ViewHeight,
                 int32_t MinScale = 10);

// Zooms to the fitting scale and scrolls so that the area of the plan from (Left, Top) to
// (Right, Bottom) mm lies in the middle of the view, as far as the scroll range allows.
void ShowArea(TPlanBox& Box, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);

// Sets the scale (the plan box clamps it) keeping the point at the centre of the view in place.
void ZoomAtCentre(TPlanBox& Box, double NewScale);
