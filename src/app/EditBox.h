// TEditBox: a one-line box for whole numbers, aligned, with optional digit-group separators.
#pragma once

#include <QLineEdit>
#include <cstdint>

enum class TThousandSeparator : uint8_t { tsNone, tsSpace, tsIndex };

class TEditBox : public QLineEdit {
  Q_OBJECT
public:
  explicit TEditBox(QWidget* parent = nullptr);

  Qt::Alignment Alignment() const { return alignment(); }
  void SetAlignment(Qt::Alignment v) { setAlignment(v); }
  TThousandSeparator ThousandSeparator() const { return FThousandSeparator; }
  void SetThousandSeparator(TThousandSeparator v);
  // The number of the text as of the last time the box lost the focus.
  int32_t Value() const { return FValue; }
  // Digits the box takes, separators not counted.
  void SetMaxDigits(int v);
  // A box for the digits after a decimal separator, Digits of them at most: "5" reads as 50
  // with two digits, and numbers show with their leading zeros. 0: a box for whole numbers.
  void SetFractionDigits(int Digits);
  int FractionDigits() const { return FFractionDigits; }

  QString Format(int32_t v) const;
  int32_t Read(const QString& text) const; // 0 for text that is not a whole number

protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  QChar Separator() const;
  void Regroup();

  TThousandSeparator FThousandSeparator = TThousandSeparator::tsNone;
  int32_t FValue = 0;
  int FMaxDigits = 8;
  int FFractionDigits = 0;
  bool FRegrouping = false;
};
