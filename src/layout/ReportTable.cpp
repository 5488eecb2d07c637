// Report table arithmetic: truncations to the hundredth or tenth as the report prints them.
#include "layout/ReportTable.h"

#include <charconv>

#include "model/Storage.h"

TReportTable ReportTable(TStorage& s) {
  const TResultStorage& res = s.Results();
  const TBindsLength& bl = s.BindsLength();
  TPrices& pr = s.Prices();
  TReportTable t;
  // Products in 64 bits: the same values inside the plan limits, no overflow beyond them.
  const int64_t tiled = int64_t(res.SlabCount) * s.GridWidth() * s.GridHeight();
  t.A = static_cast<double>(tiled / 10000) / 100;
  t.R = static_cast<double>(res.RealArea / 10000) / 100;
  t.AreaOverrun = RoundHalfEven((t.A - t.R) * 100) / 100.0;
  t.B1 = res.BindCount(1);
  t.B2 = res.BindCount(2);
  t.B3 = res.BindCount(3);
  const int64_t runners =
      int64_t(t.B1) * bl.Bind1() + int64_t(t.B2) * bl.Bind2() + int64_t(t.B3) * bl.Bind3();
  t.Lr = static_cast<double>(runners / 100) / 10;
  // Only the runner length above the norm included in the ceiling price is charged.
  const double norm = pr.Price(4) * t.A / 1000;
  // In 64 bits: an absurd norm from a parameters file gives an overrun beyond 32 bits.
  t.O = static_cast<double>(Truncate64((t.Lr - norm) * 100)) / 100.0;
  if (!(t.O > 0)) t.O = 0;
  const int32_t p = res.PerimeterLength;
  const int32_t dm = p / 100; // whole decimetres
  t.La = dm / 10.0;
  t.K = p / 3050;
  // In whole centimetres: negative when the decimetre truncation leaves less than K pieces.
  t.C = (10 * int64_t(dm) - 305 * int64_t(t.K)) / 100.0;
  t.Rm = 10 * int64_t(dm) == 305 * int64_t(t.K)
             ? 0
             : static_cast<double>((int64_t(t.K + 1) * 3050 - p) / 100) / 10;
  t.CeilingPrice = pr.CeilingCost / 100.0;
  t.BindPrice = pr.BindCost() / 100.0;
  t.CornerPrice = pr.CornerCost / 100.0;
  t.Sa = t.A * pr.CeilingCost / 100;
  t.So = t.O * pr.BindCost() / 100;
  t.Sc = t.La * pr.CornerCost / 100;
  t.Total = t.Sa + t.So + t.Sc;
  return t;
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
      {"Расчетная площадь м2.", g(t.A), g(t.CeilingPrice), g(t.Sa)},
      {"Реальная площадь м2.", g(t.R), "", ""},
      {"Перерасход площадь м2.", g(t.AreaOverrun), "", ""},
      {"Длина направляющих м/п.", g(t.Lr), "", ""},
      {"Перерасход направляющих м/п.", g(t.O), g(t.BindPrice), g(t.So)},
      {"Количество направляющих L-3,65 шт.", n(t.B1), "", ""},
      {"Количество направляющих L-1,22 шт.", n(t.B2), "", ""},
      {"Количество направляющих L-0,61 шт.", n(t.B3), "", ""},
      {"Длина уголка  м/п.", g(t.La), g(t.CornerPrice), g(t.Sc)},
      {"Количество уголка L-3,05 шт.", n(t.K), "", ""},
      {"Отрез  уголка м/п.", g(t.C), "", ""},
      {"Остаток уголка м/п.", g(t.Rm), "", ""},
      {"Сумма к оплате руб.", "", "", g(t.Total)},
  };
}
