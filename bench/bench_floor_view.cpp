// SPDX-License-Identifier: GPL-3.0-or-later
// A whole floor on screen and in the report: redrawing the 120 x 60 m floor of 400 offices and
// 200 columns (and 30 x 30 m of the same density, for the growth) in a 1200 x 900 view with the
// whole floor in view and at 1:50, scrolling it a notch of the wheel, and building its report
// fitted to the page and at 1:50.
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <utility>

#include "layout/SlabGrid.h"
#include "model/Storage.h"
#include "model/TypesDef.h"
#include "platform/qt/QtPlanBoxView.h"
#include "report/FullReport.h"
#include "report/ReportBox.h"
#include "support/PlanGenerator.h"
#include "view/PlanBox.h"
#include "view/Plotter.h"
#include "view/StepGrid.h"
#include "view/ZoomFit.h"

namespace {

// 1:50 on a screen of 96 pixels an inch: 20 mm of screen, 75.6 pixels, a metre.
constexpr int32_t kOneToFifty = 76;

struct TFloorScene {
  std::unique_ptr<TQtPlanBoxView> View = std::make_unique<TQtPlanBoxView>();
  TPlanBox Box;
  TStorage Storage;
  TPlotter Plotter;
  TStepGrid Grid;
  int32_t Width, Height;

  TFloorScene(int32_t width, int32_t height) : Width(width), Height(height) {
    View->resize(1200, 900);
    View->show();
    QCoreApplication::processEvents();
    View->resize(View->size() + (QSize(1200, 900) - View->viewport()->size()));
    QCoreApplication::processEvents();
    WholeFloor(Storage.Contours(), width, height);
    const int32_t size = SmallestPlanSize(std::max(width, height));
    TSlabGrid layout;
    layout.SetStorage(&Storage);
    layout.SetPlanWidth(size);
    Storage.ClearResults();
    layout.LayTiles();
    layout.LayRunners();
    Box.SetPlanWidth(size);
    Box.SetPlanHeight(size);
    Box.SetHost(View.get());
    // The main window's tile and runner colours matter little here; its shown kinds do.
    Plotter.Slab1Style().Brush().SetStyle(TBrushStyle::bsDiagCross);
    Grid.SetPlanBox(&Box);
    Plotter.SetPlanBox(&Box);
    Plotter.SetStorage(&Storage);
    Plotter.SetObjects(poContours | poFullSlabs | poFullBind);
    Grid.Activate();
    Plotter.Activate();
  }
};

TFloorScene& Scene(const benchmark::State& state) {
  static std::map<std::pair<int64_t, int64_t>, std::unique_ptr<TFloorScene>> scenes;
  auto& s = scenes[{state.range(0), state.range(1)}];
  if (!s)
    s = std::make_unique<TFloorScene>(int32_t(state.range(0)) * 1000,
                                      int32_t(state.range(1)) * 1000);
  return *s;
}

// range(2): 0 the whole floor in view, as "Показать весь план" shows it; else 1:50 in the
// middle of the floor, where the view is fullest.
void BM_FloorRedraw(benchmark::State& state) {
  TFloorScene& s = Scene(state);
  if (state.range(2) == 0) {
    ShowArea(s.Box, 0, 0, s.Width, s.Height);
  } else {
    s.Box.SetPixPerMetre(kOneToFifty);
    s.Box.SetHorzScrollPos(MmToPixels(s.Width / 2, kOneToFifty) - 600);
    s.Box.SetVertScrollPos(MmToPixels(s.Height / 2, kOneToFifty) - 450);
  }
  for (auto _ : state) {
    s.Box.Redraw();
    s.View->VisibleImage(); // ends the painting, so the work is done inside the loop
  }
  state.counters["ppm"] = s.Box.PixPerMetre();
  state.counters["tiles"] = s.Storage.FullSlabs().Count();
}

// A notch of the wheel, down and back up, with the whole floor in view or at 1:50 (range(2)):
// only the strip that comes into view is painted.
void BM_FloorScroll(benchmark::State& state) {
  TFloorScene& s = Scene(state);
  if (state.range(2) == 0) {
    // Zoomed in one step from the whole floor, so that there is room to scroll.
    ShowArea(s.Box, 0, 0, s.Width, s.Height);
    s.Box.SetPixPerMetre(s.Box.PixPerMetre() * 2);
  } else {
    s.Box.SetPixPerMetre(kOneToFifty);
  }
  s.Box.SetHorzScrollPos(MmToPixels(s.Width / 2, s.Box.PixPerMetre()) - 600);
  s.Box.SetVertScrollPos(MmToPixels(s.Height / 2, s.Box.PixPerMetre()) - 450);
  s.View->VisibleImage();
  int32_t step = TPlanBox::WheelStep;
  for (auto _ : state) {
    s.Box.SetVertScrollPos(s.Box.VertScrollPos() + step);
    s.View->VisibleImage();
    step = -step;
  }
  state.counters["ppm"] = s.Box.PixPerMetre();
}

// range(2): the drawings' scale, 0 fitted to the page.
void BM_FloorReport(benchmark::State& state) {
  TFloorScene& s = Scene(state);
  int32_t pages = 0;
  for (auto _ : state) {
    TReportBox box;
    BuildReport(s.Storage, box, ",", {int32_t(state.range(2)), TPaper::A4});
    pages = box.PageCount();
  }
  state.counters["pages"] = pages;
}

BENCHMARK(BM_FloorRedraw)
    ->ArgsProduct({{30}, {30}, {0, 1}})
    ->ArgsProduct({{120}, {60}, {0, 1}})
    ->ArgNames({"w", "h", "at1to50"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorScroll)
    ->ArgsProduct({{30}, {30}, {0, 1}})
    ->ArgsProduct({{120}, {60}, {0, 1}})
    ->ArgNames({"w", "h", "at1to50"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorReport)
    ->ArgsProduct({{30}, {30}, {0, 50}})
    ->ArgsProduct({{120}, {60}, {0, 200, 50}})
    ->ArgNames({"w", "h", "scale"})
    ->Unit(benchmark::kMillisecond);

} // namespace
