// SPDX-License-Identifier: GPL-3.0-or-later
// The plan box's window: a scroll area that keeps an image of its visible part only.
#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>

#include "platform/PlanBoxHost.h"
#include "platform/qt/QtCanvas.h"

// The surface is never one image of the whole plan (30 m at 500 px/m would be 15000 pixels
// square): the view keeps an image the size of its viewport, and its canvas is translated by
// the scroll position and clipped to the surface. Scrolling or resizing repaints that image
// through the client's paint dispatch.
class TQtPlanBoxView : public QAbstractScrollArea, public TPlanBoxHost {
public:
  explicit TQtPlanBoxView(QWidget* Parent = nullptr);
  ~TQtPlanBoxView() override;

  void SetClient(TPlanBoxClient* Client) override;
  TCanvas& SurfaceCanvas() override { return FCanvas; }
  void SetSurfaceBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) override;
  void SetModelOrigin(TPoint Pixel) override;
  void SetRoomAfter(int32_t Right, int32_t Bottom) override {
    FRoomRight = Right;
    FRoomBottom = Bottom;
  }
  void Invalidate() override;
  int32_t ScrollPos(TScrollBarKind Kind) const override;
  void SetScrollPos(TScrollBarKind Kind, int32_t Pos) override;
  int32_t Width() const override { return width(); }
  int32_t Height() const override { return height(); }
  TRect ClientRect() const override;
  TPoint CursorPos() const override;
  TPoint ClientToScreen(TPoint P) const override;
  TPoint ScreenToClient(TPoint P) const override;

  // Painted over the picture of the plan in the view's own pixels, after every paint: what stays
  // in place while the plan scrolls under it.
  std::function<void(QPainter& Painter, QSize View)> OnOverlay;

  // Whether the middle button is dragging the view.
  bool Panning() const { return FPanning; }

  // The picture of the visible part, painted first if it is due.
  QImage VisibleImage();

protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void scrollContentsBy(int Dx, int Dy) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseDoubleClickEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  void enterEvent(QEnterEvent* Event) override;
  void leaveEvent(QEvent* Event) override;

private:
  void Layout();
  void PaintNow();
  // Moves the picture with the plan and paints what came into view.
  void ScrollImage(int Dx, int Dy);
  void PaintStrip(const QRect& Strip);
  QPoint SurfaceOrigin() const;
  bool OverSurface(QPoint ViewportPos) const;
  void Press(QMouseEvent* Event, TShiftState Extra);

  TPlanBoxClient* FClient = nullptr;
  QImage FImage; // before the canvas, which must let go of it first
  TQtCanvas FCanvas;
  int32_t FLeft = 0, FTop = 0, FSurfaceWidth = 0, FSurfaceHeight = 0;
  QPoint FModelOrigin;       // the model's pixel at the surface's top-left
  int32_t FRoomRight = 0, FRoomBottom = 0; // blank room after the surface
  bool FStale = true;        // the image must be painted again
  bool FUpdateAsked = false; // an update of the viewport is on its way
  bool FOwnScroll = false;   // the scroll position changes by our own hand, not the user's
  bool FCaptured = false;    // a press began on the surface; its moves and release go there
  bool FPanning = false;     // the middle button drags the view
  QPoint FPanFrom;           // where the drag began, and the scroll positions then
  QPoint FPanScroll;
};
