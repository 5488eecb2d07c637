// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the scale bar's length.
#include "view/ScaleBar.h"

#include "model/TypesDef.h"
#include "platform/Translate.h"

namespace {

// Lengths under a metre are labelled in centimetres: 500 mm gives 50.
TScaleBar Bar(int32_t mm, int32_t ppm) {
  return {mm, MmToPixels(mm, ppm),
          mm < 1000 ? std::to_string(mm / 10) + Tr("TScaleBar", " см") : std::to_string(mm / 1000) + Tr("TScaleBar", " м")};
}

} // namespace

TScaleBar ScaleBarFor(int32_t PixPerMetre, int32_t MaxPixels) {
  TScaleBar metre = Bar(1000, PixPerMetre);
  if (metre.Pixels >= 40 && metre.Pixels <= MaxPixels) return metre;
  TScaleBar best = Bar(100, PixPerMetre);
  // The lengths ascend, so the last that fits wins. At 30 pixels per metre, one metre is too short
  // and 5 m, at 150 pixels, is chosen.
  for (int32_t mm : {200, 500, 1000, 2000, 5000, 10000, 20000}) {
    const TScaleBar b = Bar(mm, PixPerMetre);
    if (b.Pixels <= MaxPixels) best = b;
  }
  return best;
}
