// The real main window: save prompts, file commands, start-up and the command line.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "QtPrinters.h"
#include "app/ToolBtn.h"
#include "app/WarnFm.h"
#include "app/MainForm.h"
#include "model/ParamsFile.h"

namespace {

const QString SavePrompt = "Предупреждение|Сохранить изменения в файле ?";

TEST_F(MainWindow, StartsWithThePlanSizeTitleAndSwitches) {
  auto w = Open();
  EXPECT_EQ(w->windowTitle(), "Кавелунд подвесных потолков - Plan.kdf");
  EXPECT_EQ(w->CurrentFileName, "Plan.kdf");
  EXPECT_EQ(w->PlanSizeBox->currentIndex(), 1);
  EXPECT_EQ(w->PlanSizeBox->count(), 6);
  EXPECT_TRUE(w->Storage1.Saved);
  for (TToolBtn* b : {w->ShowCntrBtn, w->ShowFullSlabBtn, w->ShowFullBindBtn}) {
    EXPECT_TRUE(b->Down());
    EXPECT_TRUE(w->MenuOf(b)->isChecked());
  }
  EXPECT_FALSE(w->ShowCutSlabBtn->Down());
  EXPECT_TRUE(w->PanelItem->isChecked());
  EXPECT_FALSE(w->UndoBtn->isEnabled());
  EXPECT_FALSE(w->RedoBtn->isEnabled());
  EXPECT_EQ(w->ZoomInItem->shortcut(), QKeySequence("Ctrl+I"));
  EXPECT_EQ(w->MenuOf(w->UndoBtn)->shortcut(), QKeySequence("Ctrl+Z"));
  EXPECT_EQ(w->CalcBtn->toolTip(), "Смещение плитки");
  EXPECT_EQ(w->MenuOf(w->CalcBtn)->text(), "Подсчет");
  EXPECT_TRUE(asked.isEmpty());
}

// What each answer to New's save prompt does, with the save dialog cancelled or not.
TEST_F(MainWindow, NewAsksBeforeTheChangesAreLost) {
  const struct {
    uint8_t answer;
    QString savePath; // empty: cancelled
    bool cleared;
  } cases[] = {{wrYes, "", false},
               {wrYes, "saved.kdf", true},
               {wrNo, "", true},
               {wrCancel, "", false},
               {wrClosed, "", false}};
  for (const auto& c : cases) {
    auto w = Open();
    Modify(*w);
    answers = {c.answer};
    paths = {c.savePath.isEmpty() ? QString()
                                  : QString::fromStdString(dir / c.savePath.toStdString())};
    asked.clear();
    w->NewBtn->SetDown(true);
    EXPECT_EQ(asked, QStringList{SavePrompt});
    EXPECT_EQ(w->Storage1.Contours().ContourCount(1) == 0, c.cleared) << int(c.answer);
    EXPECT_EQ(w->Storage1.Saved, c.cleared);
    EXPECT_FALSE(w->NewBtn->Down());
    EXPECT_FALSE(w->SaveBtn->Down());
    paths.clear();
  }
  EXPECT_TRUE(fs::exists(dir / "saved.kdf"));
}

TEST_F(MainWindow, NewPlanCountsAsSaved) {
  auto w = Open();
  Modify(*w);
  answers = {wrNo};
  w->NewBtn->SetDown(true);
  w->NewBtn->SetDown(true); // asks nothing the second time
  EXPECT_EQ(asked.size(), 1);
  EXPECT_EQ(w->Storage1.Contours().CurrentContour(), 0);
  EXPECT_EQ(w->Storage1.Contours().ActiveContour(), 0);
  w->ExitItem->trigger();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(asked.size(), 1);
}

TEST_F(MainWindow, OpenAfterNoCountsAsSavedEvenWhenCancelled) {
  auto w = Open();
  Modify(*w);
  answers = {wrNo};
  w->LoadBtn->SetDown(true); // the open dialog is cancelled
  EXPECT_EQ(dialogs, QStringList{"open:Plan"});
  EXPECT_TRUE(w->Storage1.Saved);
  EXPECT_GT(w->Storage1.Contours().ContourCount(1), 0);
  w->ExitItem->trigger();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(asked.size(), 1);
}

TEST_F(MainWindow, OpenThatIsNotSavedOpensNoDialog) {
  for (uint8_t answer : {wrYes, wrCancel, wrClosed}) {
    auto w = Open();
    Modify(*w);
    dialogs.clear();
    answers = {answer};
    w->LoadBtn->SetDown(true); // "Да" meets a cancelled save dialog
    EXPECT_EQ(dialogs, answer == wrYes ? QStringList{"save:Plan.kdf"} : QStringList{});
    EXPECT_FALSE(w->Storage1.Saved);
    EXPECT_FALSE(w->LoadBtn->Down());
  }
}

TEST_F(MainWindow, OpenMakesTheFirstContourWithPointsActive) {
  WritePlan(dir / "four.kdf", {4, 9});
  auto w = Open();
  paths = {QString::fromStdString(dir / "four.kdf")};
  w->LoadBtn->SetDown(true);
  EXPECT_EQ(w->windowTitle(), "Кавелунд подвесных потолков - four.kdf");
  EXPECT_EQ(w->Storage1.Contours().CurrentContour(), 4);
  EXPECT_EQ(w->Storage1.Contours().ActiveContour(), 4);
  EXPECT_TRUE(w->Storage1.Saved);
}

// A damaged file: the error box, and the plan holds what was read and counts as modified.
TEST_F(MainWindow, OpenOfADamagedFileKeepsWhatWasRead) {
  WritePlan(dir / "good.kdf", {1, 2});
  auto bytes = ReadAll(dir / "good.kdf");
  bytes.resize(8 + 4 + 5 * 8 + 4 + 8); // offsets, contour 1, the count and a point of contour 2
  WriteBytes(dir / "bad.kdf", bytes);
  auto w = Open();
  Modify(*w);
  answers = {wrNo};
  paths = {QString::fromStdString(dir / "bad.kdf")};
  w->LoadBtn->SetDown(true);
  EXPECT_EQ(errors, QStringList{"Read beyond end of file"});
  EXPECT_EQ(w->Storage1.Contours().ContourCount(1), 5);
  EXPECT_FALSE(w->Storage1.Saved);
  EXPECT_FALSE(w->LoadBtn->Down());
  EXPECT_EQ(w->windowTitle(), "Кавелунд подвесных потолков - Plan.kdf");
}

TEST_F(MainWindow, ExitAndCloseDifferInTheClosedDialog) {
  const struct {
    bool exit;
    uint8_t answer;
    bool closed;
  } cases[] = {{true, wrClosed, true},   {false, wrClosed, false}, {true, wrCancel, false},
               {false, wrCancel, false}, {true, wrNo, true},       {false, wrNo, true},
               {true, wrYes, false},     {false, wrYes, false}}; // "Да" with the save cancelled
  for (const auto& c : cases) {
    auto w = Open();
    Modify(*w);
    answers = {c.answer};
    asked.clear();
    if (c.exit)
      w->ExitItem->trigger();
    else
      w->close();
    EXPECT_EQ(asked, QStringList{SavePrompt});
    EXPECT_EQ(!w->isVisible(), c.closed) << c.exit << " " << int(c.answer);
    EXPECT_FALSE(w->Storage1.Saved);
  }
}

TEST_F(MainWindow, SaveWritesThePlanAndTakesItsName) {
  auto w = Open();
  Modify(*w);
  paths = {QString::fromStdString(dir / "room.kdf")};
  w->MenuOf(w->SaveBtn)->trigger();
  EXPECT_EQ(dialogs, QStringList{"save:Plan.kdf"});
  EXPECT_TRUE(w->Storage1.Saved);
  EXPECT_EQ(w->CurrentFileName, "room.kdf");
  EXPECT_EQ(w->windowTitle(), "Кавелунд подвесных потолков - room.kdf");
  EXPECT_EQ(ReadAll(dir / "room.kdf").size(), 8u + 255 * 4 + 5 * 8);
  w->close();
  EXPECT_FALSE(w->isVisible());
}

TEST_F(MainWindow, DeleteContourAsksOnlyWhenThereIsSomething) {
  auto w = Open();
  TContours& c = w->Storage1.Contours();
  c.SelectContour(5);
  w->DelCntrBtn->SetDown(true); // empty: no question
  EXPECT_TRUE(asked.isEmpty());
  AddRect(w->Storage1, 3, 0, 0, 500, 500);
  AddRect(w->Storage1, 7, 0, 0, 500, 500);
  c.SelectContour(3);
  answers = {wrNo, wrYes};
  w->DelCntrBtn->SetDown(true);
  EXPECT_EQ(c.ContourCount(3), 5);
  QTest::keyClick(w->windowHandle(), Qt::Key_Delete); // the key presses the button
  EXPECT_EQ(asked, QStringList(2, "Предупреждение|Удалить выделенный контур ?"));
  EXPECT_EQ(c.ContourCount(3), 0);
  EXPECT_EQ(c.CurrentContour(), 7);
  EXPECT_EQ(c.ActiveContour(), 7);
  EXPECT_FALSE(w->DelCntrBtn->Down());
}

// A path with a space arrives as two arguments.
TEST_F(MainWindow, CommandLineJoinsTheArguments) {
  fs::create_directories(dir.path / "my plans");
  WritePlan(dir / "my plans/two rooms.kdf", {2, 3});
  auto w = Open({QString::fromStdString(dir / "my"), "plans/two", "rooms.kdf"});
  EXPECT_TRUE(errors.isEmpty());
  EXPECT_EQ(w->windowTitle(), "Кавелунд подвесных потолков - rooms.kdf");
  EXPECT_EQ(w->Storage1.Contours().ContourCount(2), 5);
  EXPECT_EQ(w->Storage1.Contours().ActiveContour(), 2);
  EXPECT_TRUE(w->Storage1.Saved);
}

TEST_F(MainWindow, FailedStartFilesLetTheWindowOpen) {
  auto w = Open({QString::fromStdString(dir / "missing.kdf")});
  EXPECT_EQ(errors, QStringList{"File not found"});
  EXPECT_EQ(w->windowTitle(), "Кавелунд подвесных потолков - missing.kdf");
  EXPECT_EQ(w->PlanSizeBox->currentIndex(), 1);

  errors.clear();
  WriteBytes(dir / "Default.kpm", std::vector<uint8_t>(100, 0));
  auto w2 = Open();
  EXPECT_EQ(errors, QStringList{"Read beyond end of file"});
  EXPECT_EQ(w2->windowTitle(), "Кавелунд подвесных потолков - Plan.kdf");
  EXPECT_EQ(w2->PlanSizeBox->currentIndex(), 1);
}

TEST_F(MainWindow, PanelItemHidesTheBottomBar) {
  auto w = Open();
  w->PanelItem->trigger();
  EXPECT_FALSE(w->PanelItem->isChecked());
  EXPECT_FALSE(w->Panel2->isVisible());
  w->PanelItem->trigger();
  EXPECT_TRUE(w->Panel2->isVisible());
}

} // namespace

namespace {

TEST_F(MainWindow, HelpShowsItsStartPageAndAboutTheVersion) {
  auto w = Open({}, KAVELUND_APP_DIR);
  w->HelpItem->trigger();
  ASSERT_NE(w->HelpWindow(), nullptr);
  EXPECT_TRUE(w->HelpWindow()->isVisible());
  EXPECT_TRUE(w->HelpWindow()->source().path().endsWith("/help/index.html"));
  EXPECT_TRUE(w->HelpWindow()->toPlainText().contains("Смещение плитки"));

  QStringList texts;
  QTimer::singleShot(0, [&] {
    for (QLabel* l : w->AboutBox()->findChildren<QLabel*>())
      texts << l->text();
    w->AboutBox()->accept();
  });
  w->AboutItem->trigger();
  EXPECT_TRUE(texts.contains("Версия 1.2"));
  EXPECT_TRUE(texts.contains("Кавелунд"));
}

} // namespace

namespace {

// The plotter and the undo tool paint while the window is active and step aside while a dialog
// has the focus.
TEST_F(MainWindow, DialogSwitchesThePlotterOff) {
  auto w = Open();
  w->activateWindow();
  QApplication::processEvents();
  const size_t painters = w->PlanBox1.PaintHandlers().size();
  ASSERT_GE(painters, 1u);
  size_t during = painters;
  QTimer::singleShot(50, [&] {
    during = w->PlanBox1.PaintHandlers().size();
    w->AboutBox()->accept();
  });
  w->AboutItem->trigger();
  QApplication::processEvents();
  EXPECT_EQ(during, painters - 2);
  EXPECT_EQ(w->PlanBox1.PaintHandlers().size(), painters);
}

} // namespace

namespace {

// Every menu in its order, separators as "-".
TEST_F(MainWindow, MenusListTheirItemsInOrder) {
  auto w = Open();
  QStringList got;
  for (QAction* menu : w->menuBar()->actions()) {
    QStringList items;
    for (QAction* a : menu->menu()->actions())
      items << (a->isSeparator() ? "-" : a->text());
    got << menu->text() + ": " + items.join(", ");
  }
  const QStringList want = {
      "&Файл: Создать, Открыть, Сохранить, -, Отчет, -, Выход",
      "&Вид: &Панель, -, Контур, Резанные плитки, Целые плитки, Направляющие 3,65 м., "
      "Направляющие 1,22 м., Направляющие 0,61 м., Целые направляющие, -, Привязка к углу, "
      "Привязка к сторонам, По центру, Оптимально, -, Увеличение, Уменьшение",
      "&Инструменты: Отменить действие, Восстановить действие, -, Сетка, -, Увеличение, "
      "Уменьшение, -, Произвольный контур, Прямоугольный контур, Эллиптический контур, -, "
      "Подсчет, -, Выделение контура, Удаление контура, Вращение контура, Поворот влево, "
      "Поворот вправо, Перемещение контура, -, Добавление точки, Изменение точки, Удаление "
      "точки",
      "&Параметры: Изменить параметры, Сохранить параметры, Загрузить параметры",
      "П&омощь: Справка, О программе..."};
  EXPECT_EQ(got, want);
}

} // namespace
