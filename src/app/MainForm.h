// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm: the main window with its bars, menus, file commands and the tools it switches.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "app/DialogHooks.h"
#include "app/EvenFixturesForm.h"
#include "app/PlanRun.h"
#include "cad/DxfRooms.h"
#include "app/TypedCntrForm.h"
#include "model/ParamsFile.h"
#include "model/Storage.h"
#include "platform/FileFailure.h"
#include "platform/qt/QtPlanBoxView.h"
#include "platform/qt/QtStatusBar.h"
#include "session/PlanSession.h"
#include "tools/AddPnt.h"
#include "tools/ChngPnts.h"
#include "tools/DelPnt.h"
#include "tools/ElpsCntr.h"
#include "tools/MoveCntr.h"
#include "tools/PolyCntr.h"
#include "tools/RectCntr.h"
#include "tools/FixtureTool.h"
#include "tools/RoomPick.h"
#include "tools/RottCntr.h"
#include "tools/SlabGridTool.h"
#include "tools/SlctCntr.h"
#include "tools/UndoChanges.h"
#include "view/Backdrop.h"
#include "view/PlanBox.h"
#include "view/Plotter.h"
#include "view/ScaleBar.h"
#include "view/StepGrid.h"
#include "view/ZoomIn.h"
#include "view/ZoomOut.h"

class QAction;
class QProgressBar;
class QComboBox;
class QMenu;
class QPainter;
class QTextBrowser;
class TToolBtn;

// What a file dialog offers: default extension, file name and the filter.
struct TFileDialog {
  QString DefaultExt;
  QString FileName;
  QString Filter;
  // Where it opens; the main window fills it in: the plan's folder, else the last one used.
  QString Folder = {};
};

// Where the main window and its dialogs meet the user: its own file dialogs and error box and
// those of the dialogs it opens. Tests replace these; an empty path means the dialog was
// cancelled.
struct TMainFormHooks : TDialogHooks {
  std::function<QString(const TFileDialog& Dialog, bool Save)> FileDialog;
  std::function<void(const QString& Message)> ErrorBox;
  // How long a command waits for the layout it started before it goes on and lets the layout
  // come in when it is done, in milliseconds; negative waits for it (tests that read the layout
  // straight after the command).
  int LayoutWait = 100;
  // Told as every layout starts.
  std::function<void()> LayoutStarted;
  // Called once the window shows that it reads or places a drawing off its thread (after
  // LayoutWait); tests press Esc there.
  std::function<void()> DxfBusy;
};

class TMainForm : public QMainWindow {
  Q_OBJECT
public:
  // Args: the command-line arguments after the program's name; ProgramDir: the program's
  // folder, the last place "Default.kpm" and the first the help are looked for.
  TMainForm(const QStringList& Args, const QString& ProgramDir, TMainFormHooks Hooks = {});
  ~TMainForm() override;

  // Empties the plan: contours, results and offsets.
  void ClearStorage();
  void WriteParamsFile(const QString& Path);
  void ReadParamsFile(const QString& Path);
  // The 13 styles, the grid and the prices the parameters file stores.
  TParamsTargets ParamsTargets(TGridParams& Grid);
  // The plan view's parts of them.
  TScreenParams ScreenParams(TGridParams& Grid);
  // The options dialog on Page (1..5), then the plan redrawn.
  void ShowOptions(int Page);
  // The runner names of the window after the plan's tile system.
  void ShowTileSystem();
  QString BorderMessage();
  // What answers the user's part; tests may change it as they go.
  TMainFormHooks& Hooks() { return FHooks; }

  // Declared before the tools, so the tools go first and find their references alive.
  TStorage Storage1;
  TPlanBox PlanBox1;
  TQtStatusBar* StatusBar1 = nullptr;
  TQtPlanBoxView* PlanView1 = nullptr; // the window that shows PlanBox1
  TPlotter Plotter1;
  TStepGrid StepGrid1;
  TZoomIn ZoomIn1;
  TZoomOut ZoomOut1;
  TSlabGridTool SlabGrid1;
  TPolyCntr PolyCntr1;
  TRectCntr RectCntr1;
  TElpsCntr ElpsCntr1;
  TSlctCntr SlctCntr1;
  TMoveCntr MoveCntr1;
  TRottCntr RottCntr1;
  TAddPnt AddPnt1;
  TChngPnts ChngPnts1;
  TDelPnt DelPnt1;
  TUndoChanges UndoChanges1;
  // What the window does with its plan, on Storage1 and the tile-offset tool's engine.
  TPlanSession Session1{Storage1, [this]() -> TSlabGrid& { return SlabGrid1.Engine(); }};
  // The background drawing under the plan, and the tool that finds its rooms.
  TBackdrop Backdrop1;
  TRoomPick RoomPick1;
  // The tool that places and removes fixtures in grid cells.
  TFixtureTool Fixture1;
  TDxfRoomOptions RoomOptions;
  QString CurrentFileName;
  TFileDialog OpenDialog1, SaveDialog1, OpenDialog2, SaveDialog2;

  QWidget* ToolPanel1 = nullptr;
  QWidget* Panel2 = nullptr;
  QComboBox* PlanSizeBox = nullptr;

  // Top bar, left to right.
  TToolBtn *NewBtn, *LoadBtn, *SaveBtn, *RprtBtn, *GridBtn, *ZoomInBtn, *ZoomOutBtn, *PolyCntrBtn,
      *RectCntrBtn, *ElpsCntrBtn, *CalcBtn, *UndoBtn, *RedoBtn, *SlctCntrBtn, *DelCntrBtn,
      *RottCntrBtn, *LeftRtBtn, *RightRtBtn, *MoveCntrBtn, *AddPntBtn, *ChngPntsBtn, *DelPntBtn;
  // Bottom bar, left to right.
  TToolBtn *ShowCntrBtn, *ShowCutSlabBtn, *ShowFullSlabBtn, *ShowBind1Btn, *ShowBind2Btn,
      *ShowBind3Btn, *ShowFullBindBtn, *SnapCornerBtn, *SnapSidesBtn;
  // After the plan size: "Показать весь план", a one-shot that leaves the tools alone.
  TToolBtn* FitPlanBtn = nullptr;
  // Balanced borders and the cheapest placement, beside the snaps and in their group.
  TToolBtn *SnapCenterBtn = nullptr, *BestBtn = nullptr;
  // The cheapest-placement search (of the plan's grid or the rooms' own) while it runs, the
  // layout while it runs, and their progress in the status bar.
  TPlanRun* PlacementRun() const { return FRunKind == TRunKind::Layout ? nullptr : FRun; }
  TPlanRun* LayoutRun() const { return FRunKind == TRunKind::Layout ? FRun : nullptr; }
  QProgressBar* PlacementProgress() const { return FRunProgress; }
  // Lays the plan out on a thread of its own; a layout or search running before is dropped. The
  // window waits for it Hooks().LayoutWait milliseconds at most, then takes it in when it is done.
  void StartLayout(TLayoutOrder Order);
  // Waits for a running layout and takes it in: for the commands that read the layout.
  void FinishLayout();

  // The menu twin of each button, and the items without one.
  QAction* MenuOf(TToolBtn* Button) const;
  QAction *ExitItem, *PanelItem, *ZoomInItem, *ZoomOutItem, *OptionsItem, *SaveParamsItem,
      *LoadParamsItem, *SaveDefaultsItem, *HelpItem, *AboutItem;
  // "Сохранить как…": always asks for the path.
  QAction* SaveAsItem = nullptr;
  QAction* FitPlanItem = nullptr;
  QAction* TypedCntrItem = nullptr; // "Контур по размерам…"

  // The full path of the plan's own file; empty for a plan that has none yet.
  const QString& PlanPath() const { return FPlanPath; }

  // The scale bar as last painted over the plan view.
  TScaleBar ScaleBarShown;
  // The report's scale and paper as the user chose them last in the report window.
  TReportLayout ReportLayout;

  // The DXF commands of the file menu and their file dialogs.
  QAction *ImportDxfItem = nullptr, *ExportDxfItem = nullptr;
  // "Чертеж подложкой…", "Подложка" (shown or hidden), "Убрать подложку", "Комната по стенам",
  // "Все комнаты…", and the settings of the room search.
  QAction *BackgroundItem = nullptr, *ShowBackgroundItem = nullptr,
          *RemoveBackgroundItem = nullptr, *RoomPickItem = nullptr, *AllRoomsItem = nullptr,
          *RoomOptionsItem = nullptr; // "Поиск комнат…"
  QAction* ExportEstimateItem = nullptr; // "Экспорт сметы…": XLSX or CSV
  // "Сетка по комнатам" (a grid of its own for every room) and "Своя сетка" (for the room of the
  // active contour), both placed by the snap that is down.
  QAction *RoomGridsItem = nullptr, *OwnGridItem = nullptr;
  // "Главные направляющие комнаты вдоль Y": the active contour's room's own mains.
  QAction* RoomMainsItem = nullptr;
  // Their check marks and whether they apply, from the plan as it is; before the menu shows.
  void ShowRoomGridMarks();
  // "Светильники" (the fixture tool, in the second group) and "Равномерно…" (fixtures evenly
  // in the room of the active contour).
  QAction *FixtureItem = nullptr, *EvenFixturesItem = nullptr;
  QAction* FixtureTypeItem = nullptr; // "Тип светильника…": what the fixture tool places
  TFileDialog DxfOpenDialog, DxfSaveDialog;

  // The help window, once it has been asked for.
  QTextBrowser* HelpWindow() const { return FHelpWindow; }
  QDialog* AboutBox() const { return FAboutBox; }

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct TCommand;
  // Every command of the window, one row each: the bars, the menus and the wiring come from it.
  static const std::vector<TCommand>& Commands();
  void OneShot(TToolBtn* Button, void (TMainForm::*Work)());
  void Replay(TToolBtn* Button, void (TUndoChanges::*Step)());
  TToolBtn* AddButton(QWidget* bar, int x, int size, const char* picture, int group,
                      const char* hint);
  QAction* AddTwin(QMenu* menu, TToolBtn* button, const char* text, bool tool);
  void BuildBars();
  void BuildMenus();
  void WireCommands();

  void SetTitle();
  void ShowError(const QString& message);
  QString AskPath(const TFileDialog& dialog, bool save);
  bool FileCommand(const std::function<void()>& step);
  bool FileCommand(TFileAction Action, const QString& path, const std::function<void()>& step);
  QString ShowFileDialog(const TFileDialog& dialog, bool save);
  uint8_t AskSave();
  uint8_t Ask(const QString& question);

  void DoNew();
  void DoOpen();
  void DoSave();
  void DoDeleteContour();
  void DoReport();
  void DoExit();
  void StartNewPlan();
  void ActivateFirstContour();
  // Reads the plan at path and puts it in place of the current one; on failure says why and
  // leaves the current plan as it was.
  bool LoadPlan(const QString& path);
  void SetUpComponents();
  void ToolSwitch(TToolBtn* Button, TToolItem& Tool, bool RedrawWhenOff = false);
  void DisplaySwitch(TToolBtn* Button, TPlotterObjects Member);
  void Calculate(TToolBtn* button);
  void SnapCorner(TToolBtn* button);
  void SnapCenter(TToolBtn* button);
  void BestPlacement(TToolBtn* button);
  void RoomGridsForAll(bool On);
  void OwnGridForSelected(bool On);
  TRoomRule CurrentRoomRule() const;
  bool PlaceOwnRoomGrids(TRoomRule Rule);
  std::vector<int32_t> RoomsToPlace() const;
  // Lays the plan out when a grid changed, unless LayOut is false.
  void SnapOwnRoomGrids(TRoomRule Rule, bool On, bool LayOut = true);
  void OwnMainsForSelected(bool AlongY);
  enum class TRunKind { None, Layout, Search };
  // The run's progress bar in the status bar and Esc to cancel it; a search also says what it
  // does beside the panels.
  void ShowRun(const QString& Format, const QString& Note);
  void BeginRun(TRunKind Kind, std::unique_ptr<TPlanJob> Job);
  void LayoutFinished();
  void PlacementFinished(const TPlacementFound& Found);
  // Finds the rooms' grids by the rule, on a thread of its own for the cheapest; Apply gets them.
  // Only the rooms of the outer contours in Only, every room when it is empty.
  void FindRoomGrids(TRoomRule Rule, std::vector<int32_t> Only,
                     std::function<void(const TRoomPlacements&)> Apply);
  void StopRun();
  // After a search that moved nothing: the layout it stopped, again.
  void ResumeLayout();
  void LayOutAt(int32_t XOffset, int32_t YOffset);
  void PlotterActive(bool on);
  void CancelGestures();
  // Shows a modal dialog of ours, with this window inactive meanwhile.
  void AsDialog(const std::function<void()>& show);
  void UndoState();
  void FitPlanSize();
  // Zooms and scrolls so that every point of the plan is in view (the whole plan area when it
  // has none); before the window is first shown, that waits for the show.
  void ShowWholePlan();
  void WireViewCommands();
  void DrawScaleBar(QPainter& Painter, QSize View);
  // Every tool of the second group goes off, as before each of its one-shot commands.
  void ToolsOff();
  void DoTypedContour();
  void Note(const QString& Why);
  void TurnQuarter(double Angle);
  void LayOut();
  void Redraw();
  void ShowHelp();
  // DXF drawings (MainFormDxf.cpp).
  static bool IsDxfPath(const QString& path);
  void OpenDxf(const QString& path);
  // Runs Work on a thread of its own, waiting for it Hooks().LayoutWait milliseconds before the
  // status bar says Busy; the window meanwhile draws but takes no input but Esc, which cancels.
  // Whether the work completed; its exception comes out here. A cancelled work finishes on its
  // own: it must hold everything it touches.
  bool DxfStep(const QString& Busy, std::function<void()> Work);
  void DoExportDxf();
  // The background drawing (MainFormBackground.cpp).
  void SetUpBackground();
  void DoOpenBackground();
  // Reads the drawing the plan's background names and shows it; a drawing that cannot be read
  // is named, and the record stays with the plan.
  // Read: the drawing as just read in the background's units, so it is not read again.
  void ShowBackground(std::shared_ptr<const TDxfDrawing> Read = nullptr);
  void DropBackground();
  void ActivateBackdrop();
  // A tool of the second group went on or off: the room tool gives way, snapping follows the
  // contour tools.
  void BackgroundToolChanged(TToolBtn* Button);
  const std::vector<TDxfRoom>* BackgroundRooms();
  void DoPickRoom(int32_t X, int32_t Y);
  void DoAllRooms();
  // Adds the room and its columns as contours; false, with a note, when it cannot.
  bool AddRoom(const TDxfRoom& Room);
  void DoExportEstimate();
  // Fixtures (MainFormFixtures.cpp).
  void SetUpFixtures();
  void FixtureToolToggled();
  void DoEvenFixtures();
  void DoFixtureType();
  TEvenFixtures FEvenFixtures; // what "Равномерно…" was last given

  TMainFormHooks FHooks;
  QString FProgramDir;
  std::vector<std::pair<TToolBtn*, QAction*>> FTwins;
  QTextBrowser* FHelpWindow = nullptr;
  QDialog* FAboutBox = nullptr;
  bool FPlotterOn = false;
  bool FClosing = false; // set by Exit, so the close request does not ask again
  QString FPlanPath;
  bool FSaveAs = false; // the next save asks for the path even when the plan has one
  bool FFitPending = false;
  bool FImportDxf = false; // Open offers drawings only
  std::shared_ptr<const TDxfDrawing> FBackgroundDrawing; // as read for the background
  std::vector<bool> FBackgroundLayers;
  std::vector<TDxfRoom> FRooms;
  bool FRoomsFound = false;
  QString FLastFolder;      // of the last file opened or saved
  TTypedValues FTypedLast;  // what "Контур по размерам…" was last given
  QString FDrawingPath;     // the drawing the plan was imported from, until it has a file
  // The folder the file dialogs start in.
  QString DialogFolder() const;
  // "офис.pdf", "офис.dxf": the plan's name with another extension, in DialogFolder.
  QString BesidePlan(const QString& Extension) const;
  TPlanRun* FRun = nullptr;
  TRunKind FRunKind = TRunKind::None;
  TLayoutOrder FLayoutOrder = TLayoutOrder::TilesFirst; // of the last layout started
  bool FRelayout = false; // a search stopped a layout: lay out again unless it places the grid
  QProgressBar* FRunProgress = nullptr;
  QObject* FRunCancel = nullptr; // Esc stops the run
  bool FDxfBusy = false;          // a drawing is being read or placed
  std::vector<std::thread> FDxfThreads; // of cancelled imports, joined as the window goes
};
