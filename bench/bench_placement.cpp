// SPDX-License-Identifier: GPL-3.0-or-later
// The cheapest grid placement: the program's search on every core against the straightforward
// search (every offset laid out from scratch by the layout engine, one thread), in one run.
// The straightforward search takes long on the large office; by default it runs over the first
// KAVELUND_PLAIN_ROWS values of YOffset (8) and is scaled to all of them; set the variable to 0
// to run it whole and compare the results.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

#include "PlainPlacementSearch.h"
#include "PlanGenerator.h"
#include "layout/PlacementSearch.h"
#include "model/Storage.h"

namespace {

struct TPlanCase {
  const char* name;
  void (*fill)(TContours&);
};

const TPlanCase Plans[] = {{"typical", TypicalPlan}, {"large-office", LargeOffice}};

int32_t PlainRows() {
  const char* v = std::getenv("KAVELUND_PLAIN_ROWS");
  return v ? std::atoi(v) : 8;
}

struct TFigures {
  double programSeconds = 0, programCpuSeconds = 0, plainSeconds = 0;
  bool plainWhole = false;
  TPlacement program, plain;
};
std::map<std::string, TFigures> Figures;

void BM_Program(benchmark::State& state, const TPlanCase* plan) {
  TStorage s;
  plan->fill(s.Contours());
  TFigures& f = Figures[plan->name];
  for (auto _ : state) {
    const std::clock_t cpu = std::clock();
    const auto start = std::chrono::steady_clock::now();
    f.program = *TPlacementSearch(s).Run();
    f.programSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    f.programCpuSeconds = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
  }
  state.counters["threads"] = SearchThreads();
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
  std::printf("\n%-14s %12s %12s %9s %8s %8s  %s\n", "plan", "plain s", "program s", "ratio",
              "threads", "cores", "result");
  for (const TPlanCase& p : Plans) {
    const auto it = Figures.find(p.name);
    if (it == Figures.end() || it->second.programSeconds <= 0 || it->second.plainSeconds <= 0)
      continue;
    const TFigures& f = it->second;
    const bool same = f.program.XOffset == f.plain.XOffset &&
                      f.program.YOffset == f.plain.YOffset && f.program.Cost == f.plain.Cost;
    std::printf("%-14s %11.1f%s %12.2f %8.1fx %8d %8.1f  x %d y %d, %.2f руб.%s\n", p.name,
                f.plainSeconds, f.plainWhole ? " " : "*", f.programSeconds,
                f.plainSeconds / f.programSeconds, SearchThreads(),
                f.programCpuSeconds / f.programSeconds, f.program.XOffset, f.program.YOffset,
                f.program.Cost.Total / 100.0,
                f.plainWhole ? (same ? ", the same as the plain search" : ", DIFFERENT") : "");
  }
  std::printf("* scaled from the first %d rows of offsets; cores: CPU time / wall time of the "
              "program's search\n",
              PlainRows());
  benchmark::Shutdown();
  return 0;
}
