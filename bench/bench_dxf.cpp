// SPDX-License-Identifier: GPL-3.0-or-later
// Importing an architect's floor drawing of about 50 000 entities, joining line chains, and
// finding the rooms among all its lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>

#include "cad/DxfDrawing.h"
#include "cad/DxfPlan.h"
#include "cad/DxfRooms.h"

namespace {

class TPairs {
public:
  void Add(int code, const std::string& value) {
    FText += std::to_string(code);
    FText += '\n';
    FText += value;
    FText += '\n';
  }
  void Add(int code, double value) { Add(code, std::to_string(value)); }
  void Line(const char* layer, double x1, double y1, double x2, double y2) {
    Add(0, "LINE");
    Add(8, layer);
    Add(10, x1), Add(20, y1), Add(11, x2), Add(21, y2);
    ++Entities;
  }
  void Arc(const char* layer, double x, double y, double r, double a1, double a2) {
    Add(0, "ARC");
    Add(8, layer);
    Add(10, x), Add(20, y), Add(40, r), Add(50, a1), Add(51, a2);
    ++Entities;
  }
  void Text(const char* layer, double x, double y, const std::string& text) {
    Add(0, "TEXT");
    Add(8, layer);
    Add(10, x), Add(20, y), Add(40, 150.0), Add(1, text);
    ++Entities;
  }
  void Insert(const char* layer, const char* block, double x, double y, double angle) {
    Add(0, "INSERT");
    Add(8, layer);
    Add(2, block);
    Add(10, x), Add(20, y), Add(50, angle);
    ++Entities;
  }
  std::string Text() && { return std::move(FText); }
  int Entities = 0;

private:
  std::string FText;
};

// A 28 x 28 m floor of 40 rooms in a 8 x 5 grid: each room's outline a chain of lines and an
// arc, walls drawn twice around it, a door, desks and chairs as blocks, names and notes as text
// and furniture lines, in the order an architect's file mixes them.
std::string Floor(int& entities) {
  TPairs p;
  p.Add(0, "SECTION"), p.Add(2, "HEADER"), p.Add(9, "$INSUNITS"), p.Add(70, "4");
  p.Add(0, "ENDSEC");
  p.Add(0, "SECTION"), p.Add(2, "BLOCKS");
  p.Add(0, "BLOCK"), p.Add(8, "0"), p.Add(2, "DESK"), p.Add(70, "0"), p.Add(10, 0.0),
      p.Add(20, 0.0);
  for (int i = 0; i < 6; ++i)
    p.Line("0", 0, 60.0 * i, 1400, 60.0 * i);
  p.Add(0, "CIRCLE"), p.Add(8, "0"), p.Add(10, 700.0), p.Add(20, 500.0), p.Add(40, 250.0);
  p.Add(0, "ENDBLK");
  p.Add(0, "BLOCK"), p.Add(8, "0"), p.Add(2, "DOOR"), p.Add(70, "0"), p.Add(10, 0.0),
      p.Add(20, 0.0);
  p.Line("0", 0, 0, 0, 900);
  p.Arc("0", 0, 0, 900, 0, 90);
  p.Add(0, "ENDBLK");
  p.Add(0, "ENDSEC");
  p.Entities = 0;

  p.Add(0, "SECTION"), p.Add(2, "ENTITIES");
  const double w = 3400, h = 5400;
  int room = 0;
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 8; ++col, ++room) {
      const double x = 200 + col * w, y = 200 + row * h, r = 600;
      // The room outline with one rounded corner: lines out of order, one reversed.
      p.Line("ROOMS", x, y, x + w - 400, y);
      p.Line("ROOMS", x, y + h - 400, x, y);
      p.Line("ROOMS", x + w - 400, y, x + w - 400, y + h - 400 - r);
      p.Arc("ROOMS", x + w - 400 - r, y + h - 400 - r, r, 0, 90);
      p.Line("ROOMS", x + w - 400 - r, y + h - 400, x, y + h - 400);
      // Walls as segments of double lines, as many drawings have them: open chains.
      for (int k = 0; k < 40; ++k) {
        const double t = k * (w - 400) / 40;
        p.Line("WALLS", x + t, y - 100, x + t + (w - 400) / 40, y - 100);
        p.Line("WALLS", x + t, y - 200, x + t + (w - 400) / 40, y - 200);
      }
      p.Insert("DOORS", "DOOR", x + 300, y, 0);
      for (int d = 0; d < 12; ++d)
        p.Insert("FURNITURE", "DESK", x + 300 + (d % 2) * 1500, y + 400 + (d / 2) * 700,
                 d % 4 == 0 ? 90 : 0);
      p.Text("NOTES", x + 500, y + 500, "Офис " + std::to_string(room + 1));
      // Furniture and fittings drawn loose: shelves, cables, grid lines of the floor.
      for (int k = 0; k < 1100; ++k)
        p.Line("FURNITURE", x + 50 + (k % 50) * 60, y + 50 + (k / 50) * 240, x + 80 + (k % 50) * 60,
               y + 50 + (k / 50) * 240);
      for (int k = 0; k < 60; ++k)
        p.Text("NOTES", x + 100 + (k % 10) * 300, y + 3000 + (k / 10) * 300,
               "п." + std::to_string(k));
    }
  p.Add(0, "ENDSEC");
  p.Add(0, "EOF");
  entities = p.Entities;
  return std::move(p).Text();
}

void BM_ImportFloor(benchmark::State& state) {
  int entities = 0;
  const std::string text = Floor(entities);
  size_t outlines = 0;
  for (auto _ : state) {
    const TDxfDrawing d = ReadDxf(text);
    const TDxfPlan plan = PlaceDxf(d, {"ROOMS"});
    outlines = plan.Contours.size();
    benchmark::DoNotOptimize(plan);
  }
  state.counters["entities"] = entities;
  state.counters["outlines"] = static_cast<double>(outlines);
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ImportFloor)->Unit(benchmark::kMillisecond);

// The rooms of the same floor among its lines: walls, outlines and doors, and with range 1 the
// furniture too (its desks are long lines that count as walls and leave no room free).
void BM_FindRoomsOfFloor(benchmark::State& state) {
  int entities = 0;
  const TDxfDrawing d = ReadDxf(Floor(entities));
  std::vector<bool> layers(d.Layers.size(), true);
  for (size_t i = 0; i < d.Layers.size(); ++i)
    if (d.Layers[i].Name == "FURNITURE") layers[i] = state.range(0) != 0;
  size_t rooms = 0;
  for (auto _ : state) {
    const std::vector<TDxfRoom> found = FindRooms(d, layers);
    rooms = found.size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["entities"] = entities;
  state.counters["lines"] = static_cast<double>(d.Paths.size());
  state.counters["rooms"] = static_cast<double>(rooms);
}
BENCHMARK(BM_FindRoomsOfFloor)->Arg(0)->Arg(1)->ArgName("furniture")->Unit(benchmark::kMillisecond);

// N pieces forming N/4 squares, their sides scattered through the drawing's order, each side
// running either way: the joining should grow in proportion to N.
void BM_JoinPieces(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  std::vector<TDxfPiece> pieces;
  for (int32_t i = 0; i < n / 4; ++i) {
    const double x = (i % 300) * 100.0, y = (i / 300) * 100.0;
    const TDxfPoint a{x, y}, b{x + 50, y}, c{x + 50, y + 50}, d{x, y + 50};
    pieces.push_back({0, 0, {a, b}});
    pieces.push_back({0, 0, {c, b}});
    pieces.push_back({0, 0, {c, d}});
    pieces.push_back({0, 0, {a, d}});
  }
  std::mt19937 random(7);
  if (state.range(1)) std::shuffle(pieces.begin(), pieces.end(), random);
  for (size_t i = 0; i < pieces.size(); ++i)
    pieces[i].Order = static_cast<int64_t>(i);
  size_t found = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<TDxfPiece> work = pieces;
    std::vector<TDxfLoop> loops;
    std::vector<int32_t> open;
    state.ResumeTiming();
    JoinPieces(work, DxfJoinTolerance, loops, open);
    found = loops.size();
    benchmark::DoNotOptimize(loops);
  }
  state.counters["loops"] = static_cast<double>(found);
  state.SetComplexityN(n);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_JoinPieces)
    ->ArgsProduct({benchmark::CreateRange(4096, 262144, 4), {0, 1}})
    ->ArgNames({"pieces", "shuffled"});

} // namespace

BENCHMARK_MAIN();
