// SPDX-License-Identifier: GPL-3.0-or-later
// Bringing a part of the plan into view: the zoom step that fits it, and zooming about the
// centre of the view.
#pragma once

#include <cstdint>

#include "view/PlanBox.h"

// Pixels kept free around an area brought into view.
inline constexpr int32_t FitMargin = 10;

// The largest of the zoom tools' steps from 100 px/m down (100, 50, 25, 12, 10) at which an area
// of Width x Height mm, with FitMargin on every side, fits in ViewWidth x ViewHeight pixels; 10
// when none does.
int32_t FitScale(int32_t Width, int32_t Height, int32_t ViewWidth, int32_t ViewHeight);

// Zooms to the fitting step and scrolls so that the area of the plan from (Left, Top) to
// (Right, Bottom) mm lies in the middle of the view, as far as the scroll range allows.
void ShowArea(TPlanBox& Box, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);

// Sets the scale (the plan box clamps it) keeping the point at the centre of the view in place.
void ZoomAtCentre(TPlanBox& Box, double NewScale);
