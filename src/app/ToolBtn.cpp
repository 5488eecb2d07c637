// SPDX-License-Identifier: GPL-3.0-or-later
// Pressing, dragging off and releasing, group release, and the 3-D frame of TToolBtn.
#include "app/ToolBtn.h"

#include <QEnterEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

// A left press shows the opposite of the current state, dragging off and back switches that
// preview, and the release either commits it or restores the old state. The preview goes through
// Show, which changes FDown and repaints without telling anyone. The commit goes through SetDown,
// which also runs OnChange and, when the button goes down, raises the others of its group.
// FPressing marks a press in progress and FDownAtPress the state to return to.
TToolBtn::TToolBtn(QWidget* parent) : QWidget(parent) {
  resize(30, 30);
  setAttribute(Qt::WA_Hover);
}

void TToolBtn::SetFlat(bool v) {
  if (v == FFlat) return;
  FFlat = v;
  update();
}

void TToolBtn::SetDown(bool Value) {
  if (Value == FDown) return;
  FDown = Value;
  // enterEvent and leaveEvent ignore a button that is down, so the flag may be stale and is read
  // again from the pointer.
  FHover = underMouse();
  if (FGroupIndex != 0 && Value && parentWidget()) {
    // The nested calls pass false and so skip this loop; a raised button's OnChange has run before
    // this one's does.
    for (TToolBtn* other : parentWidget()->findChildren<TToolBtn*>(Qt::FindDirectChildrenOnly))
      if (other != this && other->FGroupIndex == FGroupIndex && other->FDown) other->SetDown(false);
  }
  if (OnChange) OnChange(this);
  update();
}

void TToolBtn::SetFaceEnable(const QPixmap& v) {
  FFaceEnable = v;
  update();
}

void TToolBtn::SetFaceDisable(const QPixmap& v) {
  FFaceDisable = v;
  update();
}

// The edges count as inside, as the press-drag-release rules want.
bool TToolBtn::Inside(QPoint p) const {
  return p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height();
}

void TToolBtn::Show(bool down) {
  if (down == FDown) return;
  FDown = down;
  update();
}

void TToolBtn::mousePressEvent(QMouseEvent* event) {
  if (!isEnabled()) return;
  if (event->button() == Qt::RightButton) {
    if (FPopupMenu) FPopupMenu->popup(event->globalPosition().toPoint());
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  FPressing = true;
  FDownAtPress = FDown;
  Show(!FDownAtPress);
}

void TToolBtn::mouseMoveEvent(QMouseEvent* event) {
  if (!FPressing) return;
  Show(Inside(event->position().toPoint()) ? !FDownAtPress : FDownAtPress);
}

void TToolBtn::mouseReleaseEvent(QMouseEvent* event) {
  QPoint at = event->position().toPoint();
  if (FPressing && event->button() == Qt::LeftButton) {
    FPressing = false;
    if (Inside(at)) {
      // SetDown returns at once when nothing changes, so the preview is undone first. For a button
      // that was up, the press made FDown true; it becomes false here, and SetDown(true) then
      // counts as a change.
      FDown = FDownAtPress;
      SetDown(!FDownAtPress);
    } else {
      Show(FDownAtPress);
    }
  }
  if (OnMouseUp && Inside(at)) OnMouseUp(this, event->button(), at);
}

void TToolBtn::enterEvent(QEnterEvent*) {
  if (!isEnabled() || !FFlat || FDown) return;
  FHover = true;
  update();
}

void TToolBtn::leaveEvent(QEvent*) {
  if (!isEnabled() || !FFlat || FDown) return;
  FHover = false;
  update();
}

void TToolBtn::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) update();
  QWidget::changeEvent(event);
}

void TToolBtn::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width(), h = height();
  auto frame = [&](QColor topLeft, QColor bottomRight) {
    p.fillRect(0, 0, w, 1, topLeft);
    p.fillRect(0, 0, 1, h, topLeft);
    p.fillRect(0, h - 1, w, 1, bottomRight);
    p.fillRect(w - 1, 0, 1, h, bottomRight);
  };
  if (FDown)
    frame(Qt::black, Qt::white);
  else if (!FFlat || FHover)
    frame(Qt::white, Qt::black);
  const QPixmap& face = isEnabled() ? FFaceEnable : FFaceDisable;
  if (face.isNull()) return;
  QSize size = face.deviceIndependentSize().toSize();
  p.drawPixmap((w - size.width()) / 2, (h - size.height()) / 2, face);
}
