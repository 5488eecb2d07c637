// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window: save prompts, file commands, start-up and the command line.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "app/RprtForm.h"
#include "QtPrinters.h"
#include "app/Language.h"
#include "app/MainForm.h"
#include "app/ToolBtn.h"
#include "app/WarnForm.h"
#include "layout/ReportTable.h"
#include "model/ParamsFile.h"
#include "platform/Translate.h"
#include "platform/qt/QtTranslations.h"

namespace {

const QString SavePrompt = "Предупреждение|Сохранить изменения в файле «Plan.kdf»?";

TEST_F(MainWindow, StartsWithThePlanSizeTitleAndSwitches) {
  auto w = Open();
  EXPECT_EQ(w->windowTitle(), "Кавелунд подвесных потолков - Plan.kdf");
  EXPECT_EQ(w->CurrentFileName, "Plan.kdf");
  EXPECT_EQ(w->PlanSizeBox->currentIndex(), 1);
  EXPECT_EQ(w->PlanSizeBox->count(), 14); // 5 .. 30 m, whole floors to 200 m, the plan's own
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

// "Нет" lets the changes go only for the plan that replaces them.
TEST_F(MainWindow, OpenAfterNoThenCancelledKeepsThePlanUnsaved) {
  auto w = Open();
  Modify(*w);
  answers = {wrNo};
  w->LoadBtn->SetDown(true); // the open dialog is cancelled
  EXPECT_EQ(dialogs, QStringList{"open:Plan"});
  EXPECT_FALSE(w->Storage1.Saved);
  EXPECT_EQ(w->Storage1.Contours().ContourCount(1), 5);
  answers = {wrCancel};
  w->ExitItem->trigger();
  EXPECT_TRUE(w->isVisible()) << "Exit asks again";
  EXPECT_EQ(asked, QStringList(2, SavePrompt));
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

// Plan files that cannot be opened, each with what the message says is wrong.
struct BadPlan {
  const char* name;
  std::function<void(const std::string& path)> make;
  const char* why;
};

std::vector<BadPlan> BadPlans(const TempDir& dir) {
  WritePlan(dir / "good.kdf", {1, 2});
  const std::vector<uint8_t> good = ReadAll(dir / "good.kdf");
  return {
      {"truncated.kdf",
       [good](const std::string& p) {
         // Offsets, contour 1, the count and one point of contour 2.
         WriteBytes(p, std::vector<uint8_t>(good.begin(), good.begin() + 8 + 4 + 5 * 8 + 4 + 8));
       },
       "файл повреждён или обрезан (Read beyond end of file)"},
      {"empty.kdf", [](const std::string& p) { WriteBytes(p, {}); },
       "файл пуст (Read beyond end of file)"},
      {"random.kdf",
       [](const std::string& p) {
         std::vector<uint8_t> bytes(4096);
         uint32_t x = 12345;
         for (uint8_t& b : bytes)
           b = static_cast<uint8_t>((x = x * 1103515245 + 12345) >> 16);
         WriteBytes(p, bytes);
       },
       "файл повреждён или обрезан (Read beyond end of file)"},
      {"folder.kdf", [](const std::string& p) { fs::create_directory(p); },
       "это папка, а не файл (File access denied)"},
      {"missing.kdf", [](const std::string&) {}, "файл не найден (File not found)"},
      {"100km.kdf",
       [](const std::string& p) {
         TStorage s;
         AddRect(s, 1, 0, 0, 100000000, 100000000); // a square of 100 km
         s.SaveToFile(p);
       },
       "файл повреждён: точки плана лежат дальше 1000 м от начала координат"},
  };
}

QString OpenMessage(const std::string& path, const char* why) {
  return "Не удалось открыть план «" + QString::fromStdString(path) + "»: " + why + ".";
}

// A plan that cannot be read is not opened at all: the plan on screen, its name, its unsaved
// state and the file it came from stay as they were, and the message says what is wrong.
TEST_F(MainWindow, FailedOpenLeavesThePlanAlone) {
  for (const BadPlan& bad : BadPlans(dir)) {
    const std::string path = dir / bad.name;
    bad.make(path);
    paths = {QString::fromStdString(dir / "good.kdf")};
    auto w = Open();
    w->LoadBtn->SetDown(true);
    ASSERT_EQ(w->CurrentFileName, "good.kdf");
    Modify(*w); // contour 1 now differs from the file
    TContours& c = w->Storage1.Contours();
    const std::vector<TPlanPoint> before = c.Points();
    const std::vector<uint8_t> onDisk = ReadAll(dir / "good.kdf");
    errors.clear();
    answers = {wrNo};
    paths = {QString::fromStdString(path)};
    w->LoadBtn->SetDown(true);
    EXPECT_EQ(errors, QStringList{OpenMessage(path, bad.why)}) << bad.name;
    EXPECT_EQ(c.Points(), before) << bad.name;
    EXPECT_FALSE(w->Storage1.Saved) << bad.name;
    EXPECT_EQ(w->windowTitle(), "Кавелунд подвесных потолков - *good.kdf") << bad.name;
    EXPECT_FALSE(w->LoadBtn->Down());
    EXPECT_EQ(ReadAll(dir / "good.kdf"), onDisk);
    // The window goes on: the plan is still drawn and edited, and Exit still asks.
    AddRect(w->Storage1, 9, 4000, 4000, 5000, 5000);
    w->PlanBox1.Redraw();
    answers = {wrCancel};
    w->ExitItem->trigger();
    EXPECT_TRUE(w->isVisible()) << bad.name;
  }
}

// The question closed by its own button keeps the work, whether Exit or the window's close asked.
TEST_F(MainWindow, ExitAndCloseKeepTheWorkUnlessTold) {
  const struct {
    bool exit;
    uint8_t answer;
    bool closed;
  } cases[] = {{true, wrClosed, false},  {false, wrClosed, false}, {true, wrCancel, false},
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

// Once the plan has a file of its own, Save writes to it without a dialog; Save As always asks,
// and New leaves the plan without a file again.
TEST_F(MainWindow, SaveGoesBackToThePlansOwnFile) {
  WritePlan(dir / "офис.kdf", {1});
  auto w = Open();
  paths = {QString::fromStdString(dir / "офис.kdf")};
  w->LoadBtn->SetDown(true);
  dialogs.clear();
  Modify(*w);
  QTest::keySequence(w->windowHandle(), QKeySequence("Ctrl+S"));
  EXPECT_TRUE(dialogs.isEmpty());
  EXPECT_TRUE(w->Storage1.Saved);
  TStorage back;
  back.LoadFromFile(dir / "офис.kdf");
  EXPECT_EQ(back.Contours().ContourCount(1), 10); // the file's rectangle and the new one

  Modify(*w);
  answers = {wrYes};
  w->NewBtn->SetDown(true); // the prompt names the file and saves to it without asking
  EXPECT_EQ(asked, QStringList{"Предупреждение|Сохранить изменения в файле «офис.kdf»?"});
  EXPECT_TRUE(dialogs.isEmpty());
  EXPECT_TRUE(w->PlanPath().isEmpty());

  Modify(*w);
  paths = {QString::fromStdString(dir / "копия.kdf"), QString::fromStdString(dir / "ещё.kdf")};
  w->SaveBtn->SetDown(true); // no file of its own: the dialog comes
  QTest::keySequence(w->windowHandle(), QKeySequence("Shift+Ctrl+S"));
  EXPECT_EQ(dialogs, (QStringList{"save:Plan.kdf", "save:копия.kdf"}));
  EXPECT_EQ(w->CurrentFileName, "ещё.kdf");
  EXPECT_EQ(w->PlanPath(), QString::fromStdString(dir / "ещё.kdf"));
  EXPECT_TRUE(fs::exists(dir / "копия.kdf"));
  EXPECT_FALSE(w->SaveBtn->Down());

  // A file that fails to load leaves the plan on screen as it was, its own file included.
  auto bytes = ReadAll(dir / "офис.kdf");
  bytes.resize(20);
  WriteBytes(dir / "битый.kdf", bytes);
  const auto before = ReadAll(dir / "ещё.kdf");
  paths = {QString::fromStdString(dir / "битый.kdf")};
  dialogs.clear();
  w->LoadBtn->SetDown(true);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(w->PlanPath(), QString::fromStdString(dir / "ещё.kdf"));
  QTest::keySequence(w->windowHandle(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(dialogs, (QStringList{"open:Plan"}));
  EXPECT_EQ(ReadAll(dir / "ещё.kdf"), before);
}

// A failed save is told as a failed Open is: the file, what went wrong, the platform's words in
// brackets; a folder at the temporary file's name is named, not left to block every save.
TEST_F(MainWindow, FailedSavesSayWhyInTheUsersWords) {
  auto w = Open();
  Modify(*w);
  const std::string missing = dir / "нет/план.kdf";
  const std::string plan = dir / "план.kdf";
  fs::create_directory(TFileWriter::TempNameFor(plan));
  paths = {QString::fromStdString(missing), QString::fromStdString(plan)};
  w->SaveBtn->SetDown(true);
  w->SaveBtn->SetDown(true);
  EXPECT_EQ(errors, (QStringList{
                        QString::fromStdString("Не удалось сохранить план «" + missing +
                                               "»: нет такой папки (File not found)."),
                        QString::fromStdString("Не удалось сохранить план «" + plan +
                                               "»: на месте временного файла «" +
                                               TFileWriter::TempNameFor(plan) +
                                               "» стоит папка (File access denied).")}));
  EXPECT_FALSE(w->Storage1.Saved);
  EXPECT_TRUE(w->windowTitle().endsWith(" - *Plan.kdf")) << w->windowTitle().toStdString();
}

// "*" before the name while the plan differs from its file: after an edit, not after a save.
TEST_F(MainWindow, TitleMarksAnUnsavedPlan) {
  auto w = Open();
  EXPECT_EQ(w->windowTitle(), "Кавелунд подвесных потолков - Plan.kdf");
  Modify(*w);
  w->PlanBox1.Redraw();
  QApplication::processEvents();
  EXPECT_EQ(w->windowTitle(), "Кавелунд подвесных потолков - *Plan.kdf");
  paths = {QString::fromStdString(dir / "room.kdf")};
  w->SaveBtn->SetDown(true);
  EXPECT_EQ(w->windowTitle(), "Кавелунд подвесных потолков - room.kdf");
  w->Storage1.SetXOffset(100); // the tile offsets are the plan's too
  w->PlanBox1.Redraw();
  QApplication::processEvents();
  EXPECT_EQ(w->windowTitle(), "Кавелунд подвесных потолков - *room.kdf");
}

// The file dialogs start in the plan's folder, or in the last one used, with the plan's name.
TEST_F(MainWindow, FileDialogsStartBesideThePlan) {
  fs::create_directories(dir / "объект");
  WritePlan(dir / "объект/офис.kdf", {1});
  auto w = Open();
  const QString folder = QString::fromStdString(dir / "объект");
  paths = {folder + "/офис.kdf"};
  w->LoadBtn->SetDown(true);
  paths = {""};
  w->SaveAsItem->trigger();
  EXPECT_EQ(dialogs, (QStringList{"open:Plan", "save:офис.kdf"}));
  EXPECT_EQ(dialogFolders.back(), folder);
  w->NewBtn->SetDown(true); // no file of its own: the last folder used
  paths = {""};
  w->SaveBtn->SetDown(true);
  EXPECT_EQ(dialogFolders.back(), folder);
  // The report's PDF is proposed with the plan's name too.
  paths = {folder + "/офис.kdf"};
  w->LoadBtn->SetDown(true);
  QString proposed;
  w->Hooks().ReportForm = [&](TRprtForm& f) { proposed = f.PdfSuggestion; };
  w->RprtBtn->SetDown(true);
  w->Hooks().ReportForm = nullptr;
  EXPECT_EQ(proposed, folder + "/офис.pdf");
}

// A "Default.kpm" with absurd values, read at every start, cannot break printing or the bill:
// the values get their defaults, and one warning names the file and the fields.
TEST_F(MainWindow, AbsurdDefaultParametersAreHeldToTheirRanges) {
  {
    auto w = Open();
    // The program's own defaults are all in range: written and read back, nothing to warn of.
    w->WriteParamsFile(QString::fromStdString(dir / "Default.kpm"));
  }
  const std::vector<uint8_t> sound = ReadAll(dir / "Default.kpm");
  {
    auto w = Open();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    w->WriteParamsFile(QString::fromStdString(dir / "again.kpm"));
    EXPECT_EQ(ReadAll(dir / "again.kpm"), sound) << "an unchanged file saves byte for byte";
  }
  std::vector<uint8_t> bytes = sound;
  auto put = [&bytes](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
      bytes[at + i] = uint8_t(v >> (8 * i));
  };
  put(143 + 8, 10000);          // print contour line 10 000 wide
  put(779, uint32_t(-1000000)); // a negative runner price
  WriteBytes(dir / "Default.kpm", bytes);
  auto w = Open();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains(QString::fromStdString(dir / "Default.kpm")));
  EXPECT_TRUE(errors[0].contains("Печать на принтере › Сторона контура › толщина линии (10000)"))
      << errors[0].toStdString();
  EXPECT_EQ(w->Storage1.ContourStyle().LineStyle().Width(), 1);
  EXPECT_EQ(w->Storage1.Prices().BindCost(), TPrices().BindCost());
}

// The keys of every desktop program reach their commands.
TEST_F(MainWindow, DesktopKeys) {
  auto w = Open({}, KAVELUND_APP_DIR);
  EXPECT_EQ(w->MenuOf(w->NewBtn)->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(w->MenuOf(w->LoadBtn)->shortcut(), QKeySequence("Ctrl+O"));
  QTest::keySequence(w->windowHandle(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(dialogs, QStringList{"open:Plan"});
  QTest::keyClick(w->windowHandle(), Qt::Key_F1);
  ASSERT_NE(w->HelpWindow(), nullptr);
  EXPECT_TRUE(w->HelpWindow()->isVisible());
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

// A path with spaces arrives as several arguments: the joined path is read, names the plan in
// the title, and is the file a plain save writes to.
TEST_F(MainWindow, CommandLineJoinsTheArguments) {
  fs::create_directories(dir.path / "my plans");
  WritePlan(dir / "my plans/two rooms.kdf", {2, 3});
  auto w = Open({QString::fromStdString(dir / "my"), "plans/two", "rooms.kdf"});
  EXPECT_TRUE(errors.isEmpty());
  EXPECT_EQ(w->windowTitle(), "Кавелунд подвесных потолков - two rooms.kdf");
  EXPECT_EQ(w->Storage1.Contours().ContourCount(2), 5);
  EXPECT_EQ(w->Storage1.Contours().ActiveContour(), 2);
  EXPECT_TRUE(w->Storage1.Saved);
  EXPECT_EQ(w->PlanPath(), QString::fromStdString(dir / "my plans/two rooms.kdf"));
  w->SaveBtn->SetDown(true);
  EXPECT_TRUE(dialogs.isEmpty());
}

// A plan named on the command line that cannot be read: the message, and the window opens on
// an empty plan of its own name.
TEST_F(MainWindow, FailedStartFilesLetTheWindowOpen) {
  for (const BadPlan& bad : BadPlans(dir)) {
    const std::string path = dir / (std::string("start-") + bad.name);
    bad.make(path);
    errors.clear();
    auto w = Open({QString::fromStdString(path)});
    EXPECT_EQ(errors, QStringList{OpenMessage(path, bad.why)}) << bad.name;
    EXPECT_EQ(w->windowTitle(), "Кавелунд подвесных потолков - Plan.kdf") << bad.name;
    EXPECT_EQ(w->CurrentFileName, "Plan.kdf");
    EXPECT_TRUE(w->Storage1.Contours().Points().empty()) << bad.name;
    EXPECT_TRUE(w->Storage1.Saved);
    EXPECT_EQ(w->PlanSizeBox->currentIndex(), 1);
  }

  errors.clear();
  WriteBytes(dir / "Default.kpm", std::vector<uint8_t>(100, 0));
  auto w2 = Open();
  EXPECT_EQ(errors,
            QStringList{QString::fromStdString(dir / "Default.kpm") + ": Read beyond end of file"});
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
  EXPECT_TRUE(texts.contains("Версия " KAVELUND_VERSION));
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
      "&Файл: Создать, Открыть, Сохранить, Сохранить как…, -, Импорт DXF…, Экспорт DXF…, "
      "Чертеж подложкой…, Экспорт сметы…, -, Отчет, -, Выход",
      "&Вид: &Панель, -, Контур, Резанные плитки, Целые плитки, Направляющие 3,65 м., "
      "Направляющие 1,22 м., Направляющие 0,61 м., Целые направляющие, -, Привязка к углу, "
      "Привязка к сторонам, По центру, Оптимально, -, Сетка по комнатам, Своя сетка, Главные "
      "направляющие комнаты вдоль Y, -, Увеличение, "
      "Уменьшение, Показать весь план, "
      "-, Подложка, Убрать подложку",
      "&Инструменты: Отменить действие, Восстановить действие, -, Сетка, -, Увеличение, "
      "Уменьшение, -, Произвольный контур, Прямоугольный контур, Эллиптический контур, "
      "Контур по размерам…, -, "
      "Подсчет, -, Выделение контура, Удаление контура, Вращение контура, Поворот влево, "
      "Поворот вправо, Перемещение контура, -, Добавление точки, Изменение точки, Удаление "
      "точки, -, Комната по стенам, Все комнаты…, Поиск комнат…, -, Светильники, Тип "
      "светильника…, Равномерно…",
      "&Параметры: Изменить параметры, Сохранить параметры, Загрузить параметры, Сохранить как "
      "умолчание, Язык",
      "П&омощь: Справка, О программе..."};
  EXPECT_EQ(got, want);
}

// A key given to two items fires neither; every button's tip names it once.
TEST_F(MainWindow, ShortcutsAreDistinctAndEveryButtonHasItsMenuItem) {
  auto w = Open();
  QStringList keys;
  for (QAction* menu : w->menuBar()->actions())
    for (QAction* a : menu->menu()->actions())
      if (!a->shortcut().isEmpty()) keys << a->shortcut().toString();
  QStringList once = keys;
  once.removeDuplicates();
  EXPECT_EQ(keys, once);
  for (QWidget* bar : {w->ToolPanel1, w->Panel2})
    for (TToolBtn* b : bar->findChildren<TToolBtn*>()) {
      EXPECT_NE(w->MenuOf(b), nullptr) << b->toolTip().toStdString();
      EXPECT_FALSE(b->toolTip().isEmpty());
    }
}

} // namespace

namespace {

// The window opens centred the first time and where the user left it afterwards.
TEST_F(MainWindow, RemembersItsPlace) {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromStdString(dir.path.string()));
  QCoreApplication::setOrganizationName("KavelundTest");
  {
    auto w = Open();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(std::abs(w->geometry().center().x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(w->geometry().center().y() - screen.center().y()), 2);
    w->setGeometry(40, 50, 800, 560);
    w->close();
  }
  auto again = Open();
  EXPECT_EQ(again->geometry(), QRect(40, 50, 800, 560));
  again->close();
  QCoreApplication::setOrganizationName({});
}

} // namespace

namespace {

// The setting wins; without one an English locale gets English and every other Russian.
TEST(Language, TheSettingElseTheLocaleElseRussian) {
  const struct {
    QString Setting;
    QStringList UiLanguages;
    QString Want;
  } cases[] = {
      {"", {}, "ru"},           {"", {"C"}, "ru"},           {"", {"ru-RU", "ru"}, "ru"},
      {"", {"en-US"}, "en"},    {"", {"en-GB", "en"}, "en"}, {"", {"de-DE", "en-US"}, "ru"},
      {"ru", {"en-US"}, "ru"},  {"en", {"ru-RU"}, "en"},     {"fr", {"en-US"}, "en"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ProgramLanguage(c.Setting, c.UiLanguages), c.Want)
        << c.Setting.toStdString() << " " << c.UiLanguages.join(",").toStdString();
}

// In English the menus, the hints, the status bar and the platform-free layers' texts are
// English; back in Russian they are as written again.
TEST_F(MainWindow, SpeaksEnglishWhenEnglishIsLoaded) {
  LoadProgramTexts("en");
  InstallProgramTexts(*QCoreApplication::instance());
  {
    auto w = Open();
    QStringList menus;
    for (QAction* menu : w->menuBar()->actions())
      menus << menu->text();
    EXPECT_EQ(menus, QStringList({"&File", "&View", "&Tools", "&Parameters", "&Help"}));
    EXPECT_EQ(w->windowTitle().left(27), "Kavelund suspended ceilings");
    EXPECT_EQ(w->StatusBar1->PanelText(0), "X: 0 cm, Y: 0 cm");
    EXPECT_EQ(w->MenuOf(w->ShowBind2Btn)->text(), "Runners 1.22 m");
  }
  EXPECT_EQ(Tr("TReportTable", PurchaseTitle), "To buy");
  EXPECT_EQ(LoadedLanguage(), "en");
  LoadProgramTexts("ru");
  InstallProgramTexts(*QCoreApplication::instance());
  EXPECT_EQ(Tr("TReportTable", PurchaseTitle), "К закупке");
  auto w = Open();
  EXPECT_EQ(w->menuBar()->actions().front()->text(), "&Файл");
}

} // namespace

namespace {

// "Параметры → Язык" keeps the choice in the program's settings, never in a parameters file,
// marks it, and says that it takes effect at the next start.
TEST_F(MainWindow, TheLanguageChoiceIsKeptInTheSettings) {
  TempDir dir;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromStdString(dir.path.string()));
  auto w = Open();
  QMenu* params = w->menuBar()->actions()[3]->menu();
  QMenu* languages = params->actions().back()->menu();
  ASSERT_NE(languages, nullptr);
  const QList<QAction*> choices = languages->actions();
  ASSERT_EQ(choices.size(), 3);
  EXPECT_EQ(languages->title(), "Язык");
  EXPECT_EQ(choices[0]->text(), "Как в системе");
  EXPECT_TRUE(choices[0]->isChecked());
  choices[2]->trigger();
  EXPECT_EQ(StoredLanguage(), "en");
  EXPECT_TRUE(choices[2]->isChecked() && !choices[0]->isChecked());
  EXPECT_EQ(w->StatusBar1->Note(), "Язык сменится при следующем запуске программы");
  choices[1]->trigger();
  EXPECT_EQ(StoredLanguage(), "ru");
  choices[0]->trigger();
  EXPECT_EQ(StoredLanguage(), "");
  // Only the settings file was written.
  for (const auto& f : fs::recursive_directory_iterator(dir.path))
    if (f.is_regular_file()) {
      EXPECT_EQ(f.path().extension(), ".conf") << f.path();
    }
}

} // namespace
