// SPDX-License-Identifier: GPL-3.0-or-later
// The plan box: the scrolling view of the plan, its pixel-to-millimetre conversion and the
// six handler lists through which the tools see the mouse and paint.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "model/TypesDef.h"
#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/PlanBoxHost.h"
#include "platform/StatusBar.h"

// Positions reach the handlers in millimetres by reference: a handler may change them for the
// handlers after it.
using TMouseHandler = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift,
                                         int32_t& X, int32_t& Y)>;
using TMouseMoveHandler =
    std::function<void(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y)>;
using TMousePosHandler = std::function<void(TObject* Sender, int32_t& X, int32_t& Y)>;
using TPaintHandler = std::function<void(TObject* Sender, TCanvas& Canvas)>;

// One bound operation. Its owner keeps it; the lists refer to it and find it again by address.
template <class F> struct THandlerRecord { F Handler; };
using TMouseRecord = THandlerRecord<TMouseHandler>;
using TMouseMoveRecord = THandlerRecord<TMouseMoveHandler>;
using TMousePosRecord = THandlerRecord<TMousePosHandler>;
using TPaintRecord = THandlerRecord<TPaintHandler>;

class TPlanBox;

// The drawing surface inside the plan box. Its pixel (0, 0) is the model point (0 mm, 0 mm), or
// the plan box's origin when that has been moved left or up.
// It is the sender of the mouse and paint events.
class TPaintBox : public TObject {
public:
  explicit TPaintBox(TPlanBox& Owner) : FOwner(Owner) {}
  // Position in the plan box's client area: the margin minus the scroll position.
  int32_t Left() const;
  int32_t Top() const;
  int32_t Width() const;
  int32_t Height() const;
  TCanvas& Canvas();

private:
  TPlanBox& FOwner;
};

class TPlanBox : public TComponent, private TPlanBoxClient {
public:
  TPlanBox();
  ~TPlanBox() override;

  // The window that shows the plan box; without one the box keeps its settings, its canvas
  // draws nothing and the scroll positions stay 0.
  TPlanBoxHost* Host() const { return FHost; }
  void SetHost(TPlanBoxHost* Host);

  TStatusBar* StatusBar() const { return FStatusBar; }
  void SetStatusBar(TStatusBar* Bar);
  int32_t StatusPanelIndex() const { return FStatusPanelIndex; }

  int32_t PixPerMetre() const { return FPixPerMetre; }
  void SetPixPerMetre(int32_t Value); // MinPixPerMetre()..500
  // 10, or for a plan box larger than 30 m (from its origin) the scale at which it is still 300
  // pixels across (1 at the least), so that a whole floor can be brought into view.
  int32_t MinPixPerMetre() const;
  int32_t PlanLeft() const { return FPlanLeft; }
  void SetPlanLeft(int32_t Value); // pixels, at least 0
  int32_t PlanTop() const { return FPlanTop; }
  void SetPlanTop(int32_t Value);
  int32_t PlanWidth() const { return FPlanWidth; }
  void SetPlanWidth(int32_t Value); // mm, 500..MaxPlanSize
  int32_t PlanHeight() const { return FPlanHeight; }
  void SetPlanHeight(int32_t Value);
  // The model point at the surface's top-left, mm, at or left of and above the model's origin:
  // the surface reaches from there to PlanWidth x PlanHeight, so that a plan with points left of
  // or above the origin can be seen. (0, 0) unless set.
  TPlanPoint PlanOrigin() const { return FOrigin; }
  void SetPlanOrigin(TPlanPoint Value); // each coordinate -MaxPlanSize..0
  // The model pixel of the surface's top-left at the current scale: what the surface's pixels
  // are offset by from the model's.
  TPoint OriginPixels() const;
  // Blank pixels around the surface, beyond PlanLeft and PlanTop before it and after its right
  // and bottom edge, that the fit leaves so that a plan near an edge of the plan box can stand in
  // the middle of the view; any change of the scale or of the plan box drops them.
  TRect Room() const { return FRoom; }
  void SetRoom(TRect Value); // each side at least 0
  // Where the surface begins in the scrolled area: the margin and the room before it.
  int32_t SurfaceLeft() const { return FPlanLeft + FRoom.Left; }
  int32_t SurfaceTop() const { return FPlanTop + FRoom.Top; }

  TCanvas& Canvas() { return FHost ? FHost->SurfaceCanvas() : FNoCanvas; }
  TPaintBox& PaintBox() { return FPaintBox; }
  int32_t SurfaceWidth() const;
  int32_t SurfaceHeight() const;

  int32_t HorzScrollPos() const;
  void SetHorzScrollPos(int32_t Pos);
  int32_t VertScrollPos() const;
  void SetVertScrollPos(int32_t Pos);

  // Outer size and client rectangle in pixels; 100 x 100 without a host.
  int32_t Width() const;
  int32_t Height() const;
  TRect ClientRect() const;
  TPoint CursorPos() const; // screen pixels
  TPoint ClientToScreen(TPoint P) const;
  TPoint ScreenToClient(TPoint P) const;

  // Pixels one notch of the wheel scrolls.
  static constexpr int32_t WheelStep = 48;
  // Notches of the wheel with Ctrl that double the scale.
  static constexpr int32_t WheelNotchesPerDoubling = 4;
  static constexpr int32_t MaxPixPerMetre = 500;

  TNotifyEvent OnHorzScroll;
  TNotifyEvent OnVertScroll;

  // Paints the whole surface now: the white framed plan, then every paint handler in order.
  void Redraw();

  void AddMouseDownHandler(TMouseRecord* Record, bool AtFront);
  void AddMouseUpHandler(TMouseRecord* Record, bool AtFront);
  void AddMouseMoveHandler(TMouseMoveRecord* Record, bool AtFront);
  void AddMouseEnterHandler(TMousePosRecord* Record, bool AtFront);
  void AddMouseLeaveHandler(TMousePosRecord* Record, bool AtFront);
  void AddPaintHandler(TPaintRecord* Record, bool AtFront);
  // Each removes the first entry that refers to the record, if there is one.
  void RemoveMouseDownHandler(TMouseRecord* Record);
  void RemoveMouseUpHandler(TMouseRecord* Record);
  void RemoveMouseMoveHandler(TMouseMoveRecord* Record);
  void RemoveMouseEnterHandler(TMousePosRecord* Record);
  void RemoveMouseLeaveHandler(TMousePosRecord* Record);
  void RemovePaintHandler(TPaintRecord* Record);

  const std::vector<TMouseRecord*>& MouseDownHandlers() const { return FMouseDownHandlers; }
  const std::vector<TMouseRecord*>& MouseUpHandlers() const { return FMouseUpHandlers; }
  const std::vector<TMouseMoveRecord*>& MouseMoveHandlers() const { return FMouseMoveHandlers; }
  const std::vector<TMousePosRecord*>& MouseEnterHandlers() const { return FMouseEnterHandlers; }
  const std::vector<TMousePosRecord*>& MouseLeaveHandlers() const { return FMouseLeaveHandlers; }
  const std::vector<TPaintRecord*>& PaintHandlers() const { return FPaintHandlers; }

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  void HostMouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void HostMouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
  void HostMouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
  void HostMouseEnter() override;
  void HostMouseLeave() override;
  void HostWheel(TShiftState Shift, int32_t DeltaX, int32_t DeltaY, int32_t X, int32_t Y) override;
  void HostPaint() override { Redraw(); }
  void HostScrolled(TScrollBarKind Kind) override;
  void HostDestroyed() override { FHost = nullptr; }

  void DispatchMouse(std::vector<TMouseRecord*>& List, TMouseButton Button, TShiftState Shift,
                     int32_t X, int32_t Y);
  void DispatchPosition(std::vector<TMousePosRecord*>& List);
  void PlaceSurface();

  TPlanBoxHost* FHost = nullptr;
  TNullCanvas FNoCanvas;
  TPaintBox FPaintBox{*this};
  TStatusBar* FStatusBar = nullptr;
  int32_t FStatusPanelIndex = 0;
  int32_t FPixPerMetre = 100;
  int32_t FPlanLeft = 5;
  int32_t FPlanTop = 5;
  int32_t FPlanWidth = 5000;
  int32_t FPlanHeight = 5000;
  TPlanPoint FOrigin{0, 0};
  TRect FRoom;
  double FWheelScale = 100; // the scale the wheel with Ctrl aims at
  std::vector<TMouseRecord*> FMouseDownHandlers;
  std::vector<TMouseRecord*> FMouseUpHandlers;
  std::vector<TMouseMoveRecord*> FMouseMoveHandlers;
  std::vector<TMousePosRecord*> FMouseEnterHandlers;
  std::vector<TMousePosRecord*> FMouseLeaveHandlers;
  std::vector<TPaintRecord*> FPaintHandlers;
};

// Sets the scale to NewScale (rounded; the plan box clamps it) and scrolls so that the model's
// pixel Anchor, taken at the old scale, comes to lie at the client point Client again, as far as
// the scroll range allows.
void ZoomPlanBox(TPlanBox& Box, double NewScale, TPoint Anchor, TPoint Client);
