// SPDX-License-Identifier: GPL-3.0-or-later
// Importing drawings that ezdxf wrote: outlines, curves, blocks, units, layers and bad files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "ContourPoints.h"
#include "TestFiles.h"
#include "cad/DxfDrawing.h"
#include "cad/DxfPlan.h"
#include "tools/ElpsCntr.h"

namespace {

std::string Drawing(const std::string& name) {
  return std::string(KAVELUND_DXF_DRAWINGS) + "/" + name;
}

const TDxfLayer& LayerNamed(const TDxfDrawing& d, const std::string& name) {
  auto it = std::find_if(d.Layers.begin(), d.Layers.end(),
                         [&](const TDxfLayer& l) { return l.Name == name; });
  EXPECT_NE(it, d.Layers.end()) << name;
  return *it;
}

int32_t Skipped(const TDxfLayer& l, TDxfSkip kind) {
  return l.Skipped[static_cast<size_t>(kind)];
}

struct TBox {
  int32_t Left, Top, Right, Bottom;
  friend bool operator==(const TBox&, const TBox&) = default;
};

void PrintTo(const TBox& b, std::ostream* os) {
  *os << "[" << b.Left << "," << b.Top << " - " << b.Right << "," << b.Bottom << "]";
}

TBox BoxOf(const std::vector<TPlanPoint>& points) {
  TBox b{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (const TPlanPoint& p : points)
    b = {std::min(b.Left, p.X), std::min(b.Top, p.Y), std::max(b.Right, p.X),
         std::max(b.Bottom, p.Y)};
  return b;
}

std::string ErrorOf(const std::string& name, const std::vector<std::string>& layers = {}) {
  try {
    PlaceDxf(ReadDxfFile(Drawing(name)), layers);
  } catch (const EInOutError& e) {
    return e.what();
  }
  return "";
}

} // namespace

// Every kind of outline becomes one contour in the drawing's order, placed one tile from the
// top left, Y mirrored; what cannot be a contour is counted per layer and kind.
TEST(DxfImport, ShapesBecomeContoursInDrawingOrder) {
  const TDxfDrawing d = ReadDxfFile(Drawing("shapes.dxf"));
  EXPECT_EQ(LayerNamed(d, "ROOMS").Outlines, 3);
  EXPECT_EQ(Skipped(LayerNamed(d, "ROOMS"), TDxfSkip::SelfTouching), 1); // the figure eight
  EXPECT_EQ(LayerNamed(d, "ROUND").Outlines, 2);
  EXPECT_EQ(LayerNamed(d, "WALLS").Outlines, 1);
  EXPECT_EQ(Skipped(LayerNamed(d, "WALLS"), TDxfSkip::OpenChain), 1);
  const TDxfLayer& notes = LayerNamed(d, "NOTES");
  EXPECT_EQ(notes.Outlines, 0);
  EXPECT_EQ(Skipped(notes, TDxfSkip::Text), 2);
  EXPECT_EQ(Skipped(notes, TDxfSkip::Hatch), 1);
  EXPECT_EQ(Skipped(notes, TDxfSkip::Dimension), 1);

  const TDxfPlan plan = PlaceDxf(d, {});
  ASSERT_EQ(plan.Contours.size(), 6u);
  for (const auto& c : plan.Contours)
    EXPECT_EQ(c.front(), c.back()) << "stored closed";
  // The drawing spans x 0..19000 and y 0..9000: plan X = x + 610, plan Y = 9000 - y + 610.
  EXPECT_EQ(
      plan.Contours[0],
      (std::vector<TPlanPoint>{{610, 9610}, {4610, 9610}, {4610, 6610}, {610, 6610}, {610, 9610}}));
  EXPECT_EQ(BoxOf(plan.Contours[1]), (TBox{5610, 7610, 8610, 9610}));   // the half-round room
  EXPECT_EQ(BoxOf(plan.Contours[2]), (TBox{610, 4610, 1610, 5610}));    // the old-style polyline
  EXPECT_EQ(BoxOf(plan.Contours[4]), (TBox{4610, 621, 8610, 2596}));    // the ellipse's vertices
  EXPECT_EQ(BoxOf(plan.Contours[5]), (TBox{14610, 6610, 19087, 9610})); // lines and the arc
  EXPECT_EQ(plan.Summary,
            "Пропущено: 1 самопересекающийся контур на слое «ROOMS»; 1 незамкнутая "
            "линия на слое «WALLS»; 2 текста, 1 штриховка, 1 размер на слое «NOTES».");
}

// A circle has exactly the points the ellipse tool gives the circle's box; where the sagitta
// rule needs fewer points (small circles, short arcs) it wins.
TEST(DxfImport, CirclesAsTheEllipseToolMakesThem) {
  const TDxfPlan plan = PlaceDxf(ReadDxfFile(Drawing("shapes.dxf")), {"ROUND"});
  // Centre (2000, 8000), radius 1000; the layer spans x 0..8000 and y up to 9000.
  const TEllipse tool({610, 610}, {2610, 2610});
  std::vector<TPlanPoint> expected;
  for (double t : tool.Angles())
    expected.push_back(tool.EllipsePoint(t));
  expected.push_back(tool.EllipsePoint(0));
  EXPECT_EQ(plan.Contours[0], expected);

  // The half round of radius 1000 gets the tool's spacing: 6 segments, every point on the arc.
  const TDxfPlan rooms = PlaceDxf(ReadDxfFile(Drawing("shapes.dxf")), {"ROOMS"});
  const auto& room = rooms.Contours[1];
  EXPECT_EQ(room.size(), 10u);
  for (size_t i = 2; i <= 6; ++i)
    EXPECT_NEAR(std::hypot(room[i].X - 7610, room[i].Y - 4610), 1000, 1) << i;
}

// Block contents take the insert's position, rotation, scale and mirror; entities of layer 0
// inside a block take the insert's layer, through nested blocks too.
TEST(DxfImport, BlocksArePlacedAsInserted) {
  const TDxfDrawing d = ReadDxfFile(Drawing("blocks.dxf"));
  EXPECT_EQ(LayerNamed(d, "COLUMNS").Outlines, 5);
  EXPECT_EQ(LayerNamed(d, "ROOMS").Outlines, 1);
  const TDxfPlan plan = PlaceDxf(d, {});
  ASSERT_EQ(plan.Contours.size(), 6u);
  // Drawing spans x 0..7200, y 800..7000: plan X = x + 610, plan Y = 7610 - y.
  const TBox expected[] = {
      {1410, 6410, 1810, 6810}, // 400 x 400 around the insertion point (1000, 1000)
      {3327, 6327, 3893, 6893}, // turned 45°: a diamond of half diagonal 283
      {5210, 6510, 6010, 6710}, // scaled 2 x 0.5
      {7410, 6410, 7810, 6810}, // mirrored
      {610, 610, 3610, 2610},   // the room block at (0, 5000)
      {1910, 1410, 2310, 1810}, // its column, nested
  };
  for (size_t i = 0; i < 6; ++i)
    EXPECT_EQ(BoxOf(plan.Contours[i]), expected[i]) << i;
  // The mirror reverses the direction of the outline.
  EXPECT_EQ(plan.Contours[0][1], (TPlanPoint{1810, 6810}));
  EXPECT_EQ(plan.Contours[3][1], (TPlanPoint{7410, 6810}));
}

TEST(DxfImport, UnitsComeFromTheHeaderOrTheCaller) {
  const std::vector<TPlanPoint> room{
      {610, 2610}, {3610, 2610}, {3610, 610}, {610, 610}, {610, 2610}};
  const struct {
    const char* File;
    const char* Summary;
  } cases[] = {{"units_mm.dxf", ""},
               {"units_cm.dxf", "Чертеж взят в сантиметрах."},
               {"units_m.dxf", "Чертеж взят в метрах."},
               {"units_in.dxf", "Чертеж взят в дюймах."},
               {"units_ft.dxf", "Чертеж взят в футах."},
               {"units_none.dxf", "Единицы чертежа не указаны, он взят в миллиметрах."}};
  for (const auto& c : cases) {
    const TDxfPlan plan = PlaceDxf(ReadDxfFile(Drawing(c.File)), {});
    ASSERT_EQ(plan.Contours.size(), 1u) << c.File;
    EXPECT_EQ(plan.Contours[0], room) << c.File;
    EXPECT_EQ(plan.Summary, c.Summary) << c.File;
  }
  // The caller's units win over the header's: the 3 m room in metres taken as centimetres.
  const TDxfDrawing cm = ReadDxfFile(Drawing("units_m.dxf"), {TDxfUnits::Centimetres});
  EXPECT_EQ(BoxOf(PlaceDxf(cm, {}).Contours[0]), (TBox{610, 610, 640, 630}));
  EXPECT_FALSE(cm.UnitsAssumed);
  const TDxfDrawing m = ReadDxfFile(Drawing("units_mm.dxf"), {TDxfUnits::Metres});
  EXPECT_THROW(PlaceDxf(m, {}), EInOutError); // 3 km
}

TEST(DxfImport, LayersAreChosenByName) {
  const TDxfDrawing d = ReadDxfFile(Drawing("layers.dxf"));
  EXPECT_EQ(LayersWithOutlines(d), (std::vector<std::string>{"A-ROOMS", "B-ROOMS"}));
  // Placed by its own outlines: the one room of B lies at the margin.
  const TDxfPlan b = PlaceDxf(d, {"B-ROOMS"});
  ASSERT_EQ(b.Contours.size(), 1u);
  EXPECT_EQ(BoxOf(b.Contours[0]), (TBox{610, 610, 2610, 2610}));
  EXPECT_EQ(b.Summary, "");
  // The margin is one tile of the plan's system.
  EXPECT_EQ(BoxOf(PlaceDxf(d, {"B-ROOMS"}, 600).Contours[0]), (TBox{600, 600, 2600, 2600}));
  EXPECT_EQ(PlaceDxf(d, {"A-ROOMS", "B-ROOMS"}).Contours.size(), 3u);
  EXPECT_EQ(PlaceDxf(d, {"A-ROOMS", "NOTES"}).Summary, "Пропущено: 1 текст на слое «NOTES».");
  EXPECT_EQ(ErrorOf("layers.dxf", {"NOTES"}), "на выбранных слоях нет замкнутых контуров");
  EXPECT_EQ(ErrorOf("layers.dxf", {"WALLS"}), "в чертеже нет слоя «WALLS»");
}

// Layer names read as the user wrote them, whatever the drawing's version stores.
TEST(DxfImport, CyrillicLayerNames) {
  // Bytes that are no UTF-8 are taken as Windows Cyrillic when no code page is named, and when
  // the version promises UTF-8 but the writer did not keep it.
  for (const char* file : {"cyrillic_utf8.dxf", "cyrillic_escaped.dxf", "cyrillic_cp1251.dxf",
                           "cyrillic_cp1251_bare.dxf", "cyrillic_in_utf8_version.dxf"}) {
    const TDxfDrawing d = ReadDxfFile(Drawing(file));
    EXPECT_EQ(LayersWithOutlines(d), std::vector<std::string>{"Стены"}) << file;
    EXPECT_EQ(PlaceDxf(d, {"Стены"}).Contours.size(), 1u) << file;
  }
}

// A bad file is refused with its name and the reason, never half imported.
TEST(DxfImport, BadFilesAreRefusedWithTheReason) {
  const struct {
    const char* File;
    const char* Reason;
  } cases[] = {
      {"truncated.dxf", "файл обрывается: нет завершающей строки EOF"},
      {"binary.dxf", "двоичный DXF не поддерживается"},
      {"renamed_dwg.dxf", "это чертеж DWG, а не DXF"},
      {"empty.dxf", "файл пуст"},
      {"huge_count.dxf", "число вершин 2000000000 больше, чем может быть в файле"},
      {"garbage_code.dxf", "ожидался код группы, а стоит «xyz»"},
      {"huge_coordinates.dxf", "координаты чертежа вне допустимых пределов"},
      {"missing.dxf", "File not found"},
  };
  for (const auto& c : cases) {
    const std::string message = ErrorOf(c.File);
    EXPECT_EQ(message.rfind(Drawing(c.File) + ": ", 0), 0u) << message;
    EXPECT_NE(message.find(c.Reason), std::string::npos) << message;
  }
  // Refused after reading: the counts and sizes are in the message.
  EXPECT_EQ(ErrorOf("no_outline.dxf"), "в чертеже нет замкнутых контуров");
  // Outlines that vanish below a millimetre in a drawing without units say so.
  EXPECT_EQ(ErrorOf("vanishing.dxf"), "замкнутые контуры в чертеже меньше 1 мм: единицы в "
                                      "чертеже не указаны, и он взят в миллиметрах; укажите его "
                                      "единицы");
  // Beyond the coordinate range; a drawing of the 65 536 outlines a plan cannot hold would be
  // refused the same way.
  TDxfDrawing far;
  far.Layers.push_back({});
  far.Outlines.push_back({0, {{0, 0}, {1500000, 0}, {1500000, 3000}, {0, 3000}}});
  std::string refused;
  try {
    PlaceDxf(far, {});
  } catch (const EInOutError& e) {
    refused = e.what();
  }
  EXPECT_EQ(refused, "чертеж 1500 × 3 м больше плана 1000 × 1000 м (с полем 0,61 м)");
}

// A file over the size limit is refused by its size, before it is read: here one the reading
// of which would fail.
TEST(DxfImport, OversizedFilesAreRefusedByTheirSize) {
  TempDir dir;
  const std::string file = dir / "huge.dxf";
  std::ofstream(file) << "0\n";
  std::filesystem::resize_file(file, DxfMaxFileSize + 1);
  try {
    ReadDxfFile(file);
    ADD_FAILURE() << "read";
  } catch (const EInOutError& e) {
    EXPECT_EQ(std::string(e.what()), file + ": файл больше 256 МБ");
  }
}

// What was imported, and the units that would make a building of a drawing too small or large.
TEST(DxfImport, SummarySaysWhatWasImportedAndProposesUnits) {
  const TDxfPlan plan = PlaceDxf(ReadDxfFile(Drawing("layers.dxf")), {});
  EXPECT_EQ(plan.Imported, "Взято 3 контура, 7 × 6 м.");
  // The 3 x 2 m room in metres taken as centimetres is 3 x 2 cm.
  const TDxfPlan cm = PlaceDxf(ReadDxfFile(Drawing("units_m.dxf"), {TDxfUnits::Centimetres}), {});
  EXPECT_EQ(cm.Imported, "Взято 1 контур, 0,03 × 0,02 м.");
  EXPECT_EQ(cm.Summary,
            "Чертеж взят в сантиметрах. Для здания чертеж мал: похоже, он начерчен в метрах (m).");
  // Millimetres taken as metres: 3 km, refused with the likely units.
  EXPECT_EQ(ErrorOf("units_mm.dxf") , "");
  try {
    PlaceDxf(ReadDxfFile(Drawing("units_mm.dxf"), {TDxfUnits::Metres}), {});
  } catch (const EInOutError& e) {
    EXPECT_EQ(std::string(e.what()), "чертеж 3000 × 2000 м больше плана 1000 × 1000 м (с полем "
                                     "0,61 м). Для здания чертеж велик: похоже, он начерчен в "
                                     "миллиметрах (mm).");
  }
}

// Whole floors: 300 outlines, and a drawing 40 m long, come in whole.
TEST(DxfImport, WholeFloorsComeInWhole) {
  EXPECT_EQ(PlaceDxf(ReadDxfFile(Drawing("too_many.dxf")), {}).Contours.size(), 300u);
  const TDxfPlan wide = PlaceDxf(ReadDxfFile(Drawing("too_large.dxf")), {});
  ASSERT_EQ(wide.Contours.size(), 1u);
  EXPECT_EQ(wide.Contours[0][1], (TPlanPoint{40610, 3610}));
}

TEST(DxfImport, ContoursGoToNumbersFromOne) {
  TContours c;
  c.SelectContour(7);
  const TDxfPlan plan = PlaceDxf(ReadDxfFile(Drawing("layers.dxf")), {});
  PutContours(plan, c);
  EXPECT_EQ(c.CurrentContour(), 7);
  for (int32_t n = 1; n <= 3; ++n)
    EXPECT_EQ(PointsOf(c, n), plan.Contours[static_cast<size_t>(n - 1)]);
  EXPECT_EQ(c.ContourCount(4), 0);
}
