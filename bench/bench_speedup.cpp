// SPDX-License-Identifier: GPL-3.0-or-later
// The plain reference layout and the program's indexed layout on the same plans, in one run:
// the time of each and the ratio reference / program, the worst case last.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

#include "support/PlanGenerator.h"
#include "ReferenceSlabGrid.h"
#include "layout/SlabGrid.h"
#include "model/Storage.h"

namespace {

// Registers two benchmarks for each plan, one per layout engine, and both go through the same
// Layout template on a storage filled by the plan's own function. TCollector keeps the measured
// times by benchmark name while the console output goes on as usual. Once the runs are over, main
// pairs the names "Reference/" and "Program/" of a plan, divides the times and lays the plan out
// once more with each engine to compare the results.
struct TPlanCase {
  const char* name;
  void (*fill)(TContours&);
};

const TPlanCase Plans[] = {
    {"typical", TypicalPlan}, {"large-office", LargeOffice}, {"worst-case", WorstCase}};

// The full layout of opening a plan and reporting on it.
template <class Engine> void Layout(TStorage& s, Engine& e) {
  // Clearing belongs to the storage, not to the engine, so both engines start each iteration from
  // the same state and pay the same cost for it.
  s.ClearResults();
  e.LayTiles();
  e.LayRunners();
  e.MeasureArea();
}

// Filling the plan and setting up the grid stay outside the timed loop; only the repeated layout
// is measured.
void BM_Program(benchmark::State& state, void (*fill)(TContours&)) {
  TStorage s;
  fill(s.Contours());
  TSlabGrid grid;
  grid.SetStorage(&s);
  grid.SetPlanWidth(30000);
  for (auto _ : state)
    Layout(s, grid);
  state.counters["tiles"] = s.Results().SlabCount;
}

// Has to keep the same plan width as BM_Program, or the two times would no longer be for the same
// work.
void BM_Reference(benchmark::State& state, void (*fill)(TContours&)) {
  TStorage s;
  fill(s.Contours());
  TReferenceSlabGrid ref;
  ref.Storage = &s;
  ref.PlanWidth = 30000;
  for (auto _ : state)
    Layout(s, ref);
  state.counters["tiles"] = s.Results().SlabCount;
}

// Keeps the time per iteration of every run, by name, besides printing it.
class TCollector : public benchmark::ConsoleReporter {
public:
  TCollector() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    // function_name leaves out the suffixes the library adds for settings such as the minimum
    // time, so the key equals the name given at registration. A later run of the same name
    // overwrites the earlier one.
    for (const Run& r : runs)
      Times[r.run_name.function_name] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  // Milliseconds only because main registers each benchmark with that unit; the adjusted time
  // comes in the run's own unit.
  std::map<std::string, double> Times; // milliseconds
};

// Both layouts give the same results, so the times compare the same work.
bool SameResults(void (*fill)(TContours&)) {
  // Each engine gets a storage of its own, so that neither overwrites the results the other is
  // compared with.
  TStorage a, b;
  fill(a.Contours());
  fill(b.Contours());
  TSlabGrid grid;
  grid.SetStorage(&a);
  grid.SetPlanWidth(30000);
  TReferenceSlabGrid ref;
  ref.Storage = &b;
  ref.PlanWidth = 30000;
  Layout(a, grid);
  Layout(b, ref);
  // Area and perimeter are compared with plain ==, without a tolerance.
  return a.FullSlabs().Items() == b.FullSlabs().Items() &&
         a.CutSlabs().Items() == b.CutSlabs().Items() && a.Binds1().Items() == b.Binds1().Items() &&
         a.Binds2().Items() == b.Binds2().Items() && a.Binds3().Items() == b.Binds3().Items() &&
         a.Results().SlabCount == b.Results().SlabCount &&
         a.Results().RealArea == b.Results().RealArea &&
         a.Results().PerimeterLength == b.Results().PerimeterLength;
}

} // namespace

int main(int argc, char** argv) {
  for (const TPlanCase& p : Plans) {
    benchmark::RegisterBenchmark((std::string("Reference/") + p.name).c_str(), BM_Reference, p.fill)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
    benchmark::RegisterBenchmark((std::string("Program/") + p.name).c_str(), BM_Program, p.fill)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
  }
  benchmark::Initialize(&argc, argv);
  TCollector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  std::printf("\n%-14s %14s %14s %10s %s\n", "plan", "reference ms", "program ms", "ratio",
              "same results");
  // A ratio of times is not negative, so -1 marks that the worst case has not been measured.
  double worst = -1;
  for (const TPlanCase& p : Plans) {
    const auto ref = collector.Times.find(std::string("Reference/") + p.name);
    const auto prog = collector.Times.find(std::string("Program/") + p.name);
    // A benchmark filter on the command line can leave out either half of a pair; such a plan gets
    // no row.
    if (ref == collector.Times.end() || prog == collector.Times.end()) continue;
    // Above 1 the program is faster: 50 ms against 2 ms prints as 25.0x.
    const double ratio = ref->second / prog->second;
    std::printf("%-14s %14.3f %14.3f %9.1fx %s\n", p.name, ref->second, prog->second, ratio,
                SameResults(p.fill) ? "yes" : "NO");
    if (std::string(p.name) == "worst-case") worst = ratio;
  }
  if (worst < 0)
    std::printf("speedup worst-case: not measured\n");
  else
    std::printf("speedup worst-case: %.1fx\n", worst);
  benchmark::Shutdown();
  return 0;
}
