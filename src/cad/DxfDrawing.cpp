// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a drawing with dxflib: entities and blocks collected, then expanded into outlines.
#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iconv.h>
#include <numbers>
#include <istream>
#include <new>
#include <streambuf>
#include <unordered_map>
#include <unordered_set>

#include "cad/DxfDrawing.h"
#include "cad/DxfText.h"
#include "platform/Translate.h"

namespace {

// Turns the text of a DXF drawing into layers, paths and closed outlines in millimetres. ReadDxf
// and ReadDxfFile prepare the text and hand it to ReadText, which scans the layer table and then
// lets dxflib report the entities, both into one TCollector. TExpander walks the collected model,
// follows inserts into their blocks and yields open pieces and closed loops; the pieces are joined
// into further loops, and every loop becomes an outline or a count on its layer. A layer's index
// is given once by the collector and used unchanged to the end, so layers may be appended but
// never reordered.
constexpr double Pi = std::numbers::pi;
// Farther than this (mm) is no drawing of a building but a damaged number.
constexpr double CoordinateLimit = 1e12;
// Inserts of blocks within blocks multiply; past these the drawing is refused.
constexpr int64_t EntityBudget = 2000000;
// Counts points after arcs are flattened, over all pieces and loops of the drawing together.
constexpr int64_t PointBudget = 4000000;
constexpr int MaxBlockDepth = 16;
// Kept untranslated here, so every use for display has to pass it through Tr.
const char* const OutOfMemory = KV_TRANSLATE_NOOP("TDxfDrawing", "не хватает памяти, чтобы прочитать чертеж");

std::string TooLarge() {
  return Tr("TDxfDrawing", "файл больше ") + std::to_string(DxfMaxFileSize >> 20) + Tr("TDxfDrawing", " МБ");
}

enum class TRawKind : uint8_t { Line, Arc, Circle, Ellipse, Polyline, Insert, Skip };

struct TRawVertex {
  double X, Y, Bulge;
};

// Which fields count depends on Kind: a polyline uses Flags and Vertices, an insert Block and D, a
// skipped entity just Layer and Skipped. Layer is an index into TCollector::Layers, which later
// serves for TDxfDrawing::Layers too.
struct TRawEntity {
  TRawKind Kind = TRawKind::Skip;
  TDxfSkip Skipped = TDxfSkip::Other;
  int32_t Layer = 0;
  double Normal[3] = {0, 0, 1};
  double Elevation = 0;
  // The numbers of the entity: LINE x1 y1 x2 y2; ARC cx cy r a1 a2 (degrees); CIRCLE cx cy r;
  // ELLIPSE cx cy mx my ratio p0 p1; INSERT x y sx sy angle cols rows colSpacing rowSpacing.
  double D[12] = {};
  int32_t Flags = 0;
  bool Paper = false; // paper space: not part of the plan
  std::string Block;
  std::vector<TRawVertex> Vertices;
};

struct TRawBlock {
  double BaseX = 0, BaseY = 0;
  std::vector<TRawEntity> Entities;
};

// Takes what dxflib reports, as it comes; nothing is computed here.
class TCollector : public DL_CreationAdapter {
public:
  std::vector<TDxfLayer> Layers;
  std::unordered_map<std::string, int32_t> LayerIndex;
  std::unordered_map<std::string, TRawBlock> Blocks;
  std::vector<TRawEntity> Model;
  int32_t InsUnits = 0;

  // A new name gets the current size as its index, which is the slot push_back fills next; a known
  // name keeps its first index. Names are compared as the raw bytes of the file, before
  // DecodeName.
  int32_t LayerOf(const std::string& name) {
    auto [it, added] = LayerIndex.try_emplace(name, static_cast<int32_t>(Layers.size()));
    if (added) Layers.push_back({name, 0, {}});
    return it->second;
  }

  // Stores the polyline being gathered, if there is one, into the current target; a second call
  // does nothing. It has to run before FTarget changes, or the polyline would land in the wrong
  // block.
  void FinishPolyline() {
    if (FPolyline) {
      Add(std::move(*FPolyline));
      FPolyline.reset();
    }
  }

  void setVariableInt(const std::string& key, int value, int) override {
    if (key == "$INSUNITS") InsUnits = value;
  }
  void setVariableString(const std::string& key, const std::string& value, int) override {
    if (key == "$ACADVER") Version = value;
    if (key == "$DWGCODEPAGE") CodePage = value;
  }
  std::string Version, CodePage;
  void addLayer(const DL_LayerData& d) override { LayerOf(d.name); }
  // A block defined twice keeps its last definition, since the entry is overwritten. FTarget may
  // point into the map because unordered_map elements stay where they are when others are added.
  void addBlock(const DL_BlockData& d) override {
    FinishPolyline();
    TRawBlock& b = Blocks[d.name];
    b = TRawBlock{d.bpx, d.bpy, {}};
    FTarget = &b.Entities;
  }
  void endBlock() override {
    FinishPolyline();
    FTarget = &Model;
  }

  void addLine(const DL_LineData& d) override {
    TRawEntity e = Start(TRawKind::Line);
    Set(e, {d.x1, d.y1, d.x2, d.y2});
    Add(std::move(e));
  }
  void addArc(const DL_ArcData& d) override {
    TRawEntity e = Start(TRawKind::Arc);
    Set(e, {d.cx, d.cy, d.radius, d.angle1, d.angle2});
    Add(std::move(e));
  }
  void addCircle(const DL_CircleData& d) override {
    TRawEntity e = Start(TRawKind::Circle);
    Set(e, {d.cx, d.cy, d.radius});
    Add(std::move(e));
  }
  void addEllipse(const DL_EllipseData& d) override {
    TRawEntity e = Start(TRawKind::Ellipse);
    Set(e, {d.cx, d.cy, d.mx, d.my, d.ratio, d.angle1, d.angle2});
    Add(std::move(e));
  }
  // Vertices come in calls of their own, so the polyline waits in FPolyline until the next entity,
  // a block boundary or an end report stores it.
  void addPolyline(const DL_PolylineData& d) override {
    FPolyline = Start(TRawKind::Polyline);
    FPolyline->Flags = d.flags;
  }
  void addVertex(const DL_VertexData& d) override {
    // A vertex without an open polyline is dropped.
    if (FPolyline) FPolyline->Vertices.push_back({d.x, d.y, d.bulge});
  }
  void endEntity() override { FinishPolyline(); }
  void endSequence() override { FinishPolyline(); }
  void addInsert(const DL_InsertData& d) override {
    TRawEntity e = Start(TRawKind::Insert);
    e.Block = d.name;
    Set(e, {d.ipx, d.ipy, d.sx, d.sy, d.angle, static_cast<double>(d.cols),
            static_cast<double>(d.rows), d.colSp, d.rowSp});
    Add(std::move(e));
  }

  // Entities that cannot become contours are still stored, so that they are counted per layer when
  // expanded: a text in a block inserted five times counts five times.
  void addText(const DL_TextData&) override { Skip(TDxfSkip::Text); }
  void addMText(const DL_MTextData&) override { Skip(TDxfSkip::Text); }
  void addAttribute(const DL_AttributeData&) override { Skip(TDxfSkip::Text); }
  void addHatch(const DL_HatchData&) override { Skip(TDxfSkip::Hatch); }
  void addDimAlign(const DL_DimensionData&, const DL_DimAlignedData&) override { Dim(); }
  void addDimLinear(const DL_DimensionData&, const DL_DimLinearData&) override { Dim(); }
  void addDimRadial(const DL_DimensionData&, const DL_DimRadialData&) override { Dim(); }
  void addDimDiametric(const DL_DimensionData&, const DL_DimDiametricData&) override { Dim(); }
  void addDimAngular(const DL_DimensionData&, const DL_DimAngular2LData&) override { Dim(); }
  void addDimAngular3P(const DL_DimensionData&, const DL_DimAngular3PData&) override { Dim(); }
  void addDimOrdinate(const DL_DimensionData&, const DL_DimOrdinateData&) override { Dim(); }
  void addLeader(const DL_LeaderData&) override { Skip(TDxfSkip::Dimension); }
  void addPoint(const DL_PointData&) override { Skip(TDxfSkip::Other); }
  void addXLine(const DL_XLineData&) override { Skip(TDxfSkip::Other); }
  void addRay(const DL_RayData&) override { Skip(TDxfSkip::Other); }
  void addSpline(const DL_SplineData&) override { Skip(TDxfSkip::Other); }
  void addTrace(const DL_TraceData&) override { Skip(TDxfSkip::Other); }
  void add3dFace(const DL_3dFaceData&) override { Skip(TDxfSkip::Other); }
  void addSolid(const DL_SolidData&) override { Skip(TDxfSkip::Other); }
  void addImage(const DL_ImageData&) override { Skip(TDxfSkip::Other); }

private:
  // Every entity begins here, which closes a polyline still open and takes the layer and extrusion
  // dxflib holds at this moment.
  TRawEntity Start(TRawKind kind) {
    FinishPolyline();
    TRawEntity e;
    e.Kind = kind;
    // Adds layers the table does not list; they follow the table's own entries.
    e.Layer = LayerOf(attributes.getLayer());
    // A polyline's vertices come with their own (default) extrusion, so it is taken here.
    const double* n = extrusion->getDirection();
    std::copy(n, n + 3, e.Normal);
    e.Elevation = extrusion->getElevation();
    // The paper space mark counts only outside blocks; an entity inside a block is kept whatever
    // its mark, and its inserts decide whether it is seen.
    e.Paper = attributes.isInPaperSpace() && FTarget == &Model;
    return e;
  }
  // Copies without a bounds check, so at most the 12 values D can hold; an insert, the longest,
  // takes 9. The rest stay zero.
  static void Set(TRawEntity& e, std::initializer_list<double> values) {
    std::copy(values.begin(), values.end(), e.D);
  }
  void Add(TRawEntity e) {
    if (!e.Paper) FTarget->push_back(std::move(e));
  }
  void Skip(TDxfSkip kind) {
    TRawEntity e = Start(TRawKind::Skip);
    e.Skipped = kind;
    Add(std::move(e));
  }
  void Dim() { Skip(TDxfSkip::Dimension); }

  // Points at Model or at the entities of a block in this same object, so a collector must not be
  // copied or moved while it is being filled.
  std::vector<TRawEntity>* FTarget = &Model;
  std::optional<TRawEntity> FPolyline;
};

// Writes code point c as UTF-8.
void AppendUtf8(std::string& out, uint32_t c) {
  // Three bytes are enough because the caller passes four hex digits, at most 0xFFFF. Example:
  // 0x0416 takes the second branch and gives 0xD0 0x96.
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte tells the length: 0xD0 >> 5 is 6, so two bytes. A continuation byte in the
    // lead position gives 0 and fails, as does a sequence cut off by the end of the string.
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    if (n == 2 && c < 0xC2) return false; // overlong
    i += n;
  }
  return true;
}

// The text in a code page as UTF-8; unchanged when the conversion fails.
std::string FromCharset(const std::string& text, const std::string& charset) {
  iconv_t cd = iconv_open("UTF-8", charset.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return text;
  // iconv needs a source it may point into without const, hence the copy. Four output bytes for
  // each input byte leave room for the longest UTF-8 character.
  std::string source = text, out(text.size() * 4, '\0');
  char* in = source.data();
  size_t inLeft = source.size(), outLeft = out.size();
  char* o = out.data();
  // An invalid or cut-off sequence makes iconv fail; the partial output is then thrown away and
  // the text returned as it was.
  const bool ok = iconv(cd, &in, &inLeft, &o, &outLeft) != static_cast<size_t>(-1);
  iconv_close(cd);
  if (!ok) return text;
  out.resize(out.size() - outLeft);
  return out;
}

// A name as the user reads it: drawings before AutoCAD 2007 store text in their code page
// ($DWGCODEPAGE, "ANSI_1251" for Cyrillic), and every version writes what the code page
// lacks as \U+XXXX.
std::string DecodeName(const std::string& name, const std::string& version,
                       const std::string& codePage) {
  std::string text = name;
  // Version marks have equal length, so comparing them as strings orders them: "AC1015" <
  // "AC1021". A file without a version counts as old.
  const bool legacy = version.empty() || version < "AC1021";
  const bool ascii = std::all_of(text.begin(), text.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // "ANSI_1251" becomes "CP1251" and "DOS866" becomes "CP866"; any other form leaves the charset
  // empty and the first conversion is passed over.
  std::string charset;
  if (codePage.rfind("ANSI_", 0) == 0)
    charset = "CP" + codePage.substr(5);
  else if (codePage.rfind("DOS", 0) == 0)
    charset = "CP" + codePage.substr(3);
  if (legacy && !ascii && !charset.empty()) text = FromCharset(text, charset);
  // Without a code page, or against the version's promise of UTF-8, bytes that are no UTF-8
  // are most likely Cyrillic from Windows: taken as such they can be named.
  if (!IsUtf8(text)) text = FromCharset(text, "CP1251");
  std::string decoded;
  // Runs after the conversion, on text already in UTF-8. "\U+0416" is seven characters: i moves on
  // by six here and by one in the loop. An escape without four hex digits is copied as it stands.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 3, "\\U+") == 0 && i + 7 <= text.size() &&
        std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i) + 3,
                    text.begin() + static_cast<std::ptrdiff_t>(i) + 7,
                    [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; })) {
      AppendUtf8(decoded, static_cast<uint32_t>(std::stoul(text.substr(i + 3, 4), nullptr, 16)));
      i += 6;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

// The layer table as the file has it: every entry with its state, the last one included.
void ScanLayerTable(std::string_view text, TCollector& c) {
  std::string_view section, entity;
  bool sectionName = false;
  std::optional<TDxfLayer> layer;
  // Stores the entry gathered so far. An entry without a name is dropped; of two entries with one
  // name the later state wins, at the index of the first.
  auto finish = [&] {
    if (layer && !layer->Name.empty()) {
      TDxfLayer& l = c.Layers[static_cast<size_t>(c.LayerOf(layer->Name))];
      l.Off = layer->Off;
      l.Frozen = layer->Frozen;
    }
    layer.reset();
  };
  size_t at = 0;
  auto next = [&](std::string_view& line) {
    const size_t end = text.find('\n', at);
    if (end == std::string_view::npos) return false;
    line = text.substr(at, end - at);
    at = end + 1;
    return true;
  };
  for (std::string_view code, value; next(code) && next(value);) {
    if (code == "0") {
      // Code 0 opens the next record and thereby ends the layer before it. Doing this before the
      // ENDSEC test below is what saves the last layer of the table.
      finish();
      if (value == "ENDSEC" && section == "TABLES") return;
      sectionName = value == "SECTION";
      entity = value;
      if (section == "TABLES" && value == "LAYER") layer = TDxfLayer{};
      continue;
    }
    // A section's name is the code 2 in the pair right after "SECTION"; the flag lasts for that
    // one pair, so a later code 2 is not mistaken for it.
    if (sectionName && code == "2") section = value;
    sectionName = false;
    if (!layer) continue;
    long number = 0;
    const auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    (void)p;
    // Flags of 5 have the lowest bit set, so the layer is frozen; colour -7 means switched off, 7
    // switched on. A value that is no number leaves the state as it was.
    if (code == "2")
      layer->Name = std::string(value);
    else if (code == "70" && ec == std::errc())
      layer->Frozen = (number & 1) != 0;
    else if (code == "62" && ec == std::errc())
      layer->Off = number < 0;
  }
  // For a text that ends inside the table, without an ENDSEC.
  finish();
}

// The prepared text read in place by the library's stream.
class TTextBuffer : public std::streambuf {
public:
  // Makes the whole text the read area, without a copy; the inherited underflow reports the end
  // after it. The string must outlive the buffer and not change meanwhile.
  explicit TTextBuffer(std::string& text) {
    setg(text.data(), text.data(), text.data() + text.size());
  }
};

double Radians(double degrees) {
  return degrees * Pi / 180;
}

// The object coordinate system of an extrusion direction, projected onto the plan.
TDxfTransform Ocs(const double* n, double elevation) {
  // Builds the X and Y axes of the entity's own plane by the DXF arbitrary axis rule. Normal (0,
  // 0, 1) gives the identity; (0, 0, -1), as mirrored entities have, gives an X axis of (-1, 0)
  // and a Y axis of (0, 1), so X is flipped.
  double nx = n[0], ny = n[1], nz = n[2];
  const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
  // Written as a negated comparison so that NaN is caught as well; such a direction yields a
  // default transform.
  if (!(len > 1e-12) || !std::isfinite(len)) return {};
  nx /= len, ny /= len, nz /= len;
  double ax, ay, az;
  // Near the vertical, world Z cross N shrinks towards zero length and could not be normalised, so
  // world Y is used there.
  if (std::fabs(nx) < 1.0 / 64 && std::fabs(ny) < 1.0 / 64)
    ax = nz, ay = 0, az = -nx; // world Y cross N
  else
    ax = -ny, ay = nx, az = 0; // world Z cross N
  const double alen = std::sqrt(ax * ax + ay * ay + az * az);
  ax /= alen, ay /= alen, az /= alen;
  const double bx = ny * az - nz * ay, by = nz * ax - nx * az;
  // The elevation is measured along the normal, so it shifts the plan only when the normal leans.
  return {ax, bx, elevation * nx, ay, by, elevation * ny};
}

// The columns or rows of an insert: at least one.
int64_t Repeats(double v) {
  // Zero, negative and NaN counts become 1, and 2.7 becomes 2. The cap of 1e9 keeps the cast valid
  // and columns times rows within int64_t.
  return v >= 1 ? static_cast<int64_t>(std::min(v, 1e9)) : 1;
}

TDxfTransform Translate(double x, double y) {
  return {1, 0, x, 0, 1, y};
}

// Angles into [0, 2pi) without loops over a number from the file.
double Normalised(double a) {
  // fmod keeps the sign, so a negative rest gets one more turn: -90 degrees becomes 270. An
  // infinite angle becomes NaN, which callers have to test for.
  a = std::fmod(a, 2 * Pi);
  return a < 0 ? a + 2 * Pi : a;
}

// Expands the collected entities into Pieces and Loops and counts the rest on the drawing's
// layers. It holds references only: the layers must be filled before Walk, and the blocks must not
// change during it, as FSizes and FOpen know them by address.
class TExpander {
public:
  TExpander(const TCollector& c, TDxfDrawing& d) : FC(c), FD(d) {
    if (auto it = c.LayerIndex.find("0"); it != c.LayerIndex.end()) FLayer0 = it->second;
  }

  // The transform takes the list's coordinates to plan millimetres; inherited is the layer of the
  // insert being expanded, or -1 for the model itself.
  void Walk(const std::vector<TRawEntity>& list, const TDxfTransform& t, int32_t inherited,
            int depth) {
    for (const TRawEntity& e : list) {
      if (++FEntities > EntityBudget) TooMany();
      // An entity on layer 0 inside a block takes its insert's layer. The insert's own layer is
      // resolved the same way, so this carries through nested blocks.
      const int32_t layer = inherited >= 0 && e.Layer == FLayer0 ? inherited : e.Layer;
      // Numbers entities in the order they are visited; ReadText later sorts the loops by it.
      ++FOrder;
      switch (e.Kind) {
      case TRawKind::Line:
        Line(e, t, layer);
        break;
      case TRawKind::Arc:
        Arc(e, t, layer);
        break;
      case TRawKind::Circle:
        Circle(e, t, layer);
        break;
      case TRawKind::Ellipse:
        Ellipse(e, t, layer);
        break;
      case TRawKind::Polyline:
        Polyline(e, t, layer);
        break;
      case TRawKind::Insert:
        Insert(e, t, layer, depth);
        break;
      case TRawKind::Skip:
        Count(layer, e.Skipped);
        break;
      }
    }
  }

  std::vector<TDxfPiece> Pieces;
  std::vector<TDxfLoop> Loops;

private:
  [[noreturn]] static void TooMany() {
    throw DxfError(Tr("TDxfDrawing", "в чертеже слишком много объектов (вложенные блоки повторяются слишком часто)"));
  }

  void Count(int32_t layer, TDxfSkip kind) {
    ++FD.Layers[static_cast<size_t>(layer)].Skipped[static_cast<size_t>(kind)];
  }

  // The negated test also refuses NaN, which would pass a plain "greater than".
  TDxfPoint Check(TDxfPoint p) {
    if (!(std::fabs(p.X) <= CoordinateLimit && std::fabs(p.Y) <= CoordinateLimit))
      throw DxfError(Tr("TDxfDrawing", "координаты чертежа вне допустимых пределов"));
    return p;
  }

  void CheckAll(const std::vector<TDxfPoint>& points) {
    FPoints += static_cast<int64_t>(points.size());
    if (FPoints > PointBudget) TooMany();
    for (const TDxfPoint& p : points)
      Check(p);
  }

  void AddPiece(int32_t layer, std::vector<TDxfPoint> points) {
    CheckAll(points);
    Pieces.push_back({layer, FOrder, std::move(points)});
  }

  void AddLoop(int32_t layer, std::vector<TDxfPoint> points) {
    CheckAll(points);
    Loops.push_back({layer, FOrder, std::move(points)});
  }

  // A LINE has its ends in world coordinates, so no Ocs is applied, unlike arcs and circles.
  void Line(const TRawEntity& e, const TDxfTransform& t, int32_t layer) {
    const TDxfPoint a = Check(t.Apply({e.D[0], e.D[1]})), b = Check(t.Apply({e.D[2], e.D[3]}));
    // Measured after the transform, so a line that a block's scale shrinks to nothing is counted
    // here too.
    if (std::hypot(a.X - b.X, a.Y - b.Y) <= 1e-9) return Count(layer, TDxfSkip::Other);
    AddPiece(layer, {a, b});
  }

  void Arc(const TRawEntity& e, const TDxfTransform& t, int32_t layer) {
    const TDxfTransform m = t.After(Ocs(e.Normal, e.Elevation));
    const double r = e.D[2];
    const double a1 = Normalised(Radians(e.D[3]));
    double a2 = Normalised(Radians(e.D[4]));
    if (!(r > 0) || !std::isfinite(a1) || !std::isfinite(a2) || a1 == a2)
      return Count(layer, TDxfSkip::Other);
    // Arcs run counter-clockwise: from 350 to 10 degrees the end becomes 370, an arc of 20
    // degrees.
    if (a2 < a1) a2 += 2 * Pi;
    // The radius is carried as two transformed vectors rather than a number, so an insert with
    // unequal scales turns the arc into the right piece of an ellipse.
    const TDxfArc arc{Check(m.Apply({e.D[0], e.D[1]})), m.ApplyLinear({r, 0}),
                      m.ApplyLinear({0, r}), a1, a2};
    std::vector<TDxfPoint> points{m.Apply({e.D[0] + r * std::cos(a1), e.D[1] + r * std::sin(a1)})};
    AppendArc(arc, points);
    AddPiece(layer, std::move(points));
  }

  void Circle(const TRawEntity& e, const TDxfTransform& t, int32_t layer) {
    const TDxfTransform m = t.After(Ocs(e.Normal, e.Elevation));
    const double r = e.D[2];
    if (!(r > 0)) return Count(layer, TDxfSkip::Other);
    AddLoop(layer, ClosedEllipse({Check(m.Apply({e.D[0], e.D[1]})), m.ApplyLinear({r, 0}),
                                  m.ApplyLinear({0, r}), 0, 2 * Pi}));
  }

  void Ellipse(const TRawEntity& e, const TDxfTransform& t, int32_t layer) {
    // Centre and major axis are world coordinates, so only t applies; the normal just picks the
    // side of the minor axis. Normal (0, 0, 1), major axis (2, 0) and ratio 0.5 give the minor
    // axis (0, 1).
    const double mx = e.D[2], my = e.D[3], ratio = e.D[4];
    const double* n = e.Normal;
    // The minor axis: ratio times N cross the major axis.
    const TDxfPoint minor{ratio * (-n[2] * my), ratio * (n[2] * mx)};
    const TDxfArc whole{Check(t.Apply({e.D[0], e.D[1]})), t.ApplyLinear({mx, my}),
                        t.ApplyLinear(minor), 0, 2 * Pi};
    if (!(std::hypot(mx, my) > 0) || !(ratio > 0)) return Count(layer, TDxfSkip::Other);
    const double p0 = e.D[5], p1 = e.D[6];
    if (!std::isfinite(p0) || !std::isfinite(p1)) return Count(layer, TDxfSkip::Other);
    // A full turn, or two parameters that meet after whole turns are removed, is a closed figure
    // and needs no joining.
    if (std::fabs(p1 - p0) >= 2 * Pi - 1e-9 || (Normalised(p0) == Normalised(p1)))
      return AddLoop(layer, ClosedEllipse(whole));
    TDxfArc arc = whole;
    arc.T0 = Normalised(p0);
    arc.T1 = Normalised(p1);
    if (arc.T1 < arc.T0) arc.T1 += 2 * Pi;
    const double c = std::cos(arc.T0), s = std::sin(arc.T0);
    std::vector<TDxfPoint> points{
        {arc.Centre.X + arc.U.X * c + arc.V.X * s, arc.Centre.Y + arc.U.Y * c + arc.V.Y * s}};
    AppendArc(arc, points);
    AddPiece(layer, std::move(points));
  }

  void Polyline(const TRawEntity& e, const TDxfTransform& t, int32_t layer) {
    if (e.Flags & (16 | 64)) return Count(layer, TDxfSkip::Other); // meshes
    // Flag 8 marks a 3D polyline, whose vertices are already world coordinates.
    const TDxfTransform m = (e.Flags & 8) ? t : t.After(Ocs(e.Normal, e.Elevation));
    // A copy, because the closing vertex may be removed below while the entity itself is expanded
    // again by other inserts of its block.
    std::vector<TRawVertex> v = e.Vertices;
    if (v.size() < 2) return Count(layer, TDxfSkip::Other);
    bool closed = (e.Flags & 1) != 0;
    auto at = [&](size_t i) { return m.Apply({v[i].X, v[i].Y}); };
    // A polyline drawn back to its start but not flagged closed is closed here, the distance taken
    // in millimetres. A, B, C, A' loses A' and keeps three segments, and C's bulge now leads to A.
    // Three vertices are required, so that a short single segment is not closed.
    if (!closed && v.size() >= 3) {
      const TDxfPoint a = at(0), b = at(v.size() - 1);
      if (std::hypot(a.X - b.X, a.Y - b.Y) <= DxfJoinTolerance) {
        closed = true;
        v.pop_back();
      }
    }
    std::vector<TDxfPoint> points{Check(at(0))};
    const size_t segments = closed ? v.size() : v.size() - 1;
    for (size_t i = 0; i < segments; ++i) {
      const size_t j = (i + 1) % v.size();
      const double bulge = v[i].Bulge;
      // A bulge near zero is a straight segment; h below divides by it.
      if (std::isfinite(bulge) && std::fabs(bulge) > 1e-12) {
        // A bulge is the tangent of a quarter of the arc's angle, positive counter-clockwise.
        const double dx = v[j].X - v[i].X, dy = v[j].Y - v[i].Y;
        const double chord = std::hypot(dx, dy);
        if (chord > 0) {
          // Example: from (0, 0) to (2, 0) with bulge 1, theta is pi, r is 1 and h is 0, so the
          // centre is (1, 0) and the arc runs from pi to 2 pi, below the chord. A negative bulge
          // makes theta negative and the arc clockwise.
          const double theta = 4 * std::atan(bulge);
          const double r = chord / (2 * std::sin(std::fabs(theta) / 2));
          const double h = (1 - bulge * bulge) / (4 * bulge); // centre offset per chord length
          const double cx = (v[i].X + v[j].X) / 2 - dy * h, cy = (v[i].Y + v[j].Y) / 2 + dx * h;
          const double a0 = std::atan2(v[i].Y - cy, v[i].X - cx);
          AppendArc(
              {m.Apply({cx, cy}), m.ApplyLinear({r, 0}), m.ApplyLinear({0, r}), a0, a0 + theta},
              points);
          // The computed end is replaced by the vertex itself, so that rounding does not move the
          // start of the next segment.
          points.back() = at(j);
          continue;
        }
      }
      points.push_back(at(j));
    }
    if (closed) {
      points.pop_back(); // the closing segment ended on the first point
      AddLoop(layer, std::move(points));
    } else {
      AddPiece(layer, std::move(points));
    }
  }

  void Insert(const TRawEntity& e, const TDxfTransform& t, int32_t layer, int depth) {
    auto it = FC.Blocks.find(e.Block);
    if (it == FC.Blocks.end()) return Count(layer, TDxfSkip::Other);
    // FOpen holds the blocks being expanded on the way down to here, so finding this one means it
    // contains itself. The insert is counted and the rest of the drawing goes on.
    if (FOpen.count(&it->second)) return Count(layer, TDxfSkip::RecursiveBlock);
    if (depth >= MaxBlockDepth) return Count(layer, TDxfSkip::DeepBlock);
    const TRawBlock& block = it->second;
    const double sx = e.D[2], sy = e.D[3], angle = Radians(e.D[4]);
    const int64_t cols = Repeats(e.D[5]), rows = Repeats(e.D[6]);
    // Counted before anything is expanded, nested blocks and their arrays included.
    if (static_cast<double>(cols) * static_cast<double>(rows) * (ExpandedSize(block, 0) + 1) >
        static_cast<double>(EntityBudget - FEntities))
      TooMany();
    FEntities += cols * rows; // every repeat costs, even of an empty block
    const double c = std::cos(angle), s = std::sin(angle);
    // The rightmost transform acts first: the array is turned, moved to the insertion point, then
    // taken out of the insert's own plane.
    const TDxfTransform place =
        t.After(Ocs(e.Normal, 0)).After(Translate(e.D[0], e.D[1])).After({c, -s, 0, s, c, 0});
    FOpen.insert(&block);
    for (int64_t col = 0; col < cols; ++col)
      for (int64_t row = 0; row < rows; ++row) {
        // Base point to the origin, then scale, then spacing; the spacing is thus turned with the
        // insert but not scaled. With base x 10, scale 2 and column spacing 5, x = 11 in column 1
        // gives 1, 2 and then 7.
        const TDxfTransform m = place
                                    .After(Translate(static_cast<double>(col) * e.D[7],
                                                     static_cast<double>(row) * e.D[8]))
                                    .After({sx, 0, 0, 0, sy, 0})
                                    .After(Translate(-block.BaseX, -block.BaseY));
        Walk(block.Entities, m, layer, depth + 1);
      }
    // Closed again so that later inserts of the same block beside this one are not taken for
    // recursion.
    FOpen.erase(&block);
  }

  // How many entities a block becomes with the blocks it inserts, as a float that cannot
  // overflow; a block met again inside itself counts once.
  double ExpandedSize(const TRawBlock& block, int depth) {
    // Each block's size is remembered, so blocks that share children are not counted anew along
    // every path. Three lines and a 2 by 2 insert of a block of five give 4 + 4 * 5 = 24.
    if (auto it = FSizes.find(&block); it != FSizes.end()) return it->second;
    // The provisional entry is what ends the recursion for a block that reaches itself.
    FSizes[&block] = 1; // while it is being counted
    double size = 0;
    for (const TRawEntity& e : block.Entities) {
      size += 1;
      if (e.Kind != TRawKind::Insert || depth >= MaxBlockDepth) continue;
      auto child = FC.Blocks.find(e.Block);
      if (child == FC.Blocks.end()) continue;
      size += static_cast<double>(Repeats(e.D[5])) * static_cast<double>(Repeats(e.D[6])) *
              ExpandedSize(child->second, depth + 1);
    }
    FSizes[&block] = size;
    return size;
  }

  const TCollector& FC;
  TDxfDrawing& FD;
  std::unordered_map<const TRawBlock*, double> FSizes;
  // Stays -1 when the drawing has no layer "0"; then no entity inherits a layer.
  int32_t FLayer0 = -1;
  int64_t FOrder = 0, FEntities = 0, FPoints = 0;
  std::unordered_set<const TRawBlock*> FOpen;
};

} // namespace

double MillimetresPer(TDxfUnits units) {
  switch (units) {
  case TDxfUnits::Millimetres:
    return 1;
  case TDxfUnits::Centimetres:
    return 10;
  case TDxfUnits::Metres:
    return 1000;
  case TDxfUnits::Inches:
    return 25.4;
  case TDxfUnits::Feet:
    return 304.8;
  }
  return 1;
}

// Exact and case-sensitive: "MM" gives nothing.
std::optional<TDxfUnits> ParseDxfUnits(std::string_view name) {
  if (name == "mm") return TDxfUnits::Millimetres;
  if (name == "cm") return TDxfUnits::Centimetres;
  if (name == "m") return TDxfUnits::Metres;
  if (name == "in" || name == "inch") return TDxfUnits::Inches;
  if (name == "ft" || name == "foot") return TDxfUnits::Feet;
  return std::nullopt;
}

std::optional<TDxfUnits> UnitsOfInsUnits(int32_t insUnits) {
  switch (insUnits) {
  case 1:
    return TDxfUnits::Inches;
  case 2:
    return TDxfUnits::Feet;
  case 4:
    return TDxfUnits::Millimetres;
  case 5:
    return TDxfUnits::Centimetres;
  case 6:
    return TDxfUnits::Metres;
  default:
    return std::nullopt;
  }
}

namespace {

TDxfDrawing ReadText(std::string text, std::vector<TDxfRefused> refused,
                     const TDxfReadOptions& options) {
  TCollector collector;
  // Before dxflib, so that indexes follow the table and its layer reports find names already
  // known.
  ScanLayerTable(text, collector);
  {
    // The scope ends the stream and its buffer before the text they read is released below.
    TTextBuffer buffer(text);
    std::istream stream(&buffer);
    DL_Dxf dxf;
    dxf.in(stream, &collector);
  }
  // Stores a polyline that no end report has closed.
  collector.FinishPolyline();
  std::string().swap(text); // read: the entities hold it now

  TDxfDrawing d;
  d.Refused = std::move(refused);
  d.InsUnits = collector.InsUnits;
  // The caller's choice goes before the header; without either, millimetres are taken and
  // UnitsAssumed says so.
  const std::optional<TDxfUnits> units =
      options.Units ? options.Units : UnitsOfInsUnits(collector.InsUnits);
  d.Units = units.value_or(TDxfUnits::Millimetres);
  d.UnitsAssumed = !units;
  // Copied after the whole file is read and before the expansion, which counts into these entries
  // by index. Only the copies get decoded names; the lookups below use the raw ones.
  d.Layers = collector.Layers;
  for (TDxfLayer& l : d.Layers)
    l.Name = DecodeName(l.Name, collector.Version, collector.CodePage);
  auto has = [&](const char* name) {
    return collector.LayerIndex.count(name) != 0;
  };
  d.FromKavelund = has("CONTOURS") && has("TILES_WHOLE") && has("TILES_CUT");

  TExpander expander(collector, d);
  const double scale = MillimetresPer(d.Units);
  // The scale to millimetres sits in the outermost transform, so all tolerances and limits of the
  // expansion are in millimetres.
  expander.Walk(collector.Model, {scale, 0, 0, 0, scale, 0}, -1, 0);
  // Expanded: what the library reported is no longer needed.
  std::vector<TRawEntity>().swap(collector.Model);
  collector.Blocks.clear();
  // The line work as drawn: the closed figures copied, for they also become outlines, the open
  // pieces moved once they are joined, so that a large drawing holds its points once.
  d.Paths.reserve(expander.Pieces.size() + expander.Loops.size());
  // Must come before JoinPieces, which adds the joined chains to the same list; their line work
  // reaches Paths through the pieces and would otherwise be there twice.
  for (const TDxfLoop& loop : expander.Loops)
    d.Paths.push_back({loop.Layer, true, loop.Points});
  std::vector<int32_t> open;
  JoinPieces(expander.Pieces, DxfJoinTolerance, expander.Loops, open);
  for (TDxfPiece& piece : expander.Pieces)
    d.Paths.push_back({piece.Layer, false, std::move(piece.Points)});
  std::vector<TDxfPiece>().swap(expander.Pieces);
  for (size_t i = 0; i < open.size(); ++i)
    d.Layers[i].Skipped[static_cast<size_t>(TDxfSkip::OpenChain)] += open[i];
  // Joined loops were added at the end; sorting brings them back among the others in drawing
  // order.
  std::stable_sort(expander.Loops.begin(), expander.Loops.end(),
                   [](const TDxfLoop& a, const TDxfLoop& b) { return a.Order < b.Order; });
  for (TDxfLoop& loop : expander.Loops) {
    TDxfLayer& layer = d.Layers[static_cast<size_t>(loop.Layer)];
    // A loop that fails is counted on its layer and gives no outline, but its lines remain in
    // Paths.
    switch (CheckLoop(loop.Points)) {
    case TLoopFault::Degenerate:
      ++layer.Skipped[static_cast<size_t>(TDxfSkip::Degenerate)];
      break;
    case TLoopFault::SelfTouching:
      ++layer.Skipped[static_cast<size_t>(TDxfSkip::SelfTouching)];
      break;
    case TLoopFault::None:
      ++layer.Outlines;
      d.Outlines.push_back({loop.Layer, std::move(loop.Points)});
      break;
    }
  }
  return d;
}

} // namespace

TDxfDrawing ReadDxf(std::string_view data, const TDxfReadOptions& options) {
  try {
    std::vector<TDxfRefused> refused;
    std::string text = PrepareDxfText(data, &refused);
    return ReadText(std::move(text), std::move(refused), options);
  } catch (const std::bad_alloc&) {
    throw DxfError(Tr("TDxfDrawing", OutOfMemory));
  }
}

TDxfDrawing ReadDxfFile(const std::string& fileName, const TDxfReadOptions& options) {
  try {
    std::error_code ec;
    const auto status = std::filesystem::status(fileName, ec);
    if (ec || !std::filesystem::exists(status)) throw FileErrorFromErrno(ENOENT);
    if (!std::filesystem::is_regular_file(status)) throw FileErrorFromErrno(EACCES);
    // Refused by its size before a byte of it is read.
    const auto size = std::filesystem::file_size(fileName, ec);
    if (!ec && size > DxfMaxFileSize) throw DxfError(TooLarge());
    std::FILE* f = std::fopen(fileName.c_str(), "rb");
    if (!f) throw FileErrorFromErrno(errno);
    std::string text;
    std::vector<TDxfRefused> refused;
    // The file is a raw handle, so every exception has to pass the handler that closes it; f is
    // set to null after the normal close to prevent a second one.
    try {
      std::string data;
      if (!ec) data.reserve(static_cast<size_t>(size));
      char buffer[1 << 16];
      size_t got = 0;
      while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        data.append(buffer, got);
        // Bounds the read when the size could not be had or the file grew since, at most one
        // buffer past the limit.
        if (data.size() > DxfMaxFileSize) break;
      }
      const bool failed = std::ferror(f) != 0;
      // Saved before fclose, which may change errno.
      const int err = errno;
      std::fclose(f);
      f = nullptr;
      if (failed) throw FileErrorFromErrno(err);
      text = PrepareDxfText(data, &refused);
    } catch (...) {
      if (f) std::fclose(f);
      throw;
    }
    return ReadText(std::move(text), std::move(refused), options);
  } catch (const std::bad_alloc&) {
    // The DxfError is built just for its error code, so lack of memory is reported with the same
    // code as damage.
    throw EInOutError(fileName + ": " + Tr("TDxfDrawing", OutOfMemory), DxfError(OutOfMemory).ErrorCode);
  } catch (const EInOutError& e) {
    // Puts the file name before the reason and keeps the code. What one handler throws is not
    // caught by its neighbour, so the name is added once.
    throw EInOutError(fileName + ": " + e.what(), e.ErrorCode);
  }
}
