// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing free contours: the clicks, the rubber band, the angle and length panels, closing.
#include "tools/PolyCntr.h"

#include <algorithm>

#include "tools/ToolSupport.h"

namespace {

const char* const IdleAngle = ZeroAngleText;
const char* const IdleLength = KV_TRANSLATE_NOOP("TDrawingTool", "Длина: 0 см.");

} // namespace

TPolyCntr::TPolyCntr() = default;

int32_t TPolyCntr::PointCount() const {
  return Storage() ? Storage()->Contours().PointCount() : 0;
}

void TPolyCntr::Activate() {
  TDrawingTool::Activate();
  FNewContour = 0;
  FDrawingBegun = false;
  FStarted = false;
  if (!Storage()) return;
  if (!TakeFreeContour()) return; // every contour is taken: the tool stays on and does nothing
  AddPanels({{KV_TRANSLATE_NOOP("TDrawingTool", "Угол: 359°59'+++"), IdleAngle}, {KV_TRANSLATE_NOOP("TDrawingTool", "Длина: 3000 см.+++"), IdleLength}});
}

bool TPolyCntr::TakeFreeContour() {
  TContours& contours = Storage()->Contours();
  FNewContour = contours.FindFreeContour();
  if (FNewContour == 0) return false;
  contours.SelectContour(FNewContour);
  contours.BeginDrawing();
  FDrawingBegun = true;
  return true;
}

void TPolyCntr::Deactivate() {
  TDrawingTool::Deactivate();
  EndContour();
}

void TPolyCntr::FinishContour() {
  EndContour();
  if (Storage()) TakeFreeContour();
}

void TPolyCntr::EndContour() {
  // Without a point of our own, the contour may hold what a redo put there: leave it alone.
  if (Storage() && FNewContour > 0 && FStarted) {
    TContours& contours = Storage()->Contours();
    // Undo may have left another contour current; the points went into ours.
    contours.SelectContour(FNewContour);
    const int32_t n = contours.PointCount();
    if (n > 0 && DistinctPoints(CurrentPoints(contours)) < 3) {
      // A point or a line would count as a room of no area with a wall angle around it. It
      // goes within the drawing's own step: undo takes back the attempt whole, never leaving
      // the line open.
      contours.ClearContour();
    } else if (n > 0) {
      TPlanPoint first, last;
      contours.GetPoint(0, first);
      contours.GetPoint(n - 1, last);
      // Closed by a click on the first point already: a second copy would make a spike of the
      // corner once it is moved.
      if (last != first) contours.AddPoint(first);
      contours.SetActiveContour(contours.CurrentContour());
    }
  }
  if (FDrawingBegun && Storage()) Storage()->Contours().EndDrawing();
  FDrawingBegun = false;
  FStarted = false;
  FNewContour = 0;
}

bool TPolyCntr::Closes(TContours& Contours, TPlanPoint P) const {
  if (Contours.PointCount() < 3 || DistinctPoints(CurrentPoints(Contours)) < 3) return false;
  TPlanPoint first;
  Contours.GetPoint(0, first);
  const int32_t ppm = PlanBox() ? PlanBox()->PixPerMetre() : 100;
  const int32_t reach = std::max<int32_t>(10, PixelsToMm(ClosePixels, ppm));
  return Distance(P.X, P.Y, first.X, first.Y) <= reach;
}

void TPolyCntr::DrawBand(int32_t PointCount) {
  DrawMarker(FCursorPoint);
  if (PointCount > 0) DrawPreviewLine(FLastPoint, FCursorPoint);
}

void TPolyCntr::MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                          int32_t& Y) {
  TDrawingTool::MouseDown(Sender, Button, Shift, X, Y);
  if (Button != TMouseButton::mbLeft || FNewContour <= 0 || !Storage()) return;
  TContours& contours = Storage()->Contours();
  contours.SelectContour(FNewContour);
  // Before our first point, a redo or undo of another step may have filled the contour we
  // took: never draw into replayed points, take another free one.
  if (!FStarted && contours.PointCount() > 0 && !TakeFreeContour()) {
    FNewContour = 0;
    return;
  }
  FPressed = true;
  FValid = FShown = false;
  const int32_t n = contours.PointCount();
  // Read even when the press is outside: the band that the next moves draw starts here, and
  // an undo may have taken the point we knew.
  if (n > 0) contours.GetPoint(n - 1, FLastPoint);
  if (!InDrawingArea(X, Y)) return;
  FCursorPoint = {X, Y};
  if (n == 0) {
    FLastPoint = FCursorPoint;
    DrawBand(n);
    FValid = FShown = true;
  } else if (!TooClose(FLastPoint, FCursorPoint, 10)) {
    DrawBand(n);
    FValid = FShown = true;
  }
  UpdateStatus();
}

void TPolyCntr::MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) {
  TDrawingTool::MouseMove(Sender, Shift, X, Y);
  if (!FPressed) return;
  const int32_t n = PointCount();
  FValid = WatchCursor() && InDrawingArea(X, Y);
  if (n > 0 && TooClose(FLastPoint, {X, Y}, 10)) FValid = false;
  if (FShown) DrawBand(n);
  if (FValid) {
    FCursorPoint = {X, Y};
    if (n == 0) FLastPoint = FCursorPoint;
    DrawBand(n);
    UpdateStatus();
  } else {
    ShowIdlePanels();
  }
  FShown = FValid;
}

void TPolyCntr::MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                        int32_t& Y) {
  TDrawingTool::MouseUp(Sender, Button, Shift, X, Y);
  if (!FPressed) return;
  EndPress();
  if (!FValid) return;
  if (Button == TMouseButton::mbLeft && Storage()) {
    TContours& contours = Storage()->Contours();
    contours.SelectContour(FNewContour);
    // The release may stand apart from the last move; it must pass the same tests.
    const TPlanPoint at{X, Y};
    if (Closes(contours, at)) {
      // The first point closes the contour exactly; the next click begins another one.
      TPlanPoint first;
      contours.GetPoint(0, first);
      contours.AddPoint(first);
      FinishContour();
    } else if (InDrawingArea(X, Y) &&
               (contours.PointCount() == 0 || !TooClose(FLastPoint, at, 10))) {
      contours.AddPoint(at);
      FStarted = true;
    }
  }
  Redraw();
}

std::string TPolyCntr::AngleText() const {
  const int32_t n = PointCount();
  if (n < 2) return Tr("TDrawingTool", IdleAngle);
  TPlanPoint p;
  Storage()->Contours().GetPoint(n - 2, p);
  return ::AngleText(CornerAngle(FLastPoint, p, FCursorPoint));
}

std::string TPolyCntr::LengthText() const {
  if (PointCount() == 0) return Tr("TDrawingTool", IdleLength);
  return CentimetreText(KV_TRANSLATE_NOOP("TDrawingTool", "Длина: "),
                        Distance(FLastPoint.X, FLastPoint.Y, FCursorPoint.X, FCursorPoint.Y));
}

void TPolyCntr::UpdateStatus() {
  SetPanelText(0, AngleText());
  SetPanelText(1, LengthText());
}
