// Turning the current contour: the centre mark, the dragged turn with its preview and angle,
// and the one-shot quarter turns.
#include "tools/RottCntr.h"

#include <cmath>
#include <numbers>

#include "tools/ToolSupport.h"

TRottCntr::TRottCntr() {
  FHooks = HookBit(TToolHook::thMouseDown) | HookBit(TToolHook::thMouseUp) |
           HookBit(TToolHook::thMouseMove) | HookBit(TToolHook::thPaint);
}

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
  FCentre = BoxCentre(points);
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
  PlanBox()->Redraw();
  return true;
}

// Drawn only for a contour with points; erased whenever it is on the surface.
void TRottCntr::ShowCentre(bool On) {
  if (On == FCentreShown || !PlanBox()) return;
  if (On && FScratch.PointCount() == 0) return;
  DrawCircleMark(PlanBox()->Canvas(), FCentre, PlanBox()->PixPerMetre(), 3);
  FCentreShown = On;
}

void TRottCntr::Activate() {
  TToolItem::Activate();
  AddPanels({{"Угол: 359°59'+++", ZeroAngleText}});
  if (Storage()) {
    FScratch.CopyFrom(Storage()->Contours());
    FCentre = BoxCentre(FScratch.Points());
    ShowCentre(true);
  }
}

void TRottCntr::Deactivate() {
  TToolItem::Deactivate();
  ShowCentre(false);
  FScratch.Clear();
  FPressed = false;
  DeletePanels(1);
}

void TRottCntr::Paint(TObject* Sender, TCanvas& Canvas) {
  TToolItem::Paint(Sender, Canvas);
  FShown = false;
  FCentreShown = false;
  ShowCentre(true);
}

void TRottCntr::FindGrip(TPlanPoint Q) {
  const int32_t ppm = PlanBox()->PixPerMetre();
  FHitIndex = ::FindGrip(FScratch.Points(), Q, ppm);
  if (FHitIndex < 0 && FScratch.PointCount() > 0 &&
      MmToPixels(Distance(Q.X, Q.Y, FCentre.X, FCentre.Y), ppm) <= 10)
    FHitIndex = CentreGrip;
}

// The turned contour and the two rays from the centre: to where the point was grabbed and to
// where it is now.
void TRottCntr::DrawPreview() {
  TCanvas& canvas = PlanBox()->Canvas();
  const int32_t ppm = PlanBox()->PixPerMetre();
  FScratch.Draw(canvas, ppm);
  FScratch.DrawRay(canvas, FCentre, FAnchor, ppm);
  FScratch.DrawRay(canvas, FCentre, FScratch.Point(FHitIndex), ppm);
}

void TRottCntr::MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                          int32_t& Y) {
  TToolItem::MouseDown(Sender, Button, Shift, X, Y);
  if (Button != TMouseButton::mbLeft || !PlanBox() || !Storage()) return;
  if (!InDrawingArea(X, Y)) return;
  FScratch.CopyFrom(Storage()->Contours());
  FindGrip({X, Y});
  if (FHitIndex == CentreGrip) {
    FPressed = FValid = FShown = true;
    FAnchor = {X, Y};
    FSavedCentre = FCentre;
  } else if (FHitIndex >= 0) {
    FPressed = FValid = FShown = true;
    FAnchor = FScratch.Point(FHitIndex);
    FDirection = FCentre.X < FAnchor.X ? -1 : 1;
    DrawPreview(); // the two rays coincide and cancel out
  }
}

void TRottCntr::DragPoint(int32_t X, int32_t Y) {
  const TPlanPoint c = FCentre, a = FAnchor, p{X, Y};
  double alpha = CornerAngle(c, a, p);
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
  const std::span<const TPlanPoint> from = CurrentPoints(Storage()->Contours());
  FValid = true;
  for (int32_t i = 0; FValid && i < FScratch.PointCount() && i < int32_t(from.size()); ++i) {
    const TPlanPoint q = RotatePoint(from[i], FDirection * alpha);
    FScratch.SetPoint(i, q);
    if (!InDrawingArea(q.X, q.Y)) FValid = false;
  }
  if (FValid) DrawPreview();
  FShown = FValid;
}

void TRottCntr::MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) {
  TToolItem::MouseMove(Sender, Shift, X, Y);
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
  TToolItem::MouseUp(Sender, Button, Shift, X, Y);
  if (!FPressed || !PlanBox() || !Storage()) return;
  FPressed = false;
  SetPanelText(0, ZeroAngleText);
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
  FScratch.CopyTo(Storage()->Contours());
  PlanBox()->Redraw();
}
