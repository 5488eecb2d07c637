// Painting a fully laid-out worst-case plan into a 1200 x 900 view, as the window repaints it.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>
#include <memory>

#include "model/Storage.h"
#include "model/TypesDef.h"
#include "platform/qt/QtPlanBoxView.h"
#include "view/PlanBox.h"
#include "view/Plotter.h"
#include "view/StepGrid.h"

namespace {

constexpr int32_t kPlan = 30000; // mm, the largest plan
constexpr int32_t kGrid = 610;

// The largest plan, laid out by hand as densely as a layout can make it: 255 rooms of 40
// points each, every cell of the tile grid a tile, every other one cut with its full table of
// cells, and runners on every grid line in pieces of all three lengths.
void FillWorstCase(TStorage& s) {
  TContours& c = s.Contours();
  const double pi = std::acos(-1.0);
  for (int32_t n = 1; n <= 255; ++n) {
    c.SelectContour(n);
    const double cx = (n % 16 + 0.5) * kPlan / 16.0, cy = (n / 16 + 0.5) * kPlan / 16.0;
    for (int32_t i = 0; i < 40; ++i) {
      const double a = 2 * pi * i / 39, r = 800 + 100 * (i % 3);
      c.AddPoint(
          {static_cast<int32_t>(cx + r * std::cos(a)), static_cast<int32_t>(cy + r * std::sin(a))});
    }
  }
  c.SetActiveContour(1);
  // Contour changes clear the results, so the results come after the contours.
  const int32_t cells = kPlan / kGrid;
  for (int32_t row = 0; row < cells; ++row)
    for (int32_t col = 0; col < cells; ++col) {
      const int32_t l = col * kGrid + 1, t = row * kGrid + 1;
      const int32_t r = l + kGrid - 2, b = t + kGrid - 2;
      if ((row + col) % 2 == 0) {
        s.FullSlabs().Add({l, t, r, b});
        continue;
      }
      TCutSlab cut{l, t, r, b, {}};
      for (int32_t k = 0; k < 10; ++k)
        for (int32_t j = 0; j < 10; ++j)
          cut.Cells[k][j] = (k + j) % 3 != 0;
      s.CutSlabs().Add(cut);
    }
  for (int32_t x = 0; x <= kPlan; x += 2 * kGrid)
    for (int32_t y = 0; y + 3650 <= kPlan; y += 3650)
      s.Binds1().Add({x, y, x, y + 3650, 3650, y % 7300 == 0});
  for (int32_t y = 0; y <= kPlan; y += kGrid)
    for (int32_t x = 0; x + 1220 <= kPlan; x += 1220)
      s.Binds2().Add({x, y, x + 1220, y, 1220, (x / 1220) % 2 == 0});
  for (int32_t x = kGrid; x <= kPlan; x += 2 * kGrid)
    for (int32_t y = 0; y + kGrid <= kPlan; y += kGrid)
      s.Binds3().Add({x, y, x, y + kGrid, kGrid, (y / kGrid) % 2 == 0});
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
    FillWorstCase(storage);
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

int main(int argc, char** argv) {
  // Headless unless told otherwise: what is measured is the drawing, not a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
