// SPDX-License-Identifier: GPL-3.0-or-later
// Status panels as framed labels of a fixed width, left to right.
#include "platform/qt/QtStatusBar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QSizePolicy>

namespace {
constexpr int PanelGap = 2;
}

// The panels sit in a row of their own that claims no width: panels past the window's edge
// are cut off, as a status bar does, instead of widening the window.
TQtStatusBar::TQtStatusBar(QWidget* Parent) : QStatusBar(Parent) {
  setSizeGripEnabled(false);
  FRow = new QWidget(this);
  FRow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  FRow->setFixedHeight(fontMetrics().height() + 6);
  addWidget(FRow, 1);
  // The note takes what the panels leave of the row.
  FNote = new QLabel(FRow);
  FNote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  FNote->setIndent(6);
  FRow->installEventFilter(this);
  FNoteTimer = new QTimer(this);
  FNoteTimer->setSingleShot(true);
  FNoteTimer->setInterval(8000);
  connect(FNoteTimer, &QTimer::timeout, FNote, &QLabel::clear);
}

void TQtStatusBar::ShowNote(const QString& Text, int Ms) {
  FNote->setText(Text);
  FNote->setToolTip(Text); // the whole of it, when the bar is too narrow
  if (Ms > 0)
    FNoteTimer->start(Ms);
  else
    FNoteTimer->stop();
}

QString TQtStatusBar::Note() const {
  return FNote->text();
}

void TQtStatusBar::PlacePanels() {
  int x = 0;
  for (QLabel* label : FPanels) {
    label->setGeometry(x, 0, label->width(), FRow->height());
    x += label->width() + PanelGap;
  }
  FNote->setGeometry(x, 0, std::max(0, FRow->width() - x - PanelGap), FRow->height());
}

bool TQtStatusBar::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == FRow && Event->type() == QEvent::Resize) PlacePanels();
  return QStatusBar::eventFilter(Watched, Event);
}

QLabel* TQtStatusBar::Panel(int32_t Index) const {
  if (Index < 0 || Index >= PanelCount()) return nullptr;
  return FPanels[static_cast<size_t>(Index)];
}

int32_t TQtStatusBar::PanelCount() const {
  return static_cast<int32_t>(FPanels.size());
}

void TQtStatusBar::AddPanel() {
  auto* label = new QLabel(FRow);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->resize(50, FRow->height());
  label->show();
  FPanels.push_back(label);
  PlacePanels();
}

void TQtStatusBar::DeletePanel(int32_t Index) {
  QLabel* label = Panel(Index);
  if (!label) return;
  delete label;
  FPanels.erase(FPanels.begin() + Index);
  PlacePanels();
}

int32_t TQtStatusBar::PanelWidth(int32_t Index) const {
  const QLabel* label = Panel(Index);
  return label ? label->width() : 0;
}

void TQtStatusBar::SetPanelWidth(int32_t Index, int32_t Width) {
  QLabel* label = Panel(Index);
  if (!label) return;
  label->resize(std::max(Width, 0), FRow->height());
  PlacePanels();
}

std::string TQtStatusBar::PanelText(int32_t Index) const {
  const QLabel* label = Panel(Index);
  return label ? label->text().toStdString() : std::string();
}

void TQtStatusBar::SetPanelText(int32_t Index, const std::string& Text) {
  if (QLabel* label = Panel(Index)) label->setText(QString::fromStdString(Text));
}

int32_t TQtStatusBar::TextWidth(const std::string& Text) const {
  return QFontMetrics(font()).horizontalAdvance(QString::fromStdString(Text));
}
