// The question dialog: its answer codes by button, key and close, and the scripted hook.
#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "app/SLabel.h"
#include "app/WarnFm.h"

namespace {

// Runs the dialog and does Act on it once it is on screen.
uint8_t AnswerWith(const std::function<void(TWarnForm*)>& Act, const QString& text = "Вопрос ?") {
  TWarnForm* seen = nullptr;
  QTimer::singleShot(0, [&] {
    seen = qobject_cast<TWarnForm*>(QApplication::activeModalWidget());
    if (seen) Act(seen);
  });
  uint8_t answer = WarnDlg("Предупреждение", text);
  EXPECT_NE(seen, nullptr);
  return answer;
}

TEST(WarnDlg, AnswerCodes) {
  const struct {
    const char* name;
    std::function<void(TWarnForm*)> act;
    uint8_t answer;
  } cases[] = {
      {"Да", [](TWarnForm* f) { f->Button1->click(); }, wrYes},
      {"Нет", [](TWarnForm* f) { f->Button2->click(); }, wrNo},
      {"Отмена", [](TWarnForm* f) { f->Button3->click(); }, wrCancel},
      {"Escape", [](TWarnForm* f) { QTest::keyClick(f, Qt::Key_Escape); }, wrCancel},
      {"Enter", [](TWarnForm* f) { QTest::keyClick(f->focusWidget(), Qt::Key_Return); }, wrYes},
      {"close", [](TWarnForm* f) { f->close(); }, wrClosed},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AnswerWith(c.act), c.answer) << c.name;
}

TEST(WarnDlg, ShowsCaptionAndTextAndKeepsItsSize) {
  const QString text = QString("Очень длинный вопрос ").repeated(10);
  AnswerWith(
      [&](TWarnForm* f) {
        EXPECT_EQ(f->windowTitle(), "Предупреждение");
        EXPECT_EQ(f->SLabel1->Caption(), text);
        EXPECT_EQ(f->size(), QSize(292, 80));
        EXPECT_EQ(f->focusWidget(), f->Button1);
        f->Button3->click();
      },
      text);
}

// The program's two questions must be readable whole, whatever face stands in for the form's.
TEST(WarnDlg, TheProgramsQuestionsFitTheLabel) {
  for (const char* question : {"Сохранить изменения в файле ?", "Удалить выделенный контур ?"}) {
    TWarnForm form;
    form.SetText(question);
    EXPECT_LE(QFontMetrics(form.SLabel1->font()).horizontalAdvance(question),
              form.SLabel1->width() - 8)
        << question;
    EXPECT_GE(form.SLabel1->font().pixelSize(), 14);
  }
}

TEST(WarnDlg, HookAnswersInsteadOfTheForm) {
  QString asked;
  WarnDlgHook = [&](const QString& caption, const QString& text) {
    asked = caption + "|" + text;
    return wrNo;
  };
  EXPECT_EQ(WarnDlg("Предупреждение", "Удалить выделенный контур ?"), wrNo);
  EXPECT_EQ(asked, "Предупреждение|Удалить выделенный контур ?");
  WarnDlgHook = nullptr;
}

} // namespace
