// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the plan as a drawing through dxflib's writer, into memory and then to the file.
#include "cad/DxfExport.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "layout/FixtureCells.h"
#include "platform/BinaryFile.h"

namespace {

// dxflib's ASCII writer with the text collected in memory instead of a file of its own, so
// that the file is written the program's way (whole or not at all) and numbers never take the
// locale's decimal comma.
class TDxfTextWriter : public DL_WriterA {
public:
  TDxfTextWriter() : DL_WriterA("", DL_Codes::AC1015) {}
  mutable std::string Text;

  void dxfReal(int gc, double value) const override {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string s(buffer, ec == std::errc() ? end : buffer);
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
    dxfString(gc, s);
  }
  void dxfInt(int gc, int value) const override { dxfString(gc, std::to_string(value)); }
  void dxfHex(int gc, int value) const override {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0X", static_cast<unsigned>(value));
    dxfString(gc, std::string(buffer));
  }
  void dxfString(int gc, const char* value) const override { dxfString(gc, std::string(value)); }
  void dxfString(int gc, const std::string& value) const override {
    char code[16];
    std::snprintf(code, sizeof code, "%3d\n", gc);
    Text += code;
    Text += value;
    Text += '\n';
  }
};

// The AutoCAD colour index nearest to an RGB colour, for readers without true colour.
int NearestAci(TColor c) {
  static const struct {
    int Index, R, G, B;
  } basic[] = {{1, 255, 0, 0},     {2, 255, 255, 0},  {3, 0, 255, 0},     {4, 0, 255, 255},
               {5, 0, 0, 255},     {6, 255, 0, 255},  {7, 255, 255, 255}, {8, 128, 128, 128},
               {9, 192, 192, 192}, {250, 51, 51, 51}, {94, 0, 127, 0},    {134, 0, 127, 255},
               {96, 0, 127, 63},   {214, 127, 0, 127}};
  const int r = static_cast<int>(GetRValue(c)), g = static_cast<int>(GetGValue(c)),
            b = static_cast<int>(GetBValue(c));
  int best = 7, bestDistance = 1 << 30;
  for (const auto& e : basic) {
    const int d = (e.R - r) * (e.R - r) + (e.G - g) * (e.G - g) + (e.B - b) * (e.B - b);
    if (d < bestDistance) best = e.Index, bestDistance = d;
  }
  return best;
}

int TrueColour(TColor c) {
  return static_cast<int>((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
}

struct TExportLayer {
  std::string Name;
  TColor Colour;
};

// dxflib writes the OBJECTS section without owners; readers that check repair every object.
// Each object's owner is the dictionary that lists it (codes 350 and 360), the root
// dictionary's the null handle; it goes after the object's handle, where the owner belongs.
std::string WithOwners(const std::string& text) {
  const size_t start = text.find("\nOBJECTS\n");
  if (start == std::string::npos) return text;
  std::vector<std::pair<std::string, std::string>> pairs; // code, value of the section
  size_t at = start + 9;
  for (;;) {
    const size_t a = text.find('\n', at);
    if (a == std::string::npos) break;
    const size_t b = text.find('\n', a + 1);
    if (b == std::string::npos) break;
    std::string code = text.substr(at, a - at);
    code.erase(0, code.find_first_not_of(' '));
    pairs.emplace_back(code, text.substr(a + 1, b - a - 1));
    at = b + 1;
    if (code == "0" && pairs.back().second == "ENDSEC") break;
  }
  const size_t end = at;
  std::map<std::string, std::string> owner;
  std::string handle;
  bool root = true;
  std::string rootHandle;
  for (const auto& [code, value] : pairs) {
    if (code == "0") handle.clear();
    if (code == "5") {
      handle = value;
      if (root) rootHandle = value, root = false;
    }
    if ((code == "350" || code == "360") && !handle.empty()) owner.emplace(value, handle);
  }
  std::string out = text.substr(0, start + 9);
  for (const auto& [code, value] : pairs) {
    char line[16];
    std::snprintf(line, sizeof line, "%3d\n", std::atoi(code.c_str()));
    out += line + value + "\n";
    if (code != "5") continue;
    auto it = owner.find(value);
    const std::string& by = value == rootHandle ? std::string("0")
                            : it != owner.end() ? it->second
                                                : rootHandle;
    out += "330\n" + by + "\n";
  }
  out += text.substr(end);
  return out;
}

// One block for every fixture type the plan uses, two for a panel laid both ways: its outline
// and a frame inside, drawn from its top-left corner downward, on layer 0 so that it takes the
// layer and colour of its insert.
struct TFixtureBlock {
  std::string Name;
  int32_t Width = 0, Height = 0;
  bool Long = false; // two cells: the frame stands closer to the long sides' ends
};

std::string FixtureBlockName(const TStorage& s, const TFixture& f) {
  const TFixtureTypes& types = s.FixtureTypes();
  size_t index = 0;
  for (size_t i = 0; i < types.size(); ++i)
    if (types[i].Name == f.Type) index = i + 1;
  const bool two = FixtureCells(types, f.Type) == 2;
  return "FIXTURE_" + std::to_string(index) + (two && f.Across ? "_Y" : "");
}

std::vector<TFixtureBlock> FixtureBlocks(const TStorage& s) {
  std::vector<TFixtureBlock> blocks;
  for (const TFixture& f : s.Fixtures()) {
    const std::string name = FixtureBlockName(s, f);
    bool known = false;
    for (const TFixtureBlock& b : blocks)
      known = known || b.Name == name;
    if (known) continue;
    const TSlabRect box = FixtureBox(s, f);
    blocks.push_back({name, box.Right - box.Left, box.Bottom - box.Top,
                      FixtureCells(s.FixtureTypes(), f.Type) == 2});
  }
  std::sort(blocks.begin(), blocks.end(),
            [](const TFixtureBlock& a, const TFixtureBlock& b) { return a.Name < b.Name; });
  return blocks;
}

} // namespace

std::string DxfRunnerLayer(int32_t length) {
  return "RUNNERS_" + std::to_string(length);
}

std::string DxfOfPlan(TStorage& s, const TDxfColours& colours) {
  const TBindsLength& lengths = s.BindsLength();
  const std::vector<TExportLayer> layers{{DxfContourLayer, colours.Contours},
                                         {DxfFullSlabLayer, colours.FullSlabs},
                                         {DxfCutSlabLayer, colours.CutSlabs},
                                         {DxfRunnerLayer(lengths.Bind1()), colours.Binds[0]},
                                         {DxfRunnerLayer(lengths.Bind2()), colours.Binds[1]},
                                         {DxfRunnerLayer(lengths.Bind3()), colours.Binds[2]}};
  // Fixtures only in plans that have them: the drawings of every other plan stay as they were.
  const std::vector<TFixtureBlock> blocks = FixtureBlocks(s);
  const std::vector<bool> placed = FixturesPlaced(s);
  const bool conflicts = std::find(placed.begin(), placed.end(), false) != placed.end();
  std::vector<TExportLayer> fixtureLayers;
  if (!blocks.empty()) fixtureLayers.push_back({DxfFixtureLayer, clBlack});
  if (conflicts) fixtureLayers.push_back({DxfFixtureConflictLayer, clRed});
  DL_Dxf dxf;
  TDxfTextWriter w;
  dxf.writeHeader(w);
  w.dxfString(9, "$INSUNITS");
  w.dxfInt(70, 4); // millimetres
  w.sectionEnd();

  w.sectionTables();
  dxf.writeVPort(w);
  w.tableLinetypes(3);
  dxf.writeLinetype(w, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  dxf.writeLinetype(w, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
  dxf.writeLinetype(w, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
  w.tableEnd();
  w.tableLayers(static_cast<int>(layers.size() + fixtureLayers.size()) + 1);
  dxf.writeLayer(w, DL_LayerData("0", 0), DL_Attributes("", 7, -1, 100, "CONTINUOUS"));
  std::vector<TExportLayer> all = layers;
  all.insert(all.end(), fixtureLayers.begin(), fixtureLayers.end());
  for (const TExportLayer& l : all)
    dxf.writeLayer(
        w, DL_LayerData(l.Name, 0),
        DL_Attributes("", NearestAci(l.Colour), TrueColour(l.Colour), 100, "CONTINUOUS"));
  w.tableEnd();
  w.tableStyle(1);
  dxf.writeStyle(w, DL_StyleData("standard", 0, 2.5, 1.0, 0.0, 0, 2.5, "txt", ""));
  w.tableEnd();
  dxf.writeView(w);
  dxf.writeUcs(w);
  w.tableAppid(1);
  dxf.writeAppid(w, "ACAD");
  w.tableEnd();
  dxf.writeDimStyle(w, 1, 1, 1, 1, 1);
  dxf.writeBlockRecord(w);
  for (const TFixtureBlock& b : blocks)
    dxf.writeBlockRecord(w, b.Name);
  w.tableEnd();
  w.sectionEnd();

  w.sectionBlocks();
  for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
    dxf.writeBlock(w, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(w, name);
  }
  const DL_Attributes byBlock("0", 0, -1, -1, "BYBLOCK");
  auto blockRectangle = [&](double left, double top, double right, double bottom) {
    dxf.writePolyline(w, DL_PolylineData(4, 0, 0, 1), byBlock);
    dxf.writeVertex(w, DL_VertexData(left, -top));
    dxf.writeVertex(w, DL_VertexData(right, -top));
    dxf.writeVertex(w, DL_VertexData(right, -bottom));
    dxf.writeVertex(w, DL_VertexData(left, -bottom));
    dxf.writePolylineEnd(w);
  };
  for (const TFixtureBlock& b : blocks) {
    dxf.writeBlock(w, DL_BlockData(b.Name, 0, 0.0, 0.0, 0.0));
    blockRectangle(0, 0, b.Width, b.Height);
    const bool wide = b.Width > b.Height;
    const double dx = b.Width / (b.Long && wide ? 12.0 : 6.0);
    const double dy = b.Height / (b.Long && !wide ? 12.0 : 6.0);
    blockRectangle(dx, dy, b.Width - dx, b.Height - dy);
    dxf.writeEndBlock(w, b.Name);
  }
  w.sectionEnd();

  w.sectionEntities();
  // Drawings grow upward, the plan downward.
  auto vertex = [](int32_t x, int32_t y) { return DL_VertexData(x, -static_cast<double>(y)); };
  auto byLayer = [](const std::string& layer) {
    return DL_Attributes(layer, 256, -1, -1, "BYLAYER");
  };
  auto rectangle = [&](const char* layer, int32_t left, int32_t top, int32_t right,
                       int32_t bottom) {
    dxf.writePolyline(w, DL_PolylineData(4, 0, 0, 1), byLayer(layer));
    dxf.writeVertex(w, vertex(left, top));
    dxf.writeVertex(w, vertex(right, top));
    dxf.writeVertex(w, vertex(right, bottom));
    dxf.writeVertex(w, vertex(left, bottom));
    dxf.writePolylineEnd(w);
  };

  TContours& c = s.Contours();
  {
    TKeepCurrentContour keep(c);
    for (int32_t n = 1; n <= c.LastContour(); ++n) {
      c.SelectContour(n);
      std::vector<TPlanPoint> points(static_cast<size_t>(c.PointCount()));
      for (int32_t i = 0; i < c.PointCount(); ++i)
        c.GetPoint(i, points[static_cast<size_t>(i)]);
      const bool closed = points.size() > 1 && points.front() == points.back();
      if (closed) points.pop_back();
      if (points.size() < 2) continue;
      dxf.writePolyline(w, DL_PolylineData(static_cast<int>(points.size()), 0, 0, closed ? 1 : 0),
                        byLayer(DxfContourLayer));
      for (const TPlanPoint& p : points)
        dxf.writeVertex(w, vertex(p.X, p.Y));
      dxf.writePolylineEnd(w);
    }
  }
  // Tile records lie 1 mm inside their grid lines.
  for (int32_t i = 0; i < s.FullSlabs().Count(); ++i) {
    TSlabRect r;
    s.FullSlabs().Get(i, r);
    rectangle(DxfFullSlabLayer, r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1);
  }
  for (int32_t i = 0; i < s.CutSlabs().Count(); ++i) {
    TCutSlab r;
    s.CutSlabs().Get(i, r);
    rectangle(DxfCutSlabLayer, r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1);
  }
  TBinds* binds[3] = {&s.Binds1(), &s.Binds2(), &s.Binds3()};
  for (int k = 0; k < 3; ++k)
    for (int32_t i = 0; i < binds[k]->Count(); ++i) {
      TBind b;
      binds[k]->Get(i, b);
      dxf.writeLine(
          w, DL_LineData(b.X1, -static_cast<double>(b.Y1), 0, b.X2, -static_cast<double>(b.Y2), 0),
          byLayer(layers[3 + static_cast<size_t>(k)].Name));
    }
  // Each fixture as an insert of its type's block at its top-left corner; the ones not on whole
  // tiles apart, on a layer of their own.
  for (size_t i = 0; i < placed.size(); ++i) {
    const TFixture& f = s.Fixtures()[i];
    const TSlabRect box = FixtureBox(s, f);
    dxf.writeInsert(w,
                    DL_InsertData(FixtureBlockName(s, f), box.Left, -static_cast<double>(box.Top),
                                  0, 1, 1, 1, 0, 1, 1, 0, 0),
                    byLayer(placed[i] ? DxfFixtureLayer : DxfFixtureConflictLayer));
  }
  w.sectionEnd();

  dxf.writeObjects(w);
  dxf.writeObjectsEnd(w);
  w.dxfEOF();
  return WithOwners(w.Text);
}

void ExportDxf(TStorage& s, const std::string& fileName, const TDxfColours& colours) {
  const std::string text = DxfOfPlan(s, colours);
  TFileWriter file(fileName);
  file.WriteBytes(text.data(), text.size());
  file.Commit();
}
