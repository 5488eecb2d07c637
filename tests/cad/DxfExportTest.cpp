// SPDX-License-Identifier: GPL-3.0-or-later
// The exported plan as ezdxf reads it, and imported back into the same contours.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>

#include "ContourPoints.h"
#include "TestFiles.h"
#include "cad/DxfDrawing.h"
#include "cad/DxfExport.h"
#include "cad/DxfPlan.h"
#include "layout/SlabGrid.h"
#include "model/Storage.h"
#include "tools/ElpsCntr.h"

namespace {

void AddContour(TContours& c, int32_t n, const std::vector<TPlanPoint>& points) {
  c.SelectContour(n);
  for (const TPlanPoint& p : points)
    c.AddPoint(p);
}

// A room, an L-shaped room beside it with a column (a hole) and an ellipse, laid out.
void MakePlan(TStorage& s) {
  TContours& c = s.Contours();
  AddContour(c, 1, {{1000, 1000}, {5000, 1000}, {5000, 4000}, {1000, 4000}, {1000, 1000}});
  AddContour(c, 2,
             {{6000, 1500},
              {9000, 1500},
              {9000, 3000},
              {7500, 3000},
              {7500, 6000},
              {6000, 6000},
              {6000, 1500}});
  AddContour(c, 3, {{6500, 2000}, {6800, 2000}, {6800, 2300}, {6500, 2300}, {6500, 2000}});
  const TEllipse e({1500, 5000}, {4500, 7000});
  std::vector<TPlanPoint> ellipse;
  for (double t : e.Angles())
    ellipse.push_back(e.EllipsePoint(t));
  ellipse.push_back(e.EllipsePoint(0));
  AddContour(c, 5, ellipse);
  TSlabGrid grid;
  grid.SetStorage(&s);
  grid.SetPlanWidth(10000);
  grid.LayTiles();
  grid.LayRunners();
}

// What check_export.py prints: "LAYER TYPE" and the other keys with their numbers.
std::map<std::string, std::string> ReadWithEzdxf(const std::string& file) {
  const std::string command =
      std::string(KAVELUND_PYTHON) + " " + KAVELUND_DXF_CHECK + " '" + file + "' 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[4096];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe))
    output += buffer;
  if (pipe) {
    EXPECT_EQ(pclose(pipe), 0) << output;
  }
  std::map<std::string, std::string> values;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const size_t last = line.rfind(' ');
    if (last != std::string::npos) values[line.substr(0, last)] = line.substr(last + 1);
  }
  return values;
}

} // namespace

TEST(DxfExport, EzdxfReadsLayersAndCounts) {
  TStorage s;
  MakePlan(s);
  ASSERT_GT(s.FullSlabs().Count(), 0);
  ASSERT_GT(s.CutSlabs().Count(), 0);
  TempDir dir;
  ExportDxf(s, dir / "plan.dxf", TDxfColours{});
  auto v = ReadWithEzdxf(dir / "plan.dxf");
  EXPECT_EQ(v["audit-errors"], "0");
  EXPECT_EQ(v["audit-fixes"], "0"); // every object has its owner
  EXPECT_EQ(v["insunits"], "4");
  EXPECT_EQ(v["CONTOURS LWPOLYLINE"], "4");
  EXPECT_EQ(v["closed CONTOURS"], "4");
  EXPECT_EQ(v["TILES_WHOLE LWPOLYLINE"], std::to_string(s.FullSlabs().Count()));
  EXPECT_EQ(v["closed TILES_WHOLE"], std::to_string(s.FullSlabs().Count()));
  EXPECT_EQ(v["TILES_CUT LWPOLYLINE"], std::to_string(s.CutSlabs().Count()));
  const std::pair<const char*, TBinds*> runners[] = {{"RUNNERS_3650 LINE", &s.Binds1()},
                                                     {"RUNNERS_1220 LINE", &s.Binds2()},
                                                     {"RUNNERS_610 LINE", &s.Binds3()}};
  for (auto [key, binds] : runners)
    EXPECT_EQ(v[key], binds->Count() ? std::to_string(binds->Count()) : "") << key;
  // The plotter's colours.
  EXPECT_EQ(v["colour TILES_WHOLE"], "ff0000");
  EXPECT_EQ(v["colour TILES_CUT"], "008000");
  EXPECT_EQ(v["colour RUNNERS_3650"], "0080ff");
  EXPECT_EQ(v["colour RUNNERS_610"], "008040");
}

// The contour layer imports as the same contours point for point, moved only by the placement.
TEST(DxfExport, ImportGivesTheSameContoursBack) {
  TStorage s;
  MakePlan(s);
  TempDir dir;
  ExportDxf(s, dir / "plan.dxf", TDxfColours{});
  const TDxfDrawing d = ReadDxfFile(dir / "plan.dxf");
  EXPECT_EQ(d.InsUnits, 4);
  // Known as ours: the contour layer alone is taken, the tiles would be rooms of their own.
  EXPECT_TRUE(d.FromKavelund);
  EXPECT_EQ(LayersWithOutlines(d), std::vector<std::string>{DxfContourLayer});
  const TDxfPlan plan = PlaceDxf(d, {});
  EXPECT_EQ(plan.Contours, PlaceDxf(d, {DxfContourLayer}).Contours);
  ASSERT_EQ(plan.Contours.size(), 4u);
  const TBounds& b = s.Contours().Bounds();
  const int32_t dx = DxfMargin - b.MinX, dy = DxfMargin - b.MinY;
  const int32_t numbers[] = {1, 2, 3, 5};
  for (size_t i = 0; i < 4; ++i) {
    std::vector<TPlanPoint> expected = PointsOf(s.Contours(), numbers[i]);
    for (TPlanPoint& p : expected)
      p = {p.X + dx, p.Y + dy};
    EXPECT_EQ(plan.Contours[i], expected) << numbers[i];
  }
  // Placed once, a plan comes back from a second export and import unchanged.
  TStorage again;
  PutContours(plan, again.Contours());
  const TDxfPlan twice = PlaceDxf(ReadDxf(DxfOfPlan(again, TDxfColours{})), {});
  EXPECT_EQ(twice.Contours, plan.Contours);
}

TEST(DxfExport, AFailedWriteIsAFileError) {
  TStorage s;
  MakePlan(s);
  TempDir dir;
  EXPECT_THROW(ExportDxf(s, dir / "missing/plan.dxf", TDxfColours{}), EInOutError);
}

// A room on a grid of its own: its whole tiles are drawn on its grid lines, the other room's on
// the plan's.
TEST(DxfExport, TilesOfEachRoomOnItsOwnGrid) {
  TStorage s;
  AddContour(s.Contours(), 1, {{0, 0}, {4300, 0}, {4300, 3100}, {0, 3100}, {0, 0}});
  AddContour(s.Contours(), 2, {{6300, 0}, {12000, 0}, {12000, 4900}, {6300, 4900}, {6300, 0}});
  s.SetXOffset(100);
  s.SetRoomGrid(2, {390, 95, TRoomRule::Manual});
  TSlabGrid grid;
  grid.SetStorage(&s);
  grid.SetPlanWidth(15000);
  grid.LayTiles();
  const TDxfDrawing d = ReadDxf(DxfOfPlan(s, TDxfColours{}));
  int32_t tiles = 0, first = 0, second = 0;
  for (const TDxfOutline& o : d.Outlines) {
    if (d.Layers[static_cast<size_t>(o.Layer)].Name != DxfFullSlabLayer) continue;
    ++tiles;
    double left = o.Points.front().X, top = -o.Points.front().Y;
    for (const TDxfPoint& p : o.Points) {
      left = std::min(left, p.X);
      top = std::min(top, -p.Y);
    }
    const int32_t x = static_cast<int32_t>(left), y = static_cast<int32_t>(top);
    if (x < 5000)
      first += (x - 100) % 610 == 0 && y % 610 == 0;
    else
      second += (x - 390) % 610 == 0 && (y - 95) % 610 == 0;
  }
  EXPECT_EQ(tiles, s.FullSlabs().Count());
  EXPECT_GT(first, 0);
  EXPECT_GT(second, 0);
  EXPECT_EQ(first + second, tiles);
}

// Fixtures are inserts of one block per type on their own layer, those off whole tiles apart; a
// plan without any draws neither layer nor block.
TEST(DxfExport, FixturesAreBlocksOnTheirLayer) {
  TStorage s;
  MakePlan(s);
  TempDir dir;
  ExportDxf(s, dir / "plain.dxf", TDxfColours{});
  const std::string plain = ReadText(dir / "plain.dxf");
  EXPECT_EQ(plain.find("FIXTURE"), std::string::npos);

  // Room 1 is (1000, 1000)-(5000, 4000) on the 610 grid at 0: whole tiles from 1220 to 4880.
  s.SetFixtures({{1, 2, 2, "Светильник 600×600", false},
                 {1, 4, 2, "Светильник 600×600", false},
                 {1, 2, 4, "Светильник 1200×600", false},
                 {1, 6, 4, "Светильник 1200×600", true},
                 {1, 8, 2, "Люк", false}}); // 4880..5490: cut
  ExportDxf(s, dir / "fixtures.dxf", TDxfColours{});
  auto v = ReadWithEzdxf(dir / "fixtures.dxf");
  EXPECT_EQ(v["audit-errors"], "0");
  EXPECT_EQ(v["audit-fixes"], "0");
  EXPECT_EQ(v["FIXTURES INSERT"], "4");
  EXPECT_EQ(v["FIXTURES_CONFLICTS INSERT"], "1");
  EXPECT_EQ(v["insert FIXTURE_1"], "2");
  EXPECT_EQ(v["block FIXTURE_1"], "610x610");
  EXPECT_EQ(v["block FIXTURE_2"], "1220x610");
  EXPECT_EQ(v["block FIXTURE_2_Y"], "610x1220");
  EXPECT_EQ(v["block FIXTURE_4"], "610x610");
  EXPECT_EQ(v["colour FIXTURES_CONFLICTS"], "ff0000");
  // The rest of the drawing is as without them.
  EXPECT_EQ(v["TILES_WHOLE LWPOLYLINE"], std::to_string(s.FullSlabs().Count()));
}
