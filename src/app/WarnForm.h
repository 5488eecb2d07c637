// SPDX-License-Identifier: GPL-3.0-or-later
// The question dialog: Да / Нет / Отмена, and WarnDlg that shows it and returns the answer.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>

#include "app/DialogHooks.h"

class QPushButton;
class TSLabel;

// Answer codes.
constexpr uint8_t wrClosed = 0; // closed without a button; the callers take it as "Отмена"
constexpr uint8_t wrYes = 1;
constexpr uint8_t wrNo = 2;
constexpr uint8_t wrCancel = 3; // also the Escape key

// Room kept free between the question and the label's edges, and the widest the form grows.
constexpr int WarnTextMargin = 12;
constexpr int WarnMaxWidth = 640;

class TWarnForm : public QDialog {
  Q_OBJECT
public:
  explicit TWarnForm(QWidget* parent = nullptr);
  // Puts the question on the label; a face wider than the 20-pixel one the form asks for would
  // cut off the program's own questions, so the face shrinks until they fit, down to 14 pixels,
  // and then the form widens.
  void SetText(const QString& Text);
  TSLabel* SLabel1;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;

protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// Shows the question modally and returns the answer code; the hooks' Question answers instead
// when it is set.
uint8_t WarnDlg(const QString& Caption, const QString& Text, const TDialogHooks* Hooks = nullptr);
