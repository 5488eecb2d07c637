// SPDX-License-Identifier: GPL-3.0-or-later
// Zooming out at the clicked point, keeping that point under the cursor.
#include "view/ZoomOut.h"

#include "model/TypesDef.h"

// Limits zoom factors and zooms out on a press, passing on the pressed point in surface pixels at
// the old scale together with the cursor's place in the box.
double ClampZoom(double Value) {
  // Negated because a NaN fails every ordered comparison.
  if (!(Value >= 1.0)) return 1.0;
  return Value > 10.0 ? 10.0 : Value;
}

TZoomOut::TZoomOut() {
  FHooks = HookBit(TToolHook::thMouseDown);
  FTopMethods = true;
}

void TZoomOut::MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                         int32_t& Y) {
  TToolItem::MouseDown(Sender, Button, Shift, X, Y);
  TPlanBox* box = PlanBox();
  if (!box) return;
  const int32_t ppm = box->PixPerMetre();
  const TPoint anchor{MmToPixels(X, ppm), MmToPixels(Y, ppm)};
  // At 100 px/m an FZoom of 2 asks for 50.
  ZoomPlanBox(*box, ppm / FZoom, anchor, box->ScreenToClient(box->CursorPos()));
}
