// SPDX-License-Identifier: GPL-3.0-or-later
// kavelund-calc as a user runs it: options, exit statuses, the table, and --json checked
// against an independent computation on random plans of rectangular rooms and columns.
#include <gtest/gtest.h>

#include <csignal>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ParamsSet.h"
#include "Poppler.h"
#include "TestFiles.h"
#include "model/Storage.h"

namespace fs = std::filesystem;

namespace {

struct TRun {
  int status = -1;
  std::string out, err;
};

// Runs the command with the given arguments (already quoted) and locale.
TRun Calc(const TempDir& dir, const std::string& args, const std::string& locale = "C") {
  const std::string out = dir / "stdout", err = dir / "stderr";
  const std::string cmd =
      "LC_ALL=" + locale + " '" + KAVELUND_CALC + "' " + args + " >'" + out + "' 2>'" + err + "'";
  const int rc = std::system(cmd.c_str());
  TRun r;
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.out = ReadText(out);
  r.err = ReadText(err);
  return r;
}

struct Rect {
  int32_t l, t, r, b;
};

std::string SavePlan(const TempDir& dir, const std::string& name, const std::vector<Rect>& rects,
                     int32_t xOffset = 0, int32_t yOffset = 0) {
  TStorage s;
  int32_t n = 1;
  for (const Rect& q : rects) {
    s.Contours().SelectContour(n++);
    for (TPlanPoint p : {TPlanPoint{q.l, q.t}, {q.r, q.t}, {q.r, q.b}, {q.l, q.b}, {q.l, q.t}})
      s.Contours().AddPoint(p);
  }
  s.SetXOffset(xOffset);
  s.SetYOffset(yOffset);
  const std::string file = dir / name;
  s.SaveToFile(file);
  return file;
}

int64_t JsonNumber(const std::string& json, const std::string& key) {
  std::smatch m;
  EXPECT_TRUE(std::regex_search(json, m, std::regex("\"" + key + "\": (-?[0-9]+)"))) << key;
  return m.empty() ? -1 : std::stoll(m[1]);
}

double JsonDouble(const std::string& json, const std::string& key) {
  std::smatch m;
  EXPECT_TRUE(std::regex_search(json, m, std::regex("\"" + key + "\": (-?[0-9.e+-]+)"))) << key;
  return m.empty() ? -1 : std::stod(m[1]);
}

// The square room's stock runners, longest stock first: the main piece of 2440 (walls at both
// ends) with a 610 head in what it leaves; the whole 1220 pieces of the three long cross lines,
// then their heads, which do not fit into the 600 left; the whole 610 pieces, then the second
// 610 head.
std::string SquareRoomCutting() {
  auto one = [](int32_t stock, const std::string& line) {
    return "{\"stock\": " + std::to_string(stock) + ", \"pieces\": [" + std::to_string(stock) +
           "], \"lines\": [\"" + line + "\"], \"left\": 0}";
  };
  std::string out = "{\"stock\": 3650, \"pieces\": [2440, 610], \"lines\": [\"Y 1220\", \"Y "
                    "610\"], \"left\": 600}";
  for (int i = 0; i < 2; ++i)
    for (const char* x : {"X 610", "X 1220", "X 1830"})
      out += ", " + one(1220, x);
  for (const char* y : {"Y 610", "Y 610", "Y 610", "Y 1830", "Y 1830", "Y 1830", "Y 1830"})
    out += ", " + one(610, y);
  return out;
}

TEST(Calc, JsonOfTheSquareRoom) {
  const std::string Cutting = SquareRoomCutting();
  TempDir dir;
  const std::string plan = SavePlan(dir, "square.kdf", {{0, 0, 2440, 2440}});
  const TRun r = Calc(dir, "--json '" + plan + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "{\"bind_counts\": [1, 6, 7], \"cut_slabs\": 0, \"cutting\": [" + Cutting +
                "], \"full_slabs\": 16, "
                "\"perimeter_mm\": 9760, \"purchase\": {\"tiles\": 16, \"runners\": [1, 6, 7], "
                "\"wall_angle\": 4, \"hangers\": 2, \"rods\": 2, \"anchors\": 2, "
                "\"dowels\": 24, \"tile_boxes\": 0, \"runner_boxes\": [0, 0, 0], \"kit\": 0}, "
                "\"real_area_mm2\": 5953600, "
                "\"runner_pieces\": [2, 6, 7], "
                "\"slab_count\": 16, \"table\": {\"A\": 5.95, \"C\": 0.61, \"K\": 3, "
                "\"La\": 9.7, \"Lr\": 15.2, \"O\": 0, \"R\": 5.95, \"Rm\": 2.4, \"Sa\": 321.3, \"Sc\": 97, "
                "\"So\": 0, \"total\": 418.3}, \"tile_system\": 610, \"x_offset\": 0, "
                "\"y_offset\": 0}\n");
  EXPECT_EQ(r.err, "");
}

TEST(Calc, TableInTheLocalesDecimalSeparator) {
  TempDir dir;
  const std::string plan = SavePlan(dir, "square.kdf", {{0, 0, 2440, 2440}});
  const TRun ru = Calc(dir, "'" + plan + "'", "ru_RU.UTF-8");
  ASSERT_EQ(ru.status, 0) << ru.err;
  const std::string expected =
      "Смещение сетки: X 0 мм, Y 0 мм; целых плиток: 16, резаных плиток: 0\n"
      "Расчетная площадь м2.\t5,95\t54\t321,3\n"
      "Реальная площадь м2.\t5,95\n"
      "Перерасход площадь м2.\t0\n"
      "Длина направляющих м/п.\t15,2\n"
      "Перерасход направляющих м/п.\t0\t10\t0\n"
      "Количество направляющих L-3,65 шт.\t1\n"
      "Количество направляющих L-1,22 шт.\t6\n"
      "Количество направляющих L-0,61 шт.\t7\n"
      "Длина уголка  м/п.\t9,7\t10\t97\n"
      "Количество уголка L-3,05 шт.\t3\n"
      "Отрез  уголка м/п.\t0,61\n"
      "Остаток уголка м/п.\t2,4\n"
      "Сумма к оплате руб.\t\t\t418,3\n"
      "К закупке\n"
      "Плитка шт.\t16\n"
      "Направляющие L-3,65 шт.\t1\n"
      "Направляющие L-1,22 шт.\t6\n"
      "Направляющие L-0,61 шт.\t7\n"
      "Уголок L-3,05 шт.\t4\n"
      "Подвесы шт.\t2\n";
  EXPECT_EQ(ru.out, expected);
  const TRun c = Calc(dir, "'" + plan + "'", "C");
  EXPECT_NE(c.out.find("\t5.95\t54\t321.3\n"), std::string::npos) << c.out;
}

TEST(Calc, SnapOptionsMoveTheGrid) {
  TempDir dir;
  const std::string corner = SavePlan(dir, "corner.kdf", {{100, 250, 1320, 1470}});
  const TRun a = Calc(dir, "--snap-corner --json '" + corner + "'");
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(JsonNumber(a.out, "x_offset"), 100);
  EXPECT_EQ(JsonNumber(a.out, "y_offset"), 250);
  EXPECT_EQ(JsonNumber(a.out, "full_slabs"), 4);
  const std::string sides = SavePlan(dir, "sides.kdf", {{100, 250, 1000, 900}}, 300, 10);
  const TRun b = Calc(dir, "--json --snap-sides '" + sides + "'");
  // Nearest to the offsets it finds: X 390 is 90 from 300 (100 is 200), Y 250 is 240 from 10.
  EXPECT_EQ(JsonNumber(b.out, "x_offset"), 390);
  EXPECT_EQ(JsonNumber(b.out, "y_offset"), 250);
  // Without a snap the offsets stay as the file holds them.
  const TRun c = Calc(dir, "--json '" + sides + "'");
  EXPECT_EQ(JsonNumber(c.out, "x_offset"), 300);
  EXPECT_EQ(JsonNumber(c.out, "y_offset"), 10);
}

TEST(Calc, PlacementOptions) {
  TempDir dir;
  // 10 x 5 m: a tile's middle at the middle leaves borders of 425 and 365 mm.
  const std::string room = SavePlan(dir, "room.kdf", {{0, 0, 10000, 5000}}, 11, 22);
  const TRun centre = Calc(dir, "--snap-center --json '" + room + "'");
  ASSERT_EQ(centre.status, 0) << centre.err;
  EXPECT_EQ(JsonNumber(centre.out, "x_offset"), 425);
  EXPECT_EQ(JsonNumber(centre.out, "y_offset"), 365);
  const TRun given = Calc(dir, "--offset 17,-3 --json '" + room + "'");
  ASSERT_EQ(given.status, 0) << given.err;
  EXPECT_EQ(JsonNumber(given.out, "x_offset"), 17);
  EXPECT_EQ(JsonNumber(given.out, "y_offset"), -3);
  // The cheapest placement costs no more than the corner, the centre or the plan's own.
  const std::string l = SavePlan(dir, "l.kdf", {{0, 0, 2000, 900}, {0, 900, 700, 1700}}, 5, 5);
  const TRun best = Calc(dir, "--best --json '" + l + "'");
  ASSERT_EQ(best.status, 0) << best.err;
  for (const char* other : {"--snap-corner", "--snap-center", ""})
    EXPECT_LE(JsonDouble(best.out, "total"),
              JsonDouble(Calc(dir, std::string(other) + " --json '" + l + "'").out, "total"))
        << other;
}

TEST(Calc, PlansWithoutAnAreaKeepTheirOffsets) {
  TempDir dir;
  TStorage s;
  s.Contours().SelectContour(1);
  for (TPlanPoint p : {TPlanPoint{0, 0}, {1000, 500}, {2000, 1000}})
    s.Contours().AddPoint(p);
  s.SetXOffset(7);
  s.SetYOffset(9);
  const std::string plan = dir / "line.kdf";
  s.SaveToFile(plan);
  for (const char* option : {"--best", "--snap-center"}) {
    const TRun r = Calc(dir, std::string(option) + " --json '" + plan + "'");
    EXPECT_EQ(r.status, 0) << option;
    EXPECT_EQ(JsonNumber(r.out, "x_offset"), 7) << option;
    EXPECT_EQ(JsonNumber(r.out, "y_offset"), 9) << option;
    EXPECT_EQ(r.err, "kavelund-calc: смещение сетки не изменено: все точки плана лежат на одной "
                     "прямой\n")
        << option;
  }
}

// The plan size sets only the view: a room wider than it still counts whole.
TEST(Calc, PlanSizeLeavesTheAreaWhole) {
  TempDir dir;
  const std::string plan = SavePlan(dir, "wide.kdf", {{0, 0, 6000, 4000}});
  EXPECT_EQ(JsonNumber(Calc(dir, "--json '" + plan + "'").out, "real_area_mm2"), 24000000);
  EXPECT_EQ(JsonNumber(Calc(dir, "--plan-size 5000 --json '" + plan + "'").out, "real_area_mm2"),
            24000000);
}

// Prices and purchase settings from a parameters file, the options over them.
TEST(Calc, PurchaseSettingsFromOptionsAndParameters) {
  TempDir dir;
  const std::string plan = SavePlan(dir, "square.kdf", {{0, 0, 2440, 2440}});
  TParamsSet params;
  params.Prices.CeilingCost = 6000;
  params.Purchase.Margin = 5;
  params.Purchase.HangerSpacing = 2500;
  const std::string kpm = dir / "p.kpm";
  WriteParamsFile(kpm, params.Targets());
  const TRun a = Calc(dir, "--margin 10 --hanger-spacing 800 --json '" + plan + "'");
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(JsonNumber(a.out, "tiles"), 18);  // 16 and 10 % more, rounded up
  EXPECT_EQ(JsonNumber(a.out, "hangers"), 3); // 2440 in spans of 800
  EXPECT_DOUBLE_EQ(JsonDouble(a.out, "Sa"), 321.3);
  const TRun b = Calc(dir, "--params '" + kpm + "' --json '" + plan + "'");
  ASSERT_EQ(b.status, 0) << b.err;
  EXPECT_EQ(JsonNumber(b.out, "tiles"), 17);
  EXPECT_EQ(JsonNumber(b.out, "hangers"), 0); // 2440 rests on the wall angle
  EXPECT_DOUBLE_EQ(JsonDouble(b.out, "Sa"), 357);
  const TRun c = Calc(dir, "--margin 0 --params '" + kpm + "' --json '" + plan + "'");
  EXPECT_EQ(JsonNumber(c.out, "tiles"), 16);
  const TRun missing = Calc(dir, "--params '" + (dir / "none.kpm") + "' '" + plan + "'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("File not found"), std::string::npos) << missing.err;

  // A negative price would make a negative bill: the default stands, and the file is named.
  params.Prices.CeilingCost = -540000;
  WriteParamsFile(kpm, params.Targets());
  const TRun negative = Calc(dir, "--params '" + kpm + "' --json '" + plan + "'");
  ASSERT_EQ(negative.status, 0) << negative.err;
  EXPECT_NE(negative.err.find("Файл параметров «" + kpm + "»"), std::string::npos) << negative.err;
  EXPECT_NE(negative.err.find("стоимость м2. потолка, коп. (-540000)"), std::string::npos)
      << negative.err;
  EXPECT_DOUBLE_EQ(JsonDouble(negative.out, "Sa"), JsonDouble(a.out, "Sa"));
}

// The system comes from the plan, --tiles overrides it; a damaged record warns and lays out 610.
TEST(Calc, TileSystemOfThePlanOrTheOption) {
  TempDir dir;
  TStorage metric;
  metric.Contours().SelectContour(1);
  for (TPlanPoint p : {TPlanPoint{0, 0}, {2400, 0}, {2400, 2400}, {0, 2400}, {0, 0}})
    metric.Contours().AddPoint(p);
  metric.SetTileSystem(TTileSystem::ts600);
  const std::string plan = dir / "metric.kdf";
  metric.SaveToFile(plan);
  const TRun a = Calc(dir, "--json '" + plan + "'");
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(JsonNumber(a.out, "tile_system"), 600);
  EXPECT_EQ(JsonNumber(a.out, "full_slabs"), 16);
  EXPECT_NE(a.out.find("\"bind_counts\": [1, 6, 6]"), std::string::npos) << a.out;
  const TRun b = Calc(dir, "--tiles 610 --json '" + plan + "'");
  EXPECT_EQ(JsonNumber(b.out, "tile_system"), 610);
  EXPECT_EQ(JsonNumber(b.out, "cut_slabs"), 7); // 2400 is short of four tiles of 610
  const TRun text = Calc(dir, "'" + plan + "'", "ru_RU.UTF-8");
  EXPECT_NE(text.out.find("Количество направляющих L-3,6 шт.\t1\n"), std::string::npos);
  EXPECT_NE(text.out.find("Уголок L-3 шт.\t4\n"), std::string::npos);

  auto bytes = ReadAll(plan);
  bytes.back() = 0x7F; // a system that does not exist
  WriteBytes(dir / "odd.kdf", bytes);
  const TRun c = Calc(dir, "--json '" + (dir / "odd.kdf") + "'");
  EXPECT_EQ(c.status, 0);
  EXPECT_EQ(JsonNumber(c.out, "tile_system"), 610);
  EXPECT_NE(c.err.find("610"), std::string::npos) << c.err;
}

// A row added to the table of tile systems reaches the calculator: --tiles takes its name, with
// x for the sign of multiplication, and --help names it.
TEST(Calc, EveryTileSystemOfTheTable) {
  TempDir dir;
  const std::string plan = SavePlan(dir, "room.kdf", {{0, 0, 3000, 2400}});
  const std::string help = Calc(dir, "--help").out;
  const size_t at = help.find("  --tiles ");
  ASSERT_NE(at, std::string::npos) << help;
  const std::string tilesLine = help.substr(at, help.find('\n', at) - at);
  for (const TTileSystemRow& row : TileSystems()) {
    std::string typed = row.Name;
    if (const size_t sign = typed.find("×"); sign != std::string::npos)
      typed.replace(sign, std::string("×").size(), "x");
    SCOPED_TRACE(typed);
    EXPECT_NE(tilesLine.find(typed), std::string::npos) << tilesLine;
    const TRun r = Calc(dir, "--tiles " + typed + " --json '" + plan + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string system = row.SquareCells() ? std::to_string(int32_t(row.System))
                                                 : "\"" + std::string(row.Name) + "\"";
    EXPECT_NE(r.out.find("\"tile_system\": " + system + ","), std::string::npos) << r.out;
  }
}

TEST(Calc, PanelsAndTheMainsDirection) {
  TempDir dir;
  const std::string wide = SavePlan(dir, "wide.kdf", {{0, 0, 4800, 3600}});
  const std::string tall = SavePlan(dir, "tall.kdf", {{0, 0, 3600, 4800}});
  const TRun a = Calc(dir, "--tiles 1200x600 --json '" + wide + "'");
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_NE(a.out.find("\"tile_system\": \"1200×600\""), std::string::npos) << a.out;
  EXPECT_EQ(JsonNumber(a.out, "full_slabs"), 24);
  EXPECT_EQ(JsonNumber(a.out, "cut_slabs"), 0);
  EXPECT_EQ(a.out.find("\"mains\""), std::string::npos);
  const std::string binds = a.out.substr(a.out.find("\"bind_counts\""), 30);
  EXPECT_NE(binds.find(", 0]"), std::string::npos) << binds; // no short cross runner
  // The same room turned, the mains along Y: the same counts.
  const TRun b = Calc(dir, "--tiles 1200×600 --mains y --json '" + tall + "'");
  ASSERT_EQ(b.status, 0) << b.err;
  EXPECT_NE(b.out.find("\"mains\": \"y\""), std::string::npos) << b.out;
  EXPECT_EQ(JsonNumber(b.out, "full_slabs"), 24);
  EXPECT_EQ(b.out.substr(b.out.find("\"bind_counts\""), 30), binds);
  // The square systems stay numbers.
  const TRun c = Calc(dir, "--tiles 600 --mains y --json '" + wide + "'");
  EXPECT_EQ(JsonNumber(c.out, "tile_system"), 600);
  // auto lets the cheapest placement pick the direction.
  const std::string small = SavePlan(dir, "small.kdf", {{0, 0, 1300, 700}});
  const TRun d = Calc(dir, "--best --mains auto --tiles 1220x610 --json '" + small + "'");
  const TRun x = Calc(dir, "--best --mains x --tiles 1220x610 --json '" + small + "'");
  const TRun y = Calc(dir, "--best --mains y --tiles 1220x610 --json '" + small + "'");
  ASSERT_EQ(d.status, 0) << d.err;
  EXPECT_EQ(JsonDouble(d.out, "total"),
            std::min(JsonDouble(x.out, "total"), JsonDouble(y.out, "total")));
  const bool alongY = d.out.find("\"mains\": \"y\"") != std::string::npos;
  EXPECT_EQ(JsonDouble(d.out, "total"), JsonDouble((alongY ? y : x).out, "total"));
}

TEST(Calc, BorderRule) {
  TempDir dir;
  // A room of 900 from 100: the centre leaves 450 mm at each wall of 600 mm tiles.
  const std::string plan = SavePlan(dir, "room.kdf", {{100, 100, 1000, 1000}});
  const TRun kept = Calc(dir, "--tiles 600 --snap-center --min-border 300 --json '" + plan + "'");
  ASSERT_EQ(kept.status, 0) << kept.err;
  EXPECT_NE(kept.out.find("\"border_rule_met\": true"), std::string::npos) << kept.out;
  EXPECT_EQ(JsonNumber(kept.out, "narrowest_border_mm"), 450);
  EXPECT_EQ(kept.err, "");
  // Nothing keeps 500: the widest narrowest border is taken and the user is told.
  const TRun none = Calc(dir, "--tiles 600 --best --min-border 500 '" + plan + "'", "ru_RU.UTF-8");
  ASSERT_EQ(none.status, 0) << none.err;
  EXPECT_NE(none.out.find("Наименьший край плитки: 450 мм"), std::string::npos) << none.out;
  EXPECT_NE(none.err.find("не получается"), std::string::npos) << none.err;
  EXPECT_NE(none.out.find("Смещение сетки: X 550 мм, Y 550 мм"), std::string::npos) << none.out;
  // Without the option, no word of borders.
  const TRun plain = Calc(dir, "--snap-center --json '" + plan + "'");
  EXPECT_EQ(plain.out.find("border"), std::string::npos);
}

TEST(Calc, UsageErrorsExitWithTwo) {
  TempDir dir;
  const std::string plan = SavePlan(dir, "p.kdf", {{0, 0, 1220, 1220}});
  for (const std::string& args : {std::string(""),
                                  "--bogus '" + plan + "'",
                                  "--snap-corner --snap-sides '" + plan + "'",
                                  "--best --snap-center '" + plan + "'",
                                  "--offset 1,2 --snap-corner '" + plan + "'",
                                  "--snap-sides --best '" + plan + "'",
                                  "--offset 1,2 --best '" + plan + "'",
                                  "--offset 7 '" + plan + "'",
                                  "--offset x,2 '" + plan + "'",
                                  std::string("--offset"),
                                  std::string("--plan-size"),
                                  "--plan-size 12x '" + plan + "'",
                                  "--plan-size -5 '" + plan + "'",
                                  "--plan-size 499 '" + plan + "'",
                                  "--plan-size 2000001 '" + plan + "'",
                                  "--margin 101 '" + plan + "'",
                                  "--margin -1 '" + plan + "'",
                                  "--hanger-spacing 99 '" + plan + "'",
                                  "--hanger-spacing 10001 '" + plan + "'",
                                  "--tiles 605 '" + plan + "'",
                                  "--tiles 600x1200 '" + plan + "'",
                                  "--mains z '" + plan + "'",
                                  "--mains auto '" + plan + "'",
                                  "--min-border 2001 '" + plan + "'",
                                  "--min-border -1 '" + plan + "'",
                                  std::string("--tiles"),
                                  std::string("--params"),
                                  "'" + plan + "' '" + plan + "'",
                                  "--report-scale 300 '" + plan + "'",
                                  "--report-scale 0 '" + plan + "'",
                                  std::string("--report-scale"),
                                  "--paper a5 '" + plan + "'",
                                  std::string("--paper")}) {
    const TRun r = Calc(dir, args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    EXPECT_EQ(r.err.rfind("kavelund-calc: ", 0), 0u) << args << ": " << r.err;
  }
}

// The same placement given twice is one placement, not two that conflict; the last offset wins.
TEST(Calc, RepeatedPlacementOptionsDoNotConflict) {
  TempDir dir;
  const std::string plan = SavePlan(dir, "p.kdf", {{0, 0, 1220, 1220}});
  EXPECT_EQ(Calc(dir, "--snap-corner --snap-corner '" + plan + "'").status, 0);
  const TRun r = Calc(dir, "--json --offset 1,2 --offset 3,4 '" + plan + "'");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(JsonNumber(r.out, "x_offset"), 3);
  EXPECT_EQ(JsonNumber(r.out, "y_offset"), 4);
}

TEST(Calc, HelpAndVersion) {
  TempDir dir;
  const TRun h = Calc(dir, "--help");
  EXPECT_EQ(h.status, 0);
  EXPECT_NE(h.out.find("--plan-size"), std::string::npos);
  const TRun v = Calc(dir, "--version");
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.out, "kavelund-calc " KAVELUND_VERSION "\n");
}

// An English locale gets English help, messages and table; the JSON stays the same, key for key.
TEST(Calc, SpeaksEnglishInAnEnglishLocale) {
  TempDir dir;
  const std::string plan = SavePlan(dir, "square.kdf", {{0, 0, 2440, 2440}});
  const TRun help = Calc(dir, "--help", "en_US.UTF-8");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: kavelund-calc [--snap-corner", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("Exit status: 0 - done, 1 - file error, 2 - error in the options."),
            std::string::npos);
  const TRun bad = Calc(dir, "--tiles 605 '" + plan + "'", "en_US.UTF-8");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err.rfind("kavelund-calc: bad tile system: 605\nUsage: ", 0), 0u) << bad.err;
  const TRun table = Calc(dir, "'" + plan + "'", "en_US.UTF-8");
  ASSERT_EQ(table.status, 0) << table.err;
  EXPECT_EQ(table.out.rfind("Grid offset: X 0 mm, Y 0 mm; whole tiles: 16, cut tiles: 0\n"
                            "Priced area m2\t5.95\t54\t321.3\n",
                            0),
            0u)
      << table.out;
  EXPECT_NE(table.out.find("\nTo buy\n"), std::string::npos) << table.out;
  EXPECT_EQ(Calc(dir, "--json '" + plan + "'", "en_US.UTF-8").out,
            Calc(dir, "--json '" + plan + "'", "ru_RU.UTF-8").out);
}

// In English the table, the purchase list and the estimate's names are English with decimal
// points, the labels' stock lengths too; the sums' rows keep no quantity whatever their unit is
// called, and the CSV stays in the form spreadsheets read.
TEST(Calc, EnglishPurchaseListAndEstimate) {
  TempDir dir;
  const std::string plan = SavePlan(dir, "square.kdf", {{0, 0, 2440, 2440}});
  const std::string csv = dir / "estimate.csv";
  const TRun r = Calc(dir, "--hanger-price 12.50 --tiles-per-box 10 --export-csv " + Quoted(csv) +
                               " " + Quoted(plan),
                      "en_US.UTF-8");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string table = r.out.substr(r.out.find("Runners L-3.65 pcs"));
  EXPECT_EQ(table, "Runners L-3.65 pcs\t1\n"
                   "Runners L-1.22 pcs\t6\n"
                   "Runners L-0.61 pcs\t7\n"
                   "Wall angle length  m\t9.7\t10\t97\n"
                   "Wall angles L-3.05 pcs\t3\n"
                   "Wall angle cut  m\t0.61\n"
                   "Wall angle left over m\t2.4\n"
                   "Amount to pay roubles\t\t\t418.3\n"
                   "To buy\n"
                   "Tiles pcs\t16\n"
                   "Runners L-3.65 pcs\t1\n"
                   "Runners L-1.22 pcs\t6\n"
                   "Runners L-0.61 pcs\t7\n"
                   "Wall angle L-3.05 pcs\t4\n"
                   "Hangers pcs\t2\t12.5\t25\n"
                   "Packs of tiles by 10 packs\t2\n"
                   "Kit amount roubles\t\t\t25\n"
                   "Total with the kit roubles\t\t\t443.3\n");
  const std::string estimate = ReadText(csv);
  for (const char* row : {"Item;Unit;Qty;Price;Amount\r\n", "Hangers;pcs;2;12,5;25\r\n",
                          "Kit amount;roubles;;;25\r\n", "Total with the kit;roubles;;;443,3\r\n",
                          "\r\nRunner cutting\r\nQty;Length, mm;Pieces, mm (line);Left, mm\r\n",
                          "2;1220;whole (X 610);0\r\n", "1;3650;Total\r\n"})
    EXPECT_NE(estimate.find(row), std::string::npos) << row << "\n" << estimate;
  // English texts over Russian regional settings: the point still, not the locale's comma.
  const TRun mixed = Calc(dir, Quoted(plan), "ru_RU.UTF-8 LANGUAGE=en_US");
  EXPECT_NE(mixed.out.find("\nPriced area m2\t5.95\t54\t321.3\n"), std::string::npos) << mixed.out;
}

TEST(Calc, FileErrorsExitWithOneAndThePlatformMessage) {
  TempDir dir;
  const std::string missing = dir / "missing.kdf";
  TRun r = Calc(dir, "'" + missing + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "kavelund-calc: Не удалось открыть план «" + missing +
                       "»: файл не найден (File not found).\n");
  const std::string plan = SavePlan(dir, "cut.kdf", {{0, 0, 1220, 1220}});
  fs::resize_file(plan, 100);
  r = Calc(dir, "'" + plan + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "kavelund-calc: Не удалось открыть план «" + plan +
                       "»: файл повреждён или обрезан (Read beyond end of file).\n");
  EXPECT_EQ(r.out, "");
  // A FIFO without a writer would block for ever, /dev/urandom never ends.
  const std::string fifo = dir / "fifo.kdf";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& name : {fifo, std::string("/dev/urandom")}) {
    r = Calc(dir, "'" + name + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "kavelund-calc: Не удалось открыть план «" + name +
                         "»: нет доступа к файлу (File access denied).\n");
  }
}

TEST(Calc, DamagedPlansNeverCrashIt) {
  TempDir dir;
  // Random bytes: counts that run past the end, or points anywhere in the 32-bit range.
  uint32_t state = 12345;
  for (int32_t k = 0; k < 12; ++k) {
    const std::string name = dir / ("junk" + std::to_string(k) + ".kdf");
    std::ofstream out(name, std::ios::binary);
    std::vector<int32_t> words(2 + 255, 0);
    for (int32_t& w : words) {
      state = state * 1103515245u + 12345u;
      w = k % 3 == 0 ? static_cast<int32_t>(state) : static_cast<int32_t>(state >> 28) - 2;
    }
    for (int32_t i = 0; i < 300; ++i) {
      state = state * 1103515245u + 12345u;
      words.push_back(k % 2 ? static_cast<int32_t>(state) : static_cast<int32_t>(state % 20000));
    }
    out.write(reinterpret_cast<const char*>(words.data()),
              static_cast<std::streamsize>(words.size() * 4));
    out.close();
    const TRun r = Calc(dir, "--json '" + name + "'");
    EXPECT_TRUE(r.status == 0 || r.status == 1) << name << ": " << r.err;
    if (r.status == 1) {
      EXPECT_EQ(r.err.rfind("kavelund-calc: Не удалось открыть план «" + name + "»: ", 0), 0u)
          << r.err;
    }
  }
  // A plan far outside any plan box is refused rather than laid out for ever.
  const std::string far = SavePlan(dir, "far.kdf", {{0, 0, 2000000000, 1220}});
  const TRun r = Calc(dir, "'" + far + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "kavelund-calc: Не удалось открыть план «" + far +
                       "»: файл повреждён: точки плана лежат дальше 1000 м от начала координат.\n");
}

// ---- The independent computation: rectangles only, counted cell by cell and strip by strip.

// Rooms do not touch each other; columns lie inside one room, apart from its sides. Every
// coordinate lies on a tile line or 2 mm or more inside a tile, and every side is longer than
// a tile: then a tile is cut exactly when a side passes through its open square, and whole when
// it is not cut and its centre lies inside a room and outside the columns.
struct Plan {
  std::vector<Rect> rooms, columns;
};

class Random {
public:
  explicit Random(uint32_t seed) : state(seed * 747796405u + 2891336453u) {}
  int32_t Between(int32_t lo, int32_t hi) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return lo + static_cast<int32_t>(state % static_cast<uint32_t>(hi - lo + 1));
  }
  // A coordinate on a tile line or well inside a tile, never on a multiple of 5000 (a plan size).
  int32_t Coordinate(int32_t lo, int32_t hi) {
    for (;;) {
      const int32_t v = Between(0, 2) == 0 ? Between(lo, hi) / 610 * 610 : Between(lo, hi);
      const int32_t rem = v % 610;
      if (v >= lo && v <= hi && (rem == 0 || (rem >= 2 && rem <= 608)) && (v == 0 || v % 5000))
        return v;
    }
  }
  uint32_t state;
};

bool Apart(const Rect& a, const Rect& b, int32_t gap) {
  return a.r + gap <= b.l || b.r + gap <= a.l || a.b + gap <= b.t || b.b + gap <= a.t;
}

Plan RandomRectanglePlan(uint32_t seed) {
  Random rnd(seed);
  Plan p;
  const int32_t rooms = rnd.Between(1, 5);
  for (int32_t tries = 0; int32_t(p.rooms.size()) < rooms && tries < 200; ++tries) {
    Rect q;
    q.l = rnd.Coordinate(0, 12000);
    q.t = rnd.Coordinate(0, 12000);
    q.r = rnd.Coordinate(q.l + 700, q.l + 6000);
    q.b = rnd.Coordinate(q.t + 700, q.t + 6000);
    bool ok = true;
    for (const Rect& o : p.rooms)
      ok = ok && Apart(q, o, 2);
    if (!ok) continue;
    p.rooms.push_back(q);
    if (q.r - q.l >= 1500 && q.b - q.t >= 1500 && rnd.Between(0, 1)) {
      Rect c;
      c.l = rnd.Coordinate(q.l + 2, q.r - 700);
      c.t = rnd.Coordinate(q.t + 2, q.b - 700);
      c.r = rnd.Coordinate(c.l + 611, q.r - 2);
      c.b = rnd.Coordinate(c.t + 611, q.b - 2);
      if (c.r > c.l + 610 && c.b > c.t + 610 && c.r <= q.r - 2 && c.b <= q.b - 2)
        p.columns.push_back(c);
    }
  }
  return p;
}

struct Independent {
  int64_t full = 0, cut = 0, area = 0, perimeter = 0;
};

Independent Compute(const Plan& p) {
  Independent out;
  std::vector<Rect> all = p.rooms;
  all.insert(all.end(), p.columns.begin(), p.columns.end());
  int32_t minY = INT32_MAX, maxY = 0, maxX = 0;
  for (const Rect& q : all) {
    minY = std::min(minY, q.t);
    maxY = std::max(maxY, q.b);
    maxX = std::max(maxX, q.r);
    out.perimeter += 2 * int64_t(q.r - q.l + q.b - q.t);
  }
  // A side meets the open square (x0, x0 + 610) x (y0, y0 + 610).
  auto meets = [](const Rect& q, int32_t x0, int32_t y0) {
    const int32_t x1 = x0 + 610, y1 = y0 + 610;
    auto vertical = [&](int32_t x, int32_t ya, int32_t yb) {
      return x > x0 && x < x1 && ya < y1 && yb > y0;
    };
    auto horizontal = [&](int32_t y, int32_t xa, int32_t xb) {
      return y > y0 && y < y1 && xa < x1 && xb > x0;
    };
    return vertical(q.l, q.t, q.b) || vertical(q.r, q.t, q.b) || horizontal(q.t, q.l, q.r) ||
           horizontal(q.b, q.l, q.r);
  };
  auto inside = [&](double x, double y) {
    bool in = false;
    for (const Rect& q : all)
      if (x > q.l && x < q.r && y > q.t && y < q.b) in = !in;
    return in;
  };
  for (int32_t y0 = 0; y0 < maxY; y0 += 610)
    for (int32_t x0 = 0; x0 < maxX; x0 += 610) {
      bool cut = false;
      for (const Rect& q : all)
        cut = cut || meets(q, x0, y0);
      if (cut)
        ++out.cut;
      else if (inside(x0 + 305, y0 + 305))
        ++out.full;
    }
  // Strips at minY + 5 i; a rectangle counts on every strip below its top side down to its
  // bottom side.
  for (int32_t y = minY + 5; y - 5 < maxY; y += 5) {
    int64_t width = 0;
    for (const Rect& q : p.rooms)
      if (q.t < y && y <= q.b) width += q.r - q.l;
    for (const Rect& q : p.columns)
      if (q.t < y && y <= q.b) width -= q.r - q.l;
    out.area += 5 * width;
  }
  return out;
}

TEST(Calc, JsonAgreesWithAnIndependentComputation) {
  TempDir dir;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    const Plan plan = RandomRectanglePlan(seed);
    std::vector<Rect> rects = plan.rooms;
    rects.insert(rects.end(), plan.columns.begin(), plan.columns.end());
    const std::string file = SavePlan(dir, "r" + std::to_string(seed) + ".kdf", rects);
    const TRun r = Calc(dir, "--json '" + file + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    const Independent e = Compute(plan);
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + r.out);
    EXPECT_EQ(JsonNumber(r.out, "full_slabs"), e.full);
    EXPECT_EQ(JsonNumber(r.out, "cut_slabs"), e.cut);
    EXPECT_EQ(JsonNumber(r.out, "real_area_mm2"), e.area);
    EXPECT_EQ(JsonNumber(r.out, "perimeter_mm"), e.perimeter);
    // Whole tiles are bought as they are; every cut tile needs at most one more.
    const int64_t slabs = JsonNumber(r.out, "slab_count");
    EXPECT_GE(slabs, e.full + (e.cut > 0 ? 1 : 0));
    EXPECT_LE(slabs, e.full + e.cut);
    EXPECT_DOUBLE_EQ(JsonDouble(r.out, "A"), static_cast<double>(slabs * 372100 / 10000) / 100);
    EXPECT_DOUBLE_EQ(JsonDouble(r.out, "R"), static_cast<double>(e.area / 10000) / 100);
    EXPECT_EQ(JsonNumber(r.out, "K"), e.perimeter / 3050);
  }
}

} // namespace

TEST(Calc, ReportWritesItsPagesToAPdfFile) {
  TempDir dir;
  const std::string plan = SavePlan(dir, "room.kdf", {{1000, 2000, 11000, 8000}});
  const std::string pdf = dir / "report.pdf";
  const TRun r = Calc(dir, "--report '" + pdf + "' '" + plan + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Расчетная площадь"), std::string::npos); // the table still goes out
  EXPECT_EQ(PdfPageCount(pdf), 8); // six pages and two of the cutting list

  const TRun bad =
      Calc(dir, "--report '" + (std::string(dir / "missing") + "/r.pdf") + "' '" + plan + "'");
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("r.pdf"), std::string::npos);
  EXPECT_EQ(Calc(dir, "'" + plan + "' --report").status, 2);
}

// At a fixed scale each drawing takes the sheets it needs, on the paper asked for; a scale that
// would need hundreds of sheets is refused with a word, and no file is written.
TEST(Calc, ReportAtAScaleOverSheetsOnA3) {
  TempDir dir;
  const std::string plan = SavePlan(dir, "floor.kdf", {{0, 0, 28000, 20000}});
  const std::string fit = dir / "fit.pdf", a4 = dir / "a4.pdf", a3 = dir / "a3.pdf";
  ASSERT_EQ(Calc(dir, "--report '" + fit + "' '" + plan + "'").status, 0);
  ASSERT_EQ(Calc(dir, "--report-scale 100 --report '" + a4 + "' '" + plan + "'").status, 0);
  const TRun r = Calc(dir, "--report '" + a3 + "' --report-scale 200 --paper a3 '" + plan + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  // 28 x 20 m at 1:100 is two A4 sheets a drawing, five more pages; at 1:200 one A3 sheet.
  EXPECT_EQ(PdfPageCount(a4), PdfPageCount(fit) + 5);
  EXPECT_EQ(PdfPageCount(a3), PdfPageCount(fit));
  if (HavePoppler()) {
    EXPECT_NE(CommandOutput("pdfinfo " + Quoted(a3)).find("842 x 1191 pts (A3)"), std::string::npos);
    EXPECT_NE(CommandOutput("pdfinfo " + Quoted(fit)).find("595 x 842 pts (A4)"), std::string::npos);
    const std::string text = CommandOutput("pdftotext -f 3 -l 3 " + Quoted(a4) + " -");
    EXPECT_NE(text.find("Лист 2 из 2, масштаб 1:100"), std::string::npos) << text;
    EXPECT_NE(text.find("Схема листов"), std::string::npos) << text;
  }
  // Two small rooms 190 m apart: 23 x 18 A4 sheets at 1:50.
  const std::string huge =
      SavePlan(dir, "huge.kdf", {{0, 0, 1220, 1220}, {190000, 190000, 191220, 191220}});
  const std::string none = dir / "none.pdf";
  const TRun refused = Calc(dir, "--report-scale 50 --report '" + none + "' '" + huge + "'");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("в масштабе 1:50 чертеж занял бы"), std::string::npos) << refused.err;
  EXPECT_FALSE(fs::exists(none));
}

// A report that cannot be written whole fails, saying why, and leaves an old one as it was: on
// a device that takes nothing, on a full disk, and when the program is killed while writing.
TEST(Calc, ReportFailuresKeepTheOldReport) {
  TempDir dir;
  const std::string plan = SavePlan(dir, "room.kdf", {{1000, 2000, 11000, 8000}});
  if (fs::exists("/dev/full")) {
    const TRun r = Calc(dir, "--report /dev/full '" + plan + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("kavelund-calc: Не удалось записать отчет «/dev/full»: на диске не "
                         "хватает места (Disk full).\n"),
              std::string::npos)
        << r.err;
  }
  SmallDisk disk(1 << 20);
  if (disk.Mounted()) {
    const std::string pdf = disk / "report.pdf";
    const std::vector<uint8_t> old{'%', 'P', 'D', 'F', '-', 'o', 'l', 'd'};
    WriteBytes(pdf, old);
    disk.Fill(4096);
    const TRun r = Calc(dir, "--report '" + pdf + "' '" + plan + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("«" + pdf + "»: на диске не хватает места"), std::string::npos) << r.err;
    EXPECT_EQ(ReadAll(pdf), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(disk.Dir.path), fs::directory_iterator()), 2);
  }
  // Killed at random moments of writing it: the old report or the whole new one.
  const std::string pdf = dir / "killed.pdf";
  ASSERT_EQ(Calc(dir, "--report '" + pdf + "' '" + plan + "'").status, 0);
  const std::vector<uint8_t> whole = ReadAll(pdf);
  const int32_t pages = PdfPageCount(pdf); // the six pages and the cutting list's
  const std::vector<uint8_t> old{'%', 'P', 'D', 'F', '-', 'o', 'l', 'd'};
  for (int i = 0; i < 12; ++i) {
    WriteBytes(pdf, old);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      setenv("LC_ALL", "C", 1);
      if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr))
        _exit(126);
      execl(KAVELUND_CALC, KAVELUND_CALC, "--report", pdf.c_str(), plan.c_str(), nullptr);
      _exit(127);
    }
    usleep(static_cast<useconds_t>(20000 + i * 40000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const std::vector<uint8_t> now = ReadAll(pdf);
    // The page's creation time is in the file: a new report is whole when it is as long.
    EXPECT_TRUE(now == old || (now.size() == whole.size() && PdfPageCount(pdf) == pages))
        << "round " << i << ": " << now.size() << " bytes";
  }
}

namespace {

// Runs of white space as one space, so texts compare as words whatever the layout.
std::string Words(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\f';
    if (space && (out.empty() || out.back() == ' ')) continue;
    out += space ? ' ' : c;
  }
  return out;
}

// A drawing in centimetres of a 244 x 244 cm room on layer ROOMS and a note on layer NOTES.
std::string SaveDrawing(const TempDir& dir, const std::string& name) {
  const std::string text = "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n5\n0\nENDSEC\n"
                           "0\nSECTION\n2\nENTITIES\n"
                           "0\nLWPOLYLINE\n8\nROOMS\n90\n4\n70\n1\n10\n100\n20\n50\n10\n344\n20\n"
                           "50\n10\n344\n20\n294\n10\n100\n20\n294\n"
                           "0\nTEXT\n8\nNOTES\n10\n0\n20\n0\n40\n10\n1\nКомната\n"
                           "0\nENDSEC\n0\nEOF\n";
  const std::string file = dir / name;
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

} // namespace

// The report as a document a client can search and copy from: text with its fonts embedded,
// no pictures, a title after the plan, and each sheet's title block.
TEST(Calc, ReportIsADocumentOfTextAndLines) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed (scripts/setup)";
  TempDir dir;
  const std::string plan =
      SavePlan(dir, "офис.kdf", {{1000, 2000, 11000, 8000}, {3000, 3000, 3400, 3400}});
  const std::string pdf = dir / "report.pdf";
  const TRun r = Calc(dir, "--report " + Quoted(pdf) + " " + Quoted(plan));
  ASSERT_EQ(r.status, 0) << r.err;

  const std::string info = CommandOutput("pdfinfo " + Quoted(pdf));
  EXPECT_TRUE(std::regex_search(info, std::regex("Title: +Кавелунд — офис\\.kdf\n"))) << info;
  EXPECT_TRUE(std::regex_search(info, std::regex("Creator: +Кавелунд [0-9]+(\\.[0-9]+)+\n")))
      << info;

  // Every font is embedded; poppler's "sub" column reads a name tag the writer leaves off.
  const std::string fonts = CommandOutput("pdffonts " + Quoted(pdf));
  std::smatch m;
  int rows = 0;
  for (std::string rest = fonts;
       std::regex_search(rest, m, std::regex("\n(\\S+) +CID TrueType +Identity-H +(yes|no) "));
       rest = m.suffix()) {
    ++rows;
    EXPECT_EQ(m[2], "yes") << m[1];
  }
  EXPECT_GE(rows, 2) << fonts; // the table's regular and bold faces at least

  const std::string images = CommandOutput("pdfimages -list " + Quoted(pdf));
  EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2) << images; // the heading only

  // Page 1 holds the table's labels and numbers as the calculator prints them.
  const std::string page1 =
      Words(CommandOutput("pdftotext -f 1 -l 1 -layout " + Quoted(pdf) + " -"));
  std::istringstream table(r.out);
  std::string line;
  std::getline(table, line); // the grid offsets
  int cells = 0;
  while (std::getline(table, line)) {
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, '\t');)
      if (!cell.empty()) {
        ++cells;
        EXPECT_NE(page1.find(Words(cell)), std::string::npos) << cell << "\n" << page1;
      }
  }
  EXPECT_GT(cells, 20);
  EXPECT_NE(page1.find("Параметр Кол-во Цена Сумма"), std::string::npos) << page1;
  EXPECT_NE(page1.find("офис.kdf"), std::string::npos) << page1;
  const int pages = PdfPageCount(pdf);
  ASSERT_GE(pages, 6);
  EXPECT_GE(pages, 7);
  const std::string of = " из " + std::to_string(pages);
  EXPECT_NE(page1.find("Страница 1" + of), std::string::npos) << page1;
  const std::string page3 = Words(CommandOutput("pdftotext -f 3 -l 3 " + Quoted(pdf) + " -"));
  EXPECT_NE(page3.find("Направляющие 3,65 м."), std::string::npos) << page3;
  EXPECT_NE(page3.find("Страница 3" + of), std::string::npos) << page3;
  // The cutting list follows the drawings and ends with the counts of the table.
  const std::string page7 = Words(CommandOutput("pdftotext -f 7 -l 7 " + Quoted(pdf) + " -"));
  EXPECT_NE(page7.find("Страница № 7 Раскрой направляющих"), std::string::npos) << page7;
  const std::string last = Words(CommandOutput("pdftotext -f " + std::to_string(pages) + " -l " +
                                               std::to_string(pages) + " " + Quoted(pdf) + " -"));
  const TRun json = Calc(dir, "--json " + Quoted(plan));
  std::smatch counts;
  ASSERT_TRUE(std::regex_search(json.out, counts,
                                std::regex("\"bind_counts\": \\[([0-9]+), ([0-9]+), ([0-9]+)\\]")));
  const std::string total = "Итого: L-3,65 - " + counts[1].str() + " шт., L-1,22 - " +
                            counts[2].str() + " шт., L-0,61 - " + counts[3].str() + " шт.";
  EXPECT_NE(last.find(total), std::string::npos) << last;
}

// A drawing lays out as the plan file with the same room one tile from the corner, and its
// export reads back into the same plan.
TEST(Calc, DrawingsInAndOut) {
  TempDir dir;
  const std::string drawing = SaveDrawing(dir, "room.dxf");
  const std::string plan = SavePlan(dir, "room.kdf", {{610, 610, 3050, 3050}});
  const TRun expected = Calc(dir, "--json '" + plan + "'");
  ASSERT_EQ(expected.status, 0) << expected.err;

  const TRun fromDxf = Calc(dir, "--json '" + drawing + "'");
  ASSERT_EQ(fromDxf.status, 0) << fromDxf.err;
  EXPECT_EQ(fromDxf.out, expected.out);
  EXPECT_EQ(fromDxf.err, "kavelund-calc: " + drawing +
                             ": Чертеж взят в сантиметрах. Пропущено: 1 текст на слое «NOTES».\n");
  const TRun oneLayer = Calc(dir, "--json --dxf-layer ROOMS '" + drawing + "'");
  EXPECT_EQ(oneLayer.out, expected.out);
  EXPECT_EQ(oneLayer.err, "kavelund-calc: " + drawing + ": Чертеж взят в сантиметрах.\n");

  const std::string exported = dir / "out.dxf";
  ASSERT_EQ(Calc(dir, "--export-dxf '" + exported + "' '" + plan + "'").status, 0);
  const TRun back = Calc(dir, "--json --dxf-layer CONTOURS '" + exported + "'");
  ASSERT_EQ(back.status, 0) << back.err;
  EXPECT_EQ(back.out, expected.out);
  // Its own drawing comes back without a layer named: the tiles are no rooms.
  const TRun bare = Calc(dir, "--json '" + exported + "'");
  ASSERT_EQ(bare.status, 0) << bare.err;
  EXPECT_EQ(bare.out, expected.out);
}

// The same room drawn as four wall lines, one of them past the corner, is found as a room.
TEST(Calc, RoomsFromWallLines) {
  TempDir dir;
  const std::string plan = SavePlan(dir, "room.kdf", {{610, 610, 3050, 3050}});
  const TRun expected = Calc(dir, "--json '" + plan + "'");
  auto line = [](int x1, int y1, int x2, int y2) {
    return "0\nLINE\n8\nWALLS\n10\n" + std::to_string(x1) + "\n20\n" + std::to_string(y1) +
           "\n11\n" + std::to_string(x2) + "\n21\n" + std::to_string(y2) + "\n";
  };
  const std::string file = dir / "walls.dxf";
  std::ofstream(file, std::ios::binary)
      << "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n5\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
      << line(100, 50, 344, 50) << line(344, 50, 344, 300) << line(344, 294, 100, 294)
      << line(100, 294, 100, 50) << "0\nENDSEC\n0\nEOF\n";
  const TRun lines = Calc(dir, "--json '" + file + "'");
  EXPECT_EQ(lines.status, 1);
  EXPECT_NE(lines.err.find("нет замкнутых контуров"), std::string::npos) << lines.err;
  const TRun rooms = Calc(dir, "--json --dxf-rooms '" + file + "'");
  ASSERT_EQ(rooms.status, 0) << rooms.err;
  EXPECT_EQ(rooms.out, expected.out);

  const TRun list = Calc(dir, "--dxf-list-layers '" + file + "'");
  EXPECT_EQ(list.status, 0);
  EXPECT_EQ(list.out, "WALLS\t0\t4\tвключен\n");
}

TEST(Calc, DrawingErrors) {
  TempDir dir;
  const std::string drawing = SaveDrawing(dir, "room.dxf");
  const std::string plan = SavePlan(dir, "room.kdf", {{610, 610, 3050, 3050}});
  const struct {
    std::string Args;
    int Status;
    std::string Message;
  } cases[] = {
      {"--dxf-units yd '" + drawing + "'", 2, "неизвестные единицы чертежа: yd"},
      {"--dxf-layer ROOMS '" + plan + "'", 2, "только к чертежам DXF"},
      {"--dxf-layer WALLS '" + drawing + "'", 1, drawing + ": в чертеже нет слоя «WALLS»"},
      {"--dxf-layer NOTES '" + drawing + "'", 1, "на выбранных слоях нет замкнутых контуров"},
      {"'" + std::string(dir / "none.dxf") + "'", 1,
       "Не удалось открыть чертеж «" + std::string(dir / "none.dxf") +
           "»: файл не найден (File not found)."},
      {"--export-dxf '" + std::string(dir / "missing") + "/p.dxf' '" + plan + "'", 1,
       "Не удалось записать чертеж «" + std::string(dir / "missing") +
           "/p.dxf»: нет такой папки (File not found)."},
      {"'" + plan + "' --export-dxf", 2, "после --export-dxf нужно имя файла DXF"},
  };
  for (const auto& c : cases) {
    const TRun r = Calc(dir, c.Args);
    EXPECT_EQ(r.status, c.Status) << c.Args;
    EXPECT_NE(r.err.find(c.Message), std::string::npos) << r.err;
  }
  // Read in metres the drawing is a floor of 244 x 244 m, which a plan now holds.
  EXPECT_EQ(Calc(dir, "--dxf-units m '" + drawing + "'").status, 0);
}

// The estimate's spreadsheets as LibreOffice reads them, each turned back into CSV: numbers come
// out as numbers, the texts as written, both sheets of the workbook.
TEST(Calc, EstimateSpreadsheetsOpenInLibreOffice) {
  if (std::system("command -v soffice > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "LibreOffice is not installed (scripts/setup)";
  TempDir dir;
  const std::string plan = SavePlan(dir, "square.kdf", {{0, 0, 2440, 2440}});
  const std::string xlsx = dir / "смета.xlsx", csv = dir / "смета.csv";
  const TRun r = Calc(dir, "--hanger-price 12,50 --export-xlsx " + Quoted(xlsx) + " --export-csv " +
                               Quoted(csv) + " " + Quoted(plan));
  ASSERT_EQ(r.status, 0) << r.err;
  // soffice wants --outdir right after the filter it writes with.
  auto office = [&dir](const std::string& in, const std::string& filter, const std::string& file,
                       const std::string& out) {
    return CommandOutput("soffice -env:UserInstallation=file://" + (dir / "profile") +
                         " --headless " + in + "--convert-to '" + filter + "' --outdir " +
                         Quoted(out) + " " + Quoted(file) + " 2>&1");
  };
  // Every sheet to its own file, ";" between cells, UTF-8, numbers as they are.
  SCOPED_TRACE(office("", "csv:Text - txt - csv (StarCalc):59,34,76,1,,0,false,true,false,false,"
                          "false,-1",
                      xlsx, dir / "out"));
  const std::string estimate = ReadText(dir / "out/смета-Смета.csv");
  for (const char* row : {"Наименование;Ед.;Кол-во;Цена;Сумма\n",
                          "Расчетная площадь м2.;;5.95;54;321.3\n",
                          "Количество направляющих L-3,65 шт.;;1;;\n",
                          "Сумма к оплате руб.;;;;418.3\n", "Плитка;шт.;16;;\n",
                          "Направляющие L-1,22;шт.;6;;\n", "Подвесы;шт.;2;12.5;25\n",
                          "Сумма комплекта;руб.;;;25\n", "Итого с комплектом;руб.;;;443.3\n"})
    EXPECT_NE(estimate.find(row), std::string::npos) << row << "\n" << estimate;
  const std::string cutting = ReadText(dir / "out/смета-Раскрой.csv");
  for (const char* row : {"1;3650;2440 (Y 1220) + 610 (Y 610);600\n", "2;1220;целая (X 610);0\n",
                          "1;3650;Итого;\n", "6;1220;Итого;\n", "7;610;Итого;\n"})
    EXPECT_NE(cutting.find(row), std::string::npos) << row << "\n" << cutting;
  // The CSV read as a Russian user's spreadsheet reads it: ";" and decimal commas; written back
  // with "|" and every text quoted, so that the numbers show as unquoted numbers.
  SCOPED_TRACE(office("--infilter='CSV:59,34,76,1,,1049' ",
                      "csv:Text - txt - csv (StarCalc):124,34,76,1,,1049,true", csv, dir / "again"));
  const std::string back = ReadText(dir / "again/смета.csv");
  for (const char* row : {"\"Расчетная площадь м2.\"||5.95|54|321.3\n",
                          "\"Подвесы\"|\"шт.\"|2|12.5|25\n", "\"Раскрой направляющих\"||||\n",
                          "1|3650|\"2440 (Y 1220) + 610 (Y 610)\"|600|\n"})
    EXPECT_NE(back.find(row), std::string::npos) << row << "\n" << back;
  EXPECT_EQ(back.find("\"5,95\""), std::string::npos) << "a number read as text\n" << back;
}

namespace {

// The numbers of "key": [a, b, ...] in the object, in order.
std::vector<int64_t> JsonList(const std::string& json, const std::string& key) {
  std::smatch m;
  std::vector<int64_t> out;
  if (!std::regex_search(json, m, std::regex("\"" + key + "\": \\[([-0-9, ]*)\\]"))) return out;
  std::istringstream in(std::regex_replace(std::string(m[1]), std::regex(","), " "));
  for (int64_t v; in >> v;)
    out.push_back(v);
  return out;
}

// The objects of the "rooms" array, one string each.
std::vector<std::string> JsonRooms(const std::string& json) {
  std::vector<std::string> rooms;
  const size_t at = json.find("\"rooms\": [");
  if (at == std::string::npos) return rooms;
  for (size_t from = json.find('{', at); from != std::string::npos && json[from] == '{';) {
    const size_t to = json.find('}', from);
    rooms.push_back(json.substr(from, to - from + 1));
    from = json.find_first_not_of(", ", to + 1);
  }
  return rooms;
}

} // namespace

TEST(Calc, PerRoomCentresEveryRoomOnItsOwn) {
  TempDir dir;
  const Rect small{1000, 1000, 5300, 4100}, large{7300, 1000, 13000, 5900};
  const std::string two = SavePlan(dir, "two.kdf", {small, large});
  const TRun r = Calc(dir, "--per-room --snap-center --json '" + two + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> rooms = JsonRooms(r.out);
  ASSERT_EQ(rooms.size(), 2u) << r.out;
  int64_t full = 0, cut = 0;
  for (size_t i = 0; i < rooms.size(); ++i) {
    const std::vector<int64_t> b = JsonList(rooms[i], "borders");
    ASSERT_EQ(b.size(), 4u) << rooms[i];
    EXPECT_LE(std::abs(b[0] - b[1]), 1) << rooms[i];
    EXPECT_LE(std::abs(b[2] - b[3]), 1) << rooms[i];
    EXPECT_EQ(JsonList(rooms[i], "contours"), std::vector<int64_t>{int64_t(i) + 1});
    // Each room as laid out alone with its grid in the centre.
    const TRun alone = Calc(dir, "--snap-center --json '" +
                                     SavePlan(dir, "alone.kdf", {i == 0 ? small : large}) + "'");
    for (const char* key : {"full_slabs", "cut_slabs", "x_offset", "y_offset"})
      EXPECT_EQ(JsonNumber(rooms[i], key), JsonNumber(alone.out, key)) << key << " " << i;
    EXPECT_EQ(JsonNumber(rooms[i], "area_mm2"), JsonNumber(alone.out, "real_area_mm2"));
    full += JsonNumber(rooms[i], "full_slabs");
    cut += JsonNumber(rooms[i], "cut_slabs");
  }
  // One bill: the rooms' tiles together.
  EXPECT_EQ(JsonNumber(r.out, "full_slabs"), full);
  EXPECT_EQ(JsonNumber(r.out, "cut_slabs"), cut);
  // Without --per-room the output has no rooms; the text gains a line per room.
  EXPECT_EQ(Calc(dir, "--snap-center --json '" + two + "'").out.find("rooms"), std::string::npos);
  // The spreadsheet lists the rooms after the cutting list, a row each.
  const std::string csv = dir / "rooms.csv";
  ASSERT_EQ(
      Calc(dir, "--per-room --snap-center --export-csv " + Quoted(csv) + " '" + two + "'").status,
      0);
  const std::string sheet = ReadText(csv);
  const size_t rooms_at = sheet.find("\r\nКомнаты\r\nКонтуры;");
  ASSERT_NE(rooms_at, std::string::npos) << sheet;
  EXPECT_NE(sheet.find("\r\n2;27,93;21,2;56;34;410;410;315;315;390;95;X;своя\r\n", rooms_at),
            std::string::npos)
      << sheet.substr(rooms_at);
  const TRun text = Calc(dir, "--per-room --snap-center '" + two + "'");
  EXPECT_NE(text.out.find("Комната 2: смещение сетки X 390 мм, Y 95 мм; края 410, 410, 315, 315 "
                          "мм; целых плиток: 56, резаных плиток: 34\n"),
            std::string::npos)
      << text.out;
}

// Every placement option applies to every room; the cheapest of each room's own never makes the
// bill dearer than the cheapest plan-wide grid.
TEST(Calc, PerRoomWithEveryPlacement) {
  TempDir dir;
  const std::string plan =
      SavePlan(dir, "rooms.kdf", {{100, 250, 1320, 1470}, {2000, 333, 3830, 1553}}, 7, 9);
  const TRun corner = Calc(dir, "--per-room --snap-corner --json '" + plan + "'");
  ASSERT_EQ(corner.status, 0) << corner.err;
  const std::vector<std::string> rooms = JsonRooms(corner.out);
  ASSERT_EQ(rooms.size(), 2u);
  EXPECT_EQ(JsonNumber(rooms[1], "x_offset"), 2000 % 610);
  EXPECT_EQ(JsonNumber(rooms[1], "y_offset"), 333);
  EXPECT_EQ(JsonNumber(corner.out, "cut_slabs"), 0) << "both rooms fit their grids";
  const TRun given = Calc(dir, "--per-room --offset 17,3 --json '" + plan + "'");
  for (const std::string& room : JsonRooms(given.out))
    EXPECT_EQ(JsonNumber(room, "x_offset"), 17);
  const TRun best = Calc(dir, "--per-room --best --json '" + plan + "'");
  ASSERT_EQ(best.status, 0) << best.err;
  EXPECT_LE(JsonDouble(best.out, "total"),
            JsonDouble(Calc(dir, "--best --json '" + plan + "'").out, "total"));
  EXPECT_LE(JsonDouble(best.out, "total"), JsonDouble(corner.out, "total"));
}
