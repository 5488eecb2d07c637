// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing primitives in model millimetres: node markers and lines.
#pragma once

#include <cstdint>

#include "model/PlotDef.h"
#include "platform/Canvas.h"

// Gives the canvas brush the colour and style of Brush.
void UseBrush(TCanvas& Canvas, const TBrush& Brush);

// A marker 2 x Size pixels square (or the circle inside that square) around the point. Leaves
// the canvas with the style's pen and brush.
void DrawNode(TCanvas& Canvas, int32_t X, int32_t Y, int32_t PixPerMetre, const TNodeStyle& Style);

// A line with Pen that stops before the end pixel. Leaves the canvas with the pen; the brush
// is not touched.
void DrawLine(TCanvas& Canvas, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t PixPerMetre,
              const TPen& Pen);
