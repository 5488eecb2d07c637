// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing rectangular contours: the preview and the five points of the closed rectangle.
#include "tools/RectCntr.h"

#include <array>

namespace {

// The corners in the order of the drag, closed by the first one again.
std::array<TPlanPoint, 5> Corners(TPlanPoint S, TPlanPoint E) {
  return {S, TPlanPoint{E.X, S.Y}, E, TPlanPoint{S.X, E.Y}, S};
}

} // namespace

TRectCntr::TRectCntr() : TBoxDragTool(KV_TRANSLATE_NOOP("TDrawingTool", "Длина: "), KV_TRANSLATE_NOOP("TDrawingTool", "Ширина: ")) {}

void TRectCntr::DrawShape(TPlanPoint S, TPlanPoint E) {
  if (TooSmall(S, E)) {
    DrawMarker(S);
    return;
  }
  const std::array<TPlanPoint, 5> corners = Corners(S, E);
  for (size_t i = 0; i + 1 < corners.size(); ++i)
    DrawPreviewLine(corners[i], corners[i + 1]);
  for (size_t i = 0; i + 1 < corners.size(); ++i)
    DrawMarker(corners[i]);
}

void TRectCntr::MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                        int32_t& Y) {
  TBoxDragTool::MouseUp(Sender, Button, Shift, X, Y);
  if (!EndDrag()) return;
  if (TStorage* storage = Storage()) {
    TContours& contours = storage->Contours();
    if (Button == TMouseButton::mbRight) {
      contours.SelectContour(FSavedContour);
    } else if (Button == TMouseButton::mbLeft && !TooSmall(FStartPoint, FEndPoint)) {
      for (const TPlanPoint& p : Corners(FStartPoint, FEndPoint))
        contours.AddPoint(p);
      contours.SetActiveContour(contours.CurrentContour());
    }
  }
  Redraw();
}
