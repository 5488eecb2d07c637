// SPDX-License-Identifier: GPL-3.0-or-later
// Spreadsheets of the estimate: XLSX through libxlsxwriter, CSV written as Russian spreadsheet
// programs read it.
#include "report/Estimate.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "layout/ReportTable.h"
#include "model/Storage.h"
#include "platform/BinaryFile.h"
#include "platform/Translate.h"
#include "report/FullReport.h"

namespace {

// One cell: text, or a number (money and areas with two decimals, counts whole).
struct TCell {
  std::string Text;
  // Money matters only beside Number: it picks two decimals in XLSX and the fractional form in
  // CSV, where a number without it is cut to a whole one. A default cell, neither number nor text,
  // stays empty in both formats yet still holds its column.
  bool Number = false, Money = false;
  double Value = 0;
};

TCell Text(const std::string& t) {
  return {t};
}
// Goes through double, which is exact for whole numbers up to 2^53.
TCell Count(int64_t v) {
  return {"", true, false, static_cast<double>(v)};
}
// Sets the Money flag for areas and lengths too, since the flag stands for two decimals, not for a
// currency.
TCell Decimal(double v) {
  return {"", true, true, v};
}
// A negative amount gives an empty cell, while zero is still written as a number. 12345 kopecks
// become 123.45.
TCell Money(int64_t kopecks) {
  return kopecks < 0 ? TCell{} : TCell{"", true, true, static_cast<double>(kopecks) / 100};
}

using TSheet = std::vector<std::vector<TCell>>;

// The report table, then the purchase list with units, prices and amounts.
TSheet EstimateSheet(const TReportTable& t) {
  TSheet s;
  s.push_back({Text(Tr("TEstimate", "Наименование")), Text(Tr("TEstimate", "Ед.")),
               Text(Tr("TEstimate", "Кол-во")), Text(Tr("TEstimate", "Цена")),
               Text(Tr("TEstimate", "Сумма"))});
  // Only the labels of these rows are used. The values come from the array below, as numbers
  // rather than formatted text, so its order must match the first twelve rows of ReportRows.
  const std::vector<TReportRow> rows = ReportRows(t, ".");
  const double quantities[] = {t.A, t.R, t.AreaOverrun, t.Lr, t.O, double(t.B1), double(t.B2),
                               double(t.B3), t.La, double(t.K), t.C, t.Rm};
  for (size_t i = 0; i < rows.size(); ++i) {
    std::vector<TCell> r{Text(rows[i].Label), Text("")};
    // The places of B1, B2, B3 and K in quantities; a change to the array's order must be repeated
    // here and in the priced rows below.
    const bool count = i == 5 || i == 6 || i == 7 || i == 9;
    // Keeps the index inside the twelve quantities. Later rows get an empty cell, so that what
    // follows stays in its column.
    if (i < 12)
      r.push_back(count ? Count(int64_t(quantities[i])) : Decimal(quantities[i]));
    else
      r.push_back({});
    // The priced rows: ceiling area, runner overrun and wall angle; the total last.
    if (i == 0 || i == 4 || i == 8) {
      r.push_back(Decimal(i == 0 ? t.CeilingPrice : (i == 4 ? t.BindPrice : t.CornerPrice)));
      r.push_back(Money(i == 0 ? t.SaKopecks : (i == 4 ? t.SoKopecks : t.ScKopecks)));
    } else if (i == 12) {
      // The empty price puts the total in the fifth column, under the amounts.
      r.push_back({});
      r.push_back(Money(t.TotalKopecks));
    }
    s.push_back(r);
  }
  s.push_back({});
  s.push_back({Text(Tr("TReportTable", PurchaseTitle))});
  // An item counted in roubles shows no quantity, only its price and amount; the empty cell keeps
  // those two in place.
  for (const TPurchaseItem& i : PurchaseItems(t))
    s.push_back({Text(i.Item), Text(UnitName(i.Unit)),
                 i.Unit == TPurchaseUnit::Roubles ? TCell{} : Count(i.Quantity),
                 Money(i.PriceKopecks), Money(i.AmountKopecks)});
  return s;
}

TSheet CuttingSheet(TStorage& storage, const TReportTable& t) {
  TSheet s;
  s.push_back({Text(Tr("TEstimate", "Кол-во")), Text(Tr("TEstimate", "Длина, мм")),
               Text(Tr("TEstimate", "Куски, мм (линия)")), Text(Tr("TEstimate", "Остаток, мм"))});
  for (const TCuttingRow& r : CuttingRows(storage.Cutting()))
    s.push_back({Count(r.Count), Count(r.Stock), Text(r.Pieces), Count(r.Left)});
  s.push_back({});
  // Paired by index with counts: B1 pieces of length L1, and so on. All three totals are written,
  // even for a count of zero.
  const int32_t lengths[] = {t.L1, t.L2, t.L3};
  const int32_t counts[] = {t.B1, t.B2, t.B3};
  for (int i = 0; i < 3; ++i)
    s.push_back({Count(counts[i]), Count(lengths[i]), Text(Tr("TEstimate", "Итого"))});
  return s;
}

// The rooms one a row, as the report's rooms page has them.
TSheet RoomsSheet(const std::vector<TRoomSummary>& rooms) {
  TSheet s;
  s.push_back({Text(Tr("TFullReport", "Контуры")), Text(Tr("TFullReport", "Площадь, м²")),
               Text(Tr("TFullReport", "Периметр, м")), Text(Tr("TFullReport", "Целых")),
               Text(Tr("TFullReport", "Резаных")), Text(Tr("TEstimate", "Край слева, мм")),
               Text(Tr("TEstimate", "Край справа, мм")), Text(Tr("TEstimate", "Край сверху, мм")),
               Text(Tr("TEstimate", "Край снизу, мм")), Text(Tr("TEstimate", "Смещение X, мм")),
               Text(Tr("TEstimate", "Смещение Y, мм")), Text(Tr("TFullReport", "Главные")),
               Text(Tr("TFullReport", "Сетка"))});
  // Square millimetres become square metres and millimetres metres: 12500000 gives 12.5, a
  // perimeter of 14200 gives 14.2. The cells must follow the header's order, thirteen in each row.
  for (const TRoomSummary& r : rooms)
    s.push_back({Text(RoomContoursText(r)), Decimal(double(r.AreaMm2) / 1e6),
                 Decimal(r.Perimeter / 1000.0), Count(r.FullSlabs), Count(r.CutSlabs),
                 Count(r.Borders.Left), Count(r.Borders.Right), Count(r.Borders.Top),
                 Count(r.Borders.Bottom), Count(r.Offsets.X), Count(r.Offsets.Y),
                 Text(r.Mains == TMainsDirection::mdAlongY ? "Y" : "X"),
                 Text(r.OwnGrid ? Tr("TFullReport", "своя") : Tr("TFullReport", "общая"))});
  return s;
}

// Every fixture of the plan where it is: its type, room, cell, corner in mm and whether it is
// on whole tiles and so in the bill.
TSheet FixturesSheet(const TStorage& storage) {
  TSheet s;
  s.push_back({Text("Тип"), Text("Комната"), Text("Столбец"), Text("Ряд"), Text("X, мм"),
               Text("Y, мм"), Text("В счете")});
  // One flag for each fixture, in the order of storage.Fixtures(), so a single index serves both.
  const std::vector<bool> placed = FixturesPlaced(storage);
  for (size_t i = 0; i < placed.size(); ++i) {
    const TFixture& f = storage.Fixtures()[i];
    const TSlabRect box = FixtureBox(storage, f);
    s.push_back({Text(f.Type), Count(f.Room), Count(f.Column), Count(f.Row), Count(box.Left),
                 Count(box.Top), Text(placed[i] ? "да" : "нет: плитка не целая")});
  }
  return s;
}

// Holds the source text; each export passes it through Tr, so the title follows the language in
// use at that moment.
const char* const FixturesTitle = KV_TRANSLATE_NOOP("TEstimate", "Светильники");

EInOutError XlsxError(lxw_error e) {
  return EInOutError(lxw_strerror(e), static_cast<int>(e));
}

// A cell as CSV text: numbers with a decimal comma, text quoted when it holds ";", a quote or a
// line break.
std::string CsvCell(const TCell& c) {
  if (c.Number) return c.Money ? FormatGeneral(c.Value, ",") : std::to_string(int64_t(c.Value));
  // A comma alone needs no quotes, as fields are parted by semicolons. With them, a;"b" becomes
  // "a;""b""".
  if (c.Text.find_first_of(";\"\n\r") == std::string::npos) return c.Text;
  std::string q = "\"";
  for (char ch : c.Text)
    q += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return q + "\"";
}

} // namespace

void ExportEstimateXlsx(TStorage& storage, const std::string& path,
                        const std::vector<TRoomSummary>* rooms) {
  // Computed once, so that the estimate and the cutting totals come from the same figures.
  const TReportTable t = ReportTable(storage);
  lxw_workbook_options options{};
  // Cells stay in memory until workbook_close, which writes the file.
  options.constant_memory = LXW_FALSE;
  lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
  // errno may be zero here, and EACCES then stands in, so that the error still carries a code.
  if (!book) throw FileErrorFromErrno(errno ? errno : EACCES);
  lxw_format* bold = workbook_add_format(book);
  format_set_bold(bold);
  lxw_format* money = workbook_add_format(book);
  format_set_num_format(money, "0.00");
  // The estimate first, then the cutting list and the rooms; their columns sized by which it
  // is, not by the name, which follows the language.
  enum class TKind { Estimate, Cutting, Fixtures, Rooms };
  struct TPart {
    std::string Name;
    TKind Kind;
    TSheet Rows;
  };
  std::vector<TPart> sheets;
  sheets.push_back({Tr("TEstimate", "Смета"), TKind::Estimate, EstimateSheet(t)});
  sheets.push_back({Tr("TEstimate", "Раскрой"), TKind::Cutting, CuttingSheet(storage, t)});
  if (!storage.Fixtures().empty())
    sheets.push_back({Tr("TEstimate", FixturesTitle), TKind::Fixtures, FixturesSheet(storage)});
  if (rooms && !rooms->empty())
    sheets.push_back({Tr("TEstimate", "Комнаты"), TKind::Rooms, RoomsSheet(*rooms)});
  for (const auto& [name, kind, rows] : sheets) {
    const bool estimate = kind == TKind::Estimate;
    lxw_worksheet* ws = workbook_add_worksheet(book, name.c_str());
    worksheet_set_column(ws, 0, 0, estimate ? 44 : 10, nullptr);
    worksheet_set_column(ws, 1, 4, estimate ? 12 : 14, nullptr);
    // Must follow the call for columns 1 to 4, whose width it replaces; the list of pieces in the
    // cutting sheet needs the room.
    if (kind == TKind::Cutting || kind == TKind::Fixtures) worksheet_set_column(ws, 2, 2, 60, nullptr);
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c) {
        const TCell& cell = rows[r][c];
        const auto row = static_cast<lxw_row_t>(r);
        const auto col = static_cast<lxw_col_t>(c);
        // An empty cell is not written at all. Bold goes to text in the first row only, so the
        // purchase list's title further down stays plain.
        if (cell.Number)
          worksheet_write_number(ws, row, col, cell.Value, cell.Money ? money : nullptr);
        else if (!cell.Text.empty())
          worksheet_write_string(ws, row, col, cell.Text.c_str(), r == 0 ? bold : nullptr);
      }
  }
  // A path that can't be written shows up here, not at workbook_new_opt. The call frees the book
  // with its sheets and formats even when it fails, so none may be used afterwards.
  if (const lxw_error e = workbook_close(book); e != LXW_NO_ERROR) throw XlsxError(e);
}

void ExportEstimateCsv(TStorage& storage, const std::string& path,
                       const std::vector<TRoomSummary>* rooms) {
  const TReportTable t = ReportTable(storage);
  // A byte-order mark, so that spreadsheet programs take the file for UTF-8 without asking.
  std::string out = "\xEF\xBB\xBF";
  // Appends rows to out, each ended by CRLF; a row without cells becomes a blank line.
  auto add = [&out](const TSheet& rows) {
    for (const std::vector<TCell>& r : rows) {
      for (size_t c = 0; c < r.size(); ++c)
        out += (c ? ";" : "") + CsvCell(r[c]);
      out += "\r\n";
    }
  };
  add(EstimateSheet(t));
  out += "\r\n";
  // Section titles skip CsvCell, so they must hold no semicolon, quote or line break.
  out += Tr("TReportTable", CuttingTitle) + "\r\n";
  add(CuttingSheet(storage, t));
  if (!storage.Fixtures().empty()) {
    out += "\r\n" + Tr("TEstimate", FixturesTitle) + "\r\n";
    add(FixturesSheet(storage));
  }
  // A null pointer and an empty list both leave the section out, title included.
  if (rooms && !rooms->empty()) {
    out += "\r\n" + Tr("TEstimate", "Комнаты") + "\r\n";
    add(RoomsSheet(*rooms));
  }
  // Opened only when the whole text is ready, so an exception while building the tables leaves the
  // file at path untouched.
  TFileWriter f(path);
  f.WriteBytes(out.data(), out.size());
  f.Commit();
}
