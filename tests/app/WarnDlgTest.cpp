// SPDX-License-Identifier: GPL-3.0-or-later
// The question dialog: its answer codes by button, key and close, and the scripted hook.
#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "app/SLabel.h"
#include "app/WarnForm.h"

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

TEST(WarnDlg, ShowsCaptionAndText) {
  AnswerWith([&](TWarnForm* f) {
    EXPECT_EQ(f->windowTitle(), "Предупреждение");
    EXPECT_EQ(f->SLabel1->Caption(), "Вопрос ?");
    EXPECT_EQ(f->size(), QSize(292, 80));
    EXPECT_EQ(f->focusWidget(), f->Button1);
    f->Button3->click();
  });
}

// Whatever the question, its text keeps clear of the label's edges: the face shrinks, then the
// form widens, and a text too long for any width loses its middle.
TEST(WarnDlg, TheQuestionNeverTouchesTheEdges) {
  const QString longName =
      "Сохранить изменения в файле «" + QString("план-").repeated(40) + ".kdf»?";
  const struct {
    QString text;
    int wider; // -1: as the face needs
    bool whole;
  } cases[] = {{"Сохранить изменения в файле «Plan.kdf»?", -1, true},
               {"Удалить выделенный контур ?", 0, true},
               {"Сохранить изменения в файле «офис второго этажа, корпус Б.kdf»?", 1, true},
               {longName, 1, false},
               {"Сохранить изменения в файле «" + QString("офис второго этажа, ").repeated(9) +
                    "корпус Б.kdf»?",
                1, false}};
  for (const auto& c : cases) {
    TWarnForm form;
    form.SetText(c.text);
    const QString shown = form.SLabel1->Caption();
    EXPECT_LE(QFontMetrics(form.SLabel1->font()).horizontalAdvance(shown),
              form.SLabel1->width() - 2 * WarnTextMargin)
        << c.text.toStdString();
    EXPECT_GE(form.SLabel1->font().pixelSize(), 14);
    if (c.wider >= 0) {
      EXPECT_EQ(form.width() > 292, c.wider == 1) << c.text.toStdString();
    }
    EXPECT_LE(form.width(), WarnMaxWidth);
    EXPECT_EQ(form.SLabel1->width(), form.width());
    EXPECT_EQ(shown == c.text, c.whole) << shown.toStdString();
    // Only the file name gives way: the question keeps its words whole.
    EXPECT_TRUE(shown.startsWith("Сохранить изменения в файле «") || !c.text.startsWith("Сохр"))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(".kdf»?") || !c.text.endsWith("»?")) << shown.toStdString();
    // A name of words loses whole words.
    if (c.text.count(' ') > 10) {
      for (const QString& word : shown.split(' '))
        EXPECT_TRUE(word == "…" || c.text.split(' ').contains(word)) << word.toStdString();
    }
    // The buttons stay inside the form, in their order.
    EXPECT_LT(form.Button1->x(), form.Button2->x());
    EXPECT_LE(form.Button3->geometry().right(), form.width());
  }
}

TEST(WarnDlg, HookAnswersInsteadOfTheForm) {
  QString asked;
  TDialogHooks hooks;
  hooks.Question = [&](const QString& caption, const QString& text) {
    asked = caption + "|" + text;
    return wrNo;
  };
  EXPECT_EQ(WarnDlg("Предупреждение", "Удалить выделенный контур ?", &hooks), wrNo);
  EXPECT_EQ(asked, "Предупреждение|Удалить выделенный контур ?");
}

} // namespace
