// Status panels as framed labels of a fixed width, left to right.
#include "platform/qt/QtStatusBar.h"

#include <QFontMetrics>

TQtStatusBar::TQtStatusBar(QWidget* Parent) : QStatusBar(Parent) {
  setSizeGripEnabled(false);
}

QLabel* TQtStatusBar::Panel(int32_t Index) const {
  if (Index < 0 || Index >= PanelCount()) return nullptr;
  return FPanels[static_cast<size_t>(Index)];
}

int32_t TQtStatusBar::PanelCount() const {
  return static_cast<int32_t>(FPanels.size());
}

void TQtStatusBar::AddPanel() {
  auto* label = new QLabel(this);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setFixedWidth(50);
  addWidget(label);
  FPanels.push_back(label);
}

void TQtStatusBar::DeletePanel(int32_t Index) {
  QLabel* label = Panel(Index);
  if (!label) return;
  removeWidget(label);
  delete label;
  FPanels.erase(FPanels.begin() + Index);
}

int32_t TQtStatusBar::PanelWidth(int32_t Index) const {
  const QLabel* label = Panel(Index);
  return label ? label->width() : 0;
}

void TQtStatusBar::SetPanelWidth(int32_t Index, int32_t Width) {
  if (QLabel* label = Panel(Index)) label->setFixedWidth(std::max(Width, 0));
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
