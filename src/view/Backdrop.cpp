// SPDX-License-Identifier: GPL-3.0-or-later
// The background drawing: painted first, thin and grey; at the front of the mouse lists to snap.
#include "view/Backdrop.h"

#include <algorithm>
#include <cmath>

// Paints fixed line work beneath the plan and pulls mouse positions onto its nearby ends and
// crossings. SetLines stores the polylines with one bounding box each, by the same index, and
// Paint uses the boxes to pass over lines outside the clip rectangle. The mouse handlers run the
// base handler first and then let SnapPoint change the position in place, so handlers called after
// this tool get the snapped one. Hiding the drawing stops both painting and snapping.
TBackdrop::TBackdrop() {
  FHooks = HookBit(TToolHook::thMouseDown) | HookBit(TToolHook::thMouseUp) |
           HookBit(TToolHook::thMouseMove) | HookBit(TToolHook::thPaint);
  FTopMethods = true;
}

void TBackdrop::SetLines(std::vector<std::vector<TPlanPoint>> lines,
                         std::vector<TPlanPoint> snapPoints) {
  FLines = std::move(lines);
  FSnapPoints = std::move(snapPoints);
  FBoxes.clear();
  FBoxes.reserve(FLines.size());
  for (const auto& line : FLines) {
    // Starts inverted so that the first point sets all four sides; a line with no points keeps the
    // inverted box.
    TBox b{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const TPlanPoint& p : line)
      b = {std::min(b.Left, p.X), std::min(b.Top, p.Y), std::max(b.Right, p.X),
           std::max(b.Bottom, p.Y)};
    FBoxes.push_back(b);
  }
  if (PlanBox()) PlanBox()->Redraw();
}

void TBackdrop::SetHidden(bool value) {
  if (value == FHidden) return;
  FHidden = value;
  if (PlanBox()) PlanBox()->Redraw();
}

bool TBackdrop::SnapPoint(int32_t& X, int32_t& Y) const {
  if (!Snapping || FHidden || FSnapPoints.empty() || !PlanBox()) return false;
  // The reach is compared in plan millimetres, so it shrinks as the view zooms in: 6 pixels are 60
  // mm at 100 pixels per metre and 30 mm at 200.
  const double reach = PixelsToMm(SnapPixels, PlanBox()->PixPerMetre());
  double best = reach;
  const TPlanPoint* found = nullptr;
  for (const TPlanPoint& p : FSnapPoints) {
    const double d = std::hypot(double(p.X) - X, double(p.Y) - Y);
    // A point exactly at the reach still counts, and of two equally near the later in the list
    // wins.
    if (d <= best) best = d, found = &p;
  }
  if (!found) return false;
  X = found->X;
  Y = found->Y;
  return true;
}

void TBackdrop::MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                          int32_t& Y) {
  TToolItem::MouseDown(Sender, Button, Shift, X, Y);
  if (Button == TMouseButton::mbLeft) SnapPoint(X, Y);
}

void TBackdrop::MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                        int32_t& Y) {
  TToolItem::MouseUp(Sender, Button, Shift, X, Y);
  if (Button == TMouseButton::mbLeft) SnapPoint(X, Y);
}

void TBackdrop::MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) {
  TToolItem::MouseMove(Sender, Shift, X, Y);
  SnapPoint(X, Y);
}

void TBackdrop::Paint(TObject* Sender, TCanvas& Canvas) {
  TToolItem::Paint(Sender, Canvas);
  if (FHidden || !PlanBox()) return;
  Canvas.Pen().SetMode(TPenMode::pmCopy);
  Canvas.Pen().SetStyle(TPenStyle::psSolid);
  Canvas.Pen().SetWidth(0);
  Canvas.Pen().SetColor(FColor);
  const int32_t ppm = PlanBox()->PixPerMetre();
  const TRect clip = Canvas.ClipRect();
  for (size_t i = 0; i < FLines.size(); ++i) {
    const TBox& b = FBoxes[i];
    // The comparisons are strict, so a line that only touches the clip edge is still drawn.
    if (MmToPixels(b.Right, ppm) < clip.Left || MmToPixels(b.Left, ppm) > clip.Right ||
        MmToPixels(b.Bottom, ppm) < clip.Top || MmToPixels(b.Top, ppm) > clip.Bottom)
      continue;
    const auto& line = FLines[i];
    Canvas.MoveTo(MmToPixels(line[0].X, ppm), MmToPixels(line[0].Y, ppm));
    for (size_t k = 1; k < line.size(); ++k)
      Canvas.LineTo(MmToPixels(line[k].X, ppm), MmToPixels(line[k].Y, ppm));
  }
}
