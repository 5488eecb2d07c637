// Moving one point of the current contour with a rubber band of its two edges; the first and
// the closing point move together.
#include "tools/ChngPnts.h"

#include "tools/ContourScratch.h"
#include "tools/ToolSupport.h"
#include "view/PlotDraw.h"

namespace {
const char* const ZeroLeft = "Длина слева: 0 см.";
const char* const ZeroRight = "Длина справа: 0 см.";
} // namespace

TChngPnts::TChngPnts() {
  FHooks = HookBit(TToolHook::thMouseDown) | HookBit(TToolHook::thMouseUp) |
           HookBit(TToolHook::thMouseMove) | HookBit(TToolHook::thPaint);
  MakePreviewPen(FPreviewPen);
  MakePreviewNode(FPreviewNode);
  FScrollTimer = NewScrollTimer([this](TObject*) { AutoScroll(); });
}

void TChngPnts::SetPanels(const std::string& Left, const std::string& Right,
                          const std::string& Angle) {
  SetPanelText(0, Left);
  SetPanelText(1, Right);
  SetPanelText(2, Angle);
}

void TChngPnts::ZeroPanels() {
  SetPanels(ZeroLeft, ZeroRight, ZeroAngleText);
}

void TChngPnts::Activate() {
  TToolItem::Activate();
  AddPanels({{"Длина слева: 3000 см.+++", ZeroLeft},
             {"Длина справа: 3000 см.+++", ZeroRight},
             {"Угол: 359°59'+++", ZeroAngleText}});
}

void TChngPnts::Deactivate() {
  TToolItem::Deactivate();
  FScrollTimer->SetEnabled(false);
  FPressed = false;
  DeletePanels(3);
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
  TCanvas& canvas = PlanBox()->Canvas();
  const int32_t ppm = PlanBox()->PixPerMetre();
  DrawLine(canvas, P.X, P.Y, l.X, l.Y, ppm, FPreviewPen);
  DrawLine(canvas, P.X, P.Y, r.X, r.Y, ppm, FPreviewPen);
  DrawNode(canvas, P.X, P.Y, ppm, FPreviewNode);
  if (!FValid) {
    ZeroPanels();
    return;
  }
  SetPanels("Длина слева: " + std::to_string(Distance(P.X, P.Y, l.X, l.Y) / 10) + " см.",
            "Длина справа: " + std::to_string(Distance(P.X, P.Y, r.X, r.Y) / 10) + " см.",
            Storage()->Contours().PointCount() <= 1 ? ZeroAngleText
                                                    : AngleText(CornerAngle(P, l, r)));
}

void TChngPnts::MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                          int32_t& Y) {
  TToolItem::MouseDown(Sender, Button, Shift, X, Y);
  if (Button != TMouseButton::mbLeft || !PlanBox() || !Storage()) return;
  if (!InDrawingArea(X, Y)) return;
  const TContours& c = Storage()->Contours();
  // A lone point has no edges to drag: its neighbours would lie outside the contour.
  FHitIndex =
      c.PointCount() < 2 ? -1 : FindGrip(CurrentPoints(c), {X, Y}, PlanBox()->PixPerMetre());
  if (FHitIndex < 0) return;
  FPressed = FValid = FShown = true;
  FCursorPoint = {X, Y};
  DrawPointPreview(FCursorPoint);
}

void TChngPnts::MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) {
  TToolItem::MouseMove(Sender, Shift, X, Y);
  if (!FPressed || !PlanBox() || !Storage()) return;
  const bool inView = CursorInView(*PlanBox());
  if (!inView) FScrollTimer->SetEnabled(true);
  FValid = inView && InDrawingArea(X, Y);
  if (FShown) DrawPointPreview(FCursorPoint);
  if (FValid) DrawPointPreview({X, Y});
  FCursorPoint = {X, Y};
  FShown = FValid;
}

void TChngPnts::MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                        int32_t& Y) {
  TToolItem::MouseUp(Sender, Button, Shift, X, Y);
  if (!FPressed || !PlanBox() || !Storage()) return;
  FPressed = false;
  FScrollTimer->SetEnabled(false);
  if (Button == TMouseButton::mbRight && FValid && FShown) DrawPointPreview(FCursorPoint);
  ZeroPanels();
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
  PlanBox()->Redraw();
}

void TChngPnts::Paint(TObject* Sender, TCanvas& Canvas) {
  TToolItem::Paint(Sender, Canvas);
  FShown = false;
}

void TChngPnts::AutoScroll() {
  if (PlanBox()) AutoScrollStep(*PlanBox(), *FScrollTimer, FScrolling);
}
