// SPDX-License-Identifier: GPL-3.0-or-later
// Qt events into plain plan box calls, and the visible image painted back through the client.
#include "platform/qt/QtPlanBoxView.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// On a press Qt's buttons() already holds the button going down; on a release it no longer holds
// the one let go.
TShiftState ShiftOf(const QMouseEvent* e) {
  TShiftState s = 0;
  const Qt::KeyboardModifiers m = e->modifiers();
  if (m & Qt::ShiftModifier) s |= ssShift;
  if (m & Qt::AltModifier) s |= ssAlt;
  if (m & Qt::ControlModifier) s |= ssCtrl;
  const Qt::MouseButtons b = e->buttons();
  if (b & Qt::LeftButton) s |= ssLeft;
  if (b & Qt::RightButton) s |= ssRight;
  if (b & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

// For other buttons out is left unset, so the caller must drop the event on false.
bool ButtonOf(Qt::MouseButton b, TMouseButton& out) {
  switch (b) {
  case Qt::LeftButton:
    out = TMouseButton::mbLeft;
    return true;
  case Qt::RightButton:
    out = TMouseButton::mbRight;
    return true;
  case Qt::MiddleButton:
    out = TMouseButton::mbMiddle;
    return true;
  default:
    return false;
  }
}

} // namespace

TQtPlanBoxView::TQtPlanBoxView(QWidget* Parent) : QAbstractScrollArea(Parent) {
  viewport()->setMouseTracking(true);
  // Qt then skips clearing the viewport, which works because paintEvent covers all of it with an
  // opaque image.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // A paint dispatch may draw many figures; the flag folds their reports into one update until
  // paintEvent clears it.
  FCanvas.OnDrawn = [this](const QRect&) {
    if (FUpdateAsked) return;
    FUpdateAsked = true;
    viewport()->update();
  };
  // At least one pixel each way, so the image is never null. ScrollImage relies on this format's
  // four bytes a pixel when it copies rows as QRgb.
  FImage = QImage(viewport()->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  FCanvas.SetImage(&FImage);
  Layout();
}

// The client is told here, so one that goes before the view must first be taken off with
// SetClient(nullptr).
TQtPlanBoxView::~TQtPlanBoxView() {
  FCanvas.Release();
  if (FClient) FClient->HostDestroyed();
}

void TQtPlanBoxView::SetClient(TPlanBoxClient* Client) {
  FClient = Client;
  Invalidate();
}

void TQtPlanBoxView::SetSurfaceBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
  FLeft = Left;
  FTop = Top;
  FSurfaceWidth = Width;
  FSurfaceHeight = Height;
  Layout();
}

// An unchanged origin returns early and keeps the image; a new one costs a full repaint through
// Layout.
void TQtPlanBoxView::SetModelOrigin(TPoint Pixel) {
  if (QPoint(Pixel.X, Pixel.Y) == FModelOrigin) return;
  FModelOrigin = {Pixel.X, Pixel.Y};
  Layout();
}

// Only marks the image; the painting waits for paintEvent or VisibleImage, so several calls in a
// row cost one repaint.
void TQtPlanBoxView::Invalidate() {
  FStale = true;
  viewport()->update();
}

// The surface's top-left in viewport pixels: with FLeft 10 and a scroll value of 300 it lies at
// -290.
QPoint TQtPlanBoxView::SurfaceOrigin() const {
  return {FLeft - horizontalScrollBar()->value(), FTop - verticalScrollBar()->value()};
}

// The scroll range reaches the surface's right and bottom edge, as a scroll box's does.
void TQtPlanBoxView::Layout() {
  const QSize view = viewport()->size();
  // A smaller range can push the scroll value back, which calls scrollContentsBy; the flag keeps
  // that from being reported to the client as a scroll.
  FOwnScroll = true;
  // With FLeft 10, a surface 2000 wide, 40 of room and a view of 800, the range ends at 1250,
  // where the room's right edge meets the view's.
  horizontalScrollBar()->setRange(0,
                                  std::max(0, FLeft + FSurfaceWidth + FRoomRight - view.width()));
  horizontalScrollBar()->setPageStep(std::max(1, view.width()));
  horizontalScrollBar()->setSingleStep(16);
  verticalScrollBar()->setRange(0,
                                std::max(0, FTop + FSurfaceHeight + FRoomBottom - view.height()));
  verticalScrollBar()->setPageStep(std::max(1, view.height()));
  verticalScrollBar()->setSingleStep(16);
  FOwnScroll = false;
  // The canvas counts in model pixels. With the surface at -290 and a model origin of 5000 the
  // canvas origin is -5290, so model pixel 5000 lands on image pixel -290.
  FCanvas.SetOrigin(SurfaceOrigin() - FModelOrigin);
  FCanvas.SetClip({FModelOrigin.x(), FModelOrigin.y(), FModelOrigin.x() + FSurfaceWidth,
                   FModelOrigin.y() + FSurfaceHeight});
  Invalidate();
}

int32_t TQtPlanBoxView::ScrollPos(TScrollBarKind Kind) const {
  return Kind == TScrollBarKind::sbHorizontal ? horizontalScrollBar()->value()
                                              : verticalScrollBar()->value();
}

// The picture moves within setValue, through scrollContentsBy, but the client gets no HostScrolled
// for a position set this way.
void TQtPlanBoxView::SetScrollPos(TScrollBarKind Kind, int32_t Pos) {
  FOwnScroll = true;
  (Kind == TScrollBarKind::sbHorizontal ? horizontalScrollBar() : verticalScrollBar())
      ->setValue(Pos);
  FOwnScroll = false;
}

void TQtPlanBoxView::scrollContentsBy(int Dx, int Dy) {
  // The origin has to be the new one before ScrollImage runs, as PaintStrip places the fresh
  // strips by it. Dx and Dy are the picture's movement: positive when it goes right or down.
  FCanvas.SetOrigin(SurfaceOrigin() - FModelOrigin);
  ScrollImage(Dx, Dy);
  if (FOwnScroll || !FClient) return;
  if (Dx != 0) FClient->HostScrolled(TScrollBarKind::sbHorizontal);
  if (Dy != 0) FClient->HostScrolled(TScrollBarKind::sbVertical);
}

TRect TQtPlanBoxView::ClientRect() const {
  return {0, 0, viewport()->width(), viewport()->height()};
}

TPoint TQtPlanBoxView::CursorPos() const {
  const QPoint p = QCursor::pos();
  return {p.x(), p.y()};
}

TPoint TQtPlanBoxView::ClientToScreen(TPoint P) const {
  const QPoint s = viewport()->mapToGlobal(QPoint(P.X, P.Y));
  return {s.x(), s.y()};
}

TPoint TQtPlanBoxView::ScreenToClient(TPoint P) const {
  const QPoint c = viewport()->mapFromGlobal(QPoint(P.X, P.Y));
  return {c.x(), c.y()};
}

// Only what came into view is painted: the rest of the picture moves along with the plan, the
// previews drawn on it too. The paint handlers draw the same pixels inside a clip as without.
void TQtPlanBoxView::ScrollImage(int Dx, int Dy) {
  const int w = FImage.width(), h = FImage.height();
  // A stale image is not worth moving, and a jump of a whole view or more leaves no pixels to
  // keep; both get a full repaint.
  if (FStale || !FClient || std::abs(Dx) >= w || std::abs(Dy) >= h) {
    Invalidate();
    return;
  }
  // The canvas's painter must be closed before the pixels are moved behind its back.
  FCanvas.Release();
  const qsizetype stride = FImage.bytesPerLine();
  uchar* bits = FImage.bits();
  const int rows = h - std::abs(Dy), columns = w - std::abs(Dx);
  for (int i = 0; i < rows; ++i) {
    // Downwards from the bottom, so that no row is overwritten before it has moved.
    const int to = Dy > 0 ? h - 1 - i : i;
    // In a view 600 high, Dy of 20 fills row 599 from row 579 first; Dy of -50 fills row 0 from
    // row 50 first.
    const int from = to - Dy;
    // In a view 800 wide, Dx of 30 moves 770 pixels from column 0 to column 30; a negative Dx
    // skips columns in the source instead.
    auto* target = reinterpret_cast<QRgb*>(bits + to * stride) + std::max(Dx, 0);
    const auto* source = reinterpret_cast<const QRgb*>(bits + from * stride) + std::max(-Dx, 0);
    // With Dy zero both ranges share a row and overlap, which memcpy does not allow.
    std::memmove(target, source, static_cast<size_t>(columns) * sizeof(QRgb));
  }
  // The strips that came into view: a band across and one up and down beside it.
  const QRect across = Dy > 0 ? QRect(0, 0, w, Dy) : QRect(0, h + Dy, w, -Dy);
  const QRect beside = Dx > 0 ? QRect(0, 0, Dx, h) : QRect(w + Dx, 0, -Dx, h);
  for (const QRect& strip : {across, beside})
    if (!strip.isEmpty()) PaintStrip(strip);
  viewport()->update();
}

// Needs a client; ScrollImage has checked for one.
void TQtPlanBoxView::PaintStrip(const QRect& Strip) {
  FCanvas.Release();
  {
    // This painter ends with the block, before HostPaint makes the canvas open its own on the same
    // image.
    QPainter p(&FImage);
    p.fillRect(Strip, palette().color(QPalette::Window));
  }
  // In the canvas's pixels, which are the model's, and only where the surface is.
  const QPoint o = FCanvas.Origin();
  const TRect surface{FModelOrigin.x(), FModelOrigin.y(), FModelOrigin.x() + FSurfaceWidth,
                      FModelOrigin.y() + FSurfaceHeight};
  // QRect's right and bottom are the last pixels inside, TRect's lie one beyond, hence the + 1.
  // With an origin of -5290, image columns 770 to 799 become 6060 to 6090.
  const TRect strip{std::max(Strip.left() - o.x(), surface.Left),
                    std::max(Strip.top() - o.y(), surface.Top),
                    std::min(Strip.right() + 1 - o.x(), surface.Right),
                    std::min(Strip.bottom() + 1 - o.y(), surface.Bottom)};
  if (strip.Left >= strip.Right || strip.Top >= strip.Bottom) return;
  FCanvas.SetClip(strip);
  FClient->HostPaint();
  // The whole surface is open again for figures drawn between paints.
  FCanvas.SetClip(surface);
}

// What lies outside the surface shows the window's own colour.
void TQtPlanBoxView::PaintNow() {
  // Cleared before the client paints, so an Invalidate made during HostPaint still counts.
  FStale = false;
  FCanvas.Release();
  FImage.fill(palette().color(QPalette::Window));
  if (FClient) FClient->HostPaint();
}

// The returned QImage shares its pixels until either side changes; later drawing does not alter
// the caller's picture.
QImage TQtPlanBoxView::VisibleImage() {
  if (FStale) PaintNow();
  FCanvas.Release();
  return FImage;
}

void TQtPlanBoxView::paintEvent(QPaintEvent*) {
  if (FStale) PaintNow();
  // Needed even when nothing was stale, since figures drawn between paints may have left the
  // canvas's painter open.
  FCanvas.Release();
  FUpdateAsked = false;
  QPainter p(viewport());
  p.drawImage(0, 0, FImage);
  // Goes onto the viewport and not into FImage, so ScrollImage never moves it along.
  if (OnOverlay) OnOverlay(p, viewport()->size());
}

void TQtPlanBoxView::resizeEvent(QResizeEvent* Event) {
  QAbstractScrollArea::resizeEvent(Event);
  FCanvas.Release();
  FImage = QImage(viewport()->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  // Given again because the image has a new size; Layout then refits the scroll ranges and marks
  // the image stale.
  FCanvas.SetImage(&FImage);
  Layout();
}

bool TQtPlanBoxView::OverSurface(QPoint ViewportPos) const {
  const QPoint s = ViewportPos - SurfaceOrigin();
  return s.x() >= 0 && s.y() >= 0 && s.x() < FSurfaceWidth && s.y() < FSurfaceHeight;
}

void TQtPlanBoxView::Press(QMouseEvent* Event, TShiftState Extra) {
  TMouseButton button;
  const QPoint v = Event->position().toPoint();
  if (!ButtonOf(Event->button(), button)) return;
  // Only a press on the surface belongs to it; the surface then keeps the mouse until every
  // button is up, wherever the pointer goes.
  if (!FCaptured && !OverSurface(v)) return;
  // A second button pressed during the capture passes the test above even off the surface, so the
  // coordinates sent can be negative or past its edge.
  FCaptured = true;
  if (!FClient) return;
  const QPoint s = v - SurfaceOrigin();
  FClient->HostMouseDown(button, ShiftOf(Event) | Extra, s.x(), s.y());
}

// The middle button drags the view anywhere in it; the tools never see that press.
void TQtPlanBoxView::mousePressEvent(QMouseEvent* Event) {
  // During a capture a middle press goes to Press like the other buttons, and no drag begins.
  if (Event->button() == Qt::MiddleButton && !FCaptured) {
    FPanning = true;
    FPanFrom = Event->position().toPoint();
    FPanScroll = {horizontalScrollBar()->value(), verticalScrollBar()->value()};
    viewport()->setCursor(Qt::ClosedHandCursor);
    return;
  }
  Press(Event, 0);
}

void TQtPlanBoxView::mouseDoubleClickEvent(QMouseEvent* Event) {
  Press(Event, ssDouble);
}

void TQtPlanBoxView::mouseReleaseEvent(QMouseEvent* Event) {
  if (FPanning) {
    if (Event->button() == Qt::MiddleButton) {
      FPanning = false;
      viewport()->unsetCursor();
    }
    return;
  }
  TMouseButton button;
  if (!FCaptured || !ButtonOf(Event->button(), button)) return;
  // buttons() lists what is still held: with left and right down, letting go of left keeps the
  // capture.
  if (Event->buttons() == Qt::NoButton) FCaptured = false;
  if (!FClient) return;
  const QPoint s = Event->position().toPoint() - SurfaceOrigin();
  FClient->HostMouseUp(button, ShiftOf(Event), s.x(), s.y());
}

void TQtPlanBoxView::mouseMoveEvent(QMouseEvent* Event) {
  const QPoint v = Event->position().toPoint();
  if (FPanning) {
    // Measured from where the drag began, so running into the end of a range adds no drift. Moving
    // 30 right from scroll value 200 gives 170. The client hears of it through HostScrolled.
    const QPoint to = FPanScroll - (v - FPanFrom);
    horizontalScrollBar()->setValue(to.x());
    verticalScrollBar()->setValue(to.y());
    return;
  }
  // Without a capture only a hover counts: no button down and the pointer over the surface.
  if (!FClient || !(FCaptured || (Event->buttons() == Qt::NoButton && OverSurface(v)))) return;
  const QPoint s = v - SurfaceOrigin();
  FClient->HostMouseMove(ShiftOf(Event), s.x(), s.y());
}

void TQtPlanBoxView::wheelEvent(QWheelEvent* Event) {
  // The base class is not called, so the wheel scrolls nothing by itself; what it does is left to
  // the client.
  Event->accept();
  if (!FClient) return;
  const QPoint s = Event->position().toPoint() - SurfaceOrigin();
  TShiftState shift = 0;
  const Qt::KeyboardModifiers m = Event->modifiers();
  if (m & Qt::ShiftModifier) shift |= ssShift;
  if (m & Qt::AltModifier) shift |= ssAlt;
  if (m & Qt::ControlModifier) shift |= ssCtrl;
  FClient->HostWheel(shift, Event->angleDelta().x(), Event->angleDelta().y(), s.x(), s.y());
}

void TQtPlanBoxView::enterEvent(QEnterEvent* Event) {
  QAbstractScrollArea::enterEvent(Event);
  if (FClient) FClient->HostMouseEnter();
}

void TQtPlanBoxView::leaveEvent(QEvent* Event) {
  QAbstractScrollArea::leaveEvent(Event);
  if (FClient) FClient->HostMouseLeave();
}
