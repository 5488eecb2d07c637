// SPDX-License-Identifier: GPL-3.0-or-later
// Building the report of the laid-out worst-case plan, painting its pages and printing to PDF:
// the six pages of the large office and of the worst case, as vectors and as today's images.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include "support/PlanGenerator.h"
#include "layout/SlabGrid.h"
#include "model/Storage.h"
#include "model/TypesDef.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPrinter.h"
#include "report/FullReport.h"
#include "report/ReportBox.h"

namespace {

struct Laid {
  TStorage storage;
  explicit Laid(void (*Make)(TContours&) = WorstCase) {
    Make(storage.Contours());
    TSlabGrid layout;
    layout.SetStorage(&storage);
    layout.SetPlanWidth(30000);
    storage.ClearResults();
    layout.LayTiles();
    layout.LayRunners();
    layout.MeasureArea();
  }
};

Laid& Plan() {
  static Laid laid;
  return laid;
}

Laid& Office() {
  static Laid laid(LargeOffice);
  return laid;
}

void Build(TReportBox& box, Laid& plan = Plan()) {
  box.RptOffsetX = box.RptOffsetY = 50;
  BuildReport(plan.storage, box, ",");
}

void BM_BuildReport(benchmark::State& state) {
  for (auto _ : state) {
    TReportBox box;
    Build(box);
    benchmark::DoNotOptimize(box.PageCount());
  }
  TReportBox box;
  Build(box);
  state.counters["elements p2"] = box.Page(2)->Elements().PaintOrder.Count();
  state.counters["elements p6"] = box.Page(6)->Elements().PaintOrder.Count();
}
BENCHMARK(BM_BuildReport)->Unit(benchmark::kMillisecond);

// One screen paint of a page at the given zoom, as the report window repaints it.
void BM_PaintPage(benchmark::State& state) {
  TReportBox box;
  Build(box);
  TPageBox& page = *box.Page(int32_t(state.range(0)));
  page.SetZoom(int32_t(state.range(1)));
  QImage image(page.Width(), page.Height(), QImage::Format_RGB32);
  TQtCanvas canvas(&image);
  for (auto _ : state) {
    page.Paint(canvas);
    canvas.Release();
  }
}
BENCHMARK(BM_PaintPage)
    ->Args({1, 250})
    ->Args({2, 160})
    ->Args({2, 500})
    ->Args({6, 500})
    ->Unit(benchmark::kMillisecond);

// A zoom step as the report window shows it at once: the page drawn before, scaled onto a
// view of 1200 x 900 pixels (the page is drawn afresh once the steps pause, as BM_PaintPage).
void BM_ZoomStepScaled(benchmark::State& state) {
  TReportBox box;
  Build(box);
  TPageBox& page = *box.Page(int32_t(state.range(0)));
  page.SetZoom(int32_t(state.range(1)));
  QImage cached(page.Width(), page.Height(), QImage::Format_RGB32);
  TQtCanvas canvas(&cached);
  page.Paint(canvas);
  canvas.Release();
  page.SetZoom(RoundHalfEven(page.Zoom() * 1.5));
  QImage view(1200, 900, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&view);
    painter.drawImage(QRect(0, 0, page.Width(), page.Height()), cached);
  }
}
BENCHMARK(BM_ZoomStepScaled)->Args({6, 160})->Args({6, 333})->Unit(benchmark::kMillisecond);

// Args: the plan (0 the large office, 1 the worst case) and the path (0 vector, 1 raster).
void BM_PrintSixPagesToPdf(benchmark::State& state) {
  TReportBox box;
  Build(box, state.range(0) == 0 ? Office() : Plan());
  const TPrintPath path = state.range(1) == 0 ? TPrintPath::Vector : TPrintPath::Raster;
  const QString file = QDir::temp().filePath(
      QString("kavelund-bench-report-%1-%2.pdf").arg(state.range(0)).arg(state.range(1)));
  for (auto _ : state) {
    TQtPdfPrinter pdf(file, path);
    box.Printer = &pdf;
    box.PrintSelected();
    box.Printer = nullptr;
  }
  state.counters["KB"] = double(QFileInfo(file).size()) / 1024;
  // Kept for a look when asked: KAVELUND_BENCH_KEEP_PDF=1.
  if (qEnvironmentVariableIsEmpty("KAVELUND_BENCH_KEEP_PDF")) QFile::remove(file);
}
BENCHMARK(BM_PrintSixPagesToPdf)
    ->ArgNames({"plan", "raster"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
