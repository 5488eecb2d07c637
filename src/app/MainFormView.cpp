// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's ways about the plan: the whole plan in view, and zooming that keeps the
// middle of the view where it is.
#include <QAction>
#include <QPainter>

#include "app/MainForm.h"
#include "app/ToolBtn.h"
#include "view/ScaleBar.h"
#include "view/ZoomFit.h"

void TMainForm::WireViewCommands() {
  PlanView1->OnOverlay = [this](QPainter& p, QSize view) {
    DrawScaleBar(p, view);
    SetTitle(); // every change of the plan ends in a repaint: the unsaved mark follows it
  };
}

void TMainForm::ShowWholePlan() {
  if (!isVisible()) {
    FFitPending = true; // the view has no size of its own yet
    return;
  }
  FFitPending = false;
  const TBounds& b = Storage1.Contours().Bounds();
  if (b.MinX <= b.MaxX && b.MinY <= b.MaxY)
    ShowArea(PlanBox1, b.MinX, b.MinY, b.MaxX, b.MaxY);
  else
    ShowArea(PlanBox1, 0, 0, PlanBox1.PlanWidth(), PlanBox1.PlanHeight());
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (FFitPending) ShowWholePlan();
}

// In the bottom-right corner of the view, away from the plan's origin, on a pale ground that
// keeps it readable over tiles.
void TMainForm::DrawScaleBar(QPainter& Painter, QSize View) {
  const TScaleBar bar = ScaleBarFor(PlanBox1.PixPerMetre());
  QFont f = font();
  f.setPixelSize(11);
  const QFontMetrics m(f);
  const QString text = QString::fromStdString(bar.Text);
  const int width = std::max(bar.Pixels, m.horizontalAdvance(text));
  const int left = View.width() - 12 - width, base = View.height() - 10;
  Painter.save();
  Painter.setPen(QColor(160, 160, 160));
  Painter.setBrush(QColor(255, 255, 255, 210));
  Painter.drawRect(left - 5, base - m.height() - 9, width + 10, m.height() + 14);
  Painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
  Painter.drawLine(left, base, left + bar.Pixels, base);
  Painter.setPen(QPen(Qt::black, 1));
  Painter.drawLine(left, base + 2, left, base - 5);
  Painter.drawLine(left + bar.Pixels, base + 2, left + bar.Pixels, base - 5);
  Painter.setFont(f);
  Painter.drawText(QRect(left, base - m.height() - 5, width, m.height()), Qt::AlignCenter, text);
  Painter.restore();
  ScaleBarShown = bar;
}
