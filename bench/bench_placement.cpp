// SPDX-License-Identifier: GPL-3.0-or-later
// The cheapest grid placement: the program's search on every core, its CPU time as a multiple of
// one full layout of the same plan, and the straightforward search (every offset laid out from
// scratch by the layout engine, one thread) on the smaller plans, in one run.
// The straightforward search takes long; by default it runs over the first KAVELUND_PLAIN_ROWS
// values of YOffset (8) and is scaled to all of them; set the variable to 0 to run it whole and
// compare the results. KAVELUND_SEARCH_THREADS sets the search's threads (default: every core).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

#include "PlainPlacementSearch.h"
#include "support/PlanGenerator.h"
#include "layout/PlacementSearch.h"
#include "layout/SlabGrid.h"
#include "model/Storage.h"

namespace {

struct TPlanCase {
  const char* name;
  void (*fill)(TContours&);
  bool plain; // the straightforward search runs on it too
};

void Circle400(TContours& c) {
  DenseCircle(c, 10000, 400);
}
void Circle16000(TContours& c) {
  DenseCircle(c, 10000, 16000);
}
void Comb1000(TContours& c) {
  Comb(c, 1000);
}

const TPlanCase Plans[] = {{"typical", TypicalPlan, true},
                           {"large-office", LargeOffice, true},
                           {"255-contours", WorstCase, false},
                           {"circle-400", Circle400, false},
                           {"dense-circle", Circle16000, false},
                           {"comb-1000", Comb1000, false}};

int32_t PlainRows() {
  const char* v = std::getenv("KAVELUND_PLAIN_ROWS");
  return v ? std::atoi(v) : 8;
}

int32_t Threads() {
  const char* v = std::getenv("KAVELUND_SEARCH_THREADS");
  return v ? std::atoi(v) : 0;
}

double CpuSeconds(std::clock_t since) {
  return static_cast<double>(std::clock() - since) / CLOCKS_PER_SEC;
}

struct TFigures {
  double programSeconds = 0, programCpuSeconds = 0, plainSeconds = 0, layoutCpuSeconds = 0;
  bool plainWhole = false;
  TPlacement program, plain;
};
std::map<std::string, TFigures> Figures;

// One full layout as opening the plan runs it, tiles then runners; timed over enough runs.
void BM_Layout(benchmark::State& state, const TPlanCase* plan) {
  TStorage s;
  plan->fill(s.Contours());
  TSlabGrid grid;
  grid.SetStorage(&s);
  grid.SetPlanWidth(30000);
  TFigures& f = Figures[plan->name];
  int64_t runs = 0;
  const std::clock_t cpu = std::clock();
  for (auto _ : state) {
    s.ClearLayout();
    grid.LayTiles();
    grid.LayRunners();
    ++runs;
  }
  f.layoutCpuSeconds = CpuSeconds(cpu) / static_cast<double>(runs);
  state.counters["tiles"] = s.Results().SlabCount;
  state.counters["points"] = s.Contours().ContourCount(0);
}

void BM_Program(benchmark::State& state, const TPlanCase* plan) {
  TStorage s;
  plan->fill(s.Contours());
  TFigures& f = Figures[plan->name];
  for (auto _ : state) {
    const std::clock_t cpu = std::clock();
    const auto start = std::chrono::steady_clock::now();
    f.program = *TPlacementSearch(s).Run(nullptr, Threads());
    f.programSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    f.programCpuSeconds = CpuSeconds(cpu);
  }
  state.counters["x"] = f.program.XOffset;
  state.counters["y"] = f.program.YOffset;
}

void BM_Plain(benchmark::State& state, const TPlanCase* plan) {
  TStorage s;
  plan->fill(s.Contours());
  TFigures& f = Figures[plan->name];
  const int32_t rows = PlainRows();
  f.plainWhole = rows <= 0 || rows >= s.GridHeight();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    f.plain = PlainPlacementSearch(s, f.plainWhole ? 0 : rows);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    f.plainSeconds = f.plainWhole ? seconds : seconds * s.GridHeight() / rows;
  }
  state.counters["rows"] = f.plainWhole ? s.GridHeight() : rows;
}

} // namespace

int main(int argc, char** argv) {
  for (const TPlanCase& p : Plans) {
    benchmark::RegisterBenchmark((std::string("Layout/") + p.name).c_str(), BM_Layout, &p)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.5);
    if (p.plain)
      benchmark::RegisterBenchmark((std::string("Plain/") + p.name).c_str(), BM_Plain, &p)
          ->Unit(benchmark::kSecond)
          ->Iterations(1)
          ->UseRealTime();
    benchmark::RegisterBenchmark((std::string("Program/") + p.name).c_str(), BM_Program, &p)
        ->Unit(benchmark::kSecond)
        ->Iterations(1)
        ->UseRealTime();
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  const int32_t threads = Threads() > 0 ? Threads() : SearchThreads();
  std::printf("\n%-13s %10s %10s %10s %8s %10s %8s %6s  %s\n", "plan", "layout ms", "search cpu",
              "ratio", "search s", "plain s", "speed-up", "cores", "result");
  for (const TPlanCase& p : Plans) {
    const auto it = Figures.find(p.name);
    if (it == Figures.end() || it->second.programSeconds <= 0) continue;
    const TFigures& f = it->second;
    const bool same = f.program.XOffset == f.plain.XOffset &&
                      f.program.YOffset == f.plain.YOffset && f.program.Cost == f.plain.Cost;
    char ratio[32] = "-", plain[32] = "-", speedUp[32] = "-";
    if (f.layoutCpuSeconds > 0)
      std::snprintf(ratio, sizeof ratio, "%.0f", f.programCpuSeconds / f.layoutCpuSeconds);
    if (f.plainSeconds > 0) {
      std::snprintf(plain, sizeof plain, "%.1f%s", f.plainSeconds, f.plainWhole ? "" : "*");
      std::snprintf(speedUp, sizeof speedUp, "%.1fx", f.plainSeconds / f.programSeconds);
    }
    std::printf("%-13s %10.2f %10.1f %10s %8.2f %10s %8s %6.1f  x %d y %d, %.2f руб.%s\n", p.name,
                f.layoutCpuSeconds * 1000, f.programCpuSeconds, ratio, f.programSeconds, plain,
                speedUp, f.programCpuSeconds / f.programSeconds, f.program.XOffset,
                f.program.YOffset, f.program.Cost.Total / 100.0,
                f.plainSeconds > 0 && f.plainWhole
                    ? (same ? ", the same as the plain search" : ", DIFFERENT")
                    : "");
  }
  std::printf("ratio: the search's CPU time / the CPU time of one full layout (tiles and runners) "
              "of the plan; %d search threads\n* scaled from the first %d rows of offsets; "
              "cores: CPU time / wall time of the program's search\n",
              threads, PlainRows());
  benchmark::Shutdown();
  return 0;
}
