// SPDX-License-Identifier: GPL-3.0-or-later
// The plan box: setters with their clamping, the status panel and the dispatch to the handlers.
#include "view/PlanBox.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/Contours.h"
#include "model/TypesDef.h"
#include "platform/Translate.h"

namespace {

// Keeps the plan's size, origin, scale and margins, and stands between a host window and the tools
// that register handlers. A setter clamps its value, returns if nothing changed, and otherwise has
// PlaceSurface pass the new geometry to the host. Mouse events come in as surface pixels, are
// shifted by the origin, turned into plan millimetres and dispatched along the handler list in
// order. Redraw clears the plan to white and runs the paint handlers the same way. Zooming changes
// the scale first and then scrolls to hold one point still.
template <class R> void AddHandler(std::vector<R*>& list, R* record, bool atFront) {
  if (atFront)
    list.insert(list.begin(), record);
  else
    list.push_back(record);
}

// Takes out the first match only, so a record added twice must be removed twice; one that is not
// in the list is ignored.
template <class R> void RemoveHandler(std::vector<R*>& list, R* record) {
  auto it = std::find(list.begin(), list.end(), record);
  if (it != list.end()) list.erase(it);
}

// Calls the handlers present when the dispatch starts, in order. A handler must not change the
// list it is called from; if one does, the dispatch still stays inside the list.
template <class R, class... A> void Dispatch(const std::vector<R*>& list, A&&... args) {
  const size_t count = list.size();
  for (size_t i = 0; i < count && i < list.size(); ++i) {
    R* r = list[i];
    // The arguments are passed on as the same variables, not forwarded: a handler that takes the
    // position by reference changes it for the handlers after it, which is how snapping reaches
    // them.
    if (r && r->Handler) r->Handler(args...);
  }
}

// X and Y are millimetres: 1239 shows as 123, and -9 as 0.
std::string PositionText(int32_t X, int32_t Y) {
  // Whole centimetres, the fraction cut off toward zero.
  return "X: " + std::to_string(X / 10) + Tr("TPlanBox", " см., Y: ") + std::to_string(Y / 10) +
         Tr("TPlanBox", " см.");
}

} // namespace

// Where the surface lies in the client area: its unscrolled place less the scroll position, so it
// turns negative once the view is scrolled past the margin. HostWheel adds it to a surface
// position to get a client one.
int32_t TPaintBox::Left() const {
  return FOwner.SurfaceLeft() - FOwner.HorzScrollPos();
}
int32_t TPaintBox::Top() const {
  return FOwner.SurfaceTop() - FOwner.VertScrollPos();
}
int32_t TPaintBox::Width() const {
  return FOwner.SurfaceWidth();
}
int32_t TPaintBox::Height() const {
  return FOwner.SurfaceHeight();
}
TCanvas& TPaintBox::Canvas() {
  return FOwner.Canvas();
}

TPlanBox::TPlanBox() = default;

TPlanBox::~TPlanBox() {
  // The host keeps a pointer to this box and must drop it before the box is gone.
  if (FHost) FHost->SetClient(nullptr);
}

void TPlanBox::SetHost(TPlanBoxHost* Host) {
  if (Host == FHost) return;
  if (FHost) FHost->SetClient(nullptr);
  FHost = Host;
  if (FHost) {
    FHost->SetClient(this);
    PlaceSurface();
  }
}

void TPlanBox::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == TOperation::opRemove && AComponent == FStatusBar) FStatusBar = nullptr;
}

void TPlanBox::SetStatusBar(TStatusBar* Bar) {
  if (Bar == FStatusBar) return;
  // The old panel goes while FStatusBar and the index still belong together; both are replaced
  // below.
  if (FStatusBar) FStatusBar->DeletePanel(FStatusPanelIndex);
  SetReference(this, FStatusBar, Bar);
  if (!FStatusBar) return;
  // The count before adding is the index of the new panel: with two panels there, the new one is
  // number 2.
  FStatusPanelIndex = FStatusBar->PanelCount();
  FStatusBar->AddPanel();
  // The width comes from a long sample text, so the panel need not be resized as the position
  // changes.
  FStatusBar->SetPanelWidth(FStatusPanelIndex,
                            FStatusBar->TextWidth(Tr("TPlanBox", "X: 3000 см., Y: 3000 см.+++")));
  FStatusBar->SetPanelText(FStatusPanelIndex, Tr("TPlanBox", "X: 0 см., Y: 0 см."));
}

// The origin is zero or negative, so subtracting it adds the part before the plan's zero point. A
// width of 5000 mm with an origin at -1000 mm, at 100 pixels per metre, gives 500 + 100 = 600
// pixels.
int32_t TPlanBox::SurfaceWidth() const {
  return MmToPixels(FPlanWidth, FPixPerMetre) - OriginPixels().X;
}
int32_t TPlanBox::SurfaceHeight() const {
  return MmToPixels(FPlanHeight, FPixPerMetre) - OriginPixels().Y;
}

TPoint TPlanBox::OriginPixels() const {
  return {MmToPixels(FOrigin.X, FPixPerMetre), MmToPixels(FOrigin.Y, FPixPerMetre)};
}

void TPlanBox::SetRoom(TRect Value) {
  Value = {std::max(Value.Left, 0), std::max(Value.Top, 0), std::max(Value.Right, 0),
           std::max(Value.Bottom, 0)};
  // Compared after the clamping, so a value that differs only in its negative sides does not place
  // the surface again.
  if (Value == FRoom) return;
  FRoom = Value;
  PlaceSurface();
}

void TPlanBox::SetPlanOrigin(TPlanPoint Value) {
  Value = {std::clamp(Value.X, -MaxPlanSize, 0), std::clamp(Value.Y, -MaxPlanSize, 0)};
  if (Value.X == FOrigin.X && Value.Y == FOrigin.Y) return;
  FOrigin = Value;
  FRoom = {};
  // An origin nearer zero shortens the span, which can raise the smallest scale above the present
  // one. FPixPerMetre is set directly so that the surface is placed once, below.
  if (FPixPerMetre < MinPixPerMetre()) FPixPerMetre = MinPixPerMetre();
  PlaceSurface();
}

// Resizing or moving the surface makes the window paint it again.
void TPlanBox::PlaceSurface() {
  // Without a host the values are just kept; SetHost places the surface when one is attached.
  if (!FHost) return;
  FHost->SetRoomAfter(FRoom.Right, FRoom.Bottom);
  FHost->SetSurfaceBounds(SurfaceLeft(), SurfaceTop(), SurfaceWidth(), SurfaceHeight());
  FHost->SetModelOrigin(OriginPixels());
  FHost->Invalidate();
}

int32_t TPlanBox::MinPixPerMetre() const {
  // The longer side from the origin to the far edge, in 64 bits because the two are added up. The
  // size setters keep at least 500 mm and the origin is never above zero, so the division below
  // does not meet a zero span.
  const int64_t span = std::max(int64_t{FPlanWidth} - FOrigin.X, int64_t{FPlanHeight} - FOrigin.Y);
  // The longer side gets at most 300 pixels at the smallest scale, unless the lower limit of 1
  // applies: a span of 100000 mm gives 3, one of 30000 mm or less gives 10, and one over 300000 mm
  // would give 0 and is raised to 1.
  return static_cast<int32_t>(std::clamp<int64_t>(300000 / span, 1, 10));
}

void TPlanBox::SetPixPerMetre(int32_t Value) {
  // The scale set may differ from the one asked for; a caller that computes with it has to read it
  // back, as ZoomPlanBox does.
  Value = std::clamp(Value, MinPixPerMetre(), MaxPixPerMetre);
  if (Value == FPixPerMetre) return;
  FPixPerMetre = Value;
  FRoom = {};
  PlaceSurface();
}

void TPlanBox::SetPlanWidth(int32_t Value) {
  Value = std::clamp(Value, 500, MaxPlanSize);
  if (Value == FPlanWidth) return;
  FPlanWidth = Value;
  FRoom = {};
  // A smaller plan box may have raised the smallest scale above the one on view.
  if (FPixPerMetre < MinPixPerMetre()) FPixPerMetre = MinPixPerMetre();
  PlaceSurface();
}

void TPlanBox::SetPlanHeight(int32_t Value) {
  Value = std::clamp(Value, 500, MaxPlanSize);
  if (Value == FPlanHeight) return;
  FPlanHeight = Value;
  FRoom = {};
  if (FPixPerMetre < MinPixPerMetre()) FPixPerMetre = MinPixPerMetre();
  PlaceSurface();
}

void TPlanBox::SetPlanLeft(int32_t Value) {
  Value = std::max(Value, 0);
  if (Value == FPlanLeft) return;
  FPlanLeft = Value;
  PlaceSurface();
}

void TPlanBox::SetPlanTop(int32_t Value) {
  Value = std::max(Value, 0);
  if (Value == FPlanTop) return;
  FPlanTop = Value;
  PlaceSurface();
}

// With no host attached the scroll positions read as 0 and setting them does nothing.
int32_t TPlanBox::HorzScrollPos() const {
  return FHost ? FHost->ScrollPos(TScrollBarKind::sbHorizontal) : 0;
}
void TPlanBox::SetHorzScrollPos(int32_t Pos) {
  if (FHost) FHost->SetScrollPos(TScrollBarKind::sbHorizontal, Pos);
}
int32_t TPlanBox::VertScrollPos() const {
  return FHost ? FHost->ScrollPos(TScrollBarKind::sbVertical) : 0;
}
void TPlanBox::SetVertScrollPos(int32_t Pos) {
  if (FHost) FHost->SetScrollPos(TScrollBarKind::sbVertical, Pos);
}

// With no host the box counts as 100 by 100 pixels, and the point conversions below return their
// argument unchanged.
int32_t TPlanBox::Width() const {
  return FHost ? FHost->Width() : 100;
}
int32_t TPlanBox::Height() const {
  return FHost ? FHost->Height() : 100;
}
TRect TPlanBox::ClientRect() const {
  return FHost ? FHost->ClientRect() : TRect{0, 0, 100, 100};
}
TPoint TPlanBox::CursorPos() const {
  return FHost ? FHost->CursorPos() : TPoint{};
}
TPoint TPlanBox::ClientToScreen(TPoint P) const {
  return FHost ? FHost->ClientToScreen(P) : P;
}
TPoint TPlanBox::ScreenToClient(TPoint P) const {
  return FHost ? FHost->ScreenToClient(P) : P;
}

void TPlanBox::Redraw() {
  TCanvas& c = Canvas();
  // Paint handlers leave their own pen and brush in the canvas, so both are set afresh before the
  // background is drawn.
  c.Pen().SetColor(clBlack);
  c.Pen().SetMode(TPenMode::pmCopy);
  c.Pen().SetStyle(TPenStyle::psSolid);
  c.Pen().SetWidth(1);
  c.Brush().SetColor(clWhite);
  c.Brush().SetStyle(TBrushStyle::bsSolid);
  const TPoint o = OriginPixels();
  // The canvas is drawn on in pixels from the plan's zero point, so the rectangle starts at the
  // origin, which may be negative. It covers the previous picture; the handlers then paint in list
  // order, later ones over earlier ones.
  c.Rectangle(o.X, o.Y, o.X + SurfaceWidth(), o.Y + SurfaceHeight());
  Dispatch(FPaintHandlers, &FPaintBox, c);
}

void TPlanBox::DispatchMouse(std::vector<TMouseRecord*>& List, TMouseButton Button,
                             TShiftState Shift, int32_t X, int32_t Y) {
  // X and Y count from the surface's corner; the origin makes them count from the plan's zero
  // point. At 100 pixels per metre with an origin of -100 pixels, surface pixel 50 becomes -50,
  // which is -500 mm.
  const TPoint o = OriginPixels();
  int32_t mx = PixelsToMm(X + o.X, FPixPerMetre);
  int32_t my = PixelsToMm(Y + o.Y, FPixPerMetre);
  Dispatch(List, &FPaintBox, Button, Shift, mx, my);
}

void TPlanBox::HostMouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  DispatchMouse(FMouseDownHandlers, Button, Shift, X, Y);
}

void TPlanBox::HostMouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  DispatchMouse(FMouseUpHandlers, Button, Shift, X, Y);
}

void TPlanBox::HostMouseMove(TShiftState Shift, int32_t X, int32_t Y) {
  const TPoint o = OriginPixels();
  int32_t mx = PixelsToMm(X + o.X, FPixPerMetre);
  int32_t my = PixelsToMm(Y + o.Y, FPixPerMetre);
  // Written before any handler runs, so it shows the position before snapping.
  if (FStatusBar) FStatusBar->SetPanelText(FStatusPanelIndex, PositionText(mx, my));
  Dispatch(FMouseMoveHandlers, &FPaintBox, Shift, mx, my);
}

void TPlanBox::DispatchPosition(std::vector<TMousePosRecord*>& List) {
  // Entering and leaving bring no position with them, so it is asked from the host. The sender
  // here is the box itself, not its paint box as in the other dispatches.
  const TPoint p = CursorPos();
  int32_t mx = PixelsToMm(p.X, FPixPerMetre);
  int32_t my = PixelsToMm(p.Y, FPixPerMetre);
  Dispatch(List, static_cast<TObject*>(this), mx, my);
}

void TPlanBox::HostMouseEnter() {
  DispatchPosition(FMouseEnterHandlers);
}
void TPlanBox::HostMouseLeave() {
  DispatchPosition(FMouseLeaveHandlers);
}

// The wheel scrolls up and down, with Shift (or tilted) sideways; with Ctrl it zooms smoothly,
// WheelNotchesPerDoubling notches to twice the scale, the point under the cursor staying where
// it is.
void TPlanBox::HostWheel(TShiftState Shift, int32_t DeltaX, int32_t DeltaY, int32_t X, int32_t Y) {
  if (Shift & ssCtrl) {
    const int32_t turn = DeltaY != 0 ? DeltaY : DeltaX;
    if (turn == 0) return;
    // The scale the wheel aims at is kept between turns, so that the small turns of a fine
    // wheel or a touch pad add up instead of each rounding back to the scale it started from.
    if (RoundHalfEven(FWheelScale) != FPixPerMetre) FWheelScale = FPixPerMetre;
    // A turn of 120 is one notch. Equal turns multiply the scale by equal factors, so turning back
    // by the same amount returns to the start as long as no limit was met.
    FWheelScale *= std::pow(2.0, turn / (120.0 * WheelNotchesPerDoubling));
    // These are the limits SetPixPerMetre applies, so the rounded aim stays equal to the scale on
    // view and the test above does not reset it.
    FWheelScale = std::clamp(FWheelScale, double(MinPixPerMetre()), double(MaxPixPerMetre));
    // Taken before the zoom, which changes the scroll position that Left and Top depend on.
    const TPoint client{X + FPaintBox.Left(), Y + FPaintBox.Top()};
    const TPoint o = OriginPixels();
    ZoomPlanBox(*this, FWheelScale, TPoint{X + o.X, Y + o.Y}, client);
    return;
  }
  const bool sideways = (Shift & ssShift) || DeltaY == 0;
  const int32_t delta = DeltaY != 0 ? DeltaY : DeltaX;
  // The product is formed in 64 bits and cut toward zero; a turn too small for a whole pixel
  // neither scrolls nor fires an event.
  const int32_t pixels = static_cast<int32_t>(int64_t{delta} * WheelStep / 120);
  if (pixels == 0) return;
  if (sideways) {
    // A positive turn lowers the scroll position, moving the view toward the start of the plan.
    SetHorzScrollPos(HorzScrollPos() - pixels);
    Fire(OnHorzScroll, this);
  } else {
    SetVertScrollPos(VertScrollPos() - pixels);
    Fire(OnVertScroll, this);
  }
}

void TPlanBox::HostScrolled(TScrollBarKind Kind) {
  Fire(Kind == TScrollBarKind::sbHorizontal ? OnHorzScroll : OnVertScroll, this);
}

// The list holds the pointer, not a copy: the record has to stay alive until it is removed. One
// added at the front runs first, so its change of the position reaches all the others.
void TPlanBox::AddMouseDownHandler(TMouseRecord* Record, bool AtFront) {
  AddHandler(FMouseDownHandlers, Record, AtFront);
}
void TPlanBox::AddMouseUpHandler(TMouseRecord* Record, bool AtFront) {
  AddHandler(FMouseUpHandlers, Record, AtFront);
}
void TPlanBox::AddMouseMoveHandler(TMouseMoveRecord* Record, bool AtFront) {
  AddHandler(FMouseMoveHandlers, Record, AtFront);
}
void TPlanBox::AddMouseEnterHandler(TMousePosRecord* Record, bool AtFront) {
  AddHandler(FMouseEnterHandlers, Record, AtFront);
}
void TPlanBox::AddMouseLeaveHandler(TMousePosRecord* Record, bool AtFront) {
  AddHandler(FMouseLeaveHandlers, Record, AtFront);
}
// For painting, the front of the list means underneath, since later handlers draw over it.
void TPlanBox::AddPaintHandler(TPaintRecord* Record, bool AtFront) {
  AddHandler(FPaintHandlers, Record, AtFront);
}

void TPlanBox::RemoveMouseDownHandler(TMouseRecord* Record) {
  RemoveHandler(FMouseDownHandlers, Record);
}
void TPlanBox::RemoveMouseUpHandler(TMouseRecord* Record) {
  RemoveHandler(FMouseUpHandlers, Record);
}
void TPlanBox::RemoveMouseMoveHandler(TMouseMoveRecord* Record) {
  RemoveHandler(FMouseMoveHandlers, Record);
}
void TPlanBox::RemoveMouseEnterHandler(TMousePosRecord* Record) {
  RemoveHandler(FMouseEnterHandlers, Record);
}
void TPlanBox::RemoveMouseLeaveHandler(TMousePosRecord* Record) {
  RemoveHandler(FMouseLeaveHandlers, Record);
}
void TPlanBox::RemovePaintHandler(TPaintRecord* Record) {
  RemoveHandler(FPaintHandlers, Record);
}

void ZoomPlanBox(TPlanBox& Box, double NewScale, TPoint Anchor, TPoint Client) {
  // Read before the new scale is set, as Anchor is measured in pixels at the old one.
  const int32_t old = Box.PixPerMetre();
  Box.SetPixPerMetre(RoundHalfEven(NewScale));
  // Taken from the scale really set, after rounding and clamping, not from NewScale: going from 4
  // to a wanted 7.6 sets 8, and the ratio is 2.
  const double ratio = static_cast<double>(Box.PixPerMetre()) / old;
  const TPoint o = Box.OriginPixels();
  // The fit's room goes with any zoom; the anchor stays put as far as the scroll range allows.
  Box.SetRoom({});
  // The anchor's new place on the surface, plus the surface's own place, less where it should
  // appear. An anchor at 200 with ratio 2, a new origin of -100, no margin and a client position
  // of 150 gives 400 + 100 - 150 = 350.
  Box.SetHorzScrollPos(RoundHalfEven(Anchor.X * ratio - o.X + Box.SurfaceLeft() - Client.X));
  Box.SetVertScrollPos(RoundHalfEven(Anchor.Y * ratio - o.Y + Box.SurfaceTop() - Client.Y));
}
