// SPDX-License-Identifier: GPL-3.0-or-later
// Moving one point of the current contour with a rubber band of its two edges; the first and
// the closing point move together.
#include "tools/ChngPnts.h"

#include "tools/ToolSupport.h"

void TChngPnts::Activate() {
  TDrawingTool::Activate();
  AddPanels({{KV_TRANSLATE_NOOP("TDrawingTool", "Длина слева: 3000 см.+++"), KV_TRANSLATE_NOOP("TDrawingTool", "Длина слева: 0 см.")},
             {KV_TRANSLATE_NOOP("TDrawingTool", "Длина справа: 3000 см.+++"), KV_TRANSLATE_NOOP("TDrawingTool", "Длина справа: 0 см.")},
             {KV_TRANSLATE_NOOP("TDrawingTool", "Угол: 359°59'+++"), ZeroAngleText}});
}

// The first and the closing point share their neighbours: the point before the closing one
// and the second.
void TChngPnts::Neighbours(TPlanPoint& L, TPlanPoint& R) const {
  const TContours& c = Storage()->Contours();
  const int32_t n = c.PointCount();
  if (FHitIndex != 0 && FHitIndex != n - 1) {
    c.GetPoint(FHitIndex - 1, L);
    c.GetPoint(FHitIndex + 1, R);
  } else {
    c.GetPoint(n - 2, L);
    c.GetPoint(1, R);
  }
}

void TChngPnts::DrawPointPreview(TPlanPoint P) {
  TPlanPoint l, r;
  Neighbours(l, r);
  DrawPreviewLine(P, l);
  DrawPreviewLine(P, r);
  DrawMarker(P);
  if (!FValid) {
    ShowIdlePanels();
    return;
  }
  SetPanelText(0, CentimetreText(KV_TRANSLATE_NOOP("TDrawingTool", "Длина слева: "), Distance(P.X, P.Y, l.X, l.Y)));
  SetPanelText(1, CentimetreText(KV_TRANSLATE_NOOP("TDrawingTool", "Длина справа: "), Distance(P.X, P.Y, r.X, r.Y)));
  SetPanelText(2, Storage()->Contours().PointCount() <= 1 ? Tr("TDrawingTool", ZeroAngleText)
                                                          : AngleText(CornerAngle(P, l, r)));
}

void TChngPnts::MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                          int32_t& Y) {
  TDrawingTool::MouseDown(Sender, Button, Shift, X, Y);
  if (Button != TMouseButton::mbLeft || !PlanBox() || !Storage()) return;
  if (!InDrawingArea(X, Y)) return;
  const TContours& c = Storage()->Contours();
  // A lone point has no edges to drag: its neighbours would lie outside the contour. Contour 0
  // is the whole point list, whose first and last point belong to different contours.
  const bool editable = c.PointCount() >= 2 && c.CurrentContour() > 0;
  FHitIndex = editable ? FindGrip(CurrentPoints(c), {X, Y}, PlanBox()->PixPerMetre()) : -1;
  if (FHitIndex < 0) return;
  FPressed = FValid = FShown = true;
  FCursorPoint = {X, Y};
  DrawPointPreview(FCursorPoint);
}

void TChngPnts::MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) {
  TDrawingTool::MouseMove(Sender, Shift, X, Y);
  if (!FPressed || !PlanBox() || !Storage()) return;
  FValid = WatchCursor() && InDrawingArea(X, Y);
  if (FShown) DrawPointPreview(FCursorPoint);
  if (FValid) DrawPointPreview({X, Y});
  FCursorPoint = {X, Y};
  FShown = FValid;
}

void TChngPnts::MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                        int32_t& Y) {
  TDrawingTool::MouseUp(Sender, Button, Shift, X, Y);
  if (!FPressed || !PlanBox() || !Storage()) return;
  if (Button == TMouseButton::mbRight && FValid && FShown) DrawPointPreview(FCursorPoint);
  EndPress();
  if (!FValid) return;
  TContours& c = Storage()->Contours();
  // The last move was in the view and in the drawing area; so must the release be, for no
  // position outside the plan to reach the model.
  if (Button == TMouseButton::mbLeft && InDrawingArea(X, Y)) {
    const TPlanPoint p{X, Y};
    if (FHitIndex != 0 && FHitIndex != c.PointCount() - 1) {
      c.SetPoint(FHitIndex, p);
    } else {
      c.SetPoint(c.PointCount() - 1, p);
      c.SetPoint(0, p);
    }
  }
  Redraw();
}
