// SPDX-License-Identifier: GPL-3.0-or-later
// A whole floor: 120 x 60 m of 400 offices and 200 columns, and 30 x 30 m of the same density
// for the growth: layout, bill, open and save, and opening as the window does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "cad/DxfExport.h"
#include "cad/DxfPlan.h"
#include "layout/ReportTable.h"
#include "layout/SlabGrid.h"
#include "model/Storage.h"
#include "session/PlanSession.h"
#include "support/PlanGenerator.h"

namespace {

// range(0) x range(1) metres.
struct TFloor {
  explicit TFloor(const benchmark::State& state) {
    WholeFloor(S.Contours(), int32_t(state.range(0)) * 1000, int32_t(state.range(1)) * 1000);
    Grid.SetStorage(&S);
    Grid.SetPlanWidth(SmallestPlanSize(S.Contours().Bounds().MaxX));
  }
  void LayOut() {
    S.ClearLayout();
    Grid.LayTiles();
    Grid.LayRunners();
  }
  TStorage S;
  TSlabGrid Grid;
};

std::string FloorFile(const benchmark::State& state) {
  return (std::filesystem::temp_directory_path() /
          ("kavelund-floor-" + std::to_string(state.range(0)) + ".kdf"))
      .string();
}

void BM_FloorLayout(benchmark::State& state) {
  TFloor f(state);
  for (auto _ : state)
    f.LayOut();
  state.counters["whole"] = f.S.FullSlabs().Count();
  state.counters["contours"] = f.S.Contours().LastContour();
}

void BM_FloorBill(benchmark::State& state) {
  TFloor f(state);
  f.LayOut();
  for (auto _ : state)
    benchmark::DoNotOptimize(ReportTable(f.S).TotalKopecks);
}

void BM_FloorSave(benchmark::State& state) {
  TFloor f(state);
  const std::string name = FloorFile(state);
  for (auto _ : state)
    f.S.SaveToFile(name);
  std::remove(name.c_str());
}

void BM_FloorOpen(benchmark::State& state) {
  const std::string name = FloorFile(state);
  TFloor(state).S.SaveToFile(name);
  for (auto _ : state) {
    TStorage s;
    s.LoadFromFile(name);
    benchmark::DoNotOptimize(s.Contours().Bounds());
  }
  std::remove(name.c_str());
}

// As the window opens it: read into a document of its own, then taken point by point into the
// window's plan, and laid out.
void BM_FloorOpenAndLayOut(benchmark::State& state) {
  const std::string name = FloorFile(state);
  TFloor(state).S.SaveToFile(name);
  TStorage s;
  TSlabGrid grid;
  grid.SetPlanWidth(SmallestPlanSize(int32_t(state.range(0)) * 1000));
  TPlanSession session(s, grid);
  for (auto _ : state) {
    session.OpenPlan(name);
    session.LayOut();
  }
  state.counters["whole"] = s.FullSlabs().Count();
  std::remove(name.c_str());
}

// The laid-out floor as a drawing, and its outlines read back from the drawing's contour layer.
void BM_FloorDxfExport(benchmark::State& state) {
  TFloor f(state);
  f.LayOut();
  const std::string name = FloorFile(state) + ".dxf";
  for (auto _ : state)
    ExportDxf(f.S, name, {});
  std::remove(name.c_str());
}

void BM_FloorDxfImport(benchmark::State& state) {
  TFloor f(state);
  f.LayOut();
  const std::string name = FloorFile(state) + ".dxf";
  ExportDxf(f.S, name, {});
  size_t outlines = 0;
  for (auto _ : state)
    outlines = ImportDxfFile(name, {}, {DxfContourLayer}).Contours.size();
  state.counters["outlines"] = double(outlines);
  std::remove(name.c_str());
}

// The import's steps one by one, as the window takes them: reading the drawing, the layers its
// dialog lists, placing the outlines, the background drawn from it, and the placed plan taken in
// as the document.
void BM_FloorDxfSteps(benchmark::State& state) {
  TFloor f(state);
  f.LayOut();
  const std::string name = FloorFile(state) + ".dxf";
  ExportDxf(f.S, name, {});
  const TDxfDrawing drawing = ReadDxfFile(name);
  const std::vector<std::string> layers = LayersWithOutlines(drawing);
  size_t outlines = 0;
  for (auto _ : state)
    switch (state.range(2)) {
    case 0:
      benchmark::DoNotOptimize(ReadDxfFile(name));
      break;
    case 1:
      benchmark::DoNotOptimize(LayersWithOutlines(drawing));
      benchmark::DoNotOptimize(VisibleLayers(drawing));
      break;
    case 2:
      outlines = PlaceDxf(drawing, layers, f.S.GridWidth()).Contours.size();
      break;
    case 3: {
      // The background: the drawing's contour layer drawn under the plan.
      state.PauseTiming();
      const TDxfPlacement at = PlaceDxf(drawing, layers, f.S.GridWidth()).Placement;
      std::vector<bool> shown(drawing.Layers.size());
      for (size_t i = 0; i < shown.size(); ++i)
        shown[i] = drawing.Layers[i].Name == DxfContourLayer;
      state.ResumeTiming();
      benchmark::DoNotOptimize(BackdropOf(drawing, shown, at));
      break;
    }
    default: {
      state.PauseTiming();
      const TDxfPlan plan = PlaceDxf(drawing, layers, f.S.GridWidth());
      TStorage s;
      TSlabGrid grid;
      TPlanSession session(s, grid);
      state.ResumeTiming();
      session.TakeDrawing(plan);
    }
    }
  state.counters["outlines"] = double(outlines);
  std::remove(name.c_str());
}

} // namespace

#define FLOORS Args({30, 30})->Args({120, 60})->Unit(benchmark::kMillisecond)
BENCHMARK(BM_FloorLayout)->FLOORS;
BENCHMARK(BM_FloorBill)->FLOORS;
BENCHMARK(BM_FloorSave)->FLOORS;
BENCHMARK(BM_FloorOpen)->FLOORS;
BENCHMARK(BM_FloorOpenAndLayOut)->FLOORS;
BENCHMARK(BM_FloorDxfExport)->FLOORS;
BENCHMARK(BM_FloorDxfImport)->FLOORS;
BENCHMARK(BM_FloorDxfSteps)
    ->ArgsProduct({{120}, {60}, {0, 1, 2, 3, 4}})
    ->ArgNames({"x", "y", "step"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
