// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: bars, menus, the commands behind every button and the start-up steps.
#include "app/MainForm.h"

#include <algorithm>
#include <cerrno>
#include <numbers>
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
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "app/AboutUn.h"
#include "app/Icons.h"
#include "app/Language.h"
#include "app/SettingsPaths.h"
#include "app/ToolBtn.h"
#include "app/WarnFm.h"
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

  BuildBars();
  BuildMenus();
  SetUpComponents();
  SetUpBackground();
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
  // The tools and the plan box go before the widgets that show them.
  Plotter1.Deactivate();
  SlabGrid1.SetStatusBar(nullptr);
  PlanBox1.SetStatusBar(nullptr);
  PlanBox1.SetHost(nullptr);
}

TToolBtn* TMainForm::AddButton(QWidget* bar, int x, int size, const char* picture, int group,
                               const char* hint) {
  auto* b = new TToolBtn(bar);
  const int side = size == 24 ? 30 : 25;
  b->setGeometry(x, (bar->height() - side) / 2, side, side);
  b->SetFlat(false);
  b->SetGroupIndex(group);
  b->setToolTip(tr(hint));
  const QPixmap face = ButtonFace(picture, size);
  b->SetFaceEnable(face);
  b->SetFaceDisable(DisabledFace(face));
  return b;
}

void TMainForm::BuildBars() {
  auto* central = new QWidget;
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  ToolPanel1 = new QWidget;
  ToolPanel1->setFixedHeight(38);
  Panel2 = new QWidget;
  Panel2->setFixedHeight(31);
  PlanView1 = new TQtPlanBoxView;
  column->addWidget(ToolPanel1);
  column->addWidget(PlanView1, 1);
  column->addWidget(Panel2);
  setCentralWidget(central);
  StatusBar1 = new TQtStatusBar;
  StatusBar1->setSizeGripEnabled(false);
  setStatusBar(StatusBar1);

  int x = 2;
  auto top = [&](const char* picture, int group, const char* hint) {
    TToolBtn* b = AddButton(ToolPanel1, x, 24, picture, group, hint);
    x += 32;
    return b;
  };
  NewBtn = top("new", 2, QT_TR_NOOP("Создание нового файла"));
  LoadBtn = top("open", 2, QT_TR_NOOP("Загрузка файла"));
  SaveBtn = top("save", 2, QT_TR_NOOP("Сохранение файла"));
  RprtBtn = top("report", 2, QT_TR_NOOP("Отчет"));
  GridBtn = top("grid", 1, QT_TR_NOOP("Сетка"));
  ZoomInBtn = top("zoomin", 2, QT_TR_NOOP("Увеличение"));
  ZoomOutBtn = top("zoomout", 2, QT_TR_NOOP("Уменьшение"));
  PolyCntrBtn = top("polycntr", 2, QT_TR_NOOP("Произвольный контур"));
  RectCntrBtn = top("rectcntr", 2, QT_TR_NOOP("Прямоугольный контур"));
  ElpsCntrBtn = top("elpscntr", 2, QT_TR_NOOP("Эллиптический контур"));
  CalcBtn = top("calc", 2, QT_TR_NOOP("Смещение плитки"));
  UndoBtn = top("undo", 4, QT_TR_NOOP("Отменить действие"));
  RedoBtn = top("redo", 4, QT_TR_NOOP("Восстановить действие"));
  SlctCntrBtn = top("slctcntr", 2, QT_TR_NOOP("Выделение контура"));
  DelCntrBtn = top("delcntr", 2, QT_TR_NOOP("Удаление контура"));
  RottCntrBtn = top("rottcntr", 2, QT_TR_NOOP("Вращение контура"));
  LeftRtBtn = top("leftrt", 2, QT_TR_NOOP("Поворот влево"));
  RightRtBtn = top("rightrt", 2, QT_TR_NOOP("Поворот вправо"));
  MoveCntrBtn = top("movecntr", 2, QT_TR_NOOP("Перемещение контура"));
  AddPntBtn = top("addpnt", 2, QT_TR_NOOP("Добавление точки"));
  ChngPntsBtn = top("chngpnts", 2, QT_TR_NOOP("Изменение точки"));
  DelPntBtn = top("delpnt", 2, QT_TR_NOOP("Удаление точки"));

  x = 2;
  auto bottom = [&](const char* picture, int group, const char* hint) {
    TToolBtn* b = AddButton(Panel2, x, 23, picture, group, hint);
    x += 27;
    return b;
  };
  ShowCntrBtn = bottom("showcntr", 0, QT_TR_NOOP("Отрисовка контура"));
  ShowCutSlabBtn = bottom("showcutslab", 0, QT_TR_NOOP("Отрисовка резанных плиток"));
  ShowFullSlabBtn = bottom("showfullslab", 0, QT_TR_NOOP("Отрисовка целых плиток"));
  ShowBind1Btn = bottom("showbind1", 0, QT_TR_NOOP("Отрисовка обрезков от 3,65 м."));
  ShowBind2Btn = bottom("showbind2", 0, QT_TR_NOOP("Отрисовка обрезков от 1,22 м."));
  ShowBind3Btn = bottom("showbind3", 0, QT_TR_NOOP("Отрисовка обрезков от 0,61 м."));
  ShowFullBindBtn = bottom("showfullbind", 0, QT_TR_NOOP("Отрисовка целых направляющих"));
  x += 8;
  SnapCornerBtn = bottom("snapcorner", 3, QT_TR_NOOP("Привязка плитки к верхнему левому краю"));
  SnapSidesBtn = bottom("snapsides", 3, QT_TR_NOOP("Привязка плитки к сторонам"));
  SnapCenterBtn = bottom("snapcenter", 3, QT_TR_NOOP("Плитка по центру: поровну широкие края"));
  BestBtn = bottom("snapbest", 3, QT_TR_NOOP("Оптимальное смещение плитки: самая низкая сумма к оплате"));
  PlanSizeBox = new QComboBox(Panel2);
  for (int32_t size : PlanSizes)
    PlanSizeBox->addItem(tr("%1 x %1 м.").arg(size / 1000));
  PlanSizeBox->addItem(tr("по размеру плана"));
  // 73 pixels unless the font needs more to show the longest item whole.
  PlanSizeBox->setGeometry(x + 8, 4, std::max(73, PlanSizeBox->sizeHint().width()), 23);
  PlanSizeBox->setCurrentIndex(-1);
  FitPlanBtn = AddButton(Panel2, PlanSizeBox->geometry().right() + 9, 23, "fitplan", 0,
                         QT_TR_NOOP("Показать весь план"));
  // The down state at start, without running any command.
  for (TToolBtn* b : {ShowCntrBtn, ShowFullSlabBtn, ShowFullBindBtn})
    b->SetDown(true);
}

QAction* TMainForm::AddTwin(QMenu* menu, TToolBtn* button, const char* text, bool tool) {
  QAction* item = menu->addAction(tr(text));
  FTwins.emplace_back(button, item);
  if (tool) {
    // The item sets its button to the opposite of its own mark; Qt has flipped the mark
    // already, so the new mark is the wanted state.
    item->setCheckable(true);
    item->setChecked(button->Down());
    connect(item, &QAction::triggered, this, [button, item](bool checked) {
      button->SetDown(checked);
      item->setChecked(button->Down());
    });
  } else {
    connect(item, &QAction::triggered, this, [button] { button->SetDown(true); });
  }
  return item;
}

QAction* TMainForm::MenuOf(TToolBtn* Button) const {
  for (const auto& [b, item] : FTwins)
    if (b == Button) return item;
  return nullptr;
}

void TMainForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = bar->addMenu(tr("&Файл"));
  AddTwin(file, NewBtn, QT_TR_NOOP("Создать"), false)->setShortcut(QKeySequence("Ctrl+N"));
  AddTwin(file, LoadBtn, QT_TR_NOOP("Открыть"), false)->setShortcut(QKeySequence("Ctrl+O"));
  AddTwin(file, SaveBtn, QT_TR_NOOP("Сохранить"), false)->setShortcut(QKeySequence("Ctrl+S"));
  SaveAsItem = file->addAction(tr("Сохранить как…"));
  SaveAsItem->setShortcut(QKeySequence("Shift+Ctrl+S"));
  BuildDxfMenu(file);
  QMenu* background = file; // its items follow the DXF commands
  file->addSeparator();
  AddTwin(file, RprtBtn, QT_TR_NOOP("Отчет"), false);
  file->addSeparator();
  ExitItem = file->addAction(tr("Выход"));

  QMenu* view = bar->addMenu(tr("&Вид"));
  PanelItem = view->addAction(tr("&Панель"));
  PanelItem->setCheckable(true);
  PanelItem->setChecked(true);
  view->addSeparator();
  AddTwin(view, ShowCntrBtn, QT_TR_NOOP("Контур"), true);
  AddTwin(view, ShowCutSlabBtn, QT_TR_NOOP("Резанные плитки"), true);
  AddTwin(view, ShowFullSlabBtn, QT_TR_NOOP("Целые плитки"), true);
  AddTwin(view, ShowBind1Btn, QT_TR_NOOP("Направляющие 3,65 м."), true);
  AddTwin(view, ShowBind2Btn, QT_TR_NOOP("Направляющие 1,22 м."), true);
  AddTwin(view, ShowBind3Btn, QT_TR_NOOP("Направляющие 0,61 м."), true);
  AddTwin(view, ShowFullBindBtn, QT_TR_NOOP("Целые направляющие"), true);
  view->addSeparator();
  AddTwin(view, SnapCornerBtn, QT_TR_NOOP("Привязка к углу"), true);
  AddTwin(view, SnapSidesBtn, QT_TR_NOOP("Привязка к сторонам"), true);
  AddTwin(view, SnapCenterBtn, QT_TR_NOOP("По центру"), true);
  AddTwin(view, BestBtn, QT_TR_NOOP("Оптимально"), true);
  view->addSeparator();
  ZoomInItem = view->addAction(tr("Увеличение"));
  ZoomInItem->setShortcut(QKeySequence("Ctrl+I"));
  ZoomOutItem = view->addAction(tr("Уменьшение"));
  ZoomOutItem->setShortcut(QKeySequence("Ctrl+U"));
  FitPlanItem = AddTwin(view, FitPlanBtn, QT_TR_NOOP("Показать весь план"), false);
  FitPlanItem->setShortcut(QKeySequence("Ctrl+0"));

  QMenu* tools = bar->addMenu(tr("&Инструменты"));
  AddTwin(tools, UndoBtn, QT_TR_NOOP("Отменить действие"), false)->setShortcut(QKeySequence("Ctrl+Z"));
  AddTwin(tools, RedoBtn, QT_TR_NOOP("Восстановить действие"), false)->setShortcut(QKeySequence("Ctrl+Y"));
  tools->addSeparator();
  AddTwin(tools, GridBtn, QT_TR_NOOP("Сетка"), true);
  tools->addSeparator();
  AddTwin(tools, ZoomInBtn, QT_TR_NOOP("Увеличение"), true);
  AddTwin(tools, ZoomOutBtn, QT_TR_NOOP("Уменьшение"), true);
  tools->addSeparator();
  AddTwin(tools, PolyCntrBtn, QT_TR_NOOP("Произвольный контур"), true);
  AddTwin(tools, RectCntrBtn, QT_TR_NOOP("Прямоугольный контур"), true);
  AddTwin(tools, ElpsCntrBtn, QT_TR_NOOP("Эллиптический контур"), true);
  TypedCntrItem = tools->addAction(tr("Контур по размерам…"));
  tools->addSeparator();
  AddTwin(tools, CalcBtn, QT_TR_NOOP("Подсчет"), true);
  tools->addSeparator();
  AddTwin(tools, SlctCntrBtn, QT_TR_NOOP("Выделение контура"), true);
  AddTwin(tools, DelCntrBtn, QT_TR_NOOP("Удаление контура"), false);
  AddTwin(tools, RottCntrBtn, QT_TR_NOOP("Вращение контура"), true);
  AddTwin(tools, LeftRtBtn, QT_TR_NOOP("Поворот влево"), false);
  AddTwin(tools, RightRtBtn, QT_TR_NOOP("Поворот вправо"), false);
  AddTwin(tools, MoveCntrBtn, QT_TR_NOOP("Перемещение контура"), true);
  tools->addSeparator();
  AddTwin(tools, AddPntBtn, QT_TR_NOOP("Добавление точки"), true);
  AddTwin(tools, ChngPntsBtn, QT_TR_NOOP("Изменение точки"), true);
  AddTwin(tools, DelPntBtn, QT_TR_NOOP("Удаление точки"), true);
  BuildBackgroundMenus(background, view, tools);

  QMenu* params = bar->addMenu(tr("&Параметры"));
  OptionsItem = params->addAction(tr("Изменить параметры"));
  SaveParamsItem = params->addAction(tr("Сохранить параметры"));
  LoadParamsItem = params->addAction(tr("Загрузить параметры"));
  SaveDefaultsItem = params->addAction(tr("Сохранить как умолчание"));
  AddLanguageMenu(params, [this](const QString& Why) { Note(Why); });

  QMenu* help = bar->addMenu(tr("П&омощь"));
  HelpItem = help->addAction(tr("Справка"));
  HelpItem->setShortcut(QKeySequence("F1"));
  AboutItem = help->addAction(tr("О программе..."));
}

void TMainForm::WireCommands() {
  // A one-shot button does its work on the way down and puts itself up again.
  auto oneShot = [this](TToolBtn* b, void (TMainForm::*work)()) {
    b->OnChange = [this, work](TToolBtn* s) {
      if (!s->Down()) return;
      (this->*work)();
      s->SetDown(false);
    };
  };
  oneShot(NewBtn, &TMainForm::DoNew);
  oneShot(LoadBtn, &TMainForm::DoOpen);
  oneShot(SaveBtn, &TMainForm::DoSave);
  oneShot(DelCntrBtn, &TMainForm::DoDeleteContour);
  oneShot(RprtBtn, &TMainForm::DoReport);
  // Undo and Redo set their enabled state on the way down and again on the way up. A gesture
  // in progress is cancelled first: its release must not act on the contour the replay leaves
  // current.
  auto replay = [this](TToolBtn* b, void (TUndoChanges::*step)()) {
    b->OnChange = [this, step](TToolBtn* s) {
      if (s->Down()) {
        CancelGestures();
        (UndoChanges1.*step)();
      }
      UndoState();
      if (s->Down()) s->SetDown(false);
    };
  };
  replay(UndoBtn, &TUndoChanges::Undo);
  replay(RedoBtn, &TUndoChanges::Redo);
  UndoBtn->setEnabled(false); // their menu items stay enabled
  RedoBtn->setEnabled(false);

  GridBtn->OnChange = [this](TToolBtn* b) {
    if (b->Down())
      StepGrid1.Activate();
    else
      StepGrid1.Deactivate();
    Redraw();
    MenuOf(b)->setChecked(b->Down());
  };
  ToolButton(ZoomInBtn, ZoomIn1);
  ToolButton(ZoomOutBtn, ZoomOut1);
  ToolButton(PolyCntrBtn, PolyCntr1, true);
  ToolButton(RectCntrBtn, RectCntr1, true);
  ToolButton(ElpsCntrBtn, ElpsCntr1, true);
  ToolButton(SlctCntrBtn, SlctCntr1);
  ToolButton(MoveCntrBtn, MoveCntr1);
  ToolButton(RottCntrBtn, RottCntr1);
  ToolButton(AddPntBtn, AddPnt1);
  ToolButton(ChngPntsBtn, ChngPnts1);
  ToolButton(DelPntBtn, DelPnt1);
  // The quarter turns: one-shots; a turn into the margin is refused with a word why.
  for (auto [button, angle] :
       {std::pair{LeftRtBtn, -std::numbers::pi / 2}, std::pair{RightRtBtn, std::numbers::pi / 2}})
    button->OnChange = [this, angle](TToolBtn* b) {
      if (!b->Down()) return;
      TurnQuarter(angle);
      b->SetDown(false);
    };
  CalcBtn->OnChange = [this](TToolBtn* b) { Calculate(b); };
  SnapCornerBtn->OnChange = [this](TToolBtn* b) { SnapCorner(b); };
  SnapCenterBtn->OnChange = [this](TToolBtn* b) { SnapCenter(b); };
  BestBtn->OnChange = [this](TToolBtn* b) { BestPlacement(b); };
  SnapSidesBtn->OnChange = [this](TToolBtn* b) {
    SlabGrid1.SetSnapSides(b->Down());
    MenuOf(b)->setChecked(b->Down());
  };
  DisplaySwitch(ShowCntrBtn, poContours);
  DisplaySwitch(ShowCutSlabBtn, poCutSlabs);
  DisplaySwitch(ShowFullSlabBtn, poFullSlabs);
  DisplaySwitch(ShowBind1Btn, poBind1);
  DisplaySwitch(ShowBind2Btn, poBind2);
  DisplaySwitch(ShowBind3Btn, poBind3);
  DisplaySwitch(ShowFullBindBtn, poFullBind);

  connect(PlanSizeBox, &QComboBox::activated, this, [this](int i) {
    const bool listed = i >= 0 && i < int(std::size(PlanSizes));
    PlanBox1.SetPlanWidth(listed ? PlanSizes[i] : FittingPlanSize(Storage1.Contours().Bounds()));
    PlanBox1.SetPlanHeight(PlanBox1.PlanWidth());
  });
  WireViewCommands();

  connect(OptionsItem, &QAction::triggered, this, [this] { ShowOptions(1); });
  // The right button over these switches opens the options page of what they show.
  const std::pair<TToolBtn*, int> optionPages[] = {
      {ShowCntrBtn, 1},     {ShowCutSlabBtn, 2}, {ShowFullSlabBtn, 2},
      {ShowBind1Btn, 3},    {ShowBind2Btn, 3},   {ShowBind3Btn, 3},
      {ShowFullBindBtn, 3}, {GridBtn, 4},        {CalcBtn, 5}};
  for (auto [button, page] : optionPages)
    button->OnMouseUp = [this, page](TToolBtn*, Qt::MouseButton b, QPoint) {
      if (b == Qt::RightButton) ShowOptions(page);
    };

  connect(ExitItem, &QAction::triggered, this, &TMainForm::DoExit);
  connect(TypedCntrItem, &QAction::triggered, this, &TMainForm::DoTypedContour);
  // Through the save button, so a tool that is on goes off as for every file command.
  connect(SaveAsItem, &QAction::triggered, this, [this] {
    FSaveAs = true;
    SaveBtn->SetDown(true);
    FSaveAs = false;
  });
  connect(PanelItem, &QAction::triggered, this,
          [this](bool checked) { Panel2->setVisible(checked); });
  connect(HelpItem, &QAction::triggered, this, &TMainForm::ShowHelp);
  connect(AboutItem, &QAction::triggered, this,
          [this] { AsDialog([this] { FAboutBox->exec(); }); });
  connect(SaveParamsItem, &QAction::triggered, this, [this] {
    const QString path = AskPath(SaveDialog2, true);
    if (!path.isEmpty()) WriteParamsFile(path);
  });
  connect(LoadParamsItem, &QAction::triggered, this, [this] {
    const QString path = AskPath(OpenDialog2, false);
    if (!path.isEmpty()) ReadParamsFile(path);
  });
  connect(SaveDefaultsItem, &QAction::triggered, this, [this] {
    QDir().mkpath(UserConfigDir());
    WriteParamsFile(UserDefaultsFile());
  });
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
  AsDialog([&] { answer = WarnDlg(tr(WarnCaption), question); });
  return answer;
}

void TMainForm::ClearStorage() {
  Session1.ClearPlan();
  DropBackground();
}

void TMainForm::StartNewPlan() {
  ClearStorage();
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
