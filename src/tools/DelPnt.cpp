// SPDX-License-Identifier: GPL-3.0-or-later
// Deleting a point of the current contour, keeping it closed, and removing a contour that
// falls to one point.
#include "tools/DelPnt.h"

#include "tools/ToolSupport.h"

TDelPnt::TDelPnt() {
  FHooks = HookBit(TToolHook::thMouseDown) | HookBit(TToolHook::thMouseUp) |
           HookBit(TToolHook::thMouseMove);
}

int32_t FirstFilledContour(TContours& Contours) {
  for (int32_t i = 1; i <= Contours.LastContour(); ++i) {
    Contours.SelectContour(i);
    if (Contours.PointCount() > 0) return i;
  }
  Contours.SelectContour(TContours::FileContours);
  return TContours::FileContours;
}

int32_t TDelPnt::NearestPoint(int32_t X, int32_t Y) const {
  if (!Storage()) return -1;
  const std::span<const TPlanPoint> p = CurrentPoints(Storage()->Contours());
  int32_t best = -1, bestDistance = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const int32_t d = Distance(X, Y, p[i].X, p[i].Y);
    if (best < 0 || d < bestDistance) {
      best = static_cast<int32_t>(i);
      bestDistance = d;
    }
  }
  return best;
}

void TDelPnt::DrawMark() {
  DrawCircleMark(PlanBox()->Canvas(), FMarkPoint, PlanBox()->PixPerMetre(), 6);
}

void TDelPnt::MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                        int32_t& Y) {
  TToolItem::MouseDown(Sender, Button, Shift, X, Y);
  if (Button != TMouseButton::mbLeft || !PlanBox() || !Storage()) return;
  // Contour 0 is the whole point list, not a contour: its first and last point belong to two
  // different contours.
  if (Storage()->Contours().CurrentContour() == 0) return;
  FHitIndex = NearestPoint(X, Y);
  if (FHitIndex < 0) return;
  FPressed = true;
  Storage()->Contours().GetPoint(FHitIndex, FMarkPoint);
  DrawMark();
}

void TDelPnt::MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) {
  TToolItem::MouseMove(Sender, Shift, X, Y);
  if (!FPressed || !PlanBox() || !Storage()) return;
  const int32_t k = NearestPoint(X, Y);
  FHitIndex = k;
  if (k < 0) return;
  DrawMark();
  Storage()->Contours().GetPoint(k, FMarkPoint);
  DrawMark();
}

// The first and the closing point are one corner: deleting either makes the old second
// point both the first and the closing one.
void TDelPnt::DeleteHit() {
  TContours& c = Storage()->Contours();
  const int32_t n = c.PointCount();
  if (n <= 1) return; // a lone point is removed with its contour below
  if (FHitIndex != 0 && FHitIndex != n - 1) {
    c.DeletePoint(FHitIndex);
  } else {
    TPlanPoint p;
    c.GetPoint(1, p);
    c.DeletePoint(0);
    c.SetPoint(c.PointCount() - 1, p);
  }
  PlanBox()->Redraw();
}

void TDelPnt::CancelGesture() {
  if (!FPressed) return;
  FPressed = false;
  FHitIndex = -1;
  if (PlanBox()) PlanBox()->Redraw(); // the mark may have been painted over meanwhile
}

void TDelPnt::MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                      int32_t& Y) {
  TToolItem::MouseUp(Sender, Button, Shift, X, Y);
  if (!FPressed || !PlanBox() || !Storage()) return;
  FPressed = false;
  if (Button != TMouseButton::mbLeft)
    DrawMark();
  else if (FHitIndex >= 0)
    DeleteHit();
  TContours& c = Storage()->Contours();
  if (c.PointCount() > 0 && DistinctPoints(CurrentPoints(c)) < 3) {
    // A point or a line is no room: removed apart from the deletion, after its repaint, so it
    // is a step of its own.
    c.ClearContour();
    c.SetActiveContour(FirstFilledContour(c));
    PlanBox()->Redraw();
  }
}
