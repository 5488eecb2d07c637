// SPDX-License-Identifier: GPL-3.0-or-later
// The scale bar in a corner of the plan view: which round length it shows at a scale.
#pragma once

#include <cstdint>
#include <string>

struct TScaleBar {
  int32_t Millimetres = 0;
  int32_t Pixels = 0;
  std::string Text; // "1 м", "50 см", ...
};

// One metre while its bar is 40 to MaxPixels long; otherwise the longest round length
// (10, 20, 50 cm, 1, 2, 5, 10, 20 m) whose bar is at most MaxPixels.
TScaleBar ScaleBarFor(int32_t PixPerMetre, int32_t MaxPixels = 150);
