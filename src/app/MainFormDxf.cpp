// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's DXF commands: a drawing opened as a new plan, the laid-out plan exported.
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include "app/DxfLayersForm.h"
#include "app/MainForm.h"
#include "app/ToolBtn.h"
#include "cad/DxfExport.h"
#include "cad/DxfPlan.h"

bool TMainForm::IsDxfPath(const QString& path) {
  return path.endsWith(".dxf", Qt::CaseInsensitive);
}

// Everything that can go wrong goes wrong before the plan is emptied.
void TMainForm::OpenDxf(const QString& path) {
  const std::string name = path.toStdString();
  TDxfDrawing drawing;
  if (!FileCommand([&] { drawing = ReadDxfFile(name); })) return;
  std::vector<std::string> layers = LayersWithOutlines(drawing);
  // Nothing to choose from one layer in known units.
  if (drawing.Layers.size() > 1 || drawing.UnitsAssumed) {
    bool chosen = false;
    TDxfUnits units = drawing.Units;
    AsDialog([&] { chosen = DxfLayersForm(this, drawing, layers, units, &FHooks); });
    if (!chosen) return;
    if (units != drawing.Units && !FileCommand([&] { drawing = ReadDxfFile(name, {units}); }))
      return;
  }
  TDxfPlan plan;
  if (!FileCommand([&] {
        try {
          plan = PlaceDxf(drawing, layers, Storage1.GridWidth());
        } catch (const EInOutError& e) {
          throw EInOutError(name + ": " + e.what(), e.ErrorCode);
        }
      }))
    return;
  DropBackground();
  Session1.TakeDrawing(plan);
  // As after Open, the imported plan is where undo stops.
  UndoChanges1.ClearJournal();
  UndoState();
  // The drawing stays under the plan where its outlines came from.
  TPlanBackground& b = Storage1.Background;
  b.Path = QFileInfo(path).absoluteFilePath().toStdString();
  b.Units = static_cast<int32_t>(drawing.Units);
  b.DX = plan.Placement.DX;
  b.DY = plan.Placement.DY;
  b.Layers = drawing.FromKavelund ? std::vector<std::string>{DxfContourLayer}
                                  : VisibleLayers(drawing);
  ShowBackground();
  // The plan is not in a plan file yet: saving proposes one beside the drawing.
  CurrentFileName = QFileInfo(path).completeBaseName() + ".kdf";
  FPlanPath.clear();
  FDrawingPath = QFileInfo(path).absoluteFilePath();
  FitPlanSize();
  LayOut();
  Storage1.Saved = false;
  SetTitle();
  ActivateFirstContour();
  ShowWholePlan();
  Redraw();
  {
    // What was imported, and whatever else the user should know.
    const QString message = QString::fromStdString(
        plan.Imported + (plan.Summary.empty() ? "" : " " + plan.Summary));
    AsDialog([&] {
      if (FHooks.DxfSummary)
        FHooks.DxfSummary(message);
      else
        QMessageBox::information(this, QFileInfo(path).fileName(), message);
    });
  }
}

void TMainForm::DoExportDxf() {
  TContours& c = Storage1.Contours();
  FinishLayout();
  // An edit drops the layout; the drawing shows the plan as it is now.
  if (c.ContourCount(0) > 0 && Storage1.FullSlabs().Count() == 0 &&
      Storage1.CutSlabs().Count() == 0)
    Session1.LayOut(TLayoutOrder::TilesFirst);
  TFileDialog dialog = DxfSaveDialog;
  dialog.FileName = BesidePlan("dxf");
  // Never the drawing the plan came from, nor the one under it: the architect's drawing would
  // be lost.
  const QString proposed = QFileInfo(DialogFolder() + "/" + dialog.FileName).absoluteFilePath();
  const QString background = QString::fromStdString(Storage1.Background.Path);
  if (proposed == FDrawingPath ||
      (!background.isEmpty() && proposed == QFileInfo(background).absoluteFilePath()))
    dialog.FileName = QFileInfo(CurrentFileName).completeBaseName() + tr(" (раскладка).dxf");
  const QString path = AskPath(dialog, true);
  if (path.isEmpty()) return;
  TDxfColours colours;
  colours.Contours = Plotter1.ContourStyle().LineStyle().Color();
  colours.FullSlabs = Plotter1.Slab1Style().Brush().Color();
  colours.CutSlabs = Plotter1.Slab2Style().Brush().Color();
  colours.Binds = {Plotter1.Bind1Style().LineStyle().Color(),
                   Plotter1.Bind2Style().LineStyle().Color(),
                   Plotter1.Bind3Style().LineStyle().Color()};
  FileCommand(TFileAction::ExportDrawing, path,
              [&] { ExportDxf(Storage1, path.toStdString(), colours); });
  Redraw();
}
