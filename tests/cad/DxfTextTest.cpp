// SPDX-License-Identifier: GPL-3.0-or-later
// The checks before dxflib sees a drawing, and drawings made in code for what ezdxf does not write.
#include <gtest/gtest.h>

#include <string>

#include "cad/DxfDrawing.h"
#include "cad/DxfPlan.h"
#include "cad/DxfText.h"

namespace {

// A drawing of one entity section; Entities are group pairs, one per line.
std::string Dxf(const std::string& entities, const char* eol = "\n") {
  std::string text = "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
  std::string out;
  for (char ch : text)
    out += ch == '\n' ? std::string(eol) : std::string(1, ch);
  return out;
}

const std::string Square = "0\nLWPOLYLINE\n8\nR\n90\n4\n70\n1\n"
                           "10\n0\n20\n0\n10\n1000\n20\n0\n10\n1000\n20\n1000\n10\n0\n20\n1000\n";

std::string Refusal(const std::string& text) {
  try {
    ReadDxf(text);
  } catch (const EInOutError& e) {
    return e.what();
  }
  return "";
}

std::vector<TPlanPoint> Import(const std::string& text) {
  const TDxfPlan plan = PlaceDxf(ReadDxf(text), {});
  return plan.Contours.empty() ? std::vector<TPlanPoint>{} : plan.Contours[0];
}

} // namespace

// What would make dxflib hang, over-allocate or write outside its arrays is refused or mended
// before it reads.
TEST(DxfText, InputTheLibraryMishandles) {
  const std::vector<TPlanPoint> square{
      {610, 1610}, {1610, 1610}, {1610, 610}, {610, 610}, {610, 1610}};
  EXPECT_EQ(Import(Dxf(Square)), square);
  EXPECT_EQ(Import(Dxf(Square, "\r\n")), square);
  EXPECT_EQ(Import(Dxf(Square, "\r")), square); // old Mac line ends: one endless line otherwise
  // A value longer than the library's line buffer would stop its reading for ever.
  EXPECT_EQ(Import(Dxf("0\nTEXT\n8\nR\n1\n" + std::string(5000, 'x') + "\n" + Square)), square);
  EXPECT_EQ(Import("\xEF\xBB\xBF" + Dxf(Square)), square);

  const struct {
    std::string Text, Reason;
  } refused[] = {
      {Dxf("0\nLWPOLYLINE\n90\n99999999999\n10\n0\n20\n0\n"), "число вершин 99999999999"},
      {Dxf("0\nLWPOLYLINE\n90\n-5\n10\n0\n20\n0\n"), "больше вершин, чем указано (-5)"},
      {Dxf("0\nLWPOLYLINE\n90\n2\n42\n1\n10\n0\n20\n0\n"), "выпуклость полилинии стоит перед"},
      {Dxf("0\nLWPOLYLINE\n90\n1\n10\n0\n20\n0\n10\n5\n20\n5\n"), "больше вершин, чем указано (1)"},
      {Dxf("0\nLWPOLYLINE\n10\n0\n20\n0\n"), "не указано число вершин"},
      {Dxf("0\nSPLINE\n73\n1000000\n"), "число вершин 1000000"},
      {"0\nSECTION\n2\nENTITIES\n" + Square, "нет завершающей строки EOF"},
      {Dxf("0\nLINE\n10\n0\n20\n0\n11\n1e308\n21\n1e308\n"), "вне допустимых пределов"},
  };
  for (const auto& r : refused)
    EXPECT_NE(Refusal(r.Text).find(r.Reason), std::string::npos) << Refusal(r.Text);
}

// Blocks inserted in arrays within blocks multiply; the count is checked before the work.
TEST(DxfText, BlockBombsAreRefused) {
  auto block = [](const std::string& name, const std::string& entities) {
    return "0\nBLOCK\n8\n0\n2\n" + name + "\n70\n0\n10\n0\n20\n0\n" + entities + "0\nENDBLK\n";
  };
  auto array = [](const std::string& name, int n) {
    return "0\nINSERT\n8\n0\n2\n" + name + "\n10\n0\n20\n0\n70\n" + std::to_string(n) + "\n71\n" +
           std::to_string(n) + "\n44\n10\n45\n10\n";
  };
  const std::string blocks = "0\nSECTION\n2\nBLOCKS\n" + block("B1", Square) +
                             block("B2", array("B1", 100)) + block("B3", array("B2", 100)) +
                             block("EMPTY", "") + "0\nENDSEC\n";
  auto drawing = [&](const std::string& entities) {
    return blocks + "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
  };
  const std::string many = "слишком много объектов";
  EXPECT_NE(Refusal(drawing(array("B3", 100))).find(many), std::string::npos);
  std::string empties;
  for (int i = 0; i < 1000; ++i)
    empties += array("EMPTY", 1000);
  EXPECT_NE(Refusal(drawing(empties)).find(many), std::string::npos);
  // A block that inserts itself is left out, not followed for ever.
  const std::string self = "0\nSECTION\n2\nBLOCKS\n" +
                           block("SELF", Square + "0\nINSERT\n8\n0\n2\nSELF\n10\n5\n20\n5\n") +
                           "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\nR\n2\nSELF\n10\n0\n"
                           "20\n0\n0\nENDSEC\n0\nEOF\n";
  const TDxfDrawing d = ReadDxf(self);
  EXPECT_EQ(d.Outlines.size(), 1u);
  // Named as what it is, as is a nesting deeper than blocks may go.
  EXPECT_EQ(PlaceDxf(d, {}).Summary,
            "Единицы чертежа не указаны, он взят в миллиметрах. Для здания чертеж мал: похоже, он "
            "начерчен в сантиметрах (cm). Пропущено: 1 блок, вставленный в самого себя на слое «R».");
  std::string deep = "0\nSECTION\n2\nBLOCKS\n" + block("D0", Square);
  for (int i = 1; i <= 20; ++i)
    deep += block("D" + std::to_string(i),
                  "0\nINSERT\n8\n0\n2\nD" + std::to_string(i - 1) + "\n10\n0\n20\n0\n");
  deep += "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + Square +
          "0\nINSERT\n8\nR\n2\nD20\n10\n0\n20\n0\n0\nENDSEC\n0\nEOF\n";
  const TDxfDrawing nested = ReadDxf(deep);
  int32_t deeper = 0;
  for (const TDxfLayer& l : nested.Layers)
    deeper += l.Skipped[static_cast<size_t>(TDxfSkip::DeepBlock)];
  EXPECT_EQ(deeper, 1);
  EXPECT_NE(PlaceDxf(nested, {}).Summary.find("1 блок глубже 16 уровней вложения"),
            std::string::npos);
}

// A coordinate that is no number leaves its entity out, counted and named by its line, instead
// of a 0 or the number's digits making a triangle of a square. A polyline goes with its vertices.
TEST(DxfText, NumbersThatAreNoneRefuseTheirEntity) {
  const std::string good = "0\nLWPOLYLINE\n8\nR\n90\n4\n70\n1\n10\n5000\n20\n0\n10\n8000\n20\n0\n"
                           "10\n8000\n20\n3000\n10\n5000\n20\n3000\n";
  for (const std::string bad : {"nan", "inf", "12abc", "", "1e999"}) {
    std::string square = Square;
    square.replace(square.find("10\n1000\n20\n0"), 7, "10\n" + bad);
    const TDxfDrawing d = ReadDxf(Dxf(square + good));
    ASSERT_EQ(d.Outlines.size(), 1u) << bad;
    ASSERT_EQ(d.Refused.size(), 1u) << bad;
    EXPECT_EQ(d.Refused[0].Line, 18u) << bad;
    EXPECT_EQ(PlaceDxf(d, {}).Summary,
              "Единицы чертежа не указаны, он взят в миллиметрах. Пропущено: 1 объект с неверным "
              "числом (строка 18: «" + bad + "»).")
        << bad;
  }
  // A comma for the point is read as the library reads it.
  std::string comma = Square;
  comma.replace(comma.find("10\n1000\n20\n0"), 7, "10\n1000,0");
  EXPECT_TRUE(ReadDxf(Dxf(comma)).Refused.empty());
  const std::string polyline = "0\nPOLYLINE\n8\nR\n66\n1\n70\n1\n0\nVERTEX\n8\nR\n10\n0\n20\n0\n"
                               "0\nVERTEX\n8\nR\n10\nnan\n20\n0\n0\nVERTEX\n8\nR\n10\n1000\n20\n"
                               "1000\n0\nVERTEX\n8\nR\n10\n0\n20\n1000\n0\nSEQEND\n";
  const TDxfDrawing p = ReadDxf(Dxf(polyline + good));
  EXPECT_EQ(p.Outlines.size(), 1u);
  EXPECT_EQ(p.Refused.size(), 1u);
  EXPECT_EQ(p.Paths.size(), 1u); // nothing of the polyline is left
}

// The layer table is read whole, its last entry too, with the layers switched off or frozen;
// those start unchosen.
TEST(DxfText, LayerTableWithItsStates) {
  auto layer = [](const std::string& name, int flags, int colour) {
    return "0\nLAYER\n2\n" + name + "\n70\n" + std::to_string(flags) + "\n62\n" +
           std::to_string(colour) + "\n6\nCONTINUOUS\n";
  };
  auto rect = [](const std::string& layer, int x) {
    return "0\nLWPOLYLINE\n8\n" + layer + "\n90\n4\n70\n1\n10\n" + std::to_string(x) +
           "\n20\n0\n10\n" + std::to_string(x + 3000) + "\n20\n0\n10\n" +
           std::to_string(x + 3000) + "\n20\n3000\n10\n" + std::to_string(x) + "\n20\n3000\n";
  };
  const std::string text = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n4\n" +
                           layer("0", 0, 7) + layer("ROOMS", 0, 7) + layer("OFF", 0, -7) +
                           layer("FROZEN", 1, 7) + layer("Defpoints", 0, 7) +
                           "0\nENDTAB\n0\nENDSEC\n" +
                           Dxf(rect("ROOMS", 0) + rect("OFF", 4000) + rect("FROZEN", 8000));
  const TDxfDrawing d = ReadDxf(text);
  std::vector<std::string> names;
  for (const TDxfLayer& l : d.Layers)
    names.push_back(l.Name + (l.Off ? " off" : "") + (l.Frozen ? " frozen" : ""));
  EXPECT_EQ(names, (std::vector<std::string>{"0", "ROOMS", "OFF off", "FROZEN frozen", "Defpoints"}));
  EXPECT_EQ(LayersWithOutlines(d), std::vector<std::string>{"ROOMS"});
  EXPECT_EQ(PlaceDxf(d, {}).Contours.size(), 1u);
  EXPECT_EQ(PlaceDxf(d, {"OFF", "FROZEN"}).Contours.size(), 2u); // named, they count
  EXPECT_THROW(PlaceDxf(d, {"Defpoints"}), EInOutError); // a layer, but no outlines on it
  try {
    PlaceDxf(d, {"Defpoints"});
  } catch (const EInOutError& e) {
    EXPECT_STREQ(e.what(), "на выбранных слоях нет замкнутых контуров");
  }
}

// Mirrored entities keep their points in a coordinate system whose X runs the other way.
TEST(DxfText, MirroredEntitiesLandWhereDrawn) {
  const TDxfPlan plan = PlaceDxf(
      ReadDxf(Dxf(Square + "0\nCIRCLE\n8\nR\n10\n300\n20\n500\n40\n100\n210\n0\n220\n0\n230\n-1\n" +
                  "0\nARC\n8\nR\n10\n-600\n20\n0\n40\n100\n50\n0\n51\n180\n230\n-1\n" +
                  "0\nLINE\n8\nR\n10\n500\n20\n0\n11\n700\n21\n0\n")),
      {});
  ASSERT_EQ(plan.Contours.size(), 3u);
  auto box = [](const std::vector<TPlanPoint>& c) {
    int32_t l = INT32_MAX, t = INT32_MAX, r = INT32_MIN, b = INT32_MIN;
    for (const TPlanPoint& p : c)
      l = std::min(l, p.X), t = std::min(t, p.Y), r = std::max(r, p.X), b = std::max(b, p.Y);
    return std::vector<int32_t>{l, t, r, b};
  };
  // The circle's centre lies at x = -300 of the plan's drawing, the square from 0 to 1000.
  EXPECT_EQ(box(plan.Contours[0]), (std::vector<int32_t>{1010, 610, 2010, 1610}));
  EXPECT_EQ(box(plan.Contours[1]), (std::vector<int32_t>{610, 1010, 810, 1210}));
  // The arc from (500, 0) over y > 0 to (700, 0), closed by the line.
  EXPECT_EQ(box(plan.Contours[2]), (std::vector<int32_t>{1510, 1510, 1710, 1610}));
}

TEST(DxfText, UnitsAPlanIsNeverDrawnInAreTakenAsMillimetres) {
  const TDxfDrawing d =
      ReadDxf("0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n10\n0\nENDSEC\n" + Dxf(Square));
  EXPECT_EQ(d.InsUnits, 10);
  EXPECT_TRUE(d.UnitsAssumed);
  // The square of 1 m is small for a building: the units that make it one are proposed.
  EXPECT_EQ(PlaceDxf(d, {}).Summary,
            "Единицы чертежа ($INSUNITS = 10) не поддерживаются, он взят в миллиметрах. "
            "Для здания чертеж мал: похоже, он начерчен в сантиметрах (cm).");
}
