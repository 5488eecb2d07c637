// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's DXF commands: a drawing opened as a new plan, the laid-out plan exported.
#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>
#include <future>

#include "app/DxfLayersForm.h"
#include "app/MainForm.h"
#include "app/ToolBtn.h"
#include "cad/DxfExport.h"
#include "cad/DxfPlan.h"

bool TMainForm::IsDxfPath(const QString& path) {
  return path.endsWith(".dxf", Qt::CaseInsensitive);
}

namespace {

// While a drawing is read the window draws and resizes but takes no input and does not close:
// nothing may change the plan or start another import meanwhile. Esc cancels.
class TBusyFilter : public QObject {
public:
  TBusyFilter(QObject* window, std::function<void()> onEsc)
      : QObject(window), FWindow(window), FOnEsc(std::move(onEsc)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) FOnEsc();
      return true;
    case QEvent::Close:
      if (watched != FWindow) return false;
      event->ignore();
      return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
    }
  }

private:
  QObject* FWindow;
  std::function<void()> FOnEsc;
};

} // namespace

bool TMainForm::DxfStep(const QString& Busy, std::function<void()> Work) {
  std::promise<void> promise;
  std::future<void> done = promise.get_future();
  std::thread thread([work = std::move(Work), promise = std::move(promise)]() mutable {
    try {
      work();
      promise.set_value();
    } catch (...) {
      promise.set_exception(std::current_exception());
    }
  });
  const int wait = FHooks.LayoutWait;
  bool cancelled = false;
  if (wait < 0) done.wait();
  if (done.wait_for(std::chrono::milliseconds(std::max(wait, 0))) != std::future_status::ready) {
    FDxfBusy = true;
    auto* bar = new QProgressBar;
    bar->setRange(0, 0);
    bar->setFormat(Busy);
    bar->setTextVisible(true);
    bar->setMinimumWidth(bar->fontMetrics().horizontalAdvance(Busy) + 24);
    StatusBar1->addPermanentWidget(bar);
    QEventLoop loop;
    TBusyFilter filter(this, [&] {
      cancelled = true;
      loop.quit();
    });
    qApp->installEventFilter(&filter);
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
      if (done.wait_for(std::chrono::seconds(0)) == std::future_status::ready) loop.quit();
    });
    poll.start(20);
    if (FHooks.DxfBusy) FHooks.DxfBusy();
    if (!cancelled && done.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      loop.exec();
    qApp->removeEventFilter(&filter);
    delete bar;
    FDxfBusy = false;
  }
  if (cancelled) {
    // It ends on its own, with what it holds; joined as the window goes.
    FDxfThreads.push_back(std::move(thread));
    Note(tr("Импорт чертежа отменён."));
    return false;
  }
  thread.join();
  return FileCommand([&] { done.get(); });
}

// Everything that can go wrong goes wrong before the plan is emptied. Reading and placing run off
// the window's thread; a cancelled step leaves the plan as it was.
void TMainForm::OpenDxf(const QString& path) {
  if (FDxfBusy) return;
  const std::string name = path.toStdString();
  auto read = std::make_shared<TDxfDrawing>();
  if (!DxfStep(tr("Чтение чертежа…"), [read, name] { *read = ReadDxfFile(name); })) return;
  std::vector<std::string> layers = LayersWithOutlines(*read);
  // Nothing to choose from one layer in known units.
  if (read->Layers.size() > 1 || read->UnitsAssumed) {
    bool chosen = false;
    TDxfUnits units = read->Units;
    AsDialog([&] { chosen = DxfLayersForm(this, *read, layers, units, &FHooks); });
    if (!chosen) return;
    if (units != read->Units) {
      auto again = std::make_shared<TDxfDrawing>();
      if (!DxfStep(tr("Чтение чертежа…"),
                   [again, name, units] { *again = ReadDxfFile(name, {units}); }))
        return;
      read = again;
    }
  }
  auto placed = std::make_shared<TDxfPlan>();
  if (!DxfStep(tr("Размещение контуров…"),
               [placed, read, layers, name, width = Storage1.GridWidth()] {
                 try {
                   *placed = PlaceDxf(*read, layers, width);
                 } catch (const EInOutError& e) {
                   throw EInOutError(name + ": " + e.what(), e.ErrorCode);
                 }
               }))
    return;
  const TDxfDrawing& drawing = *read;
  const TDxfPlan& plan = *placed;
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
  ShowBackground(read);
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
