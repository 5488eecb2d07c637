// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the current contour by one of its points, with an inverted preview and the offset
// in the status bar.
#include "tools/MoveCntr.h"

// Whole centimetres, halves to even.
void TMoveCntr::SetOffsetPanels(int32_t Dx, int32_t Dy) {
  // Dividing by 10.0 keeps the fraction for the rounding: 25 mm shows as 2 cm, 35 mm as 4 cm.
  SetPanelText(0, Tr("TDrawingTool", "X-Смещение: ") + std::to_string(RoundHalfEven(Dx / 10.0)) +
                      Tr("TDrawingTool", " см."));
  SetPanelText(1, Tr("TDrawingTool", "Y-Смещение: ") + std::to_string(RoundHalfEven(Dy / 10.0)) +
                      Tr("TDrawingTool", " см."));
}

void TMoveCntr::Activate() {
  TScratchTool::Activate();
  AddPanels({{KV_TRANSLATE_NOOP("TDrawingTool", "X-Смещение: 3000 см.+++"), KV_TRANSLATE_NOOP("TDrawingTool", "X-Смещение: 0 см.")},
             {KV_TRANSLATE_NOOP("TDrawingTool", "Y-Смещение: 3000 см.+++"), KV_TRANSLATE_NOOP("TDrawingTool", "Y-Смещение: 0 см.")}});
  if (Storage()) CopyToScratch();
}

void TMoveCntr::Deactivate() {
  TScratchTool::Deactivate();
  ClearScratch();
}

void TMoveCntr::MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                          int32_t& Y) {
  TScratchTool::MouseDown(Sender, Button, Shift, X, Y);
  if (Button != TMouseButton::mbLeft || !PlanBox() || !Storage()) return;
  if (!InDrawingArea(X, Y)) return;
  // A cancelled drag leaves the copy displaced, and undo may have changed the plan, so each press
  // starts from fresh points.
  CopyToScratch();
  FHitIndex = ScratchGrip({X, Y});
  if (FHitIndex < 0) {
    if (ScratchCount() > 0) Fire(OnMissed, this);
    return;
  }
  FPressed = FValid = FShown = true;
  DrawScratch();
  // The anchor is the grabbed point, not the pointer, so the first move brings that point exactly
  // under the pointer.
  FAnchor = ScratchPoint(FHitIndex);
}

void TMoveCntr::MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) {
  TScratchTool::MouseMove(Sender, Shift, X, Y);
  if (!FPressed || FHitIndex < 0 || !PlanBox() || !Storage()) return;
  const int32_t dx = X - FAnchor.X, dy = Y - FAnchor.Y;
  SetOffsetPanels(dx, dy);
  // The preview inverts the surface, so the old one is drawn again before PlaceScratch changes its
  // points; afterwards nothing could erase it.
  if (FShown) DrawScratch();
  FValid = PlaceScratch([dx, dy](TPlanPoint p) { return TPlanPoint{p.X + dx, p.Y + dy}; });
  if (FValid) DrawScratch();
  // After a refused position nothing is on the surface, and FShown keeps the next move from
  // "erasing" a preview that is not there.
  FShown = FValid;
}

void TMoveCntr::MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                        int32_t& Y) {
  TScratchTool::MouseUp(Sender, Button, Shift, X, Y);
  if (!FPressed || !PlanBox() || !Storage()) return;
  EndPress();
  if (FHitIndex < 0) return;
  if (Button != TMouseButton::mbLeft || !FValid) {
    // Cancelled: take the preview away, unless a repaint already has.
    if (FShown) DrawScratch();
    FShown = false;
    return;
  }
  // The copy already holds the points placed by the last move; the release point itself is not
  // read.
  CommitScratch();
}
