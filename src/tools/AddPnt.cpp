// SPDX-License-Identifier: GPL-3.0-or-later
// Inserting a point in the middle of the nearest edge of the current contour.
#include "tools/AddPnt.h"

#include "tools/ToolSupport.h"
#include "view/PlotDraw.h"

// Lets the user split an edge with the left button held: a press picks the edge of the current
// contour nearest the mouse and marks its midpoint, moves pick again, and release inserts the
// point. The marker is drawn by inversion, so while FPressed is set each drawing must be matched
// by a second one at the same FCandidate, or by a full redraw.
TAddPnt::TAddPnt() {
  FHooks = HookBit(TToolHook::thMouseDown) | HookBit(TToolHook::thMouseUp) |
           HookBit(TToolHook::thMouseMove);
  // Inverting, so a second drawing erases the first.
  FPreviewNode.Pen().SetMode(TPenMode::pmNot);
  FPreviewNode.Pen().SetWidth(1);
  FPreviewNode.Brush().SetStyle(TBrushStyle::bsClear);
}

void TAddPnt::FindInsertion(int32_t X, int32_t Y) {
  FInsertIndex = -1;
  // Stays at -1 when the contour has no points, which MouseDown takes as nothing to insert.
  FCandidate = {-1, -1};
  if (!Storage()) return;
  const std::span<const TPlanPoint> p = CurrentPoints(Storage()->Contours());
  int32_t best = 999999999;
  for (size_t j = 0; j < p.size(); ++j) {
    // The last point is paired with itself, so the read stays within the span.
    const TPlanPoint b = j + 1 < p.size() ? p[j + 1] : p[j];
    const int32_t d = EdgeDistance(p[j], b, {X, Y});
    // On a tie the earlier edge wins.
    if (d < best) {
      best = d;
      // For the edge from point 0 at (0, 0) to point 1 at (1000, 0), the index is 1 and the
      // candidate (500, 0).
      FInsertIndex = static_cast<int32_t>(j + 1);
      FCandidate = Midpoint(p[j], b);
    }
  }
}

void TAddPnt::DrawCandidate() {
  DrawNode(PlanBox()->Canvas(), FCandidate.X, FCandidate.Y, PlanBox()->PixPerMetre(), FPreviewNode);
}

void TAddPnt::MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                        int32_t& Y) {
  TToolItem::MouseDown(Sender, Button, Shift, X, Y);
  if (Button != TMouseButton::mbLeft || !PlanBox() || !Storage()) return;
  FindInsertion(X, Y);
  if (FCandidate.X < 0 || FCandidate.Y < 0) return;
  FPressed = true;
  DrawCandidate();
}

void TAddPnt::MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) {
  TToolItem::MouseMove(Sender, Shift, X, Y);
  if (!FPressed || !PlanBox() || !Storage()) return;
  // Erases the old marker, which must come before FindInsertion overwrites FCandidate.
  DrawCandidate();
  FindInsertion(X, Y);
  DrawCandidate();
}

void TAddPnt::CancelGesture() {
  if (!FPressed) return;
  FPressed = false;
  FInsertIndex = -1;
  if (PlanBox()) PlanBox()->Redraw(); // the marker may have been painted over meanwhile
}

void TAddPnt::MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                      int32_t& Y) {
  TToolItem::MouseUp(Sender, Button, Shift, X, Y);
  if (!FPressed || !PlanBox() || !Storage()) return;
  DrawCandidate();
  FPressed = false;
  // Releasing another button also ends the gesture, but inserts nothing. The point is the one last
  // marked, not searched for again at the release position.
  if (Button == TMouseButton::mbLeft && FInsertIndex >= 0)
    Storage()->Contours().InsertPoint(FInsertIndex, FCandidate);
  PlanBox()->Redraw();
}
