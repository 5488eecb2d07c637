// SPDX-License-Identifier: GPL-3.0-or-later
// Zooming out at the clicked point, keeping that point under the cursor.
#include "view/ZoomOut.h"

#include "model/TypesDef.h"

void ZoomPlanBox(TPlanBox& Box, double NewScale, TPoint Anchor, TPoint Client) {
  const int32_t old = Box.PixPerMetre();
  Box.SetPixPerMetre(RoundHalfEven(NewScale));
  const double ratio = static_cast<double>(Box.PixPerMetre()) / old;
  Box.SetHorzScrollPos(RoundHalfEven(Anchor.X * ratio + Box.PlanLeft() - Client.X));
  Box.SetVertScrollPos(RoundHalfEven(Anchor.Y * ratio + Box.PlanTop() - Client.Y));
}

double ClampZoom(double Value) {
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
  ZoomPlanBox(*box, ppm / FZoom, anchor, box->ScreenToClient(box->CursorPos()));
}
