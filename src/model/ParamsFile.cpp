// SPDX-License-Identifier: GPL-3.0-or-later
// Writing and reading the parameters file record by record.
#include "model/ParamsFile.h"

#include <cstring>

#include "model/Records.h"
#include "platform/BinaryFile.h"

namespace {

// A pen or brush record: 4 bytes without data, colour, width (pens only), style byte, 3 bytes
// without data.
constexpr size_t RecordSize = 16;

void PutInt32(uint8_t* at, uint32_t v) {
  at[0] = uint8_t(v);
  at[1] = uint8_t(v >> 8);
  at[2] = uint8_t(v >> 16);
  at[3] = uint8_t(v >> 24);
}

uint32_t GetInt32(const uint8_t* at) {
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

// The blocks of the file, built from the records and node values of Io, in file order.
template <class Io> class TBlocks {
public:
  void Node(TNodeStyle& node) {
    self().Brush(node.Brush());
    self().Pen(node.Pen());
    self().Shape(node);
  }
  void Contour(TContourStyle& style) {
    self().Pen(style.LineStyle());
    self().Pen(style.SelectedStyle());
    Node(style.FirstNode());
    Node(style.MidNode());
    Node(style.LastNode());
  }
  void Slab(TSlabStyle& style) {
    self().Pen(style.Pen());
    self().Brush(style.Brush());
  }
  // Inside a runner style the node's pen comes before its brush.
  void Bind(TBindStyle& style) {
    self().Pen(style.LineStyle());
    self().Pen(style.NodeStyle().Pen());
    self().Brush(style.NodeStyle().Brush());
    self().Shape(style.NodeStyle());
  }
  void Styles(const TParamsTargets& t) {
    Contour(t.ScreenContour);
    Contour(t.PrintContour);
    for (TSlabStyle* s :
         {&t.ScreenSlab1, &t.ScreenSlab2, &t.ScreenSlab3, &t.PrintSlab1, &t.PrintSlab2})
      Slab(*s);
    for (TBindStyle* b : {&t.ScreenBind1, &t.ScreenBind2, &t.ScreenBind3, &t.PrintBind1,
                          &t.PrintBind2, &t.PrintBind3})
      Bind(*b);
  }

private:
  Io& self() { return static_cast<Io&>(*this); }
};

class TParamsWriter : public TBlocks<TParamsWriter> {
public:
  explicit TParamsWriter(const std::string& path) : FFile(path) {}

  void Pen(const TPen& pen) {
    uint8_t r[RecordSize] = {};
    PutInt32(r + 4, pen.Color());
    PutInt32(r + 8, static_cast<uint32_t>(pen.Width()));
    r[12] = static_cast<uint8_t>(pen.Style());
    FFile.WriteBytes(r, RecordSize);
  }
  void Brush(const TBrush& brush) {
    uint8_t r[RecordSize] = {};
    PutInt32(r + 4, brush.Color());
    r[12] = static_cast<uint8_t>(brush.Style());
    FFile.WriteBytes(r, RecordSize);
  }
  void Shape(TNodeStyle& node) {
    FFile.WriteByte(static_cast<uint8_t>(node.Shape()));
    FFile.WriteInt32(node.Size());
  }
  TFileWriter& File() { return FFile; }

private:
  TFileWriter FFile;
};

// Every field is applied right after it was read; a style byte outside the known values
// leaves that attribute as it was.
class TParamsReader : public TBlocks<TParamsReader> {
public:
  explicit TParamsReader(const std::string& path) : FFile(path) {}

  void Pen(TPen& pen) {
    uint8_t r[RecordSize];
    FFile.ReadBytes(r, RecordSize);
    pen.SetColor(GetInt32(r + 4));
    pen.SetWidth(static_cast<int32_t>(GetInt32(r + 8)));
    if (r[12] <= static_cast<uint8_t>(TPenStyle::psInsideFrame))
      pen.SetStyle(static_cast<TPenStyle>(r[12]));
  }
  void Brush(TBrush& brush) {
    uint8_t r[RecordSize];
    FFile.ReadBytes(r, RecordSize);
    brush.SetColor(GetInt32(r + 4));
    if (r[12] <= static_cast<uint8_t>(TBrushStyle::bsDiagCross))
      brush.SetStyle(static_cast<TBrushStyle>(r[12]));
  }
  void Shape(TNodeStyle& node) {
    uint8_t shape = FFile.ReadByte();
    if (shape <= static_cast<uint8_t>(TNodeShape::nsEllipse))
      node.SetShape(static_cast<TNodeShape>(shape));
    node.SetSize(FFile.ReadInt32());
  }
  TFileReader& File() { return FFile; }

private:
  TFileReader FFile;
};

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
  g.SetGridSize(f.ReadInt32());
  g.SetInvisible(f.ReadByte() != 0);
  g.SetSnapToGrid(f.ReadByte() != 0);
  g.SetSoftSnap(f.ReadByte() != 0);
  g.SetGridColor(static_cast<TColor>(f.ReadInt32()));
  TPrices& p = Targets.Prices;
  p.CeilingCost = f.ReadInt32();
  p.SetBindCost(f.ReadInt32());
  p.CornerCost = f.ReadInt32();
  p.SetPrice(4, f.ReadInt32());
  // Files written before the purchase settings end here, and a damaged record gives them too.
  Targets.Purchase.Margin = TPurchaseSettings::DefaultMargin;
  Targets.Purchase.HangerSpacing = TPurchaseSettings::DefaultHangerSpacing;
  TParamsTargets targets = Targets;
  return ReadRecords<TParamsTargets>(f, ParamsRecords, targets);
}
