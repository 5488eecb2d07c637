// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing elliptical contours: the vertices of the ellipse, its preview and its points.
#include "tools/ElpsCntr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// Turns a dragged box into a closed polygon that approximates the inscribed ellipse. TEllipse
// works out the centre, semi-axes and vertex angles; DrawShape previews the polygon from them, and
// MouseUp stores the same vertices in the contour selected at the press. Both start from the same
// two corners, so the stored shape matches the preview.
constexpr double Pi = std::numbers::pi;
// Compared at extended precision, so that twelve steps of pi/6 stop short of it.
constexpr long double TwoPi = 2 * std::numbers::pi_v<long double>;

} // namespace

TEllipse::TEllipse(TPlanPoint S, TPlanPoint E)
    : FA(std::abs((E.X - S.X) / 2)),
      FB(std::abs((E.Y - S.Y) / 2)), FCentre{(S.X + E.X) / 2, (S.Y + E.Y) / 2} {
  const double radius = std::sqrt(double(FA) * FA + double(FB) * FB);
  double step = Pi / 6;
  // Semi-axes 3000 and 4000 give a radius of 5000 and a step of Pi/20; up to a radius of 1500 the
  // step stays Pi/6. A zero radius must skip the division.
  if (radius > 0) step = std::min(Pi / (radius / 250), step);
  for (double t = 0; static_cast<long double>(t) < TwoPi; t += step)
    FAngles.push_back(t);
}

TPlanPoint TEllipse::EllipsePoint(double T) const {
  return {FCentre.X + RoundHalfEven(FA * std::cos(T)), FCentre.Y + RoundHalfEven(FB * std::sin(T))};
}

TElpsCntr::TElpsCntr() : TBoxDragTool(KV_TRANSLATE_NOOP("TDrawingTool", "X-Диаметр: "), KV_TRANSLATE_NOOP("TDrawingTool", "Y-Диаметр: ")) {}

void TElpsCntr::DrawShape(TPlanPoint S, TPlanPoint E) {
  if (TooSmall(S, E)) {
    // The same corners lead here again, so a repeated call erases the marker.
    DrawMarker(S);
    return;
  }
  const TEllipse ellipse(S, E);
  TPlanPoint p = ellipse.EllipsePoint(0);
  for (double t : ellipse.Angles()) {
    const TPlanPoint q = ellipse.EllipsePoint(t);
    DrawPreviewLine(p, q);
    p = q;
  }
  // The loop stops at the last vertex; this edge closes the ring.
  DrawPreviewLine(p, ellipse.EllipsePoint(static_cast<double>(TwoPi)));
  for (double t : ellipse.Angles())
    DrawMarker(ellipse.EllipsePoint(t));
}

void TElpsCntr::MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                        int32_t& Y) {
  TBoxDragTool::MouseUp(Sender, Button, Shift, X, Y);
  if (!EndDrag()) return;
  TStorage* storage = Storage();
  if (Button == TMouseButton::mbRight) {
    // Drawn a second time, the preview disappears, and no point has been added yet.
    DrawShape(FStartPoint, FEndPoint);
    if (storage) storage->Contours().SelectContour(FSavedContour);
  }
  if (Button != TMouseButton::mbLeft || !storage) return;
  if (TooSmall(FStartPoint, FEndPoint)) {
    DrawShape(FStartPoint, FEndPoint);
    return;
  }
  TContours& contours = storage->Contours();
  const TEllipse ellipse(FStartPoint, FEndPoint);
  for (double t : ellipse.Angles())
    contours.AddPoint(ellipse.EllipsePoint(t));
  // The first vertex is stored again as the closing point, since a contour ends where it begins.
  contours.AddPoint(ellipse.EllipsePoint(0));
  contours.SetActiveContour(contours.CurrentContour());
  Redraw();
}
