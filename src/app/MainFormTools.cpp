// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the plan view and the layout: component settings, tool and
// display switches, the tile-offset commands, plan size and the parameters file.
#include <algorithm>
#include <initializer_list>

#include <QAction>
#include <QApplication>
#include <QComboBox>

#include "app/MainForm.h"
#include "app/OptionsForm.h"
#include "app/ToolBtn.h"
#include "app/TypedCntrForm.h"
#include "model/ParamsFile.h"
#include "platform/qt/QtTranslations.h"

void TMainForm::SetUpComponents() {
  PlanBox1.SetHost(PlanView1);
  PlanBox1.SetStatusBar(StatusBar1);
  PlanBox1.SetPlanWidth(10000);
  PlanBox1.SetPlanHeight(10000);
  PlanBox1.SetPlanLeft(5);
  PlanBox1.SetPlanTop(5);

  Plotter1.SetPlanBox(&PlanBox1);
  Plotter1.SetStorage(&Storage1);
  Plotter1.SetTopMethods(false);
  Plotter1.SetObjects(poContours | poFullSlabs | poFullBind);
  CopyContourStyle(Storage1.ContourStyle(), Plotter1.ContourStyle());
  // On screen the active contour's sides are drawn thicker, so it stands out from the cut
  // tiles and the other contours of the same colour.
  Plotter1.ContourStyle().SelectedStyle().SetWidth(2);
  const std::pair<TBindStyle*, TColor> binds[] = {{&Plotter1.Bind1Style(), RGB(0, 128, 255)},
                                                  {&Plotter1.Bind2Style(), clRed},
                                                  {&Plotter1.Bind3Style(), RGB(0, 128, 64)}};
  for (auto [style, color] : binds) {
    style->LineStyle().SetColor(color);
    style->NodeStyle().Pen().SetColor(clPurple);
    style->NodeStyle().SetSize(2);
    style->NodeStyle().SetShape(TNodeShape::nsRectangle);
  }
  Plotter1.Slab1Style().Brush().SetColor(clRed);
  Plotter1.Slab1Style().Brush().SetStyle(TBrushStyle::bsDiagCross);
  Plotter1.Slab2Style().Pen().SetColor(clWhite);
  Plotter1.Slab2Style().Pen().SetWidth(0);
  Plotter1.Slab2Style().Brush().SetColor(clGreen);
  Plotter1.Slab3Style().Pen().SetColor(clWhite);
  Plotter1.Slab3Style().Pen().SetWidth(0);
  Plotter1.Slab3Style().Brush().SetColor(RGB(128, 128, 255));

  StepGrid1.SetPlanBox(&PlanBox1);
  StepGrid1.SetTopMethods(true);
  StepGrid1.SetGridColor(clBlue);
  StepGrid1.SetGridSize(610);
  StepGrid1.SetSnapToGrid(true);
  StepGrid1.SetSoftSnap(true);
  StepGrid1.SetInvisible(false);

  ZoomIn1.SetPlanBox(&PlanBox1);
  ZoomIn1.SetTopMethods(false);
  ZoomIn1.SetZoom(2.0);
  ZoomOut1.SetPlanBox(&PlanBox1);
  ZoomOut1.SetTopMethods(true);
  ZoomOut1.SetZoom(2.0);

  SlabGrid1.SetPlanBox(&PlanBox1);
  SlabGrid1.SetStorage(&Storage1);
  SlabGrid1.SetStatusBar(StatusBar1);
  SlabGrid1.SetTopMethods(false);
  SlabGrid1.SetSnapCorner(false);
  SlabGrid1.SetSnapSides(false);
  SlabGrid1.DecimalSeparator = ProgramDecimalSeparator();
  // A layout that cannot get its memory is dropped with the error box, as a file error is.
  SlabGrid1.Engine().OnError = [this](const std::string& message) {
    ShowError(QString::fromStdString(message));
  };
  SlabGrid1.OnLayOut = [this](TLayoutOrder order) { StartLayout(order); };

  for (TDrawingTool* tool :
       std::initializer_list<TDrawingTool*>{&PolyCntr1, &RectCntr1, &ElpsCntr1}) {
    tool->SetPlanBox(&PlanBox1);
    tool->SetStorage(&Storage1);
    tool->SetStatusBar(StatusBar1);
    tool->SetTopMethods(false);
    tool->SetBorder(20);
    tool->SetScrolling(true);
  }

  for (TToolItem* t : std::initializer_list<TToolItem*>{&SlctCntr1, &MoveCntr1, &RottCntr1,
                                                        &AddPnt1, &ChngPnts1, &DelPnt1}) {
    t->SetPlanBox(&PlanBox1);
    t->SetStorage(&Storage1);
    t->SetTopMethods(false);
  }
  MoveCntr1.SetStatusBar(StatusBar1);
  MoveCntr1.OnMissed = [this](TObject*) {
    Note(tr("Перемещение начинается с точки контура: нажмите на один из его углов"));
  };
  MoveCntr1.SetBorder(20);
  RottCntr1.SetStatusBar(StatusBar1);
  RottCntr1.SetBorder(20);
  ChngPnts1.SetStatusBar(StatusBar1);
  ChngPnts1.SetBorder(20);
  ChngPnts1.SetScrolling(true);

  UndoChanges1.SetPlanBox(&PlanBox1);
  UndoChanges1.SetStorage(&Storage1);
  UndoChanges1.SetTopMethods(false);
  UndoChanges1.OnChange = [this](TObject*) { UndoState(); };
}

void TMainForm::PlotterActive(bool on) {
  if (on == FPlotterOn) return;
  FPlotterOn = on;
  // The undo journal lives as long as the plotter draws: a dialog or the report empties it.
  if (on) {
    Plotter1.Activate();
    UndoChanges1.Activate();
  } else {
    // The journal forgets what it holds: a polygon being drawn is finished first (closed, or
    // dropped when it has fewer than three corners), so that what it forgets is never an open
    // line, which the layout would count. The tool stays on for the next contour.
    if (PolyCntrBtn->Down()) PolyCntr1.FinishContour();
    Plotter1.Deactivate();
    UndoChanges1.Deactivate();
  }
}

// The window system tells of the new active window only after the command has gone on, which
// would empty the journal after the changes that follow the dialog (deleting the contour the
// user confirmed, loading the plan picked). So the dialog's coming and going is taken here.
void TMainForm::AsDialog(const std::function<void()>& show) {
  const bool was = FPlotterOn;
  PlotterActive(false);
  show();
  if (!was) return;
  PlotterActive(true);
  Redraw();
}

void TMainForm::CancelGestures() {
  for (TToolItem* t : std::initializer_list<TToolItem*>{
           &ZoomIn1, &SlabGrid1, &PolyCntr1, &RectCntr1, &ElpsCntr1, &SlctCntr1, &MoveCntr1,
           &RottCntr1, &AddPnt1, &ChngPnts1, &DelPnt1})
    t->CancelGesture();
}

void TMainForm::UndoState() {
  UndoBtn->setEnabled(UndoChanges1.UndoEnabled());
  RedoBtn->setEnabled(UndoChanges1.RedoEnabled());
  SetTitle(); // every change of a point comes by here, before its repaint
}

// A tool button switches its tool on going down and off going up; its menu twin shows it.
// Tools that leave a preview behind get a repaint when they go off.
void TMainForm::ToolSwitch(TToolBtn* b, TToolItem& tool, bool redrawWhenOff) {
  if (b->Down()) {
    tool.Activate();
  } else {
    tool.Deactivate();
    if (redrawWhenOff) Redraw();
  }
  MenuOf(b)->setChecked(b->Down());
  BackgroundToolChanged(b);
}

void TMainForm::DisplaySwitch(TToolBtn* b, TPlotterObjects member) {
  const TPlotterObjects objects = Plotter1.Objects();
  Plotter1.SetObjects(b->Down() ? objects | member : objects & ~member);
  MenuOf(b)->setChecked(b->Down());
  Redraw();
}

// Down: the tile-offset tool goes on; with the corner snap it lays the plan out at once and
// lets the button up again.
void TMainForm::Calculate(TToolBtn* button) {
  if (button->Down()) {
    SlabGrid1.Activate();
    if (SlabGrid1.SnapCorner()) {
      StartLayout(TLayoutOrder::RunnersFirst);
      button->SetDown(false);
    }
  } else {
    SlabGrid1.Deactivate();
  }
  MenuOf(button)->setChecked(button->Down());
}

void TMainForm::SnapCorner(TToolBtn* button) {
  if (button->Down()) {
    CalcBtn->SetDown(false);
    SlabGrid1.SetSnapCorner(true);
    // The tile-offset tool lays the plan out as it goes down, the rooms' snapped grids with it.
    SnapOwnRoomGrids(TRoomRule::Corner, true, false);
    CalcBtn->SetDown(true);
  } else {
    SlabGrid1.SetSnapCorner(false);
    SnapOwnRoomGrids(TRoomRule::Corner, false);
  }
  MenuOf(button)->setChecked(button->Down());
}

namespace {

// The grid tool as the parameters file sees it.
class TStepGridParams : public TGridParams {
public:
  explicit TStepGridParams(TStepGrid& grid) : FGrid(grid) {}
  int32_t GridSize() const override { return FGrid.GridSize(); }
  bool Invisible() const override { return FGrid.Invisible(); }
  bool SnapToGrid() const override { return FGrid.SnapToGrid(); }
  bool SoftSnap() const override { return FGrid.SoftSnap(); }
  TColor GridColor() const override { return FGrid.GridColor(); }
  void SetGridSize(int32_t v) override { FGrid.SetGridSize(v); }
  void SetInvisible(bool v) override { FGrid.SetInvisible(v); }
  void SetSnapToGrid(bool v) override { FGrid.SetSnapToGrid(v); }
  void SetSoftSnap(bool v) override { FGrid.SetSoftSnap(v); }
  void SetGridColor(TColor v) override { FGrid.SetGridColor(v); }

private:
  TStepGrid& FGrid;
};

} // namespace

TScreenParams TMainForm::ScreenParams(TGridParams& Grid) {
  TPlotter& p = Plotter1;
  return {p.ContourStyle(), p.Slab1Style(), p.Slab2Style(), p.Slab3Style(),
          p.Bind1Style(),   p.Bind2Style(), p.Bind3Style(), Grid};
}

TParamsTargets TMainForm::ParamsTargets(TGridParams& Grid) {
  return Session1.ParamsTargets(ScreenParams(Grid));
}

void TMainForm::ShowOptions(int Page) {
  TStepGridParams grid(StepGrid1);
  const TTileSystem system = Storage1.TileSystem();
  const TMainsDirection mains = Storage1.Mains();
  const bool laidOut = Storage1.LayoutCurrent();
  AsDialog([&] { OptionsDlg(ParamsTargets(grid), Page, &Storage1, &FHooks); });
  if (Storage1.TileSystem() != system || Storage1.Mains() != mains) {
    // A plan on view in the old system is shown laid out in the new one.
    if (laidOut) LayOut();
    ShowTileSystem();
  }
  Redraw();
}

// The display switches and their menu items name the runners of the plan's system.
void TMainForm::ShowTileSystem() {
  const TBindsLength& b = Storage1.BindsLength();
  const std::pair<TToolBtn*, int32_t> switches[] = {
      {ShowBind1Btn, b.Bind1()}, {ShowBind2Btn, b.Bind2()}, {ShowBind3Btn, b.Bind3()}};
  for (auto [button, length] : switches) {
    const QString metres = QString::fromStdString(MetresLabel(length));
    button->setToolTip(tr("Отрисовка обрезков от %1 м.").arg(metres));
    MenuOf(button)->setText(tr("Направляющие %1 м.").arg(metres));
  }
  // Panels have no short cross runners to show.
  const bool shortCross = b.Row().FamilyCount >= 3;
  ShowBind3Btn->setEnabled(shortCross);
  MenuOf(ShowBind3Btn)->setEnabled(shortCross);
}

void TMainForm::WriteParamsFile(const QString& Path) {
  TStepGridParams grid(StepGrid1);
  FileCommand(TFileAction::SaveParams, Path,
              [&] { Session1.WriteParams(Path.toStdString(), ScreenParams(grid)); });
}

void TMainForm::ReadParamsFile(const QString& Path) {
  TStepGridParams grid(StepGrid1);
  const TScreenParams screen = ScreenParams(grid);
  std::string warning;
  FileCommand(TFileAction::ReadParams, Path,
              [&] { warning = Session1.ReadParams(Path.toStdString(), &screen); });
  if (!warning.empty()) ShowError(QString::fromStdString(warning));
}

// A plan larger than the plan box would be cut off on screen and in the area measurement,
// which stops at the plan's width: take the smallest plan size that holds every point.
void TMainForm::FitPlanSize() {
  const TBounds& b = Storage1.Contours().Bounds();
  // Points left of or above the origin: the plan box reaches out to them, in whole metres.
  auto below = [](int32_t v) {
    return v >= 0 ? 0 : -static_cast<int32_t>((-int64_t{v} + 999) / 1000 * 1000);
  };
  PlanBox1.SetPlanOrigin({below(b.MinX), below(b.MinY)});
  const int32_t extent = std::max(b.MaxX, b.MaxY); // both 0 for an empty plan
  if (extent <= PlanBox1.PlanWidth() && extent <= PlanBox1.PlanHeight()) return;
  const int32_t size = SmallestPlanSize(extent);
  // A floor beyond the largest size gets the size of its outlines, the list's last item.
  const auto listed = std::find(std::begin(PlanSizes), std::end(PlanSizes), size);
  PlanSizeBox->setCurrentIndex(int(listed - std::begin(PlanSizes)));
  PlanBox1.SetPlanWidth(size);
  PlanBox1.SetPlanHeight(size);
}

void TMainForm::LayOut() {
  StartLayout(TLayoutOrder::TilesFirst);
}

void TMainForm::Note(const QString& Why) {
  StatusBar1->ShowNote(Why);
}

void TMainForm::ToolsOff() {
  for (TToolBtn* b : ToolPanel1->findChildren<TToolBtn*>())
    if (b->GroupIndex() == 2 && b->Down()) b->SetDown(false);
}

// A contour typed to size joins the plan as one drawn with the mouse: the same checks against
// the plan, the same records, one step of the undo journal.
void TMainForm::DoTypedContour() {
  ToolsOff();
  if (Storage1.Contours().FindFreeContour() == 0) {
    Note(tr("Все 65 535 контуров заняты: новый контур некуда добавить"));
    return;
  }
  const TTypedLimits limits{PlanBox1.PlanWidth(), PlanBox1.PlanHeight(), PolyCntr1.Border(),
                            &Storage1.Contours()};
  std::vector<TPlanPoint> points;
  AsDialog([&] { points = TypedCntrDlg(limits, this, &FTypedLast); });
  if (points.empty()) return;
  AddTypedContour(Storage1.Contours(), points);
  Redraw();
}

void TMainForm::TurnQuarter(double Angle) {
  if (Storage1.Contours().PointCount() == 0) {
    Note(tr("Поворачивать нечего: выделите контур"));
    return;
  }
  if (!RottCntr1.TurnContour(Angle))
    Note(tr("Поворот не выполнен: контур вышел бы за пределы плана"));
}
