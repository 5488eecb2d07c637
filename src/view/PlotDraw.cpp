// SPDX-License-Identifier: GPL-3.0-or-later
// Node markers and lines on a canvas whose origin is the model point (0, 0).
#include "view/PlotDraw.h"

#include "model/TypesDef.h"

// Draws markers and lines whose positions come in model millimetres, converted to pixels at the
// caller's scale. Pen and brush are set on the canvas before each shape, so nothing depends on
// what the previous drawing left there.
void UseBrush(TCanvas& Canvas, const TBrush& Brush) {
  Canvas.Brush().SetColor(Brush.Color());
  Canvas.Brush().SetStyle(Brush.Style());
}

void DrawNode(TCanvas& Canvas, int32_t X, int32_t Y, int32_t PixPerMetre, const TNodeStyle& Style) {
  CopyPen(Style.Pen(), Canvas.Pen());
  UseBrush(Canvas, Style.Brush());
  const int32_t x = MmToPixels(X, PixPerMetre);
  const int32_t y = MmToPixels(Y, PixPerMetre);
  // The size is in pixels already, so a marker looks equally large at any scale.
  const int32_t s = Style.Size();
  if (Style.Shape() == TNodeShape::nsEllipse)
    Canvas.Ellipse(x - s, y - s, x + s, y + s);
  else
    Canvas.Rectangle(x - s, y - s, x + s, y + s);
}

void DrawLine(TCanvas& Canvas, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t PixPerMetre,
              const TPen& Pen) {
  CopyPen(Pen, Canvas.Pen());
  Canvas.MoveTo(MmToPixels(X1, PixPerMetre), MmToPixels(Y1, PixPerMetre));
  Canvas.LineTo(MmToPixels(X2, PixPerMetre), MmToPixels(Y2, PixPerMetre));
}
