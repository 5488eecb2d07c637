// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: bars, menus, the commands behind every button and the start-up steps.
#include "app/MainForm.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include "app/AboutBox.h"
#include "app/Icons.h"
#include "app/Language.h"
#include "app/SettingsPaths.h"
#include "app/ToolBtn.h"
#include "app/WarnForm.h"
#include "app/WindowPlace.h"
#include "model/ParamsFile.h"
#include "model/Records.h"
#include "platform/BinaryFile.h"
#include "platform/FileFailure.h"
#include "platform/qt/QtTranslations.h"

namespace {

const char* const Caption = QT_TRANSLATE_NOOP("TMainForm", "Кавелунд подвесных потолков");
const char* const WarnCaption = QT_TRANSLATE_NOOP("TMainForm", "Предупреждение");

// The Qt form of a filter written as "Name|*.ext|Name|*.*".
QString QtFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString pattern = parts[i + 1];
    if (pattern == "*.*") pattern = "*"; // every file, also those without an extension
    out << parts[i] + " (" + pattern + ")";
  }
  return out.join(";;");
}

// Why a plan file could not be opened, in the user's words, naming the file; the platform's
// own message follows in brackets. No error: the file was read but its points are out of range.
QString OpenFailure(const QString& path, const std::optional<EInOutError>& error) {
  const QFileInfo file(path);
  QString why;
  if (!error)
    why = QCoreApplication::translate("TMainForm", "файл повреждён: точки плана лежат дальше 1000 м от начала координат");
  else if (file.isDir())
    why = QCoreApplication::translate("TMainForm", "это папка, а не файл");
  else if (error->ErrorCode == RecordErrorCode)
    return QCoreApplication::translate("TMainForm", "Не удалось открыть план «%1»: %2")
               .arg(path, QString::fromStdString(error->what())) + ".";
  else if (error->ErrorCode == ReadBeyondEnd().ErrorCode)
    why = file.size() == 0 ? QCoreApplication::translate("TMainForm", "файл пуст") : QCoreApplication::translate("TMainForm", "файл повреждён или обрезан");
  else if (error->ErrorCode == FileErrorFromErrno(ENOENT).ErrorCode)
    why = QCoreApplication::translate("TMainForm", "файл не найден");
  else if (error->ErrorCode == FileErrorFromErrno(EACCES).ErrorCode)
    why = QCoreApplication::translate("TMainForm", "нет доступа к файлу");
  else
    why = QCoreApplication::translate("TMainForm", "ошибка чтения файла");
  QString message = QCoreApplication::translate("TMainForm", "Не удалось открыть план «%1»: %2").arg(path, why);
  if (error) message += " (" + QString::fromStdString(error->what()) + ")";
  return message + ".";
}

} // namespace

TMainForm::TMainForm(const QStringList& Args, const QString& ProgramDir, TMainFormHooks Hooks)
    : FHooks(std::move(Hooks)), FProgramDir(ProgramDir) {
  setWindowTitle(tr(Caption));
  setWindowIcon(QIcon(ProgramIcon(64)));
  // Wide enough for the status panels of every tool.
  PlaceWindow(*this, "MainWindow", {960, 640});
  OpenDialog1 = SaveDialog1 = {"kdf", "Plan", tr("Планы Кавелунда|*.kdf|Все файлы|*.*")};
  OpenDialog1.Filter = tr("Планы Кавелунда|*.kdf|Чертежи DXF|*.dxf|Все файлы|*.*");
  OpenDialog2 = SaveDialog2 = {"kpm", "Default", tr("Параметры Кавелунда|*.kpm|Все файлы|*.*")};
  DxfOpenDialog = {"dxf", "", tr("Чертежи DXF|*.dxf|Все файлы|*.*")};
  DxfSaveDialog = {"dxf", "", tr("Чертежи DXF|*.dxf")};

  BuildBars();
  BuildMenus();
  SetUpComponents();
  SetUpBackground();
  SetUpFixtures();
  WireCommands();

  // Key preview: the window sees every key before the focused control does.
  create();
  windowHandle()->installEventFilter(this);

  // The first whole "Default.kpm" of the user's, the installed and the program's folder; a
  // damaged one is named and passed over.
  for (const QString& defaults : DefaultsFiles(FProgramDir)) {
    if (!QFileInfo::exists(defaults)) continue;
    if (const QString problem = ParamsFileProblem(defaults); !problem.isEmpty()) {
      ShowError(defaults + ": " + problem);
      continue;
    }
    ReadParamsFile(defaults);
    break;
  }
  PlanSizeBox->setCurrentIndex(1);
  CurrentFileName = "Plan.kdf";
  SetTitle();
  if (!Args.isEmpty()) {
    // A path with spaces arrives as several arguments; the joined path names the plan, in the
    // title and as the name it is saved under. A plan that cannot be read leaves "Plan.kdf".
    const QString path = Args.join(' ');
    if (IsDxfPath(path)) {
      OpenDxf(path);
    } else if (LoadPlan(path)) {
      CurrentFileName = QFileInfo(path).fileName();
      FPlanPath = path;
      SetTitle();
    }
  }

  FAboutBox = new TAboutBox(this);

  // The plotter draws while this window is the application's active one; a dialog of the
  // application switches it off. The help window is the help viewer, not a dialog, and
  // leaving the application altogether leaves the plan as it is.
  PlotterActive(true);
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
    // An open menu or list takes the focus, but the window stays the active one.
    if (focus && (focus->type() == Qt::Popup || focus->type() == Qt::ToolTip)) return;
    const bool help = FHelpWindow && focus == FHelpWindow->windowHandle();
    if (focus == windowHandle() || help || (!focus && !QApplication::activeModalWidget())) {
      if (!FPlotterOn) {
        PlotterActive(true);
        Redraw();
      }
    } else if (focus) {
      PlotterActive(false);
      // Not every window system gives the focus back when a dialog closes.
      connect(
          focus, &QWindow::visibleChanged, this,
          [this](bool visible) {
            if (visible) return;
            // Once the dialog has left the modal stack.
            QTimer::singleShot(0, this, [this] {
              if (FPlotterOn || QApplication::activeModalWidget()) return;
              PlotterActive(true);
              Redraw();
            });
          },
          Qt::SingleShotConnection);
    }
  });
}

TMainForm::~TMainForm() {
  // A layout or search still running is dropped unheard.
  StopRun();
  for (std::thread& t : FDxfThreads)
    t.join();
  // The tools and the plan box go before the widgets that show them.
  Plotter1.Deactivate();
  SlabGrid1.SetStatusBar(nullptr);
  PlanBox1.SetStatusBar(nullptr);
  PlanBox1.SetHost(nullptr);
}

// A "*" before the name while the plan differs from its file.
void TMainForm::SetTitle() {
  const QString title = tr(Caption) + " - " + (Storage1.Saved ? "" : "*") + CurrentFileName;
  if (windowTitle() != title) setWindowTitle(title);
}

void TMainForm::ShowError(const QString& message) {
  AsDialog([&] {
    if (FHooks.ErrorBox)
      FHooks.ErrorBox(message);
    else
      QMessageBox::critical(this, QApplication::applicationName(), message);
  });
}

QString TMainForm::AskPath(const TFileDialog& dialog, bool save) {
  TFileDialog asked = dialog;
  if (asked.Folder.isEmpty()) asked.Folder = DialogFolder();
  QString path;
  AsDialog([&] { path = ShowFileDialog(asked, save); });
  if (!path.isEmpty()) FLastFolder = QFileInfo(path).absolutePath();
  return path;
}

QString TMainForm::DialogFolder() const {
  if (!FPlanPath.isEmpty()) return QFileInfo(FPlanPath).absolutePath();
  if (!FDrawingPath.isEmpty()) return QFileInfo(FDrawingPath).absolutePath();
  return FLastFolder;
}

QString TMainForm::BesidePlan(const QString& Extension) const {
  return QFileInfo(CurrentFileName).completeBaseName() + "." + Extension;
}

QString TMainForm::ShowFileDialog(const TFileDialog& dialog, bool save) {
  if (FHooks.FileDialog) return FHooks.FileDialog(dialog, save);
  QFileDialog d(this);
  d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  d.setDefaultSuffix(dialog.DefaultExt);
  d.setNameFilter(QtFilter(dialog.Filter));
  if (!dialog.Folder.isEmpty()) d.setDirectory(dialog.Folder);
  d.selectFile(dialog.FileName);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().first();
}

// Runs one step of a file command; a file error shows the error box and ends the command.
bool TMainForm::FileCommand(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const EInOutError& e) {
    ShowError(QString::fromStdString(e.what()));
    return false;
  }
}

// The same for a command on one file, whose failure is told naming the file and what went wrong.
bool TMainForm::FileCommand(TFileAction Action, const QString& path,
                            const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const EInOutError& e) {
    ShowError(QString::fromStdString(FileFailureText(Action, path.toStdString(), &e)));
    return false;
  }
}

// The question names the file the changes would go to.
uint8_t TMainForm::AskSave() {
  return Ask(tr("Сохранить изменения в файле «%1»?").arg(CurrentFileName));
}

uint8_t TMainForm::Ask(const QString& question) {
  uint8_t answer = 0;
  AsDialog([&] { answer = WarnDlg(tr(WarnCaption), question, &FHooks); });
  return answer;
}

void TMainForm::ClearStorage() {
  Session1.ClearPlan();
  DropBackground();
}

void TMainForm::StartNewPlan() {
  ClearStorage();
  PlanBox1.SetPlanOrigin({0, 0});
  CurrentFileName = "Plan.kdf";
  FPlanPath.clear();
  FDrawingPath.clear();
  Storage1.Saved = true;
  SetTitle();
  Storage1.Contours().SelectContour(0);
  Storage1.Contours().SetActiveContour(0);
  ShowTileSystem();
  Redraw();
}

void TMainForm::DoNew() {
  if (Storage1.Saved) {
    StartNewPlan();
    return;
  }
  switch (AskSave()) {
  case wrYes:
    SaveBtn->SetDown(true);
    if (Storage1.Saved) StartNewPlan();
    break;
  case wrNo:
    StartNewPlan();
    break;
  default:
    break;
  }
}

// The first contour with points becomes current and active; without any, contour 255.
void TMainForm::ActivateFirstContour() {
  TContours& c = Storage1.Contours();
  int32_t n = 1;
  c.SelectContour(n);
  while (c.PointCount() == 0 && n < c.LastContour())
    c.SelectContour(++n);
  if (c.PointCount() == 0) c.SelectContour(n = TContours::FileContours);
  c.SetActiveContour(n);
}

void TMainForm::DoOpen() {
  if (!Storage1.Saved) {
    switch (AskSave()) {
    case wrYes:
      SaveBtn->SetDown(true);
      if (!Storage1.Saved) return;
      break;
    case wrNo:
      // The changes may go, but only for a plan that replaces them: a cancelled file dialog
      // leaves the plan unsaved, so the next Exit still asks.
      break;
    default:
      return;
    }
  }
  const QString path = AskPath(FImportDxf ? DxfOpenDialog : OpenDialog1, false);
  if (path.isEmpty()) return;
  if (IsDxfPath(path)) return OpenDxf(path);
  if (!LoadPlan(path)) return;
  CurrentFileName = QFileInfo(path).fileName();
  FPlanPath = path;
  FDrawingPath.clear();
  SetTitle();
  Redraw();
}

// A plan with a file of its own goes back to it without a dialog; "Сохранить как…" and a plan
// without a file ask for the path.
void TMainForm::DoSave() {
  QString path = FPlanPath;
  if (FSaveAs || path.isEmpty()) {
    TFileDialog dialog = SaveDialog1;
    dialog.FileName = CurrentFileName;
    path = AskPath(dialog, true);
  }
  if (path.isEmpty()) return;
  if (!FileCommand(TFileAction::SavePlan, path, [&] { Storage1.SaveToFile(path.toStdString()); }))
    return;
  CurrentFileName = QFileInfo(path).fileName();
  FPlanPath = path;
  FDrawingPath.clear();
  Storage1.Saved = true;
  SetTitle();
}

void TMainForm::DoDeleteContour() {
  TContours& c = Storage1.Contours();
  if (c.PointCount() == 0) return;
  if (Ask(tr("Удалить выделенный контур ?")) != wrYes) return;
  // A room's own grid goes with its outer contour, in the same undo step: a contour drawn later
  // under the free number must not find it.
  if (Storage1.RoomGrids().count(c.CurrentContour())) Storage1.ClearRoomGrid(c.CurrentContour());
  c.ClearContour();
  ActivateFirstContour();
  c.SelectContour(c.ActiveContour());
  Redraw();
}

void TMainForm::DoExit() {
  if (!Storage1.Saved) {
    switch (AskSave()) {
    case wrYes:
      SaveBtn->SetDown(true);
      if (!Storage1.Saved) return;
      break;
    case wrNo:
      break;
    default:
      return; // "Отмена", and a question closed by its own button, keep the work
    }
  }
  FClosing = true;
  close();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  if (FClosing || Storage1.Saved) {
    KeepWindowPlace(*this, "MainWindow");
    event->accept();
    return;
  }
  bool close = false;
  switch (AskSave()) {
  case wrYes:
    SaveBtn->SetDown(true);
    close = Storage1.Saved;
    break;
  case wrNo:
    close = true;
    break;
  default:
    break; // a closed dialog or "Отмена" keeps the window open
  }
  if (close) {
    KeepWindowPlace(*this, "MainWindow");
    event->accept();
  } else {
    event->ignore();
  }
}

// The Delete key presses the delete button and still goes on to the focused control.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete)
    DelCntrBtn->SetDown(true);
  return QMainWindow::eventFilter(watched, event);
}

// A damaged file leaves the user's plan and its unsaved state alone.
bool TMainForm::LoadPlan(const QString& path) {
  const TOpenResult opened = Session1.OpenPlan(path.toStdString());
  if (!opened.Ok) {
    ShowError(OpenFailure(path, opened.Error));
    return false;
  }
  FitPlanSize();
  LayOut();
  Storage1.Saved = true;
  // The opened plan is where undo stops: taking back its points would empty a plan that still
  // carries the file's name, and the next save would write that over the file.
  UndoChanges1.ClearJournal();
  UndoState();
  ActivateFirstContour();
  ShowTileSystem();
  ShowBackground();
  ShowWholePlan();
  if (!opened.Warning.empty()) ShowError(QString::fromStdString(opened.Warning));
  return true;
}

void TMainForm::ShowHelp() {
  if (!FHelpWindow) {
    FHelpWindow = new QTextBrowser(this);
    FHelpWindow->setWindowFlag(Qt::Window);
    FHelpWindow->setWindowTitle(tr("Кавелунд — справка"));
    FHelpWindow->resize(640, 560);
    FHelpWindow->setOpenExternalLinks(false);
  }
  if (const QString page = HelpPage(FProgramDir, LoadedLanguage()); !page.isEmpty())
    FHelpWindow->setSource(QUrl::fromLocalFile(page));
  else
    FHelpWindow->setHtml(tr("<p>Справка не найдена.</p>"));
  FHelpWindow->show();
  FHelpWindow->raise();
}

void TMainForm::Redraw() {
  PlanBox1.Redraw();
}
