// Moving the current contour by one of its points, with an inverted preview and the offset
// in the status bar.
#include "tools/MoveCntr.h"

#include "tools/ToolSupport.h"

TMoveCntr::TMoveCntr() {
  FHooks = HookBit(TToolHook::thMouseDown) | HookBit(TToolHook::thMouseUp) |
           HookBit(TToolHook::thMouseMove) | HookBit(TToolHook::thPaint);
}

void TMoveCntr::DrawScratch() {
  FScratch.Draw(PlanBox()->Canvas(), PlanBox()->PixPerMetre());
}

// Whole centimetres, halves to even.
void TMoveCntr::SetOffsetPanels(int32_t Dx, int32_t Dy) {
  SetPanelText(0, "X-Смещение: " + std::to_string(RoundHalfEven(Dx / 10.0)) + " см.");
  SetPanelText(1, "Y-Смещение: " + std::to_string(RoundHalfEven(Dy / 10.0)) + " см.");
}

void TMoveCntr::Activate() {
  TToolItem::Activate();
  AddPanels({{"X-Смещение: 3000 см.+++", "X-Смещение: 0 см."},
             {"Y-Смещение: 3000 см.+++", "Y-Смещение: 0 см."}});
  if (Storage()) FScratch.CopyFrom(Storage()->Contours());
}

void TMoveCntr::Deactivate() {
  TToolItem::Deactivate();
  FScratch.Clear();
  FPressed = false;
  DeletePanels(2);
}

void TMoveCntr::MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                          int32_t& Y) {
  TToolItem::MouseDown(Sender, Button, Shift, X, Y);
  if (Button != TMouseButton::mbLeft || !PlanBox() || !Storage()) return;
  if (!InDrawingArea(X, Y)) return;
  FScratch.CopyFrom(Storage()->Contours());
  FHitIndex = FindGrip(FScratch.Points(), {X, Y}, PlanBox()->PixPerMetre());
  if (FHitIndex < 0) return;
  FPressed = FValid = FShown = true;
  DrawScratch();
  FAnchor = FScratch.Point(FHitIndex);
}

void TMoveCntr::MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) {
  TToolItem::MouseMove(Sender, Shift, X, Y);
  if (!FPressed || FHitIndex < 0 || !PlanBox() || !Storage()) return;
  const int32_t dx = X - FAnchor.X, dy = Y - FAnchor.Y;
  SetOffsetPanels(dx, dy);
  if (FShown) DrawScratch();
  const std::span<const TPlanPoint> from = CurrentPoints(Storage()->Contours());
  FValid = true;
  for (int32_t i = 0; FValid && i < FScratch.PointCount() && i < int32_t(from.size()); ++i) {
    const TPlanPoint p{from[i].X + dx, from[i].Y + dy};
    FScratch.SetPoint(i, p);
    if (!InDrawingArea(p.X, p.Y)) FValid = false;
  }
  if (FValid) DrawScratch();
  FShown = FValid;
}

void TMoveCntr::MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                        int32_t& Y) {
  TToolItem::MouseUp(Sender, Button, Shift, X, Y);
  if (!FPressed || !PlanBox() || !Storage()) return;
  FPressed = false;
  SetOffsetPanels(0, 0);
  if (FHitIndex < 0) return;
  if (Button != TMouseButton::mbLeft || !FValid) {
    // Cancelled: take the preview away, unless a repaint already has.
    if (FShown) DrawScratch();
    FShown = false;
    return;
  }
  FScratch.CopyTo(Storage()->Contours());
  PlanBox()->Redraw();
}

void TMoveCntr::Paint(TObject* Sender, TCanvas& Canvas) {
  TToolItem::Paint(Sender, Canvas);
  FShown = false;
}
