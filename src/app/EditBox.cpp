// Reading, formatting and regrouping the text of TEditBox.
#include "app/EditBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <charconv>

namespace {

// Separators between groups of three digits from the right; a sign stays in front of them.
QString Group(QString digits, QChar sep) {
  if (sep.isNull()) return digits;
  const int first = digits.startsWith('-') ? 1 : 0;
  for (int at = int(digits.size()) - 3; at > first; at -= 3)
    digits.insert(at, sep);
  return digits;
}

} // namespace

TEditBox::TEditBox(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  setMaxLength(FMaxDigits);
  setText("0");
  resize(61, height());
  connect(this, &QLineEdit::textChanged, this, [this] { Regroup(); });
}

QChar TEditBox::Separator() const {
  switch (FThousandSeparator) {
  case TThousandSeparator::tsSpace:
    return ' ';
  case TThousandSeparator::tsIndex:
    return '\'';
  case TThousandSeparator::tsNone:
    break;
  }
  return QChar();
}

void TEditBox::SetThousandSeparator(TThousandSeparator v) {
  if (v == FThousandSeparator) return;
  QString plain = text();
  if (!Separator().isNull()) plain.remove(Separator());
  FThousandSeparator = v;
  SetMaxDigits(FMaxDigits);
  setText(plain);
}

// Room for the separators too, so a full number still fits once grouped.
void TEditBox::SetMaxDigits(int v) {
  FMaxDigits = v;
  setMaxLength(Separator().isNull() ? v : v + v / 3 + 1);
}

void TEditBox::SetFractionDigits(int Digits) {
  FFractionDigits = Digits;
  SetMaxDigits(Digits);
}

QString TEditBox::Format(int32_t v) const {
  if (FFractionDigits > 0) return QString::number(v).rightJustified(FFractionDigits, '0');
  return Group(QString::number(v), Separator());
}

int32_t TEditBox::Read(const QString& text) const {
  if (FFractionDigits > 0) {
    // Digits after the separator: the missing ones at the end are zeros.
    const QString digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > FFractionDigits) return 0;
    for (QChar c : digits)
      if (c < '0' || c > '9') return 0;
    return digits.leftJustified(FFractionDigits, '0').toInt();
  }
  QString plain = text;
  if (!Separator().isNull()) plain.remove(Separator());
  const QByteArray bytes = plain.trimmed().toLatin1();
  const char* begin = bytes.constData();
  const char* end = begin + bytes.size();
  if (begin != end && *begin == '+') ++begin;
  int32_t v = 0;
  auto [ptr, ec] = std::from_chars(begin, end, v);
  if (ec != std::errc() || ptr != end || begin == end) return 0;
  return v;
}

// With separators on, every change regroups the text and keeps the caret after the same
// number of characters that are not separators.
void TEditBox::Regroup() {
  const QChar sep = Separator();
  if (sep.isNull() || FRegrouping) return;
  const QString old = text();
  QString plain = old;
  plain.remove(sep);
  for (QChar c : plain)
    if (!c.isDigit() && c != '-') return; // free text is cleaned when the box is left
  const auto kept = old.left(cursorPosition()).remove(sep).size();
  const QString grouped = Group(plain, sep);
  if (grouped == old) return;
  FRegrouping = true;
  setText(grouped);
  qsizetype pos = 0;
  for (qsizetype seen = 0; pos < grouped.size() && seen < kept; ++pos)
    if (grouped[pos] != sep) ++seen;
  setCursorPosition(int(pos));
  FRegrouping = false;
}

void TEditBox::keyPressEvent(QKeyEvent* event) {
  const QChar sep = Separator();
  if (!sep.isNull() && !hasSelectedText()) {
    const int pos = cursorPosition();
    if (event->key() == Qt::Key_Delete && pos < text().size() && text()[pos] == sep)
      setCursorPosition(pos + 1);
    if (event->key() == Qt::Key_Backspace && pos > 0 && text()[pos - 1] == sep)
      setCursorPosition(pos - 1);
  }
  QLineEdit::keyPressEvent(event);
}

void TEditBox::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  if (!hasSelectedText()) Regroup();
}

void TEditBox::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (!hasSelectedText()) Regroup();
}

void TEditBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  selectAll();
}

void TEditBox::focusOutEvent(QFocusEvent* event) {
  FValue = Read(text());
  setText(Format(FValue));
  QLineEdit::focusOutEvent(event);
}
