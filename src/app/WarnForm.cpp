// SPDX-License-Identifier: GPL-3.0-or-later
// The question dialog's form, its buttons and keys.
#include "app/WarnForm.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

#include "app/DialogParts.h"
#include "app/SLabel.h"


namespace {
// The answer of the dialog on screen; only one exists at a time.
uint8_t WarnResult = wrClosed;

// A text too wide for the room: the question's own words stay whole and a file name in «»
// gives way in its middle; a text without one loses its last words.
QString Fitted(const QString& text, const QFontMetrics& m, int room) {
  if (m.horizontalAdvance(text) <= room) return text;
  const qsizetype open = text.indexOf(u'«'), close = text.lastIndexOf(u'»');
  if (open >= 0 && close > open) {
    const QString head = text.left(open + 1), tail = text.mid(close);
    const int left = room - m.horizontalAdvance(head) - m.horizontalAdvance(tail);
    if (left > m.horizontalAdvance("…") * 4) {
      // Whole words leave the name's middle, one at a time; a single word is cut.
      QStringList words = text.mid(open + 1, close - open - 1).split(' ');
      while (words.size() > 2) {
        const qsizetype mid = words.size() / 2;
        QStringList shown = words.mid(0, mid);
        shown << "…";
        shown += words.mid(mid);
        if (m.horizontalAdvance(shown.join(' ')) <= left) return head + shown.join(' ') + tail;
        words.removeAt(mid);
      }
      return head +
             m.elidedText(text.mid(open + 1, close - open - 1), Qt::ElideMiddle, left) + tail;
    }
  }
  QString shown = text;
  while (shown.contains(' ') && m.horizontalAdvance(shown + "…") > room)
    shown.truncate(shown.lastIndexOf(' '));
  return m.elidedText(shown + "…", Qt::ElideRight, room);
}
} // namespace

TWarnForm::TWarnForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle("WarnForm");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                 Qt::WindowTitleHint);
  setFixedSize(292, 80);
  setFont(DialogFont(11));

  SLabel1 = new TSLabel(this);
  SLabel1->setGeometry(0, 0, 292, 41);
  SLabel1->BkGrBrush().SetColor(clSilver);
  SLabel1->SetBorderStyle(TLabelBorder::bsLowered);
  SLabel1->SetHorizAlign(THorizAlign::haCenter);
  SLabel1->SetVertAlign(TVertAlign::vaCenter);
  SLabel1->setFont(DialogFont(20));

  struct {
    QPushButton*& button;
    const char* caption;
    int x;
    uint8_t answer;
  } buttons[] = {
      {Button1, QT_TR_NOOP("Да"), 13, wrYes},
      {Button2, QT_TR_NOOP("Нет"), 103, wrNo},
      {Button3, QT_TR_NOOP("Отмена"), 193, wrCancel}};
  for (auto& b : buttons) {
    b.button = new QPushButton(tr(b.caption), this);
    b.button->setGeometry(b.x, 45, 86, 32);
    b.button->setAutoDefault(true);
    const uint8_t answer = b.answer;
    connect(b.button, &QPushButton::clicked, this, [this, answer] {
      WarnResult = answer;
      accept();
    });
  }
  setTabOrder(Button1, Button2);
  setTabOrder(Button2, Button3);
  Button1->setFocus();
}

void TWarnForm::SetText(const QString& Text) {
  QFont f = DialogFont(20);
  auto room = [this] { return SLabel1->width() - 2 * WarnTextMargin; };
  while (f.pixelSize() > 14 && QFontMetrics(f).horizontalAdvance(Text) > room())
    f.setPixelSize(f.pixelSize() - 1);
  // A question that names a long file widens the dialog, up to a width any screen shows;
  // beyond that the middle of the text gives way, so it never runs into the label's edges.
  const int wanted = QFontMetrics(f).horizontalAdvance(Text) + 2 * WarnTextMargin;
  const int width = std::clamp(wanted, 292, WarnMaxWidth);
  if (width != this->width()) {
    setFixedSize(width, 80);
    SLabel1->setGeometry(0, 0, width, 41);
    const int shift = (width - 292) / 2; // the buttons stay centred under the text
    Button1->move(13 + shift, 45);
    Button2->move(103 + shift, 45);
    Button3->move(193 + shift, 45);
  }
  SLabel1->setFont(f);
  SLabel1->SetCaption(Fitted(Text, QFontMetrics(f), room()));
}

// Escape backs out of the question, as "Отмена" does: a key pressed to get away must never be
// the answer that throws the user's work away. The dialog's own Escape handling is not used.
void TWarnForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Button3->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

uint8_t WarnDlg(const QString& Caption, const QString& Text, const TDialogHooks* Hooks) {
  if (Hooks && Hooks->Question) return Hooks->Question(Caption, Text);
  WarnResult = wrClosed;
  TWarnForm form;
  form.setWindowTitle(Caption);
  form.SetText(Text);
  form.exec();
  return WarnResult;
}
