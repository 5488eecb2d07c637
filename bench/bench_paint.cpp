// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the fully laid-out worst-case plan into a 1200 x 900 view, as the window repaints it.
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <memory>

#include "support/PlanGenerator.h"
#include "layout/SlabGrid.h"
#include "model/Storage.h"
#include "model/TypesDef.h"
#include "platform/qt/QtPlanBoxView.h"
#include "view/PlanBox.h"
#include "view/Plotter.h"
#include "view/StepGrid.h"

namespace {

constexpr int32_t kPlan = 30000; // mm, the largest plan
// The layout benchmark's worst case, laid out as opening the plan lays it out.
void LayOutWorstCase(TStorage& s) {
  WorstCase(s.Contours());
  s.Contours().SetActiveContour(1);
  TSlabGrid layout;
  layout.SetStorage(&s);
  layout.SetPlanWidth(kPlan);
  s.ClearResults();
  layout.LayTiles();
  layout.LayRunners();
}

// The plotter's and the grid's settings as the main window gives them.
void MainWindowStyles(TPlotter& p, TStepGrid& g) {
  p.Bind1Style().LineStyle().SetColor(RGB(0, 128, 255));
  p.Bind2Style().LineStyle().SetColor(clRed);
  p.Bind3Style().LineStyle().SetColor(RGB(0, 128, 64));
  for (TBindStyle* b : {&p.Bind1Style(), &p.Bind2Style(), &p.Bind3Style()})
    b->NodeStyle().SetSize(2);
  p.Slab1Style().Brush().SetColor(clRed);
  p.Slab1Style().Brush().SetStyle(TBrushStyle::bsDiagCross);
  p.Slab2Style().Pen().SetColor(clWhite);
  p.Slab2Style().Pen().SetWidth(0);
  p.Slab2Style().Brush().SetColor(RGB(0, 128, 0));
  p.Slab3Style().Pen().SetColor(clWhite);
  p.Slab3Style().Pen().SetWidth(0);
  p.Slab3Style().Brush().SetColor(RGB(128, 128, 255));
  g.SetGridColor(clBlue);
}

struct Scene {
  std::unique_ptr<TQtPlanBoxView> view = std::make_unique<TQtPlanBoxView>();
  TPlanBox box;
  TStorage storage;
  TPlotter plotter;
  TStepGrid grid;
  Scene() {
    view->resize(1200, 900);
    view->show();
    QCoreApplication::processEvents();
    // Grow the window until its client area is 1200 x 900.
    view->resize(view->size() + (QSize(1200, 900) - view->viewport()->size()));
    QCoreApplication::processEvents();
    box.SetPlanWidth(kPlan);
    box.SetPlanHeight(kPlan);
    box.SetHost(view.get());
    LayOutWorstCase(storage);
    MainWindowStyles(plotter, grid);
    grid.SetPlanBox(&box);
    plotter.SetPlanBox(&box);
    plotter.SetStorage(&storage);
    grid.Activate();
    plotter.Activate();
  }
};

Scene& TheScene() {
  static Scene* scene = new Scene;
  return *scene;
}

// Arguments: pixels per metre, and whether every kind is shown (else the main window's start
// set: contours, whole tiles, whole runners - which draws no runner, since no runner list is on).
Scene& Prepare(benchmark::State& state) {
  Scene& s = TheScene();
  s.box.SetPixPerMetre(static_cast<int32_t>(state.range(0)));
  s.plotter.SetObjects(state.range(1) ? 0x7F : (poContours | poFullSlabs | poFullBind));
  // The middle of the plan, where the view is fullest.
  s.box.SetHorzScrollPos(MmToPixels(kPlan / 2, s.box.PixPerMetre()) - 600);
  s.box.SetVertScrollPos(MmToPixels(kPlan / 2, s.box.PixPerMetre()) - 450);
  if (s.view->viewport()->size() != QSize(1200, 900)) state.SkipWithError("not 1200 x 900");
  state.counters["tiles"] = s.storage.FullSlabs().Count();
  state.counters["cut"] = s.storage.CutSlabs().Count();
  state.counters["runners"] =
      s.storage.Binds1().Count() + s.storage.Binds2().Count() + s.storage.Binds3().Count();
  state.counters["points"] = s.storage.Contours().ContourCount(0);
  return s;
}

// What the window does when it must show the plan again: fill, dispatch, show the image.
void BM_PaintView(benchmark::State& state) {
  Scene& s = Prepare(state);
  for (auto _ : state) {
    s.view->Invalidate();
    s.view->viewport()->repaint();
  }
}

// The plan box's Redraw alone, as the tools call it: the frame and every paint handler.
void BM_Redraw(benchmark::State& state) {
  Scene& s = Prepare(state);
  for (auto _ : state) {
    s.box.Redraw();
    s.view->VisibleImage(); // ends the painting, so the work is done inside the loop
  }
}

BENCHMARK(BM_PaintView)
    ->ArgsProduct({{30, 100, 500}, {0, 1}})
    ->ArgNames({"ppm", "all"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Redraw)
    ->ArgsProduct({{30, 100, 500}, {0, 1}})
    ->ArgNames({"ppm", "all"})
    ->Unit(benchmark::kMillisecond);

} // namespace
