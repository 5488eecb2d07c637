// SPDX-License-Identifier: GPL-3.0-or-later
// Zooming in: at a clicked point, or so that a dragged rectangle fills the view.
#include "view/ZoomIn.h"

#include <algorithm>
#include <cstdlib>

#include "model/TypesDef.h"
#include "view/ZoomOut.h"

// Turns a left press, drag and release into a zoom, by FZoom at the point for a click or by the
// band's size for a drag. FPressed ties the steps together: the press sets it, moves and releases
// without it are ignored, and CancelGesture clears it so that the later release does nothing.
TZoomIn::TZoomIn() {
  FHooks = HookBit(TToolHook::thMouseDown) | HookBit(TToolHook::thMouseUp) |
           HookBit(TToolHook::thMouseMove);
  FTopMethods = true;
}

void TZoomIn::SetZoom(double Value) {
  FZoom = ClampZoom(Value);
}

// Needs a plan box; the mouse handlers check for one before calling.
TPoint TZoomIn::ToPixels(int32_t X, int32_t Y) const {
  const int32_t ppm = PlanBox()->PixPerMetre();
  return {MmToPixels(X, ppm), MmToPixels(Y, ppm)};
}

void TZoomIn::DrawBand() {
  TCanvas& c = PlanBox()->Canvas();
  c.Pen().SetMode(TPenMode::pmNot);
  c.Pen().SetStyle(TPenStyle::psDash);
  c.Pen().SetWidth(1);
  c.Brush().SetStyle(TBrushStyle::bsClear);
  c.Rectangle(FBandStart.X, FBandStart.Y, FBandEnd.X, FBandEnd.Y);
}

void TZoomIn::MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                        int32_t& Y) {
  TToolItem::MouseDown(Sender, Button, Shift, X, Y);
  if (Button != TMouseButton::mbLeft || !PlanBox()) return;
  FPressed = true;
  FBandStart = FBandEnd = ToPixels(X, Y);
  DrawBand();
}

void TZoomIn::MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) {
  TToolItem::MouseMove(Sender, Shift, X, Y);
  if (!FPressed || !PlanBox()) return;
  // Erases the band at its old end, so FBandEnd may change only between the two calls; otherwise a
  // stale outline stays.
  DrawBand();
  FBandEnd = ToPixels(X, Y);
  DrawBand();
}

void TZoomIn::CancelGesture() {
  if (!FPressed) return;
  FPressed = false;
  // Repaints instead of inverting the band once more.
  if (PlanBox()) PlanBox()->Redraw();
}

void TZoomIn::MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                      int32_t& Y) {
  TToolItem::MouseUp(Sender, Button, Shift, X, Y);
  if (!FPressed || !PlanBox()) return;
  FPressed = false;
  DrawBand();
  // Releasing another button still ends the gesture and erases the band, but does not zoom.
  if (Button != TMouseButton::mbLeft) return;
  TPlanBox& box = *PlanBox();
  const TPoint up = ToPixels(X, Y);
  const int32_t dx = std::abs(FBandStart.X - up.X);
  const int32_t dy = std::abs(FBandStart.Y - up.Y);
  // Also keeps zero out of the divisions below.
  if (dx < 2 || dy < 2) {
    // A click, or a band too thin to mean a rectangle.
    ZoomPlanBox(box, box.PixPerMetre() * FZoom, up, box.ScreenToClient(box.CursorPos()));
    return;
  }
  // The band fills the view in its tighter direction, its top-left at the view's top-left.
  const double factor =
      std::min(static_cast<double>(box.Width()) / dx, static_cast<double>(box.Height()) / dy);
  // The smaller coordinates give the top-left whichever way the band was dragged. A 200 x 100 band
  // in an 800 x 600 box gives factor min(4, 6) = 4.
  const TPoint corner{std::min(FBandStart.X, up.X), std::min(FBandStart.Y, up.Y)};
  ZoomPlanBox(box, box.PixPerMetre() * factor, corner, {0, 0});
}
