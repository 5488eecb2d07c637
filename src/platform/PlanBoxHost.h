// SPDX-License-Identifier: GPL-3.0-or-later
// The window that shows the plan box: a scrolling view with one drawing surface inside it.
#pragma once

#include <cstdint>

#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

enum class TScrollBarKind : uint8_t { sbHorizontal, sbVertical };

// What the host reports to the plan box, in plain values. Surface positions are pixels of the
// surface: (0, 0) is its top-left, whatever the scroll position.
class TPlanBoxClient {
public:
  virtual void HostMouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) = 0;
  virtual void HostMouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) = 0;
  virtual void HostMouseMove(TShiftState Shift, int32_t X, int32_t Y) = 0;
  // The mouse entered or left the view itself (not only the surface).
  virtual void HostMouseEnter() = 0;
  virtual void HostMouseLeave() = 0;
  // The wheel turned over the view by DeltaX, DeltaY (eighths of a degree, 120 a notch; DeltaY
  // positive away from the user), with the cursor at the surface pixel (X, Y).
  virtual void HostWheel(TShiftState Shift, int32_t DeltaX, int32_t DeltaY, int32_t X,
                         int32_t Y) = 0;
  // The surface must be painted on the host's canvas now.
  virtual void HostPaint() = 0;
  // The user scrolled in this direction.
  virtual void HostScrolled(TScrollBarKind Kind) = 0;
  // The host is going away; it must not be used any more.
  virtual void HostDestroyed() = 0;

protected:
  ~TPlanBoxClient() = default;
};

// The view as the plan box drives it. Client coordinates are pixels of the view's client area
// (the part inside the scroll bars); screen coordinates are pixels of the desktop.
class TPlanBoxHost {
public:
  virtual ~TPlanBoxHost() = default;

  // Who receives the events; null detaches.
  virtual void SetClient(TPlanBoxClient* Client) = 0;

  // The canvas of the surface, in surface pixels, usable at any time. It shows only what the
  // view can show; what falls outside the surface is clipped.
  virtual TCanvas& SurfaceCanvas() = 0;
  // Places the surface in the scrolled area: its left and top margin and its size in pixels.
  // The scroll range follows from them.
  virtual void SetSurfaceBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) = 0;
  // Blank room in the scrolled area after the surface's right and bottom edge, which the scroll
  // range reaches; none unless set. Comes before SetSurfaceBounds, which places it.
  virtual void SetRoomAfter(int32_t Right, int32_t Bottom) {
    (void)Right;
    (void)Bottom;
  }
  // The model's pixel at the surface's top-left: the surface canvas draws in the model's pixels,
  // so that what lies left of or above the model's origin can be shown. (0, 0) unless set.
  virtual void SetModelOrigin(TPoint Pixel) { (void)Pixel; }
  // Asks for the surface to be painted again soon, through HostPaint.
  virtual void Invalidate() = 0;

  // Scroll positions in pixels; setting one keeps it inside the scroll range.
  virtual int32_t ScrollPos(TScrollBarKind Kind) const = 0;
  virtual void SetScrollPos(TScrollBarKind Kind, int32_t Pos) = 0;

  // The view's outer size and its client rectangle, in pixels.
  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;
  virtual TRect ClientRect() const = 0;

  virtual TPoint CursorPos() const = 0; // screen pixels
  virtual TPoint ClientToScreen(TPoint P) const = 0;
  virtual TPoint ScreenToClient(TPoint P) const = 0;
};
