// SPDX-License-Identifier: GPL-3.0-or-later
// TToolBtn: the picture button of the tool bars, with a down state and button groups.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

class QMenu;

class TToolBtn : public QWidget {
  Q_OBJECT
public:
  explicit TToolBtn(QWidget* parent = nullptr);

  bool Flat() const { return FFlat; }
  void SetFlat(bool v);
  bool Down() const { return FDown; }
  // The one way Down changes with an event: the other buttons of the group go up first,
  // then OnChange runs. Works on a disabled button too, so menu items can drive it.
  void SetDown(bool Value);
  const QPixmap& FaceEnable() const { return FFaceEnable; }
  const QPixmap& FaceDisable() const { return FFaceDisable; }
  void SetFaceEnable(const QPixmap& v);
  void SetFaceDisable(const QPixmap& v);
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int v) { FGroupIndex = v; }
  QMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(QMenu* v) { FPopupMenu = v; }
  bool Hover() const { return FHover; }

  std::function<void(TToolBtn* Sender)> OnChange;
  // Every mouse release over the button, whichever button it was.
  std::function<void(TToolBtn* Sender, Qt::MouseButton Button, QPoint At)> OnMouseUp;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  bool Inside(QPoint p) const;
  void Show(bool down);

  bool FFlat = true;
  bool FDown = false;
  QPixmap FFaceEnable;
  QPixmap FFaceDisable;
  int FGroupIndex = 0;
  QMenu* FPopupMenu = nullptr;
  bool FHover = false;
  bool FPressing = false;
  bool FDownAtPress = false;
};
