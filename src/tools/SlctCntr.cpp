// SPDX-License-Identifier: GPL-3.0-or-later
// Picking the active contour by the distance from the pointer to the contours' edges.
#include "tools/SlctCntr.h"

#include "tools/ToolSupport.h"

// Makes the contour nearest to the pointer active while the left button is held. The constructor
// asks for the three mouse hooks; a left press then sets FPressed and saves a contour number, and
// moves pick again until a release or CancelGesture clears the flag. Releasing the right button
// during the press makes the saved number active instead.
TSlctCntr::TSlctCntr() {
  FHooks = HookBit(TToolHook::thMouseDown) | HookBit(TToolHook::thMouseUp) |
           HookBit(TToolHook::thMouseMove);
}

int32_t TSlctCntr::NearestContour(int32_t X, int32_t Y) {
  if (!Storage()) return 0;
  TContours& c = Storage()->Contours();
  // CurrentPoints reads the selected contour, so the loop has to move the selection; keep puts it
  // back on return.
  TKeepCurrentContour keep(c);
  int32_t best = 999999999, result = 0;
  for (int32_t i = 1; i <= c.LastContour(); ++i) {
    c.SelectContour(i);
    const std::span<const TPlanPoint> p = CurrentPoints(c);
    // The last point has no successor and counts as a point by itself.
    for (size_t j = 0; j < p.size(); ++j) {
      // At the last point both ends coincide and EdgeDistance gives the distance to that point, so
      // even a one-point contour can be picked.
      const int32_t d = EdgeDistance(p[j], j + 1 < p.size() ? p[j + 1] : p[j], {X, Y});
      if (d < best) {
        best = d;
        result = i;
      }
    }
  }
  return result;
}

// Callers test Storage() first, since it is dereferenced here.
void TSlctCntr::SelectNearest(int32_t X, int32_t Y) {
  const int32_t k = NearestContour(X, Y);
  TContours& c = Storage()->Contours();
  if (k > 0 && k != c.ActiveContour()) c.SetActiveContour(k);
}

void TSlctCntr::MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                          int32_t& Y) {
  TToolItem::MouseDown(Sender, Button, Shift, X, Y);
  if (Button != TMouseButton::mbLeft || !Storage()) return;
  FPressed = true;
  FSavedContour = Storage()->Contours().CurrentContour();
  SelectNearest(X, Y);
}

void TSlctCntr::MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) {
  TToolItem::MouseMove(Sender, Shift, X, Y);
  if (FPressed && Storage()) SelectNearest(X, Y);
}

void TSlctCntr::MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                        int32_t& Y) {
  TToolItem::MouseUp(Sender, Button, Shift, X, Y);
  if (!FPressed || !Storage()) return;
  FPressed = false;
  TContours& c = Storage()->Contours();
  if (Button == TMouseButton::mbRight && c.ActiveContour() != FSavedContour)
    c.SetActiveContour(FSavedContour);
}
