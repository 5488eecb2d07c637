// SPDX-License-Identifier: GPL-3.0-or-later
// The parameters file: field places, round trip of all 77 fields, short and odd files.
#include <functional>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <vector>

#include "ParamsSet.h"
#include "TestFiles.h"
#include "model/ParamsFile.h"
#include "model/Records.h"

namespace {

// Every stored value of a set, in file order; a pen record gives three numbers, a brush two.
class TFields {
public:
  explicit TFields(TParamsSet& s) {
    for (TContourStyle& c : s.Contour) {
      Pen(c.LineStyle());
      Pen(c.SelectedStyle());
      for (TNodeStyle* n : {&c.FirstNode(), &c.MidNode(), &c.LastNode()}) {
        Brush(n->Brush());
        Pen(n->Pen());
        Node(*n);
      }
    }
    for (TSlabStyle& t : s.Slab) {
      Pen(t.Pen());
      Brush(t.Brush());
    }
    for (TBindStyle& b : s.Bind) {
      Pen(b.LineStyle());
      Pen(b.NodeStyle().Pen());
      Brush(b.NodeStyle().Brush());
      Node(b.NodeStyle());
    }
    Values.insert(Values.end(), {s.Grid.Size, s.Grid.Hidden, s.Grid.Snap, s.Grid.Soft,
                                 int64_t(s.Grid.Color), s.Prices.CeilingCost, s.Prices.BindCost(),
                                 s.Prices.CornerCost, s.Prices.Price(4)});
  }
  std::vector<int64_t> Values;

private:
  void Pen(const TPen& p) {
    Values.insert(Values.end(), {int64_t(p.Color()), p.Width(), int64_t(p.Style())});
  }
  void Brush(const TBrush& b) {
    Values.insert(Values.end(), {int64_t(b.Color()), int64_t(b.Style())});
  }
  void Node(const TNodeStyle& n) { Values.insert(Values.end(), {int64_t(n.Shape()), n.Size()}); }
};

// Gives every field of the set a value of its own that differs from the defaults.
void FillDistinct(TParamsSet& s) {
  uint32_t k = 1;
  auto pen = [&k](TPen& p) {
    p.SetColor(RGB(k, k * 3, k * 7));
    p.SetWidth(int(k % 4));
    p.SetStyle(TPenStyle(k % 7));
    ++k;
  };
  auto brush = [&k](TBrush& b) {
    b.SetColor(RGB(k * 5, k, k * 2));
    b.SetStyle(TBrushStyle(k % 8));
    ++k;
  };
  auto node = [&](TNodeStyle& n, bool penFirst) {
    if (penFirst) pen(n.Pen());
    brush(n.Brush());
    if (!penFirst) pen(n.Pen());
    n.SetShape(k % 2 ? TNodeShape::nsEllipse : TNodeShape::nsRectangle);
    n.SetSize(int32_t(k++ % 5 + 1));
  };
  for (TContourStyle& c : s.Contour) {
    pen(c.LineStyle());
    pen(c.SelectedStyle());
    for (TNodeStyle* n : {&c.FirstNode(), &c.MidNode(), &c.LastNode()})
      node(*n, false);
  }
  for (TSlabStyle& t : s.Slab) {
    pen(t.Pen());
    brush(t.Brush());
  }
  for (TBindStyle& b : s.Bind) {
    pen(b.LineStyle());
    node(b.NodeStyle(), true);
  }
  s.Grid.Size = 470;
  s.Grid.Hidden = true;
  s.Grid.Snap = true;
  s.Grid.Soft = true;
  s.Grid.Color = RGB(1, 2, 3);
  s.Prices.CeilingCost = 123456;
  s.Prices.SetBindCost(7);
  s.Prices.CornerCost = 999;
  s.Prices.SetPrice(4, 2345);
}

uint32_t Int32At(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
         uint32_t(b[at + 3]) << 24;
}

TEST(ParamsFile, RoundTripRestoresAllFields) {
  TempDir dir;
  TParamsSet written;
  FillDistinct(written);
  written.Purchase.Margin = 7;
  written.Purchase.HangerSpacing = 900;
  WriteParamsFile(dir / "p.kpm", written.Targets());
  EXPECT_EQ(ReadAll(dir / "p.kpm").size(), 791u + 12u);

  TParamsSet read;
  ASSERT_NE(TFields(read).Values, TFields(written).Values);
  ReadParamsFile(dir / "p.kpm", read.Targets());
  EXPECT_EQ(TFields(read).Values, TFields(written).Values);
  EXPECT_EQ(read.Purchase.Margin, 7);
  EXPECT_EQ(read.Purchase.HangerSpacing, 900);
}

// Files of 791 bytes, and tails cut short or out of range, give the defaults after the 791
// bytes' own values.
TEST(ParamsFile, PurchaseSettingsTailMissingOrDamaged) {
  TempDir dir;
  TParamsSet written;
  FillDistinct(written);
  written.Purchase.Margin = 7;
  written.Purchase.HangerSpacing = 900;
  WriteParamsFile(dir / "p.kpm", written.Targets());
  const auto good = ReadAll(dir / "p.kpm");
  ASSERT_EQ(Int32At(good, 791), ParamsTailTag);
  EXPECT_EQ(Int32At(good, 795), 7u);
  EXPECT_EQ(Int32At(good, 799), 900u);
  const std::function<void(std::vector<uint8_t>&)> damages[] = {
      [](auto& b) { b.resize(791); },
      [](auto& b) { b.resize(799); },
      [](auto& b) { b[791] ^= 1; },
      [](auto& b) { b[795] = 101; }, // margin above 100 %
      [](auto& b) {
        b[799] = 0;
        b[800] = 0;
      }, // spacing 0
  };
  for (size_t i = 0; i < std::size(damages); ++i) {
    auto bytes = good;
    damages[i](bytes);
    WriteBytes(dir / "d.kpm", bytes);
    TParamsSet read;
    read.Purchase.Margin = 50;
    read.Purchase.HangerSpacing = 2000;
    ReadParamsFile(dir / "d.kpm", read.Targets());
    EXPECT_EQ(TFields(read).Values, TFields(written).Values) << i;
    EXPECT_EQ(read.Purchase.Margin, 0) << i;
    EXPECT_EQ(read.Purchase.HangerSpacing, 1200) << i;
  }
}

// The kit's settings follow in a record of their own, written only when one differs from its
// default: a file of the defaults keeps its 803 bytes. A record out of range is not applied.
TEST(ParamsFile, KitSettingsRoundTripInARecordOfTheirOwn) {
  TempDir dir;
  TParamsSet written;
  TPurchaseSettings& k = written.Purchase;
  k.HangerPrice = 1250;
  k.RodPrice = 720;
  k.AnchorPrice = 300;
  k.DowelPrice = 50;
  k.DropHeight = 750;
  k.DowelSpacing = 400;
  k.TilesPerBox = 16;
  k.RunnersPerBox = 20;
  WriteParamsFile(dir / "k.kpm", written.Targets());
  const auto bytes = ReadAll(dir / "k.kpm");
  ASSERT_EQ(bytes.size(), 803u + 8u + 32u);
  EXPECT_EQ(Int32At(bytes, 803), RecordTag("KVKT"));
  TParamsSet read;
  ReadParamsFile(dir / "k.kpm", read.Targets());
  const TPurchaseSettings& r = read.Purchase;
  EXPECT_EQ((std::vector<int32_t>{r.HangerPrice, r.RodPrice, r.AnchorPrice, r.DowelPrice,
                                  r.DropHeight, r.DowelSpacing, r.TilesPerBox, r.RunnersPerBox}),
            (std::vector<int32_t>{1250, 720, 300, 50, 750, 400, 16, 20}));

  auto bad = bytes;
  bad[811 + 20] = 0; // dowel spacing 0
  bad[811 + 21] = 0;
  WriteBytes(dir / "bad.kpm", bad);
  TParamsSet damaged;
  damaged.Purchase.HangerPrice = 99;
  EXPECT_NE(ReadParamsFile(dir / "bad.kpm", damaged.Targets()), "");
  EXPECT_EQ(damaged.Purchase.HangerPrice, 0);
  EXPECT_EQ(damaged.Purchase.DowelSpacing, 500);

  TParamsSet plain;
  WriteParamsFile(dir / "plain.kpm", plain.Targets());
  EXPECT_EQ(ReadAll(dir / "plain.kpm").size(), 803u);
}

// A round trip cannot see two blocks swapped on both sides; fixed places can.
// The placement settings follow only when not at their defaults, so files of the defaults keep
// their bytes; a damaged record gives the defaults with a warning.
TEST(ParamsFile, PlacementSettingsRecord) {
  TempDir dir;
  TParamsSet plain;
  WriteParamsFile(dir / "plain.kpm", plain.Targets());
  EXPECT_EQ(ReadAll(dir / "plain.kpm").size(), 791u + 12u);
  TParamsSet written;
  written.Placement.MinBorder = 300;
  written.Placement.MainsAuto = true;
  WriteParamsFile(dir / "p.kpm", written.Targets());
  const auto good = ReadAll(dir / "p.kpm");
  ASSERT_EQ(good.size(), 791u + 12u + 16u);
  EXPECT_EQ(std::string(good.begin() + 803, good.begin() + 807), "KVPL");
  TParamsSet read;
  EXPECT_EQ(ReadParamsFile(dir / "p.kpm", read.Targets()), "");
  EXPECT_EQ(read.Placement.MinBorder, 300);
  EXPECT_TRUE(read.Placement.MainsAuto);
  // A file without the record sets the defaults back.
  ReadParamsFile(dir / "plain.kpm", read.Targets());
  EXPECT_EQ(read.Placement.MinBorder, 0);
  EXPECT_FALSE(read.Placement.MainsAuto);
  auto bad = good;
  bad[811] = 0xFF; // a minimum beyond the range
  bad[812] = 0xFF;
  WriteBytes(dir / "d.kpm", bad);
  read.Placement.MinBorder = 50;
  EXPECT_NE(ReadParamsFile(dir / "d.kpm", read.Targets()), "");
  EXPECT_EQ(read.Placement.MinBorder, 0);
  EXPECT_EQ(read.Purchase.HangerSpacing, written.Purchase.HangerSpacing);
}

TEST(ParamsFile, FieldsStandAtTheirPlaces) {
  TempDir dir;
  TParamsSet s;
  s.Contour[0].FirstNode().Brush().SetColor(0x111111);
  s.Contour[0].FirstNode().Pen().SetColor(0x222222);
  s.Contour[0].FirstNode().SetSize(4);
  s.Contour[1].LineStyle().SetWidth(3);
  s.Slab[2].Brush().SetStyle(TBrushStyle::bsCross);
  s.Bind[0].NodeStyle().Pen().SetColor(0x333333);
  s.Bind[0].NodeStyle().Brush().SetColor(0x444444);
  s.Bind[5].NodeStyle().SetShape(TNodeShape::nsEllipse);
  s.Grid.Size = 300;
  s.Grid.Soft = true;
  s.Grid.Color = 0x555555;
  s.Prices.CeilingCost = 5401;
  s.Prices.SetBindCost(1001);
  s.Prices.CornerCost = 1002;
  s.Prices.SetPrice(4, 3071);
  WriteParamsFile(dir / "p.kpm", s.Targets());
  auto b = ReadAll(dir / "p.kpm");
  ASSERT_EQ(b.size(), 791u + 12u);
  EXPECT_EQ(Int32At(b, 32 + 4), 0x111111u);       // first node: brush record first
  EXPECT_EQ(Int32At(b, 48 + 4), 0x222222u);       // then its pen
  EXPECT_EQ(Int32At(b, 65), 4u);                  // shape byte at 64, size behind it
  EXPECT_EQ(Int32At(b, 143 + 8), 3u);             // print contour line width
  EXPECT_EQ(b[350 + 16 + 12], 6);                 // screen cut tile outside: brush style cross
  EXPECT_EQ(Int32At(b, 446 + 16 + 4), 0x333333u); // runner node: pen before brush
  EXPECT_EQ(Int32At(b, 446 + 32 + 4), 0x444444u);
  EXPECT_EQ(b[711 + 48], 1); // print runner 0,61 node shape
  EXPECT_EQ(Int32At(b, 764), 300u);
  EXPECT_EQ(b[770], 1);
  EXPECT_EQ(Int32At(b, 771), 0x555555u);
  EXPECT_EQ(Int32At(b, 775), 5401u);
  EXPECT_EQ(Int32At(b, 779), 1001u);
  EXPECT_EQ(Int32At(b, 783), 1002u);
  EXPECT_EQ(Int32At(b, 787), 3071u);
}

TEST(ParamsFile, ShortFileKeepsWhatWasReadAndTheRest) {
  TempDir dir;
  TParamsSet written;
  FillDistinct(written);
  WriteParamsFile(dir / "p.kpm", written.Targets());
  auto bytes = ReadAll(dir / "p.kpm");
  bytes.resize(790);
  WriteBytes(dir / "short.kpm", bytes);

  TParamsSet read;
  EXPECT_EQ(ErrorOf([&] { ReadParamsFile(dir / "short.kpm", read.Targets()); }),
            "Read beyond end of file");
  auto got = TFields(read).Values, want = TFields(written).Values;
  EXPECT_EQ(got.back(), 3070); // the runner norm keeps its value
  got.pop_back();
  want.pop_back();
  EXPECT_EQ(got, want);
}

// A record cut in the middle is not applied in part.
TEST(ParamsFile, CutRecordIsNotApplied) {
  TempDir dir;
  TParamsSet written;
  written.Contour[0].LineStyle().SetColor(clRed);
  written.Contour[0].SelectedStyle().SetColor(clGreen);
  WriteParamsFile(dir / "p.kpm", written.Targets());
  auto bytes = ReadAll(dir / "p.kpm");
  bytes.resize(16 + 8);
  WriteBytes(dir / "short.kpm", bytes);
  TParamsSet read;
  EXPECT_EQ(ErrorOf([&] { ReadParamsFile(dir / "short.kpm", read.Targets()); }),
            "Read beyond end of file");
  EXPECT_EQ(read.Contour[0].LineStyle().Color(), clRed);
  EXPECT_EQ(read.Contour[0].SelectedStyle().Color(), clBlue);
}

TEST(ParamsFile, FileErrorsCarryThePlatformMessage) {
  TempDir dir;
  TParamsSet s;
  EXPECT_EQ(ErrorOf([&] { ReadParamsFile(dir / "none.kpm", s.Targets()); }), "File not found");
  EXPECT_EQ(ErrorOf([&] { WriteParamsFile(dir / "no/such/p.kpm", s.Targets()); }),
            "File not found");
  // Refused before reading: a FIFO would block the window for ever.
  ASSERT_EQ(mkfifo((dir / "fifo.kpm").c_str(), 0600), 0);
  EXPECT_EQ(ErrorOf([&] { ReadParamsFile(dir / "fifo.kpm", s.Targets()); }), "File access denied");
}

// Node sizes go through the style's setter; bytes without data and a longer tail are ignored.
TEST(ParamsFile, ReadingClampsNodeSizesAndIgnoresPadding) {
  TempDir dir;
  TParamsSet s;
  WriteParamsFile(dir / "p.kpm", s.Targets());
  auto bytes = ReadAll(dir / "p.kpm");
  for (size_t at : {0u, 13u, 14u, 15u, 32u + 8u})
    bytes[at] = 0xFF; // no-data bytes
  bytes[65] = 0;      // screen contour first node size 0
  bytes[102] = 9;     // its middle node size 9
  bytes.push_back(0xAB);
  WriteBytes(dir / "odd.kpm", bytes);

  TParamsSet read;
  read.Contour[0].FirstNode().SetSize(3);
  ReadParamsFile(dir / "odd.kpm", read.Targets());
  EXPECT_EQ(read.Contour[0].FirstNode().Size(), 1);
  EXPECT_EQ(read.Contour[0].MidNode().Size(), 5);
  TParamsSet plain;
  plain.Contour[0].FirstNode().SetSize(1);
  plain.Contour[0].MidNode().SetSize(5);
  EXPECT_EQ(TFields(read).Values, TFields(plain).Values);
}

// A value no dialog offers becomes the field's default, and one warning names the file and each
// such field: a pen 10 000 wide would stall every print, a negative price makes a negative bill.
TEST(ParamsFile, ValuesOutsideTheDialogsRangesGetTheirDefaults) {
  TempDir dir;
  TParamsSet s;
  FillDistinct(s);
  WriteParamsFile(dir / "p.kpm", s.Targets());
  {
    TParamsSet read;
    EXPECT_EQ(ReadParamsFile(dir / "p.kpm", read.Targets()), "") << "a sound file warns of nothing";
  }
  auto bytes = ReadAll(dir / "p.kpm");
  auto put = [&bytes](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
      bytes[at + i] = uint8_t(v >> (8 * i));
  };
  put(8, 10000);              // screen contour line: width 10 000
  bytes[12] = 7;              // ... and pen style 7
  put(143 + 16 + 4, 1u << 24); // print contour, active side: a colour beyond 24 bits
  bytes[32 + 12] = 8;         // first node brush: fill style 8
  bytes[64] = 2;              // first node shape 2
  bytes[65] = 2;              // size still read after the odd shape
  bytes[768] = 5;             // invisible grid: neither 0 nor 1
  put(775, uint32_t(-540000)); // a negative price of a square metre
  put(787, 10000);            // runner norm 10,000: more digits than the dialog has
  WriteBytes(dir / "odd.kpm", bytes);
  TParamsSet read;
  const std::string warning = ReadParamsFile(dir / "odd.kpm", read.Targets());
  const TPen pen;
  const TPrices prices;
  EXPECT_EQ(read.Contour[0].LineStyle().Width(), pen.Width());
  EXPECT_EQ(read.Contour[0].LineStyle().Style(), pen.Style());
  EXPECT_EQ(read.Contour[1].SelectedStyle().Color(), pen.Color());
  EXPECT_EQ(read.Contour[0].FirstNode().Brush().Style(), TBrush().Style());
  EXPECT_EQ(read.Contour[0].FirstNode().Shape(), TNodeShape::nsRectangle);
  EXPECT_EQ(read.Contour[0].FirstNode().Size(), 2);
  EXPECT_FALSE(read.Grid.Hidden);
  EXPECT_EQ(read.Prices.CeilingCost, prices.CeilingCost);
  EXPECT_EQ(read.Prices.Price(4), prices.Price(4));
  EXPECT_EQ(read.Prices.CornerCost, s.Prices.CornerCost) << "the fields in range are read";
  EXPECT_EQ(warning.rfind("Файл параметров «" + (dir / "odd.kpm") + "»", 0), 0u) << warning;
  for (const char* field :
       {"Отрисовка на экране › Сторона контура › толщина линии (10000)",
        "Отрисовка на экране › Сторона контура › стиль линии (7)",
        "Печать на принтере › Сторона активного контура › цвет линии (16777216)",
        "Отрисовка на экране › Первый узелок контура › стиль закраски (8)",
        "Отрисовка на экране › Первый узелок контура › форма узелка (2)",
        "Сетка › невидимая сетка (5)", "Цены › стоимость м2. потолка, коп. (-540000)",
        "Цены › коэффициент по направляющим, тысячных (10000)"})
    EXPECT_NE(warning.find(field), std::string::npos) << field << "\n" << warning;
}

} // namespace
