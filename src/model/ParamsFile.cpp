// SPDX-License-Identifier: GPL-3.0-or-later
// Writing and reading the parameters file record by record.
#include "model/ParamsFile.h"

#include <cstring>

#include "model/Records.h"
#include "platform/BinaryFile.h"
#include "platform/Translate.h"

namespace {

// A pen or brush record: 4 bytes without data, colour, width (pens only), style byte, 3 bytes
// without data.
constexpr size_t RecordSize = 16;

constexpr int32_t MaxPenWidth = 10;

void PutInt32(uint8_t* at, uint32_t v) {
  at[0] = uint8_t(v);
  at[1] = uint8_t(v >> 8);
  at[2] = uint8_t(v >> 16);
  at[3] = uint8_t(v >> 24);
}

uint32_t GetInt32(const uint8_t* at) {
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

uint32_t GetInt32Of(TFileReader& f) {
  return static_cast<uint32_t>(f.ReadInt32());
}

// The blocks of the file, built from the records and node values of Io, in file order. Each
// record is named as the options dialog shows it, so a reader can say which one was wrong.
template <class Io> class TBlocks {
public:
  void Node(TNodeStyle& node, const std::string& name) {
    self().Brush(node.Brush(), name);
    self().Pen(node.Pen(), name);
    self().Shape(node, name);
  }
  void Contour(TContourStyle& style, const std::string& where) {
    self().Pen(style.LineStyle(), where + Tr("TParamsFile", "Сторона контура"));
    self().Pen(style.SelectedStyle(), where + Tr("TParamsFile", "Сторона активного контура"));
    Node(style.FirstNode(), where + Tr("TParamsFile", "Первый узелок контура"));
    Node(style.MidNode(), where + Tr("TParamsFile", "Средний узелок контура"));
    Node(style.LastNode(), where + Tr("TParamsFile", "Последний узелок контура"));
  }
  void Slab(TSlabStyle& style, const std::string& name) {
    self().Pen(style.Pen(), name);
    self().Brush(style.Brush(), name);
  }
  // Inside a runner style the node's pen comes before its brush.
  void Bind(TBindStyle& style, const std::string& name) {
    self().Pen(style.LineStyle(), name + Tr("TParamsFile", " › Параметры линии"));
    self().Pen(style.NodeStyle().Pen(), name + Tr("TParamsFile", " › Параметры узелка"));
    self().Brush(style.NodeStyle().Brush(), name + Tr("TParamsFile", " › Параметры узелка"));
    self().Shape(style.NodeStyle(), name + Tr("TParamsFile", " › Параметры узелка"));
  }
  void Styles(const TParamsTargets& t) {
    const std::string screen = Tr("TParamsFile", "Отрисовка на экране › "), print = Tr("TParamsFile", "Печать на принтере › ");
    Contour(t.ScreenContour, screen);
    Contour(t.PrintContour, print);
    Slab(t.ScreenSlab1, screen + Tr("TParamsFile", "Целая плитка"));
    Slab(t.ScreenSlab2, screen + Tr("TParamsFile", "Резанная плитка внутри контура"));
    Slab(t.ScreenSlab3, screen + Tr("TParamsFile", "Резанная плитка снаружи контура"));
    Slab(t.PrintSlab1, print + Tr("TParamsFile", "Резанная плитка"));
    Slab(t.PrintSlab2, print + Tr("TParamsFile", "Целая плитка"));
    const char* const runners[] = {KV_TRANSLATE_NOOP("TParamsFile", "Направляющая 3,65 м."),
                                   KV_TRANSLATE_NOOP("TParamsFile", "Направляющая 1,22 м."),
                                   KV_TRANSLATE_NOOP("TParamsFile", "Направляющая 0,61 м.")};
    TBindStyle* binds[] = {&t.ScreenBind1, &t.ScreenBind2, &t.ScreenBind3,
                           &t.PrintBind1,  &t.PrintBind2,  &t.PrintBind3};
    for (int i = 0; i < 6; ++i)
      Bind(*binds[i], (i < 3 ? screen : print) + Tr("TParamsFile", runners[i % 3]));
  }

private:
  Io& self() { return static_cast<Io&>(*this); }
};

class TParamsWriter : public TBlocks<TParamsWriter> {
public:
  explicit TParamsWriter(const std::string& path) : FFile(path) {}

  void Pen(const TPen& pen, const std::string&) {
    uint8_t r[RecordSize] = {};
    PutInt32(r + 4, pen.Color());
    PutInt32(r + 8, static_cast<uint32_t>(pen.Width()));
    r[12] = static_cast<uint8_t>(pen.Style());
    FFile.WriteBytes(r, RecordSize);
  }
  void Brush(const TBrush& brush, const std::string&) {
    uint8_t r[RecordSize] = {};
    PutInt32(r + 4, brush.Color());
    r[12] = static_cast<uint8_t>(brush.Style());
    FFile.WriteBytes(r, RecordSize);
  }
  void Shape(TNodeStyle& node, const std::string&) {
    FFile.WriteByte(static_cast<uint8_t>(node.Shape()));
    FFile.WriteInt32(node.Size());
  }
  TFileWriter& File() { return FFile; }

private:
  TFileWriter FFile;
};

// Every field is applied right after it was read. A value outside what the dialogs offer is
// replaced by the field's default and named in the reader's warning: a pen 10 000 pixels wide
// would stall every print, a negative price gives a negative bill.
class TParamsReader : public TBlocks<TParamsReader> {
public:
  explicit TParamsReader(const std::string& path) : FFile(path) {}

  void Pen(TPen& pen, const std::string& name) {
    uint8_t r[RecordSize];
    FFile.ReadBytes(r, RecordSize);
    const TPen defaults;
    pen.SetColor(Colour(GetInt32(r + 4), defaults.Color(), name + Tr("TParamsFile", " › цвет линии")));
    // 0 is the thinnest line, the default of the screen's cut-tile styles. The dialogs offer
    // 1..3, but files of earlier versions hold a little more; 10 is far from widths that stall
    // a print.
    const int32_t width = static_cast<int32_t>(GetInt32(r + 8));
    pen.SetWidth(Within(width, 0, MaxPenWidth, defaults.Width(), name + Tr("TParamsFile", " › толщина линии")));
    pen.SetStyle(static_cast<TPenStyle>(
        Within(r[12], 0, static_cast<int32_t>(TPenStyle::psInsideFrame),
               static_cast<int32_t>(defaults.Style()), name + Tr("TParamsFile", " › стиль линии"))));
  }
  void Brush(TBrush& brush, const std::string& name) {
    uint8_t r[RecordSize];
    FFile.ReadBytes(r, RecordSize);
    const TBrush defaults;
    brush.SetColor(Colour(GetInt32(r + 4), defaults.Color(), name + Tr("TParamsFile", " › цвет закраски")));
    brush.SetStyle(static_cast<TBrushStyle>(
        Within(r[12], 0, static_cast<int32_t>(TBrushStyle::bsDiagCross),
               static_cast<int32_t>(defaults.Style()), name + Tr("TParamsFile", " › стиль закраски"))));
  }
  void Shape(TNodeStyle& node, const std::string& name) {
    const uint8_t shape = FFile.ReadByte();
    node.SetShape(static_cast<TNodeShape>(
        Within(shape, 0, static_cast<int32_t>(TNodeShape::nsEllipse),
               static_cast<int32_t>(TNodeShape::nsRectangle), name + Tr("TParamsFile", " › форма узелка"))));
    // The style's setter holds the size to 1..5 itself.
    const int32_t size = FFile.ReadInt32();
    if (size < 1 || size > 5) Bad(name + Tr("TParamsFile", " › размер узелка"), size);
    node.SetSize(size);
  }
  // A Boolean byte: 0 or 1.
  bool Flag(uint8_t value, bool fallback, const std::string& name) {
    return Within(value, 0, 1, fallback ? 1 : 0, name) != 0;
  }
  int32_t Within(int32_t value, int32_t low, int32_t high, int32_t fallback,
                 const std::string& name) {
    if (value >= low && value <= high) return value;
    Bad(name, value);
    return fallback;
  }
  // Colours are 24 bits; the highest byte is 0.
  TColor Colour(uint32_t value, TColor fallback, const std::string& name) {
    if (value <= 0xFFFFFF) return static_cast<TColor>(value);
    Bad(name, static_cast<int64_t>(value));
    return fallback;
  }
  void Bad(const std::string& name, int64_t value) {
    FBad += (FBad.empty() ? "" : "; ") + name + " (" + std::to_string(value) + ")";
  }
  // One warning for the whole file; empty when every value was in range.
  std::string Warning(const std::string& path) const {
    if (FBad.empty()) return {};
    return Tr("TParamsFile", "Файл параметров «") + path +
           Tr("TParamsFile", "»: значения вне допустимых пределов заменены значениями по умолчанию: ") + FBad + ".";
  }
  TFileReader& File() { return FFile; }

private:
  TFileReader FFile;
  std::string FBad;
};

bool KitAtDefaults(const TPurchaseSettings& k) {
  return k.HangerPrice == 0 && k.RodPrice == 0 && k.AnchorPrice == 0 && k.DowelPrice == 0 &&
         k.DropHeight == TPurchaseSettings::DefaultDropHeight &&
         k.DowelSpacing == TPurchaseSettings::DefaultDowelSpacing && k.TilesPerBox == 0 &&
         k.RunnersPerBox == 0;
}

void SetKitDefaults(TPurchaseSettings& k) {
  k.HangerPrice = k.RodPrice = k.AnchorPrice = k.DowelPrice = 0;
  k.DropHeight = TPurchaseSettings::DefaultDropHeight;
  k.DowelSpacing = TPurchaseSettings::DefaultDowelSpacing;
  k.TilesPerBox = k.RunnersPerBox = 0;
}

void WriteFixtureStyle(const TFixtureStyle& st, TRecordOut& out) {
  out.Int32(static_cast<int32_t>(st.Line));
  out.Int32(static_cast<int32_t>(st.Fill));
  out.Byte(static_cast<uint8_t>(st.Hatch));
}

bool ReadFixtureStyle(TFixtureStyle& st, TRecordIn& in) {
  const uint32_t line = static_cast<uint32_t>(in.Int32());
  const uint32_t fill = static_cast<uint32_t>(in.Int32());
  const uint8_t hatch = in.Byte();
  if (line > 0xFFFFFF || fill > 0xFFFFFF || hatch > uint8_t(TBrushStyle::bsDiagCross)) return false;
  st = {line, fill, static_cast<TBrushStyle>(hatch)};
  return true;
}

// A count, then per type its name (a length and UTF-8 bytes), cells, price, extra hangers, and
// the screen and print styles.
void WriteFixtureTypes(const TParamsTargets& t, TRecordOut& out) {
  out.Int32(static_cast<int32_t>(t.FixtureTypes->size()));
  for (const TFixtureType& f : *t.FixtureTypes) {
    out.Int32(static_cast<int32_t>(f.Name.size()));
    out.Bytes(f.Name.data(), f.Name.size());
    out.Int32(f.Cells);
    out.Int32(f.Price);
    out.Int32(f.ExtraHangers);
    WriteFixtureStyle(f.Screen, out);
    WriteFixtureStyle(f.Print, out);
  }
}

bool ReadFixtureTypes(TParamsTargets& t, TRecordIn& in) {
  const int32_t count = in.Int32();
  if (count < 0 || static_cast<size_t>(count) > MaxFixtureTypes) return false;
  TFixtureTypes types;
  for (int32_t i = 0; i < count; ++i) {
    TFixtureType f;
    const int32_t length = in.Int32();
    if (length < 1 || length > TFixtureType::MaxNameBytes || static_cast<size_t>(length) > in.Left())
      return false;
    f.Name.resize(static_cast<size_t>(length));
    in.Bytes(f.Name.data(), f.Name.size());
    f.Cells = in.Int32();
    f.Price = in.Int32();
    f.ExtraHangers = in.Int32();
    // Names are what a plan's fixtures are kept by: two of one name would be one.
    if (!TFixtureType::CellsValid(f.Cells) || !TFixtureType::PriceValid(f.Price) ||
        !TFixtureType::ExtraHangersValid(f.ExtraHangers) || !ReadFixtureStyle(f.Screen, in) ||
        !ReadFixtureStyle(f.Print, in) || FixtureTypeNamed(types, f.Name))
      return false;
    types.push_back(std::move(f));
  }
  if (in.Left() != 0) return false;
  if (t.FixtureTypes) *t.FixtureTypes = std::move(types);
  return true;
}

// The records after the 791 bytes; the purchase settings come first, as they always have.
const TRecordKind<TParamsTargets> ParamsRecords[] = {
    {.Tag = ParamsTailTag,
     .Wanted = [](const TParamsTargets&) { return true; },
     .Write =
         [](const TParamsTargets& t, TRecordOut& out) {
           out.Int32(t.Purchase.Margin);
           out.Int32(t.Purchase.HangerSpacing);
         },
     .Read =
         [](TParamsTargets& t, TRecordIn& in) {
           const int32_t margin = in.Int32();
           const int32_t spacing = in.Int32();
           if (!TPurchaseSettings::MarginValid(margin) ||
               !TPurchaseSettings::HangerSpacingValid(spacing))
             return false;
           t.Purchase.Margin = margin;
           t.Purchase.HangerSpacing = spacing;
           return true;
         },
     .FixedSize = ParamsTailSize - 4},
    // The rest of the kit, kept only when some setting differs from its default, so that the
    // files of users who never set one stay as they were.
    {.Tag = RecordTag("KVKT"),
     .Wanted = [](const TParamsTargets& t) { return !KitAtDefaults(t.Purchase); },
     .Write =
         [](const TParamsTargets& t, TRecordOut& out) {
           const TPurchaseSettings& k = t.Purchase;
           for (int32_t v : {k.HangerPrice, k.RodPrice, k.AnchorPrice, k.DowelPrice, k.DropHeight,
                             k.DowelSpacing, k.TilesPerBox, k.RunnersPerBox})
             out.Int32(v);
         },
     .Read =
         [](TParamsTargets& t, TRecordIn& in) {
           int32_t v[8];
           for (int32_t& x : v)
             x = in.Int32();
           if (!TPurchaseSettings::KitPriceValid(v[0]) || !TPurchaseSettings::KitPriceValid(v[1]) ||
               !TPurchaseSettings::KitPriceValid(v[2]) || !TPurchaseSettings::KitPriceValid(v[3]) ||
               !TPurchaseSettings::DropHeightValid(v[4]) ||
               !TPurchaseSettings::DowelSpacingValid(v[5]) || !TPurchaseSettings::PerBoxValid(v[6]) ||
               !TPurchaseSettings::PerBoxValid(v[7]))
             return false;
           TPurchaseSettings& k = t.Purchase;
           k.HangerPrice = v[0];
           k.RodPrice = v[1];
           k.AnchorPrice = v[2];
           k.DowelPrice = v[3];
           k.DropHeight = v[4];
           k.DowelSpacing = v[5];
           k.TilesPerBox = v[6];
           k.RunnersPerBox = v[7];
           return true;
         }},
    {.Tag = RecordTag("KVPL"),
     .Wanted = [](const TParamsTargets& t) { return t.Placement && !t.Placement->Default(); },
     .Write =
         [](const TParamsTargets& t, TRecordOut& out) {
           out.Int32(t.Placement->MinBorder);
           out.Int32(t.Placement->MainsAuto ? 1 : 0);
         },
     .Read =
         [](TParamsTargets& t, TRecordIn& in) {
           const int32_t minBorder = in.Int32();
           const int32_t mainsAuto = in.Int32();
           if (!TPlacementSettings::MinBorderValid(minBorder) || mainsAuto < 0 || mainsAuto > 1)
             return false;
           if (t.Placement) {
             t.Placement->MinBorder = minBorder;
             t.Placement->MainsAuto = mainsAuto == 1;
           }
           return true;
         }},
    {.Tag = RecordTag("KVFT"),
     .Wanted =
         [](const TParamsTargets& t) {
           return t.FixtureTypes && *t.FixtureTypes != DefaultFixtureTypes();
         },
     .Write = WriteFixtureTypes,
     .Read = ReadFixtureTypes,
     .Damaged = KV_TRANSLATE_NOOP(
         "TRecords", "Запись типов светильников не прочитана; взяты типы по умолчанию")},
};

} // namespace

void WriteParamsFile(const std::string& Path, const TParamsTargets& Targets) {
  TParamsWriter w(Path);
  w.Styles(Targets);
  TFileWriter& f = w.File();
  const TGridParams& g = Targets.Grid;
  f.WriteInt32(g.GridSize());
  f.WriteByte(g.Invisible() ? 1 : 0);
  f.WriteByte(g.SnapToGrid() ? 1 : 0);
  f.WriteByte(g.SoftSnap() ? 1 : 0);
  f.WriteInt32(static_cast<int32_t>(g.GridColor()));
  TPrices& p = Targets.Prices;
  f.WriteInt32(p.CeilingCost);
  f.WriteInt32(p.BindCost());
  f.WriteInt32(p.CornerCost);
  f.WriteInt32(p.Price(4));
  WriteRecords<TParamsTargets>(f, ParamsRecords, Targets);
  f.Commit();
}

std::string ReadParamsFile(const std::string& Path, const TParamsTargets& Targets) {
  TParamsReader r(Path);
  r.Styles(Targets);
  TFileReader& f = r.File();
  TGridParams& g = Targets.Grid;
  // The grid tool's setter holds the size to 10..1000 mm itself.
  const int32_t gridSize = f.ReadInt32();
  if (gridSize < 10 || gridSize > 1000) r.Bad(Tr("TParamsFile", "Сетка › размер, мм"), gridSize);
  g.SetGridSize(gridSize);
  g.SetInvisible(r.Flag(f.ReadByte(), false, Tr("TParamsFile", "Сетка › невидимая сетка")));
  g.SetSnapToGrid(r.Flag(f.ReadByte(), true, Tr("TParamsFile", "Сетка › привязка к сетке")));
  g.SetSoftSnap(r.Flag(f.ReadByte(), true, Tr("TParamsFile", "Сетка › мягкая привязка к сетке")));
  g.SetGridColor(r.Colour(GetInt32Of(f), clBlue, Tr("TParamsFile", "Сетка › цвет")));
  TPrices& p = Targets.Prices;
  const TPrices defaults;
  constexpr int32_t MaxKopecks = 2147483647;
  p.CeilingCost = r.Within(f.ReadInt32(), 0, MaxKopecks, defaults.CeilingCost,
                           Tr("TParamsFile", "Цены › стоимость м2. потолка, коп."));
  p.SetBindCost(r.Within(f.ReadInt32(), 0, MaxKopecks, defaults.BindCost(),
                         Tr("TParamsFile", "Цены › стоимость м/п. направляющих, коп.")));
  p.CornerCost = r.Within(f.ReadInt32(), 0, MaxKopecks, defaults.CornerCost,
                          Tr("TParamsFile", "Цены › стоимость м/п. уголка, коп."));
  // One digit of units and three of thousandths.
  p.SetPrice(4, r.Within(f.ReadInt32(), 0, 9999, defaults.Price(4),
                         Tr("TParamsFile", "Цены › коэффициент по направляющим, тысячных")));
  // Files written before the purchase settings end here, and a damaged record gives them too.
  Targets.Purchase.Margin = TPurchaseSettings::DefaultMargin;
  Targets.Purchase.HangerSpacing = TPurchaseSettings::DefaultHangerSpacing;
  SetKitDefaults(Targets.Purchase);
  if (Targets.Placement) {
    Targets.Placement->MinBorder = TPlacementSettings::DefaultMinBorder;
    Targets.Placement->MainsAuto = false;
  }
  if (Targets.FixtureTypes) *Targets.FixtureTypes = DefaultFixtureTypes();
  TParamsTargets targets = Targets;
  // The fields above are applied already: a record is skipped with a warning, never refused.
  const std::string records = ReadRecords<TParamsTargets>(f, ParamsRecords, targets, false);
  const std::string ranges = r.Warning(Path);
  if (records.empty() || ranges.empty()) return records + ranges;
  return ranges + "\n" + records;
}
