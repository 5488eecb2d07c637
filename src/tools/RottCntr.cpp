// SPDX-License-Identifier: GPL-3.0-or-later
// Turning the current contour: the centre mark, the dragged turn with its preview and angle,
// and the one-shot quarter turns.
#include "tools/RottCntr.h"

#include <cmath>
#include <numbers>

#include "tools/ToolSupport.h"

TPlanPoint TRottCntr::RotatePoint(TPlanPoint P, double Angle) const {
  const double dx = double(P.X) - FCentre.X, dy = double(P.Y) - FCentre.Y;
  const double c = std::cos(Angle), s = std::sin(Angle);
  return {RoundHalfEven(c * dx - s * dy) + FCentre.X, RoundHalfEven(s * dx + c * dy) + FCentre.Y};
}

bool TRottCntr::TurnContour(double Angle) {
  if (!Storage()) return true;
  if (!PlanBox()) return false;
  TContours& c = Storage()->Contours();
  const std::span<const TPlanPoint> points = CurrentPoints(c);
  PlaceCentre(points);
  // Every point is checked before any is changed, so a refused turn leaves no trace.
  TContours turned;
  turned.SelectContour(1);
  bool ok = true;
  for (size_t j = 0; ok && j < points.size(); ++j) {
    const TPlanPoint p = RotatePoint(points[j], Angle);
    turned.AddPoint(p);
    ok = InDrawingArea(p.X, p.Y);
  }
  if (!ok) return false;
  const std::span<const TPlanPoint> result = CurrentPoints(turned);
  for (size_t k = 0; k < result.size(); ++k)
    c.SetPoint(static_cast<int32_t>(k), result[k]);
  Redraw();
  return true;
}

void TRottCntr::PlaceCentre(std::span<const TPlanPoint> Points) {
  FCentre = BoxCentre(Points);
  FCentreOf = Points.empty() || !Storage() ? -1 : Storage()->Contours().CurrentContour();
}

// Drawn only for a contour with points; erased whenever it is on the surface.
void TRottCntr::ShowCentre(bool On) {
  if (On == FCentreShown || !PlanBox()) return;
  if (On && ScratchCount() == 0) return;
  DrawCircleMark(PlanBox()->Canvas(), FCentre, PlanBox()->PixPerMetre(), 3);
  FCentreShown = On;
}

void TRottCntr::Activate() {
  TScratchTool::Activate();
  AddPanels({{KV_TRANSLATE_NOOP("TDrawingTool", "Угол: 359°59'+++"), ZeroAngleText}});
  if (Storage()) {
    CopyToScratch();
    PlaceCentre(ScratchPoints());
    ShowCentre(true);
  }
}

void TRottCntr::Deactivate() {
  TScratchTool::Deactivate();
  ShowCentre(false);
  ClearScratch();
}

void TRottCntr::CancelGesture() {
  if (FPressed && FHitIndex == CentreGrip) FCentre = FSavedCentre; // the repaint draws it there
  TScratchTool::CancelGesture();
}

void TRottCntr::Paint(TObject* Sender, TCanvas& Canvas) {
  TScratchTool::Paint(Sender, Canvas);
  FCentreShown = false;
  ShowCentre(true);
}

// Points take precedence over the centre.
void TRottCntr::FindCentreGrip(TPlanPoint Q) {
  FHitIndex = ScratchGrip(Q);
  if (FHitIndex < 0 && ScratchCount() > 0 &&
      MmToPixels(Distance(Q.X, Q.Y, FCentre.X, FCentre.Y), PlanBox()->PixPerMetre()) <= 10)
    FHitIndex = CentreGrip;
}

// The turned contour and the two rays from the centre: to where the point was grabbed and to
// where it is now.
void TRottCntr::DrawPreview() {
  DrawScratch();
  DrawPreviewLine(FCentre, FAnchor);
  DrawPreviewLine(FCentre, ScratchPoint(FHitIndex));
}

void TRottCntr::MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                          int32_t& Y) {
  TScratchTool::MouseDown(Sender, Button, Shift, X, Y);
  if (Button != TMouseButton::mbLeft || !PlanBox() || !Storage()) return;
  if (!InDrawingArea(X, Y)) return;
  CopyToScratch();
  // Undo or redo may have made another contour current since the centre was placed, or it was
  // placed on no points at all (far off the plan): it goes to the middle of this contour.
  if (ScratchCount() > 0 && Storage()->Contours().CurrentContour() != FCentreOf) {
    ShowCentre(false);
    PlaceCentre(ScratchPoints());
    ShowCentre(true);
  }
  FindCentreGrip({X, Y});
  if (FHitIndex == CentreGrip) {
    FPressed = FValid = FShown = true;
    FAnchor = {X, Y};
    FSavedCentre = FCentre;
  } else if (FHitIndex >= 0) {
    FPressed = FValid = FShown = true;
    FAnchor = ScratchPoint(FHitIndex);
    FDirection = FCentre.X < FAnchor.X ? -1 : 1;
    DrawPreview(); // the two rays coincide and cancel out
  }
}

void TRottCntr::DragPoint(int32_t X, int32_t Y) {
  const TPlanPoint c = FCentre, a = FAnchor;
  double alpha = CornerAngle(c, a, {X, Y});
  // Which side of the line through the centre and the grabbed point the pointer is on: the
  // turn goes the long way round when it lies below that line on screen.
  bool longWay;
  if (a.X != c.X) {
    const int32_t h = RoundHalfEven(a.Y - double(a.X - X) * (a.Y - c.Y) / (a.X - c.X));
    longWay = h < Y;
  } else {
    // A vertical line has no slope: the sign of the cross product says whether the pointer
    // lies anticlockwise of the grabbed point, where Direction +1 needs the long way.
    const int64_t cross = int64_t(a.X - c.X) * (Y - c.Y) - int64_t(a.Y - c.Y) * (X - c.X);
    longWay = cross < 0;
  }
  if (longWay) alpha = 2 * std::numbers::pi - alpha;
  SetPanelText(0, AngleText(alpha));
  if (FShown) DrawPreview();
  const double turn = FDirection * alpha;
  FValid = PlaceScratch([this, turn](TPlanPoint p) { return RotatePoint(p, turn); });
  if (FValid) DrawPreview();
  FShown = FValid;
}

void TRottCntr::MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) {
  TScratchTool::MouseMove(Sender, Shift, X, Y);
  if (!FPressed || !PlanBox() || !Storage()) return;
  if (FHitIndex == CentreGrip) {
    FValid = InDrawingArea(X, Y);
    ShowCentre(false);
    FCentre = {X, Y};
    if (FValid) ShowCentre(true);
    FShown = FValid;
  } else if (FHitIndex >= 0) {
    DragPoint(X, Y);
  }
}

void TRottCntr::MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                        int32_t& Y) {
  TScratchTool::MouseUp(Sender, Button, Shift, X, Y);
  if (!FPressed || !PlanBox() || !Storage()) return;
  EndPress();
  if (FHitIndex == CentreGrip && Button == TMouseButton::mbRight) {
    ShowCentre(false);
    FCentre = FSavedCentre;
    ShowCentre(true);
  }
  if (FHitIndex < 0) return;
  if (Button != TMouseButton::mbLeft || !FValid) {
    if (FShown) DrawPreview(); // cancelled
    FShown = false;
    return;
  }
  CommitScratch();
}
