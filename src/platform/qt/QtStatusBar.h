// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar on QStatusBar: a row of fixed-width panels.
#pragma once

#include <QLabel>
#include <QStatusBar>
#include <QTimer>

#include <vector>

#include "platform/StatusBar.h"

class TQtStatusBar : public QStatusBar, public TStatusBar {
public:
  explicit TQtStatusBar(QWidget* Parent = nullptr);

  int32_t PanelCount() const override;
  void AddPanel() override;
  void DeletePanel(int32_t Index) override;
  int32_t PanelWidth(int32_t Index) const override;
  void SetPanelWidth(int32_t Index, int32_t Width) override;
  std::string PanelText(int32_t Index) const override;
  void SetPanelText(int32_t Index, const std::string& Text) override;
  int32_t TextWidth(const std::string& Text) const override;

  // A word on why a command did nothing, at the bar's right end beside the panels, until the
  // next note or for Ms milliseconds (0: until the next note).
  void ShowNote(const QString& Text, int Ms = 8000);
  QString Note() const;

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  QLabel* Panel(int32_t Index) const;
  void PlacePanels();

  QWidget* FRow = nullptr;
  QLabel* FNote = nullptr;
  QTimer* FNoteTimer = nullptr;

  std::vector<QLabel*> FPanels;
};
