// SPDX-License-Identifier: GPL-3.0-or-later
// Report table arithmetic: truncations to the hundredth or tenth as the report prints them.
#include "layout/ReportTable.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <utility>

#include "layout/GridPlacement.h"
#include "model/Storage.h"
#include "model/StoreDef.h"
#include "platform/Translate.h"

namespace {

// Num / Den to the nearest whole number, halves away from zero, as money is rounded.
int64_t DivideRounded(int64_t Num, int64_t Den) {
  const int64_t half = Den / 2;
  return Num >= 0 ? (Num + half) / Den : -((-Num + half) / Den);
}

// Quantity × Price / Den in whole kopecks. A hand-edited parameters file may hold prices and a
// runner norm whose product passes 64 bits: the amount then stops at the end of the range.
int64_t Amount(int64_t Quantity, int64_t Price, int64_t Den) {
  int64_t num;
  if (__builtin_mul_overflow(Quantity, Price, &num))
    num = (Quantity < 0) != (Price < 0) ? INT64_MIN + Den : INT64_MAX - Den;
  return DivideRounded(num, Den);
}

int64_t SaturatedSum(int64_t a, int64_t b) {
  int64_t sum;
  if (__builtin_add_overflow(a, b, &sum)) return b < 0 ? INT64_MIN + 1 : INT64_MAX;
  return sum;
}

// Boxes of PerBox pieces that hold Count pieces, 0 when bought by the piece.
int64_t Boxes(int64_t count, int32_t perBox) {
  return perBox > 0 ? (count + perBox - 1) / perBox : 0;
}

// Rods, anchors and dowels, the boxes, and the amounts of the items with a price.
void Kit(const TLayoutFigures& f, const TPricing& ps, TReportTable& t) {
  TPurchase& p = t.Purchase;
  auto valid = [](int32_t price) { return TPurchaseSettings::KitPriceValid(price) ? price : 0; };
  p.HangerPrice = valid(ps.HangerPrice);
  p.RodPrice = valid(ps.RodPrice);
  p.AnchorPrice = valid(ps.AnchorPrice);
  p.DowelPrice = valid(ps.DowelPrice);
  p.DropHeight = TPurchaseSettings::DropHeightValid(ps.DropHeight)
                     ? ps.DropHeight
                     : TPurchaseSettings::DefaultDropHeight;
  p.TilesPerBox = TPurchaseSettings::PerBoxValid(ps.TilesPerBox) ? ps.TilesPerBox : 0;
  p.RunnersPerBox = TPurchaseSettings::PerBoxValid(ps.RunnersPerBox) ? ps.RunnersPerBox : 0;
  p.Rods = p.Anchors = p.Hangers;
  // Each wall is laid from whole pieces and one cut to what is left; every piece is fixed at
  // both ends and at most DowelSpacing apart between.
  const int32_t spacing = TPurchaseSettings::DowelSpacingValid(ps.DowelSpacing)
                              ? ps.DowelSpacing
                              : TPurchaseSettings::DefaultDowelSpacing;
  const int64_t angle = t.AngleLength;
  auto dowels = [spacing](int64_t length) { return (length + spacing - 1) / spacing + 1; };
  p.Dowels = 0;
  for (const int64_t e : f.Walls) {
    if (e <= 0) continue;
    const int64_t whole = (e - 1) / angle;
    p.Dowels += whole * dowels(angle) + dowels(e - whole * angle);
  }
  p.TileBoxes = Boxes(p.Tiles, p.TilesPerBox);
  for (int i = 0; i < 3; ++i)
    p.RunnerBoxes[i] = Boxes(p.Runners[i], p.RunnersPerBox);
  int64_t kit = 0;
  for (auto [count, price] : {std::pair{p.Hangers, p.HangerPrice}, std::pair{p.Rods, p.RodPrice},
                              std::pair{p.Anchors, p.AnchorPrice}, std::pair{p.Dowels, p.DowelPrice}})
    kit = SaturatedSum(kit, Amount(count, price, 1));
  for (const TFixtureCount& c : p.Fixtures)
    kit = SaturatedSum(kit, Amount(c.Count, TFixtureType::PriceValid(c.Price) ? c.Price : 0, 1));
  p.KitKopecks = kit;
}

} // namespace

TLayoutFigures LayoutFiguresOf(const TStorage& s) {
  const TResultStorage& r = s.Results();
  TLayoutFigures f;
  f.SlabCount = r.SlabCount;
  f.RealArea = r.RealArea;
  f.PerimeterLength = r.PerimeterLength;
  for (int32_t i = 0; i < 3; ++i)
    f.BindCounts[i] = r.BindCount(i + 1);
  f.MainStretches = s.MainStretches();
  if (!s.Fixtures().empty()) f.Fixtures = FixtureCounts(s, &f.FixtureConflicts);
  ForEachContourEdge(s.Contours(), [&f](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    f.Walls.push_back(Distance(x1, y1, x2, y2));
  });
  return f;
}

namespace {

// The purchase settings the pricing carries, field for field.
struct TPurchaseField {
  int32_t TPricing::*Pricing;
  int32_t TPurchaseSettings::*Settings;
};
constexpr TPurchaseField PurchaseFields[] = {
    {&TPricing::Margin, &TPurchaseSettings::Margin},
    {&TPricing::HangerSpacing, &TPurchaseSettings::HangerSpacing},
    {&TPricing::HangerPrice, &TPurchaseSettings::HangerPrice},
    {&TPricing::RodPrice, &TPurchaseSettings::RodPrice},
    {&TPricing::AnchorPrice, &TPurchaseSettings::AnchorPrice},
    {&TPricing::DowelPrice, &TPurchaseSettings::DowelPrice},
    {&TPricing::DropHeight, &TPurchaseSettings::DropHeight},
    {&TPricing::DowelSpacing, &TPurchaseSettings::DowelSpacing},
    {&TPricing::TilesPerBox, &TPurchaseSettings::TilesPerBox},
    {&TPricing::RunnersPerBox, &TPurchaseSettings::RunnersPerBox},
};

} // namespace

TPricing PricingOf(const TStorage& s) {
  TPricing p;
  p.TileSystem = s.TileSystem();
  p.GridWidth = s.GridWidth();
  p.GridHeight = s.GridHeight();
  for (int32_t i = 0; i < TPrices::PriceCount; ++i)
    p.Prices[i] = s.Prices().Price(i);
  p.CornerCost = s.Prices().CornerCost;
  p.CeilingCost = s.Prices().CeilingCost;
  for (const TPurchaseField& f : PurchaseFields)
    p.*f.Pricing = s.Purchase().*f.Settings;
  return p;
}

void PutPricing(const TPricing& p, TStorage& s) {
  // The system first: it sets the tile size, which may differ from the system's own.
  s.SetTileSystem(p.TileSystem);
  s.SetGridWidth(p.GridWidth);
  s.SetGridHeight(p.GridHeight);
  for (int32_t i = 0; i < TPrices::PriceCount; ++i)
    s.Prices().SetPrice(i, p.Prices[i]);
  s.Prices().CornerCost = p.CornerCost;
  s.Prices().CeilingCost = p.CeilingCost;
  for (const TPurchaseField& f : PurchaseFields)
    s.Purchase().*f.Settings = p.*f.Pricing;
}

TReportTable ReportTable(const TStorage& s) {
  return ReportTable(LayoutFiguresOf(s), PricingOf(s));
}

TReportTable ReportTable(const TLayoutFigures& res, const TPricing& pr) {
  TBindsLength bl;
  bl.SetSystem(pr.TileSystem);
  const int32_t bindCost = pr.Prices[0], norm1000 = pr.Prices[4];
  TReportTable t;
  t.L1 = bl.Bind1();
  t.L2 = bl.Bind2();
  t.L3 = bl.Bind3();
  t.AngleLength = bl.WallAngle();
  // Products in 64 bits: the same values inside the plan limits, no overflow beyond them.
  const int64_t tiled = int64_t(res.SlabCount) * pr.GridWidth * pr.GridHeight;
  const int64_t area = tiled / 10000; // hundredths of a square metre
  t.A = static_cast<double>(area) / 100;
  t.R = static_cast<double>(res.RealArea / 10000) / 100;
  t.AreaOverrun = RoundHalfEven((t.A - t.R) * 100) / 100.0;
  t.B1 = res.BindCounts[0];
  t.B2 = res.BindCounts[1];
  t.B3 = res.BindCounts[2];
  const int64_t runners =
      int64_t(t.B1) * bl.Bind1() + int64_t(t.B2) * bl.Bind2() + int64_t(t.B3) * bl.Bind3();
  t.Lr = static_cast<double>(runners / 100) / 10;
  // Only the runner length above the norm included in the ceiling price is charged.
  const double norm = norm1000 * t.A / 1000;
  // In 64 bits: an absurd norm from a parameters file gives an overrun beyond 32 bits.
  const int64_t overrun = Truncate64((t.Lr - norm) * 100); // hundredths of a metre
  const int64_t o = overrun > 0 ? overrun : 0;
  t.O = static_cast<double>(o) / 100;
  const int32_t p = res.PerimeterLength;
  const int32_t dm = p / 100; // whole decimetres
  t.La = dm / 10.0;
  // Pieces, cut-off and remainder from the perimeter itself, not from its truncated length.
  const int32_t l = bl.WallAngle();
  t.K = p / l;
  t.C = static_cast<double>((p - int64_t(t.K) * l) / 10) / 100;
  t.Rm = p % l == 0 ? 0 : static_cast<double>((int64_t(t.K + 1) * l - p) / 100) / 10;
  t.CeilingPrice = pr.CeilingCost / 100.0;
  t.BindPrice = bindCost / 100.0;
  t.CornerPrice = pr.CornerCost / 100.0;
  // Each amount in whole kopecks; the total is the sum of what the rows show.
  t.SaKopecks = Amount(area, pr.CeilingCost, 100);
  t.SoKopecks = Amount(o, bindCost, 100);
  t.ScKopecks = Amount(dm, pr.CornerCost, 10);
  t.TotalKopecks = SaturatedSum(SaturatedSum(t.SaKopecks, t.SoKopecks), t.ScKopecks);
  t.Sa = static_cast<double>(t.SaKopecks) / 100;
  t.So = static_cast<double>(t.SoKopecks) / 100;
  t.Sc = static_cast<double>(t.ScKopecks) / 100;
  t.Total = static_cast<double>(t.TotalKopecks) / 100;
  const int64_t margin = TPurchaseSettings::MarginValid(pr.Margin) ? pr.Margin : 0;
  // A cell with a fixture in it takes no tile; the spare margin is of the tiles bought.
  for (const TFixtureCount& c : res.Fixtures) {
    t.Purchase.FixtureCells += int64_t(c.Count) * c.Cells;
    t.Purchase.FixtureHangers +=
        int64_t(c.Count) * (TFixtureType::ExtraHangersValid(c.ExtraHangers) ? c.ExtraHangers : 0);
  }
  t.Purchase.Fixtures = res.Fixtures;
  const int64_t tiles = std::max<int64_t>(0, res.SlabCount - t.Purchase.FixtureCells);
  t.Purchase.Tiles = (tiles * (100 + margin) + 99) / 100;
  t.Purchase.Runners[0] = t.B1;
  t.Purchase.Runners[1] = t.B2;
  t.Purchase.Runners[2] = t.B3;
  t.Purchase.WallAngle = static_cast<int32_t>((int64_t(p) + l - 1) / l);
  t.Purchase.Hangers = HangerCount(res.MainStretches, pr.HangerSpacing);
  t.Purchase.Hangers += t.Purchase.FixtureHangers;
  Kit(res, pr, t);
  return t;
}

std::string LineLabel(const TCutPiece& p) {
  return (p.Vertical ? "X " : "Y ") + std::to_string(p.At);
}

const char* const CuttingTitle = KV_TRANSLATE_NOOP("TReportTable", "Раскрой направляющих");

std::vector<TCuttingRow> CuttingRows(const std::vector<TCutStock>& cutting) {
  std::vector<TCuttingRow> rows;
  std::map<std::pair<int32_t, std::string>, size_t> uncutRow; // the row of a line's uncut ones
  for (const TCutStock& c : cutting) {
    if (c.Pieces.size() == 1 && c.Pieces[0].Length == c.Stock) {
      const std::string text = Tr("TReportTable", "целая") + " (" + LineLabel(c.Pieces[0]) + ")";
      const auto [at, added] = uncutRow.try_emplace({c.Stock, text}, rows.size());
      if (added)
        rows.push_back({1, c.Stock, text, 0});
      else
        ++rows[at->second].Count;
      continue;
    }
    std::string text;
    for (const TCutPiece& p : c.Pieces)
      text += (text.empty() ? "" : " + ") + std::to_string(p.Length) + " (" + LineLabel(p) + ")";
    rows.push_back({1, c.Stock, text, c.Left});
  }
  return rows;
}

int64_t HangerCount(const std::vector<int32_t>& Stretches, int32_t Spacing) {
  if (Spacing <= 0) return 0;
  int64_t n = 0;
  for (int32_t l : Stretches)
    if (l > Spacing) n += (int64_t(l) + Spacing - 1) / Spacing - 1;
  return n;
}

std::string FormatGeneral(double Value, const std::string& DecimalSeparator) {
  if (Value == 0) Value = 0; // no "-0"
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, Value, std::chars_format::general, 15);
  std::string out;
  for (const char* c = buf; c != res.ptr; ++c)
    if (*c == '.')
      out += DecimalSeparator;
    else
      out += *c;
  return out;
}

std::vector<TReportRow> ReportRows(const TReportTable& t, const std::string& sep) {
  auto g = [&sep](double v) { return FormatGeneral(v, sep); };
  auto n = [](int32_t v) { return std::to_string(v); };
  return {
      {Tr("TReportTable", "Расчетная площадь м2."), g(t.A), g(t.CeilingPrice), g(t.Sa)},
      {Tr("TReportTable", "Реальная площадь м2."), g(t.R), "", ""},
      {Tr("TReportTable", "Перерасход площадь м2."), g(t.AreaOverrun), "", ""},
      {Tr("TReportTable", "Длина направляющих м/п."), g(t.Lr), "", ""},
      {Tr("TReportTable", "Перерасход направляющих м/п."), g(t.O), g(t.BindPrice), g(t.So)},
      {Tr("TReportTable", "Количество направляющих L-") + MetresLabel(t.L1) + Tr("TReportTable", " шт."), n(t.B1), "", ""},
      {Tr("TReportTable", "Количество направляющих L-") + MetresLabel(t.L2) + Tr("TReportTable", " шт."), n(t.B2), "", ""},
      {Tr("TReportTable", "Количество направляющих L-") + MetresLabel(t.L3) + Tr("TReportTable", " шт."), n(t.B3), "", ""},
      {Tr("TReportTable", "Длина уголка  м/п."), g(t.La), g(t.CornerPrice), g(t.Sc)},
      {Tr("TReportTable", "Количество уголка L-") + MetresLabel(t.AngleLength) + Tr("TReportTable", " шт."), n(t.K), "", ""},
      {Tr("TReportTable", "Отрез  уголка м/п."), g(t.C), "", ""},
      {Tr("TReportTable", "Остаток уголка м/п."), g(t.Rm), "", ""},
      {Tr("TReportTable", "Сумма к оплате руб."), "", "", g(t.Total)},
  };
}

const char* const PurchaseTitle = KV_TRANSLATE_NOOP("TReportTable", "К закупке");

std::string UnitName(TPurchaseUnit Unit) {
  switch (Unit) {
  case TPurchaseUnit::Pieces:
    return Tr("TReportTable", "шт.");
  case TPurchaseUnit::Packs:
    return Tr("TReportTable", "уп.");
  case TPurchaseUnit::Roubles:
    return Tr("TReportTable", "руб.");
  }
  return {};
}

std::vector<TPurchaseItem> PurchaseItems(const TReportTable& t) {
  const TPurchase& p = t.Purchase;
  constexpr TPurchaseUnit pieces = TPurchaseUnit::Pieces, packs = TPurchaseUnit::Packs;
  const std::string runners = Tr("TReportTable", "Направляющие L-");
  std::vector<TPurchaseItem> items{
      {Tr("TReportTable", "Плитка"), pieces, p.Tiles},
      {runners + MetresLabel(t.L1), pieces, p.Runners[0]},
      {runners + MetresLabel(t.L2), pieces, p.Runners[1]},
      {runners + MetresLabel(t.L3), pieces, p.Runners[2]},
      {Tr("TReportTable", "Уголок L-") + MetresLabel(t.AngleLength), pieces, p.WallAngle},
      {Tr("TReportTable", "Подвесы"), pieces, p.Hangers},
  };
  // The hangers are listed as before; their price, and every other kit item, once priced.
  if (p.HangerPrice > 0) {
    items.back().PriceKopecks = p.HangerPrice;
    items.back().AmountKopecks = Amount(p.Hangers, p.HangerPrice, 1);
  }
  auto priced = [&](const std::string& item, int64_t count, int32_t price) {
    if (price > 0) items.push_back({item, pieces, count, price, Amount(count, price, 1)});
  };
  // Every fixture type in place is listed, with its price once it has one. The names are the
  // user's own, so they stay as given.
  for (const TFixtureCount& c : p.Fixtures) {
    items.push_back({c.Name, pieces, c.Count});
    if (c.Price > 0 && TFixtureType::PriceValid(c.Price)) {
      items.back().PriceKopecks = c.Price;
      items.back().AmountKopecks = Amount(c.Count, c.Price, 1);
    }
  }
  priced(Tr("TReportTable", "Тяги подвесов L-") + std::to_string(p.DropHeight) + Tr("TReportTable", " мм"), p.Rods, p.RodPrice);
  priced(Tr("TReportTable", "Анкеры"), p.Anchors, p.AnchorPrice);
  priced(Tr("TReportTable", "Дюбели уголка"), p.Dowels, p.DowelPrice);
  if (p.TilesPerBox > 0)
    items.push_back({Tr("TReportTable", "Упаковки плитки по ") + std::to_string(p.TilesPerBox), packs, p.TileBoxes});
  if (p.RunnersPerBox > 0)
    for (int i = 0; i < 3; ++i)
      items.push_back({Tr("TReportTable", "Упаковки направляющих L-") +
                           MetresLabel(i == 0 ? t.L1 : (i == 1 ? t.L2 : t.L3)) + Tr("TReportTable", " по ") +
                           std::to_string(p.RunnersPerBox),
                       packs, p.RunnerBoxes[i]});
  if (p.KitKopecks > 0) {
    items.push_back({Tr("TReportTable", "Сумма комплекта"), TPurchaseUnit::Roubles, 0, -1, p.KitKopecks});
    items.push_back({Tr("TReportTable", "Итого с комплектом"), TPurchaseUnit::Roubles, 0, -1,
                     SaturatedSum(t.TotalKopecks, p.KitKopecks)});
  }
  return items;
}

std::vector<TReportRow> PurchaseRows(const TReportTable& t, const std::string& sep) {
  auto money = [&sep](int64_t kopecks) {
    return kopecks < 0 ? std::string() : FormatGeneral(static_cast<double>(kopecks) / 100, sep);
  };
  std::vector<TReportRow> rows;
  for (const TPurchaseItem& i : PurchaseItems(t)) {
    const bool sum = i.Unit == TPurchaseUnit::Roubles;
    rows.push_back({i.Item + " " + UnitName(i.Unit), sum ? "" : std::to_string(i.Quantity),
                    money(i.PriceKopecks), money(i.AmountKopecks)});
  }
  return rows;
}
