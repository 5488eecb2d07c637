// SPDX-License-Identifier: GPL-3.0-or-later
// kavelund-calc: opens a plan as the main window does, lays it out and prints the report table.
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cad/DxfDrawing.h"
#include "cad/DxfExport.h"
#include "layout/BorderRule.h"
#include "platform/FileFailure.h"
#include "platform/Translate.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtTranslations.h"
#include "report/Estimate.h"
#include "report/FullReport.h"
#include "report/ReportBox.h"
#include "session/PlanSession.h"

namespace {

// The run's settings, filled by the Apply functions of the option table and read by main once
// parsing has succeeded. A field starts at a value its option refuses (-1, 0 or empty) where main
// has to tell "not given" from "given". That is why the prices and the margin use -1: zero is an
// acceptable value for them and must still replace what the parameters file says.
struct TOptions {
  bool SnapCorner = false, SnapSides = false, SnapCenter = false, Best = false, Json = false;
  bool Offset = false, PerRoom = false;
  int32_t XOffset = 0, YOffset = 0;
  int32_t PlanSize = 0; // 0: chosen from the plan
  // The one argument that belongs to no option: a drawing when IsDxf accepts its name, otherwise a
  // plan of the program's own format.
  std::string Plan;
  std::string Report;                      // PDF file of the report pages, empty for none
  TReportLayout ReportLayout;              // the drawings' scale and paper
  std::string Params;                      // parameters file, empty for the defaults
  int32_t Margin = -1, HangerSpacing = -1; // -1: as the parameters give them
  int32_t Tiles = 0;                       // 0: the plan's own system
  std::string Mains;                       // "x", "y" or "auto"; empty: the plan's own
  int32_t MinBorder = -1;                  // -1: as the parameters give it
  std::string ExportDxf;                   // drawing of the laid-out plan, empty for none
  std::string ExportXlsx, ExportCsv;       // the estimate as spreadsheets, empty for none
  // The kit: prices in kopecks and sizes in mm or pieces, -1 as the parameters give them.
  int32_t HangerPrice = -1, RodPrice = -1, AnchorPrice = -1, DowelPrice = -1;
  int32_t DropHeight = -1, DowelSpacing = -1, TilesPerBox = -1, RunnersPerBox = -1;
  // Empty unless --dxf-units was given; it is handed as it is to the drawing reader, both when
  // opening a plan and when listing layers.
  std::optional<TDxfUnits> DxfUnits;
  std::vector<std::string> DxfLayers;
  bool ShowHelp = false, ShowVersion = false;
  bool DxfRooms = false, DxfListLayers = false;
  // --fixtures-even: rows and columns in every room, and the type (empty: the first one).
  int32_t FixtureRows = 0, FixtureColumns = 0;
  std::string FixtureType;
};

// Decides by the last four characters alone, in either case, so "Plan.DXF" is a drawing. The file
// isn't opened, because ParseArguments needs the answer before anything is read.
bool IsDxf(const std::string& path) {
  if (path.size() < 4) return false;
  // The length test above has to come first: on a shorter path size() - 4 would wrap around and
  // substr would throw.
  std::string ext = path.substr(path.size() - 4);
  for (char& c : ext)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".dxf";
}

// Digits alone, with no sign, space or decimal point, so "-5" and "5mm" are refused and leave
// value as it was. Nine digits at most keep std::stoi within range: 999999999 still fits in 32
// bits. Percentages, counts and fixture numbers are read through it as well; the callers add their
// own limits.
bool ParseMillimetres(const std::string& text, int32_t& value) {
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  value = std::stoi(text);
  return true;
}

// "X,Y": two whole numbers of millimetres, either may be negative.
bool ParseOffsets(const std::string& text, int32_t& x, int32_t& y) {
  // Splits at the first comma; a second one would land in the Y part and fail as a non-digit.
  // "-150,300" gives x = -150 and y = 300.
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  auto number = [](const std::string& t, int32_t& v) {
    // The minus is taken off before the digits are read, because ParseMillimetres knows no sign. A
    // lone "-" leaves an empty text and "--5" leaves "-5", and both are refused. The range is
    // checked on the magnitude, so it is the same on both sides of zero.
    const bool negative = !t.empty() && t[0] == '-';
    const std::string digits = negative ? t.substr(1) : t;
    if (!ParseMillimetres(digits, v) || v > CoordinateRange) return false;
    if (negative) v = -v;
    return true;
  };
  // X is stored before Y is looked at, so a false result can leave x already changed; the caller
  // then ends the run with a usage error.
  return number(text.substr(0, comma), x) && number(text.substr(comma + 1), y);
}

// Roubles with up to two decimals ("12", "12.5", "12,50") as kopecks.
bool ParseRoubles(const std::string& text, int32_t& kopecks) {
  // Point and comma are equal here. Without either, dot is npos and substr takes the whole text as
  // roubles.
  const size_t dot = text.find_first_of(".,");
  const std::string whole = text.substr(0, dot);
  const std::string part = dot == std::string::npos ? "" : text.substr(dot + 1);
  int32_t w = 0, f = 0;
  if (!ParseMillimetres(whole, w) || part.size() > 2) return false;
  // A separator must be followed by at least one digit: "12." is refused, and so is ".5", whose
  // empty rouble part fails on the line above.
  if (dot != std::string::npos && (part.empty() || !ParseMillimetres(part, f))) return false;
  // One decimal means tens of kopecks: "12.5" gives f = 5, then 50, and k = 1250, while "12.05"
  // keeps f = 5 and gives 1205.
  if (part.size() == 1) f *= 10;
  // Computed in 64 bits because nine digits of roubles times 100 don't fit in 32. The limit is
  // checked on this wide value, before the cast narrows it.
  const int64_t k = int64_t(w) * 100 + f;
  if (!TPurchaseSettings::KitPriceValid(k)) return false;
  kopecks = static_cast<int32_t>(k);
  return true;
}

// Where an option stands in the usage lines.
enum class TOptionGroup {
  Placement, // at most one of them: where the grid goes
  Plan,      // every run
  Drawing,   // DXF drawings only
  Info,      // prints and exits
};

// One option: the usage and the help are written from these rows, and the arguments read by
// them. Apply takes the option's argument (empty for a switch) and says whether it is valid.
struct TOption {
  // Compared with the whole argument, so an option has one exact spelling and "--margin=5" matches
  // no row.
  const char* Name;
  const char* Argument; // as the help names it; nullptr for a switch
  const char* Help;     // its lines, without the indentation
  TOptionGroup Group;
  const char* Missing; // the problem when the argument is missing or empty
  const char* Invalid; // the problem before an invalid argument; nullptr: as Missing
  // A plain function pointer, so the lambdas in the table can't capture anything and work through
  // Options alone. It may have stored something before it returns false; ParseArguments ends the
  // run in that case.
  bool (*Apply)(TOptions& Options, const std::string& Argument);
  // Used by UsageOf in place of Argument; the help's name column keeps showing Argument.
  const char* UsageArgument = nullptr; // where the usage shows the argument otherwise
  // Adds "..." in the usage. The parser accepts a repeated option whatever this says: a later
  // value replaces the earlier one unless Apply collects them.
  bool Repeatable = false;
};

// Shared by the options that take a file name. Their rows have no Invalid text, so both an absent
// and an empty name are reported with Missing.
bool FileName(std::string& to, const std::string& a) {
  to = a;
  return !a.empty();
}

// The order of the rows is the order of the options in the usage, the help and the messages that
// list a group. A switch's Apply assigns true and returns that same value, which also reports
// success. A new option needs a row here and a field in TOptions, and main has to act on the
// field.
const TOption Options[] = {
    {"--snap-corner", nullptr, KV_TRANSLATE_NOOP("kavelund-calc", "привязать сетку плитки к верхнему левому краю плана"),
     TOptionGroup::Placement, nullptr, nullptr,
     [](TOptions& o, const std::string&) { return o.SnapCorner = true; }},
    {"--snap-sides", nullptr, KV_TRANSLATE_NOOP("kavelund-calc", "привязать сетку плитки к ближайшим сторонам контуров"),
     TOptionGroup::Placement, nullptr, nullptr,
     [](TOptions& o, const std::string&) { return o.SnapSides = true; }},
    {"--snap-center", nullptr,
     KV_TRANSLATE_NOOP("kavelund-calc", "сетка по центру: поровну широкие края плиток с обеих сторон плана"),
     TOptionGroup::Placement, nullptr, nullptr,
     [](TOptions& o, const std::string&) { return o.SnapCenter = true; }},
    {"--best", nullptr, KV_TRANSLATE_NOOP("kavelund-calc", "самое дешевое смещение сетки из всех (по сумме к оплате)"),
     TOptionGroup::Placement, nullptr, nullptr,
     [](TOptions& o, const std::string&) { return o.Best = true; }},
    {"--offset", "X,Y", KV_TRANSLATE_NOOP("kavelund-calc", "разложить со смещением сетки X, Y мм вместо смещения из плана"),
     TOptionGroup::Placement, KV_TRANSLATE_NOOP("kavelund-calc", "после --offset нужно смещение сетки X,Y в мм"),
     KV_TRANSLATE_NOOP("kavelund-calc", "неверное смещение сетки: "),
     [](TOptions& o, const std::string& a) {
       // The flag takes the result of the parse, so Offset is true just when both numbers were
       // read and main can rely on XOffset and YOffset.
       return o.Offset = ParseOffsets(a, o.XOffset, o.YOffset);
     }},
    {"--per-room", nullptr,
     KV_TRANSLATE_NOOP("kavelund-calc",
                       "у каждой комнаты своя сетка: привязка или смещение применяются\n"
                       "к каждой комнате отдельно, счет общий; в выводе строки по комнатам"),
     TOptionGroup::Plan, nullptr, nullptr,
     [](TOptions& o, const std::string&) { return o.PerRoom = true; }},
    {"--fixtures-even", "R,C[,TYPE]",
     KV_TRANSLATE_NOOP("kavelund-calc",
                       "R × C светильников в каждой комнате: по центру, на равных расстояниях\n"
                       "в целых плитках, вместо светильников плана; TYPE — название типа\n"
                       "или его номер (по умолчанию первый тип, «Светильник 600×600»)"),
     TOptionGroup::Plan, KV_TRANSLATE_NOOP("kavelund-calc", "после --fixtures-even нужно R,C[,TYPE]"),
     KV_TRANSLATE_NOOP("kavelund-calc", "неверная раскладка светильников: "),
     [](TOptions& o, const std::string& a) {
       // "2,3,Lamp" has commas at 1 and 3: rows "2", columns "3", type "Lamp". Only the first two
       // commas divide the text, so a type's name may itself hold commas.
       const size_t comma = a.find(',');
       if (comma == std::string::npos) return false;
       const size_t second = a.find(',', comma + 1);
       const std::string columns =
           a.substr(comma + 1, second == std::string::npos ? std::string::npos : second - comma - 1);
       // The name is kept as typed, since the types are known only after the plan is open; main
       // matches it then.
       o.FixtureType = second == std::string::npos ? "" : a.substr(second + 1);
       // Rows and columns are each held to 1..100, which lets main read FixtureRows > 0 as "the
       // option was given". A second comma with nothing after it is refused instead of meaning the
       // default type.
       return ParseMillimetres(a.substr(0, comma), o.FixtureRows) &&
              ParseMillimetres(columns, o.FixtureColumns) && o.FixtureRows >= 1 &&
              o.FixtureRows <= 100 && o.FixtureColumns >= 1 && o.FixtureColumns <= 100 &&
              (second == std::string::npos || !o.FixtureType.empty());
     }},
    {"--plan-size", KV_TRANSLATE_NOOP("kavelund-calc", "ММ"),
     KV_TRANSLATE_NOOP("kavelund-calc",
                       "ширина плана (500..2000000 мм); по умолчанию наименьшая из 5000,\n"
                       "10000, ..., 30000, 40000, 50000, 60000, 80000, 100000, 150000, 200000,\n"
                       "что вмещает план, а шире — по плану; площадь меряется по всему плану"),
     TOptionGroup::Plan, KV_TRANSLATE_NOOP("kavelund-calc", "после --plan-size нужна ширина плана в мм"),
     KV_TRANSLATE_NOOP("kavelund-calc", "неверная ширина плана: "),
     [](TOptions& o, const std::string& a) {
       // Outside the plan box's sizes the width would be changed silently.
       return ParseMillimetres(a, o.PlanSize) && o.PlanSize >= 500 && o.PlanSize <= MaxPlanSize;
     }},
    {"--json", nullptr, KV_TRANSLATE_NOOP("kavelund-calc", "вывести результаты одним объектом JSON"), TOptionGroup::Plan, nullptr,
     nullptr, [](TOptions& o, const std::string&) { return o.Json = true; }},
    {"--report", KV_TRANSLATE_NOOP("kavelund-calc", "ФАЙЛ"),
     KV_TRANSLATE_NOOP("kavelund-calc", "записать страницы отчета в файл PDF"), TOptionGroup::Plan,
     KV_TRANSLATE_NOOP("kavelund-calc", "после --report нужно имя файла PDF"), nullptr,
     [](TOptions& o, const std::string& a) { return FileName(o.Report, a); },
     KV_TRANSLATE_NOOP("kavelund-calc", "ОТЧЕТ.pdf")},
    {"--report-scale", "N",
     KV_TRANSLATE_NOOP("kavelund-calc",
                       "чертежи отчета в масштабе 1:N (50, 100, 200 или 500), каждый на\n"
                       "стольких листах, сколько нужно, со схемой листов; по умолчанию\n"
                       "план вписан в один лист"),
     TOptionGroup::Plan,
     KV_TRANSLATE_NOOP("kavelund-calc", "после --report-scale нужен масштаб: 50, 100, 200 или 500"),
     KV_TRANSLATE_NOOP("kavelund-calc", "неверный масштаб отчета: "),
     [](TOptions& o, const std::string& a) {
       int32_t n = 0;
       if (!ParseMillimetres(a, n)) return false;
       // Only the scales in ReportScales pass. The comma expression stores the number and then
       // yields true, so Scale stays untouched when none matches.
       for (int32_t scale : ReportScales)
         if (n == scale) return o.ReportLayout.Scale = n, true;
       return false;
     }},
    {"--paper", "a4|a3",
     KV_TRANSLATE_NOOP("kavelund-calc", "формат листов отчета: a4 (по умолчанию) или a3"),
     TOptionGroup::Plan, KV_TRANSLATE_NOOP("kavelund-calc", "после --paper нужен формат листа: a4 или a3"),
     KV_TRANSLATE_NOOP("kavelund-calc", "неверный формат листа: "),
     [](TOptions& o, const std::string& a) {
       // Just these two spellings of each size are known; the comma expression stores the paper
       // and returns true.
       if (a == "a4" || a == "A4") return o.ReportLayout.Paper = TPaper::A4, true;
       if (a == "a3" || a == "A3") return o.ReportLayout.Paper = TPaper::A3, true;
       return false;
     }},
    {"--tiles", "600|610|1200x600|1220x610",
     KV_TRANSLATE_NOOP("kavelund-calc",
                       "система плитки: 600 мм (направляющие 3600, 1200, 600, уголок 3000),\n"
                       "610 мм (3650, 1220, 610, уголок 3050) или прямоугольная 1200x600\n"
                       "(3600, 1200, уголок 3000) и 1220x610 (3650, 1220, уголок 3050);\n"
                       "по умолчанию та, что записана в плане"),
     TOptionGroup::Plan,
     KV_TRANSLATE_NOOP("kavelund-calc",
                       "после --tiles нужна система плитки: 600, 610, 1200x600 или 1220x610"),
     KV_TRANSLATE_NOOP("kavelund-calc", "неверная система плитки: "),
     [](TOptions& o, const std::string& a) {
       TTileSystem system;
       if (!TileSystemNamed(a, system)) return false;
       // Kept as the enumerator's number so that 0 can stand for "not given"; main casts it back
       // before it sets the system.
       o.Tiles = static_cast<int32_t>(system);
       return true;
     },
     "600|610|1200x600|1220x610"},
    {"--mains", "x|y|auto",
     "главные направляющие вдоль X или вдоль Y; auto вместе с --best\n"
     "выбирает более дешевое направление; по умолчанию как в плане",
     TOptionGroup::Plan, "после --mains нужно направление: x, y или auto",
     "неверное направление главных направляющих: ",
     [](TOptions& o, const std::string& a) {
       // Stored before the check, which doesn't matter because a false result ends the run.
       // Whether "auto" has --best beside it can't be judged here, as --best may come later on the
       // command line.
       o.Mains = a;
       return a == "x" || a == "y" || a == "auto";
     }},
    {"--min-border", "ММ",
     "края плитки у стен не уже ММ мм или нулевые (0..2000; 0 - без\n"
     "правила) для --snap-center и --best; печатает наименьший край",
     TOptionGroup::Plan, "после --min-border нужна ширина края в мм", "неверная ширина края: ",
     [](TOptions& o, const std::string& a) {
       // Zero is accepted and differs from the starting -1: it switches the rule off even if the
       // parameters turn it on.
       return ParseMillimetres(a, o.MinBorder) && TPlacementSettings::MinBorderValid(o.MinBorder);
     }},
    {"--params", KV_TRANSLATE_NOOP("kavelund-calc", "ФАЙЛ"),
     KV_TRANSLATE_NOOP("kavelund-calc", "взять цены и настройки из файла параметров (.kpm); по умолчанию\n"
     "те же, что у программы без файла параметров"),
     TOptionGroup::Plan, KV_TRANSLATE_NOOP("kavelund-calc", "после --params нужно имя файла параметров"), nullptr,
     [](TOptions& o, const std::string& a) { return FileName(o.Params, a); }, KV_TRANSLATE_NOOP("kavelund-calc", "ФАЙЛ.kpm")},
    {"--margin", "M", KV_TRANSLATE_NOOP("kavelund-calc", "запас плитки к закупке, целых процентов (0..100; по умолчанию 0)"),
     TOptionGroup::Plan, KV_TRANSLATE_NOOP("kavelund-calc", "после --margin нужен запас в процентах"), KV_TRANSLATE_NOOP("kavelund-calc", "неверный запас плитки: "),
     [](TOptions& o, const std::string& a) {
       return ParseMillimetres(a, o.Margin) && TPurchaseSettings::MarginValid(o.Margin);
     }},
    {"--hanger-spacing", "H",
     KV_TRANSLATE_NOOP("kavelund-calc", "шаг подвесов по главным направляющим, мм (100..10000;\n"
     "по умолчанию 1200)"),
     TOptionGroup::Plan, KV_TRANSLATE_NOOP("kavelund-calc", "после --hanger-spacing нужен шаг подвесов в мм"),
     KV_TRANSLATE_NOOP("kavelund-calc", "неверный шаг подвесов: "),
     [](TOptions& o, const std::string& a) {
       return ParseMillimetres(a, o.HangerSpacing) &&
              TPurchaseSettings::HangerSpacingValid(o.HangerSpacing);
     }},
    {"--export-dxf", KV_TRANSLATE_NOOP("kavelund-calc", "ФАЙЛ"),
     KV_TRANSLATE_NOOP("kavelund-calc", "записать разложенный план чертежом DXF: контуры, плитки, направляющие"), TOptionGroup::Plan,
     KV_TRANSLATE_NOOP("kavelund-calc", "после --export-dxf нужно имя файла DXF"), nullptr,
     [](TOptions& o, const std::string& a) { return FileName(o.ExportDxf, a); }, KV_TRANSLATE_NOOP("kavelund-calc", "ЧЕРТЕЖ.dxf")},
    {"--export-xlsx", KV_TRANSLATE_NOOP("kavelund-calc", "ФАЙЛ"),
     KV_TRANSLATE_NOOP("kavelund-calc", "записать смету (таблицу, список закупки и раскрой направляющих)\n"
     "в XLSX"),
     TOptionGroup::Plan, KV_TRANSLATE_NOOP("kavelund-calc", "после --export-xlsx нужно имя файла сметы"), nullptr,
     [](TOptions& o, const std::string& a) { return FileName(o.ExportXlsx, a); }, KV_TRANSLATE_NOOP("kavelund-calc", "СМЕТА.xlsx")},
    {"--export-csv", KV_TRANSLATE_NOOP("kavelund-calc", "ФАЙЛ"), KV_TRANSLATE_NOOP("kavelund-calc", "то же в CSV: UTF-8, ячейки через \";\", десятичная запятая"),
     TOptionGroup::Plan, KV_TRANSLATE_NOOP("kavelund-calc", "после --export-csv нужно имя файла сметы"), nullptr,
     [](TOptions& o, const std::string& a) { return FileName(o.ExportCsv, a); }, KV_TRANSLATE_NOOP("kavelund-calc", "СМЕТА.csv")},
    {"--hanger-price", KV_TRANSLATE_NOOP("kavelund-calc", "Р"),
     KV_TRANSLATE_NOOP("kavelund-calc", "цена подвеса в рублях за штуку; 0 (по умолчанию) - подвесы без цены"), TOptionGroup::Plan,
     KV_TRANSLATE_NOOP("kavelund-calc", "после --hanger-price нужна цена в рублях"), KV_TRANSLATE_NOOP("kavelund-calc", "неверная цена: "),
     [](TOptions& o, const std::string& a) { return ParseRoubles(a, o.HangerPrice); }},
    {"--rod-price", KV_TRANSLATE_NOOP("kavelund-calc", "Р"), KV_TRANSLATE_NOOP("kavelund-calc", "цена тяги подвеса; 0 (по умолчанию) - тяги не выводятся"),
     TOptionGroup::Plan, KV_TRANSLATE_NOOP("kavelund-calc", "после --rod-price нужна цена в рублях"), KV_TRANSLATE_NOOP("kavelund-calc", "неверная цена: "),
     [](TOptions& o, const std::string& a) { return ParseRoubles(a, o.RodPrice); }},
    {"--anchor-price", KV_TRANSLATE_NOOP("kavelund-calc", "Р"), KV_TRANSLATE_NOOP("kavelund-calc", "цена анкера, по одному на подвес; 0 - не выводятся"),
     TOptionGroup::Plan, KV_TRANSLATE_NOOP("kavelund-calc", "после --anchor-price нужна цена в рублях"), KV_TRANSLATE_NOOP("kavelund-calc", "неверная цена: "),
     [](TOptions& o, const std::string& a) { return ParseRoubles(a, o.AnchorPrice); }},
    {"--dowel-price", KV_TRANSLATE_NOOP("kavelund-calc", "Р"), KV_TRANSLATE_NOOP("kavelund-calc", "цена дюбеля уголка; 0 - не выводятся"), TOptionGroup::Plan,
     KV_TRANSLATE_NOOP("kavelund-calc", "после --dowel-price нужна цена в рублях"), KV_TRANSLATE_NOOP("kavelund-calc", "неверная цена: "),
     [](TOptions& o, const std::string& a) { return ParseRoubles(a, o.DowelPrice); }},
    {"--drop-height", KV_TRANSLATE_NOOP("kavelund-calc", "ММ"), KV_TRANSLATE_NOOP("kavelund-calc", "высота подвеса, она же длина тяг (1..10000; по умолчанию 500)"),
     TOptionGroup::Plan, KV_TRANSLATE_NOOP("kavelund-calc", "после --drop-height нужна высота в мм"), KV_TRANSLATE_NOOP("kavelund-calc", "неверная высота подвеса: "),
     [](TOptions& o, const std::string& a) {
       return ParseMillimetres(a, o.DropHeight) && TPurchaseSettings::DropHeightValid(o.DropHeight);
     }},
    {"--dowel-spacing", KV_TRANSLATE_NOOP("kavelund-calc", "ММ"), KV_TRANSLATE_NOOP("kavelund-calc", "шаг дюбелей уголка (100..3000; по умолчанию 500)"),
     TOptionGroup::Plan, KV_TRANSLATE_NOOP("kavelund-calc", "после --dowel-spacing нужен шаг в мм"), KV_TRANSLATE_NOOP("kavelund-calc", "неверный шаг дюбелей: "),
     [](TOptions& o, const std::string& a) {
       return ParseMillimetres(a, o.DowelSpacing) &&
              TPurchaseSettings::DowelSpacingValid(o.DowelSpacing);
     }},
    {"--tiles-per-box", "N", KV_TRANSLATE_NOOP("kavelund-calc", "плиток в упаковке (0..10000; 0 - без упаковок, по умолчанию)"),
     TOptionGroup::Plan, KV_TRANSLATE_NOOP("kavelund-calc", "после --tiles-per-box нужно число"), KV_TRANSLATE_NOOP("kavelund-calc", "неверное число плиток: "),
     [](TOptions& o, const std::string& a) {
       return ParseMillimetres(a, o.TilesPerBox) && TPurchaseSettings::PerBoxValid(o.TilesPerBox);
     }},
    {"--runners-per-box", "N", KV_TRANSLATE_NOOP("kavelund-calc", "направляющих в упаковке (0..10000; 0 - без упаковок)"),
     TOptionGroup::Plan, KV_TRANSLATE_NOOP("kavelund-calc", "после --runners-per-box нужно число"), KV_TRANSLATE_NOOP("kavelund-calc", "неверное число направляющих: "),
     [](TOptions& o, const std::string& a) {
       return ParseMillimetres(a, o.RunnersPerBox) &&
              TPurchaseSettings::PerBoxValid(o.RunnersPerBox);
     }},
    {"--dxf-units", KV_TRANSLATE_NOOP("kavelund-calc", "ЕД"),
     KV_TRANSLATE_NOOP("kavelund-calc", "единицы чертежа DXF: mm, cm, m, in, ft; по умолчанию из $INSUNITS,\n"
     "а без них миллиметры"),
     TOptionGroup::Drawing, KV_TRANSLATE_NOOP("kavelund-calc", "после --dxf-units нужны единицы: mm, cm, m, in, ft"),
     KV_TRANSLATE_NOOP("kavelund-calc", "неизвестные единицы чертежа: "),
     [](TOptions& o, const std::string& a) {
       // The optional does two jobs: empty after a failed parse, which refuses the argument, and
       // empty when the option is absent, which leaves the units to the drawing.
       o.DxfUnits = ParseDxfUnits(a);
       return o.DxfUnits.has_value();
     }},
    {"--dxf-layer", KV_TRANSLATE_NOOP("kavelund-calc", "СЛОЙ"),
     KV_TRANSLATE_NOOP("kavelund-calc", "взять контуры только с этого слоя чертежа (можно повторять);\n"
     "по умолчанию включенные слои с замкнутыми контурами, а у чертежа,\n"
     "выгруженного программой, только слой CONTOURS"),
     TOptionGroup::Drawing, KV_TRANSLATE_NOOP("kavelund-calc", "после --dxf-layer нужно имя слоя"), "",
     [](TOptions& o, const std::string& a) {
       // The row's Invalid isn't null, so ParseArguments doesn't stop an empty argument and it
       // arrives here as a layer name. Each use adds one more layer.
       o.DxfLayers.push_back(a);
       return true;
     },
     nullptr, true},
    {"--dxf-rooms", nullptr,
     KV_TRANSLATE_NOOP("kavelund-calc", "взять все комнаты, найденные по стенам из линий: проемы до 1000 мм\n"
     "закрываются, мебель меньше 1 м² не в счет, колонны остаются"),
     TOptionGroup::Drawing, nullptr, nullptr,
     [](TOptions& o, const std::string&) { return o.DxfRooms = true; }},
    {"--dxf-list-layers", nullptr,
     KV_TRANSLATE_NOOP("kavelund-calc", "перечислить слои чертежа: имя, число замкнутых контуров, число\n"
     "линий и состояние (включен, выключен, заморожен) через табуляцию"),
     TOptionGroup::Drawing, nullptr, nullptr,
     [](TOptions& o, const std::string&) { return o.DxfListLayers = true; }},
    {"--help", nullptr, KV_TRANSLATE_NOOP("kavelund-calc", "показать эту справку"), TOptionGroup::Info, nullptr, nullptr,
     [](TOptions& o, const std::string&) { return o.ShowHelp = true; }},
    {"--version", nullptr, KV_TRANSLATE_NOOP("kavelund-calc", "показать версию"), TOptionGroup::Info, nullptr, nullptr,
     [](TOptions& o, const std::string&) { return o.ShowVersion = true; }},
};

// Lists names for a message: with " and " as last, three names become "a, b and c", and a single
// name stands alone.
std::string Joined(const std::vector<std::string>& names, const char* last) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i)
    out += (i == 0 ? "" : i + 1 == names.size() ? last : ", ") + names[i];
  return out;
}

// Messages about a whole group are built from the table, so a new row shows up in them without a
// change to their code.
std::vector<std::string> NamesOf(TOptionGroup group) {
  std::vector<std::string> names;
  for (const TOption& row : Options)
    if (row.Group == group) names.push_back(row.Name);
  return names;
}

std::string UsageOf(const TOption& row) {
  // UsageArgument wins where a row has one: --report is followed by a sample file name in the
  // usage but by the general word for a file in the help.
  const char* argument = row.UsageArgument ? row.UsageArgument : row.Argument;
  std::string text = row.Name;
  if (argument) text += " " + Tr("kavelund-calc", argument);
  return text;
}

std::string UsageText() {
  std::string placement, plan, drawing;
  // The placement options exclude one another and share one pair of brackets, divided by "|"; the
  // others get brackets each. Rows of the Info group match no branch and so appear in the help but
  // not in the usage.
  for (const TOption& row : Options) {
    if (row.Group == TOptionGroup::Placement)
      placement += (placement.empty() ? "" : " | ") + UsageOf(row);
    else if (row.Group == TOptionGroup::Plan)
      plan += " [" + UsageOf(row) + "]";
    else if (row.Group == TOptionGroup::Drawing)
      drawing += " [" + UsageOf(row) + "]" + (row.Repeatable ? "..." : "");
  }
  return Tr("kavelund-calc", "Использование: kavelund-calc [") + placement + "]" + plan +
         Tr("kavelund-calc", " ПЛАН.kdf\n") + Tr("kavelund-calc", "       kavelund-calc [параметры]") +
         drawing + Tr("kavelund-calc", " ЧЕРТЕЖ.dxf\n");
}

// The name and argument in a column of their own, the help's lines beside them.
std::string HelpText() {
  const size_t column = 17; // characters of the name column
  std::string out = Tr("kavelund-calc",
                       "Раскладывает план потолка без окна программы: плитки, направляющие, площадь "
                       "и периметр,\nи печатает таблицу отчета.\n\n");
  for (const TOption& row : Options) {
    std::string name = row.Name;
    if (row.Argument) name += " " + Tr("kavelund-calc", row.Argument);
    // Characters, not bytes: the Cyrillic argument names take two bytes each.
    size_t width = 0;
    // In UTF-8 each byte after the first of a character has the form 10xxxxxx; leaving those out
    // counts characters. Two Cyrillic letters are four bytes but add 2 to the width.
    for (unsigned char c : name)
      if ((c & 0xC0) != 0x80) ++width;
    // "--offset X,Y" is 12 characters wide and gets 5 spaces, so with the indent of 2 its help
    // starts after 19 columns, where continuation lines start too. A name of 17 characters or more
    // gets 2 spaces, and its first help line begins further right.
    out += "  " + name + std::string(width < column ? column - width : 2, ' ');
    const std::string help = Tr("kavelund-calc", row.Help);
    for (size_t at = 0;;) {
      // For the last line end is npos; end - at is then far longer than the text, and substr stops
      // at its end. The line is written before the test that leaves the loop, so help without a
      // line break is printed as well.
      const size_t end = help.find('\n', at);
      out += help.substr(at, end - at) + "\n";
      if (end == std::string::npos) break;
      at = end + 1;
      out += std::string(column + 2, ' ');
    }
  }
  return out + Tr("kavelund-calc",
                  "\nКод выхода: 0 - готово, 1 - ошибка файла, 2 - ошибка в параметрах.\n");
}

// A message of the program on the error stream.
void Fail(const std::string& message) {
  // Prints and returns, so the caller still has to give the exit status. All such messages go to
  // the error stream, which leaves standard output to the table or the JSON.
  std::cerr << "kavelund-calc: " << message << "\n";
}

// A file error of a drawing: its own reasons name the file already; the platform's get the
// usual form.
void DrawingFailure(const std::string& path, const EInOutError& e) {
  // The path is cut off the front only to test what remains. A reason of the drawing's own is
  // printed with its path as it came; a platform message is wrapped again, bare and with its error
  // code, so that FileFailureText doesn't name the path twice.
  const std::string prefix = path + ": ", what = e.what();
  const std::string bare = what.rfind(prefix, 0) == 0 ? what.substr(prefix.size()) : what;
  if (!IsPlatformMessage(bare)) return Fail(what);
  const EInOutError plain(bare, e.ErrorCode);
  Fail(FileFailureText(TFileAction::OpenDrawing, path, &plain));
}

// The result is the exit status for bad parameters, so a caller can report and leave in one
// return.
int UsageError(const std::string& problem) {
  std::cerr << "kavelund-calc: " << problem << "\n" << UsageText();
  return 2;
}

// Returns -1 when the run should go on, otherwise the exit status.
int ParseArguments(int argc, char** argv, TOptions& o) {
  // Options stays true until a "--". The plan has its own flag, because an empty argument may also
  // be given as the plan and o.Plan couldn't show that.
  bool options = true, havePlan = false;
  std::vector<const TOption*> placements; // each placement option once, however often given
  bool drawingOptions = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const TOption* row = nullptr;
    if (options)
      for (const TOption& r : Options)
        if (a == r.Name) row = &r;
    // After "--" no row is looked up and a leading minus means nothing, so a plan whose name
    // begins with "-" can be opened.
    if (options && a == "--") {
      options = false;
    } else if (row) {
      std::string argument;
      if (row->Argument) {
        // The following argument is taken whatever it looks like, which is what lets "--offset
        // -100,50" work. An empty one counts as missing only where the row has no Invalid text;
        // otherwise it goes to Apply to be judged.
        if (i + 1 >= argc || (!row->Invalid && !*argv[i + 1])) return UsageError(Tr("kavelund-calc", row->Missing));
        argument = argv[++i];
      }
      // With an Invalid text the bad argument is added after it, as for "--margin x"; the Missing
      // text is complete by itself.
      if (!row->Apply(o, argument))
        return UsageError(Tr("kavelund-calc", row->Invalid ? row->Invalid : row->Missing) +
                          (row->Invalid ? argument : std::string()));
      // Acts as soon as the option is met, so neither a plan nor the arguments after it are
      // needed. A bad argument before it has already ended the run.
      if (o.ShowHelp) {
        std::cout << UsageText() << "\n" << HelpText();
        return 0;
      }
      if (o.ShowVersion) {
        std::cout << "kavelund-calc " << KAVELUND_VERSION << "\n";
        return 0;
      }
      // The same option given twice isn't a conflict, so a row is remembered once; two different
      // rows make the run fail after the loop.
      if (row->Group == TOptionGroup::Placement &&
          std::find(placements.begin(), placements.end(), row) == placements.end())
        placements.push_back(row);
      drawingOptions |= row->Group == TOptionGroup::Drawing;
    } else if (options && a.size() > 1 && a[0] == '-') {
      return UsageError(Tr("kavelund-calc", "неизвестный параметр ") + a);
    } else if (havePlan) {
      return UsageError(Tr("kavelund-calc", "нужен ровно один файл плана"));
    } else {
      // A lone "-" gets here too, because an option needs at least two characters; it is taken as
      // a file name.
      o.Plan = a;
      havePlan = true;
    }
  }
  // The rules that join several arguments wait until all have been read, so the order on the
  // command line makes no difference. Main relies on this one: its choice between the placements
  // expects at most one of them to be set.
  if (placements.size() > 1)
    return UsageError(Joined(NamesOf(TOptionGroup::Placement), Tr("kavelund-calc", " и ").c_str()) +
                      Tr("kavelund-calc", " не совместимы"));
  if (!havePlan) return UsageError(Tr("kavelund-calc", "не указан файл плана"));
  if (o.Mains == "auto" && !o.Best)
    return UsageError(Tr("kavelund-calc", "--mains auto выбирает направление только вместе с --best"));
  if (drawingOptions && !IsDxf(o.Plan))
    return UsageError(Joined(NamesOf(TOptionGroup::Drawing), Tr("kavelund-calc", " и ").c_str()) +
                      Tr("kavelund-calc", " относятся только к чертежам DXF"));
  return -1;
}

// MaxX alone decides, without MinX being taken off, so any space between zero and the leftmost
// contour counts towards the width.
int32_t DefaultPlanSize(const TBounds& b) {
  return SmallestPlanSize(b.MaxX);
}

// One entry per stock runner bought: its length, the pieces cut from it with their lines, and
// what is left.
std::string CuttingJson(const TStorage& s) {
  std::ostringstream out;
  out << "[";
  const char* sep = "";
  for (const TCutStock& c : s.Cutting()) {
    // "pieces" and "lines" are written from the same list in the same order: the label at one
    // index belongs to the length at that index.
    out << sep << "{\"stock\": " << c.Stock << ", \"pieces\": [";
    for (size_t i = 0; i < c.Pieces.size(); ++i)
      out << (i ? ", " : "") << c.Pieces[i].Length;
    out << "], \"lines\": [";
    for (size_t i = 0; i < c.Pieces.size(); ++i)
      out << (i ? ", " : "") << "\"" << LineLabel(c.Pieces[i]) << "\"";
    out << "], \"left\": " << c.Left << "}";
    sep = ", ";
  }
  out << "]";
  return out.str();
}

// The border rule's keys of the JSON, each after a comma; -1 for no border at a wall.
std::string BorderJson(const TBorderPlan& p, const TStorage& s) {
  // Begins with a comma because Json inserts it after a key that is already written; an empty
  // string in its place leaves the object valid.
  return ", \"border_rule_met\": " + std::string(p.Met() ? "true" : "false") +
         ", \"narrowest_border_mm\": " + std::to_string(p.Narrowest(s.XOffset(), s.YOffset()));
}

std::string RoomsJson(const std::vector<TRoomSummary>& rooms) {
  std::ostringstream out;
  out << "[";
  for (size_t i = 0; i < rooms.size(); ++i) {
    const TRoomSummary& r = rooms[i];
    // The four borders are given by position: left, right, top, bottom. A reader of the JSON
    // depends on that order.
    out << (i ? ", " : "") << "{\"area_mm2\": " << r.AreaMm2 << ", \"borders\": ["
        << r.Borders.Left << ", " << r.Borders.Right << ", " << r.Borders.Top << ", "
        << r.Borders.Bottom << "], \"contours\": [";
    for (size_t k = 0; k < r.Contours.size(); ++k)
      out << (k ? ", " : "") << r.Contours[k];
    out << "], \"cut_slabs\": " << r.CutSlabs << ", \"full_slabs\": " << r.FullSlabs
        << ", \"mains\": \"" << (r.Mains == TMainsDirection::mdAlongY ? "y" : "x")
        << "\", \"own_grid\": " << (r.OwnGrid ? "true" : "false")
        << ", \"perimeter_mm\": " << r.Perimeter << ", \"x_offset\": " << r.Offsets.X
        << ", \"y_offset\": " << r.Offsets.Y << "}";
  }
  out << "]";
  return out.str();
}

// The fixtures in place by type, and how many are not, for a plan that has any; nothing else.
std::string FixturesJson(const TStorage& s, const TReportTable& t) {
  // Without fixtures both keys are left out, not written as zero. The result starts with a comma,
  // ready to be inserted in the middle of Json's object.
  if (s.Fixtures().empty()) return {};
  std::ostringstream out;
  const std::vector<bool> placed = FixturesPlaced(s);
  out << ", \"fixture_conflicts\": " << std::count(placed.begin(), placed.end(), false)
      << ", \"fixtures\": {";
  for (size_t i = 0; i < t.Purchase.Fixtures.size(); ++i) {
    // A name is the user's text: quotes, backslashes and controls escaped.
    std::string name;
    for (const char c : t.Purchase.Fixtures[i].Name) {
      // A quote or backslash gets its backslash here and is then appended itself by the last
      // branch, as neither is a control character.
      if (c == '"' || c == '\\') name += '\\';
      if (static_cast<unsigned char>(c) < 0x20) {
        // Six characters and the closing zero fit: the value is below 0x20 here, so four hex
        // digits are enough.
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\u%04x", static_cast<unsigned>(c));
        name += hex;
      } else {
        name += c;
      }
    }
    out << (i ? ", " : "") << "\"" << name << "\": " << t.Purchase.Fixtures[i].Count;
  }
  out << "}";
  return out.str();
}

// Borders holds the border rule's keys, put after "bind_counts", or nothing. The rooms are
// listed only when asked for: without them the object stays as it was.
std::string Json(const TStorage& s, const TReportTable& t, const std::string& borders,
                 const std::vector<TRoomSummary>* rooms) {
  const TResultStorage& r = s.Results();
  // The point is fixed, whatever the locale, because a decimal comma would break the JSON; the
  // text table uses the program's own separator instead.
  auto g = [](double v) { return FormatGeneral(v, "."); };
  std::ostringstream out;
  const TTileSystemRow& row = s.BindsLength().Row();
  // The square systems as the numbers they always were, the others by name.
  const std::string system = row.SquareCells() ? std::to_string(static_cast<int32_t>(row.System))
                                               : "\"" + std::string(row.Name) + "\"";
  // The optional parts (borders, fixtures, mains, rooms) bring their own commas, so the fixed keys
  // around them stay valid whether or not they appear. The kit is kept in kopecks and divided by
  // 100.0 to be written in roubles.
  out << "{\"bind_counts\": [" << r.BindCount(1) << ", " << r.BindCount(2) << ", " << r.BindCount(3)
      << "]" << borders << ", \"cut_slabs\": " << s.CutSlabs().Count()
      << ", \"cutting\": " << CuttingJson(s) << FixturesJson(s, t)
      << ", \"full_slabs\": " << s.FullSlabs().Count()
      // Along X, as every plan before the direction came, it is left out.
      << (s.Mains() == TMainsDirection::mdAlongY ? ", \"mains\": \"y\"" : "")
      << ", \"perimeter_mm\": " << r.PerimeterLength
      << ", \"purchase\": {\"tiles\": " << t.Purchase.Tiles << ", \"runners\": ["
      << t.Purchase.Runners[0] << ", " << t.Purchase.Runners[1] << ", " << t.Purchase.Runners[2]
      << "], \"wall_angle\": " << t.Purchase.WallAngle << ", \"hangers\": " << t.Purchase.Hangers
      << ", \"rods\": " << t.Purchase.Rods << ", \"anchors\": " << t.Purchase.Anchors
      << ", \"dowels\": " << t.Purchase.Dowels << ", \"tile_boxes\": " << t.Purchase.TileBoxes
      << ", \"runner_boxes\": [" << t.Purchase.RunnerBoxes[0] << ", " << t.Purchase.RunnerBoxes[1]
      << ", " << t.Purchase.RunnerBoxes[2] << "], \"kit\": " << g(t.Purchase.KitKopecks / 100.0)
      << "}, \"real_area_mm2\": " << r.RealArea << ", \"runner_pieces\": [" << s.Binds1().Count()
      << ", " << s.Binds2().Count() << ", " << s.Binds3().Count()
      << "], ";
  // A null pointer drops the key altogether, while an empty list would still be written as [].
  if (rooms) out << "\"rooms\": " << RoomsJson(*rooms) << ", ";
  out << "\"slab_count\": " << r.SlabCount << ", \"table\": {\"A\": " << g(t.A)
      << ", \"C\": " << g(t.C) << ", \"K\": " << t.K << ", \"La\": " << g(t.La)
      << ", \"Lr\": " << g(t.Lr) << ", \"O\": " << g(t.O) << ", \"R\": " << g(t.R)
      << ", \"Rm\": " << g(t.Rm) << ", \"Sa\": " << g(t.Sa) << ", \"Sc\": " << g(t.Sc)
      << ", \"So\": " << g(t.So) << ", \"total\": " << g(t.Total)
      << "}, \"tile_system\": " << system << ", \"x_offset\": " << s.XOffset()
      << ", \"y_offset\": " << s.YOffset() << "}\n";
  return out.str();
}

// The table rows tab-separated, blank cells kept where a later cell follows.
std::string Text(const TStorage& s, const TReportTable& t,
                 const std::vector<TRoomSummary>* rooms) {
  std::ostringstream out;
  out << Tr("kavelund-calc", "Смещение сетки: X ") << s.XOffset() << Tr("kavelund-calc", " мм, Y ")
      << s.YOffset() << Tr("kavelund-calc", " мм; целых плиток: ") << s.FullSlabs().Count()
      << Tr("kavelund-calc", ", резаных плиток: ") << s.CutSlabs().Count() << "\n";
  if (rooms)
    for (const TRoomSummary& r : *rooms) {
      // A room is named by the first of its contours, so each summary must have at least one.
      out << Tr("kavelund-calc", "Комната ") << r.Contours.front()
          << Tr("kavelund-calc", ": смещение сетки X ") << r.Offsets.X
          << Tr("kavelund-calc", " мм, Y ") << r.Offsets.Y << Tr("kavelund-calc", " мм; края ")
          << r.Borders.Left << ", " << r.Borders.Right << ", " << r.Borders.Top << ", "
          << r.Borders.Bottom << Tr("kavelund-calc", " мм; целых плиток: ") << r.FullSlabs
          << Tr("kavelund-calc", ", резаных плиток: ") << r.CutSlabs << "\n";
    }
  const std::string sep = ProgramDecimalSeparator();
  // A row a line, its cells between tabs, without the empty ones at its end.
  auto write = [&out](const std::vector<TReportRow>& rows) {
    for (const TReportRow& row : rows) {
      std::vector<std::string> cells{row.Label, row.Quantity, row.Price, row.Amount};
      // Empty cells are dropped from the end only: label, "", price, "" becomes the label, two
      // tabs and the price, which keeps the price in its column. The label stays even when it is
      // empty.
      while (cells.size() > 1 && cells.back().empty())
        cells.pop_back();
      for (size_t i = 0; i < cells.size(); ++i)
        out << (i ? "\t" : "") << cells[i];
      out << "\n";
    }
  };
  write(ReportRows(t, sep));
  out << Tr("TReportTable", PurchaseTitle) << "\n";
  write(PurchaseRows(t, sep));
  return out.str();
}

// The report's pages as the report window prints them, written to a PDF file.
bool WriteReport(TPlanSession& session, const std::string& plan, const std::string& fileName,
                 const TReportLayout& layout) {
  // Counted before the printer is created, so a scale that needs too many sheets is refused
  // without a PDF having been started. The message gives the number to help choose another scale.
  const int64_t sheets = DrawingSheets(session.Storage(), layout);
  if (sheets > MaxDrawingSheets) {
    Fail(Tr("kavelund-calc", "Отчет не записан: в масштабе 1:") + std::to_string(layout.Scale) +
         Tr("kavelund-calc", " чертеж занял бы ") + std::to_string(sheets) +
         Tr("kavelund-calc", " листов, а можно не больше ") + std::to_string(MaxDrawingSheets) +
         Tr("kavelund-calc", "; выберите масштаб мельче."));
    return false;
  }
  TReportBox box;
  box.RptOffsetX = box.RptOffsetY = 50;
  // The directories are cut off, so the report carries the file's name and not where it lies.
  box.PlanName = QFileInfo(QString::fromStdString(plan)).fileName().toStdString();
  session.BuildReport(box, ProgramDecimalSeparator(), layout);
  TQtPdfPrinter pdf(QString::fromStdString(fileName));
  // The box is given a plain pointer to the local printer, which has to exist until PrintSelected
  // has returned.
  box.Printer = &pdf;
  box.PrintSelected();
  // Asked after printing, so a failure during the pages is seen as well. The printer may fail
  // without an error object, hence the general message at the end.
  if (pdf.Ok()) return true;
  if (pdf.Error())
    Fail(FileFailureText(TFileAction::WriteReport, fileName, &*pdf.Error()));
  else
    Fail(Tr("kavelund-calc", "Не удалось записать отчет «") + fileName + "».");
  return false;
}

// The drawing's layers, one a line: name, closed outlines, lines, state.
int ListLayers(const TOptions& o) {
  // Declared outside the try block because the layers are used after it. The drawing is read
  // directly, without a session, as nothing is laid out here.
  TDxfDrawing d;
  try {
    d = ReadDxfFile(o.Plan, {o.DxfUnits});
  } catch (const EInOutError& e) {
    DrawingFailure(o.Plan, e);
    return 1;
  }
  // One counter for each layer, at the layer's own index; a path's Layer is used as that index and
  // so must lie within d.Layers.
  std::vector<int64_t> lines(d.Layers.size(), 0);
  for (const TDxfPath& p : d.Paths)
    ++lines[static_cast<size_t>(p.Layer)];
  for (size_t i = 0; i < d.Layers.size(); ++i) {
    // Frozen is tested before Off, so a layer that is both is listed as frozen.
    const TDxfLayer& l = d.Layers[i];
    std::cout << l.Name << "\t" << l.Outlines << "\t" << lines[i] << "\t"
              << Tr("kavelund-calc", l.Frozen ? KV_TRANSLATE_NOOP("kavelund-calc", "заморожен")
                                     : l.Off ? KV_TRANSLATE_NOOP("kavelund-calc", "выключен")
                                             : KV_TRANSLATE_NOOP("kavelund-calc", "включен"))
              << "\n";
  }
  return 0;
}

} // namespace

// Runs in a fixed order: arguments, plan, settings, placement, layout and area, fixtures, table,
// then the files asked for. Each step uses what the earlier ones left in storage, so moving one
// changes the result. Returns 0 when done, 1 when a file, the layout or the output fails, and 2
// for bad parameters, including a fixture type the plan doesn't have.
int main(int argc, char** argv) {
  // Messages, help and table in the locale's language; the JSON keys never change.
  LoadProgramTexts(ProgramLanguage(QString(), QLocale::system().uiLanguages()));
  TOptions o;
  // Zero is a finished run too (help or version), so anything from 0 up leaves here and just -1
  // goes on.
  if (const int status = ParseArguments(argc, argv, o); status >= 0) return status;
  TStorage storage;
  if (o.DxfListLayers) return ListLayers(o);
  // Storage and grid are declared before the session that is built on them, so they are destroyed
  // after it. Main changes the same storage directly between the session's calls.
  TSlabGrid grid;
  TPlanSession session(storage, grid);
  if (IsDxf(o.Plan)) {
    // The drawing's errors name the file themselves.
    try {
      const TDxfPlan plan = session.OpenDrawing(o.Plan, {o.DxfUnits}, o.DxfLayers, o.DxfRooms);
      // The summary goes to the error stream: it is a note on the import, and standard output must
      // hold the result alone.
      if (!plan.Summary.empty())
        std::cerr << "kavelund-calc: " << o.Plan << ": " << plan.Summary << "\n";
    } catch (const EInOutError& e) {
      DrawingFailure(o.Plan, e);
      return 1;
    }
    // A drawing can be read without error and still hold coordinates beyond what the plan allows;
    // such a run ends here, before any placement or layout.
    if (!CoordinatesInRange(storage.Contours())) {
      Fail(FileFailureText(TFileAction::OpenDrawing, o.Plan, nullptr));
      return 1;
    }
  } else {
    const TOpenResult opened = session.OpenPlan(o.Plan);
    // Three outcomes are told apart: an error with its reason, a warning that doesn't stop the
    // run, and a failure without a reason. The warning is printed before Ok is tested, so it is
    // seen in the last case too.
    if (opened.Error) {
      Fail(FileFailureText(TFileAction::OpenPlan, o.Plan, &*opened.Error));
      return 1;
    }
    if (!opened.Warning.empty())
      std::cerr << "kavelund-calc: " << o.Plan << ": " << opened.Warning << "\n";
    if (!opened.Ok) {
      Fail(FileFailureText(TFileAction::OpenPlan, o.Plan, nullptr));
      return 1;
    }
  }
  if (o.Tiles) storage.SetTileSystem(static_cast<TTileSystem>(o.Tiles));
  if (!o.Params.empty()) try {
      // The text returned holds one warning a line. A line that begins with the file's name in the
      // usual form is printed as it is, the others get the path in front; rfind with position 0
      // tests for that beginning.
      std::istringstream warning(session.ReadParams(o.Params));
      // The line on values out of range names the file itself.
      for (std::string line; std::getline(warning, line);)
        Fail(line.rfind(Tr("TParamsFile", "Файл параметров «"), 0) == 0 ? line : o.Params + ": " + line);
    } catch (const EInOutError& e) {
      Fail(FileFailureText(TFileAction::ReadParams, o.Params, &e));
      return 1;
    }
  // From here the command line overrides the parameters file, so this has to stay after
  // ReadParams. The test is >= 0 so that a margin of 0 replaces the file's.
  if (o.Margin >= 0) storage.Purchase().Margin = o.Margin;
  if (o.HangerSpacing >= 0) storage.Purchase().HangerSpacing = o.HangerSpacing;
  TPurchaseSettings& kit = storage.Purchase();
  // Pairs each option with the setting it replaces. Those left at -1 are skipped; a price of 0 is
  // written like any other.
  for (auto [given, setting] :
       {std::pair{o.HangerPrice, &kit.HangerPrice}, std::pair{o.RodPrice, &kit.RodPrice},
        std::pair{o.AnchorPrice, &kit.AnchorPrice}, std::pair{o.DowelPrice, &kit.DowelPrice},
        std::pair{o.DropHeight, &kit.DropHeight}, std::pair{o.DowelSpacing, &kit.DowelSpacing},
        std::pair{o.TilesPerBox, &kit.TilesPerBox}, std::pair{o.RunnersPerBox, &kit.RunnersPerBox}})
    if (given >= 0) *setting = given;
  if (o.MinBorder >= 0) storage.Placement().MinBorder = o.MinBorder;
  if (o.Mains == "x") storage.SetMains(TMainsDirection::mdAlongX);
  if (o.Mains == "y") storage.SetMains(TMainsDirection::mdAlongY);
  // Written on every run, so without "--mains auto" the direction isn't searched, whatever was set
  // there before.
  storage.Placement().MainsAuto = o.Mains == "auto";
  // The placement last, priced with the prices, settings and tile system just set.
  if (o.PerRoom) {
    // The offset is applied first and the rule below then comes out as Manual, because --offset
    // excludes the other placement options.
    if (o.Offset) session.PlaceAt({o.XOffset, o.YOffset});
    const TRoomRule rule = o.SnapCorner   ? TRoomRule::Corner
                           : o.SnapSides  ? TRoomRule::Sides
                           : o.SnapCenter ? TRoomRule::Centre
                           : o.Best       ? TRoomRule::Cheapest
                                          : TRoomRule::Manual;
    // The search may bring a problem, rooms it couldn't change, grids for the rooms or one
    // placement for the whole plan. None of these ends the run: messages go to the error stream
    // and the table is printed for whatever grids are in place afterwards.
    const TRoomPlacements found = session.FindRoomPlacements(rule);
    if (found.Problem)
      std::cerr << "kavelund-calc: " << Tr("kavelund-calc", "сетки комнат не заданы: ")
                << Tr("TPlacementSearch", found.Problem) << "\n";
    else if (found.OutOfMemory)
      std::cerr << "kavelund-calc: "
                << Tr("kavelund-calc", "сетки комнат не заданы: не хватило памяти") << "\n";
    for (const int32_t room : found.FixturesBlock)
      std::cerr << "kavelund-calc: " << Tr("kavelund-calc", "сетка комнаты ") << room
                << Tr("kavelund-calc", " не изменена: ни одно смещение не оставляет светильники "
                                       "на целых плитках")
                << "\n";
    if (found.Grids) storage.SetRoomGrids(*found.Grids);
    if (found.PlanWide) {
      session.Place(*found.PlanWide);
      std::cerr << "kavelund-calc: "
                << Tr("kavelund-calc",
                      "одна сетка на весь план дешевле сеток комнат; она и оставлена")
                << "\n";
    }
  } else if (o.Offset) {
    session.PlaceAt({o.XOffset, o.YOffset});
  } else if (o.SnapCenter || o.Best) {
    // A plan without an area keeps its offsets; the table follows all the same.
    const TPlacementFound found =
        session.FindPlacement(o.Best ? TPlacementRule::Cheapest : TPlacementRule::Centre);
    // One branch at most is taken. In all but the second the old offsets stay and the user is told
    // why, and the layout goes on with them.
    if (found.Problem)
      std::cerr << "kavelund-calc: " << Tr("kavelund-calc", "смещение сетки не изменено: ")
                << Tr("TPlacementSearch", found.Problem) << "\n";
    else if (found.Placement)
      session.Place(*found.Placement);
    else if (found.FixturesBlock)
      std::cerr << "kavelund-calc: "
                << Tr("kavelund-calc", "смещение сетки не изменено: ни одно смещение не оставляет "
                                       "светильники на целых плитках")
                << "\n";
    else if (found.OutOfMemory)
      std::cerr << "kavelund-calc: "
                << Tr("kavelund-calc", "смещение сетки не изменено: не хватило памяти") << "\n";
  }
  // Rooms with grids of their own snap by their own rule.
  if (!o.PerRoom) session.SetSnaps(o.SnapCorner, o.SnapSides);
  // The default width comes from the contours' bounds, so the plan has to be open by now.
  grid.SetPlanWidth(o.PlanSize > 0 ? o.PlanSize : DefaultPlanSize(storage.Contours().Bounds()));
  std::string failure;
  // Has to be set before LayOut. The message is only stored; it is looked at after MeasureArea, so
  // one test covers both steps, and the last message is the one shown.
  grid.OnError = [&failure](const std::string& message) { failure = message; };
  // The order of the main window's open command; the report measures the area last.
  session.LayOut(TLayoutOrder::TilesFirst);
  session.MeasureArea();
  if (!failure.empty()) {
    Fail(Tr("kavelund-calc", "Не удалось разложить план «") + o.Plan +
         Tr("kavelund-calc", "»: не хватило памяти (") + failure + ").");
    return 1;
  }
  if (o.FixtureRows > 0) {
    const TFixtureTypes& types = storage.FixtureTypes();
    // Resolved in this order: nothing given means the first type, a known name is used as it is,
    // and otherwise a number from 1 picks from the list, so "2" means types[1]. A type actually
    // named "2" therefore wins over the second in the list.
    std::string type = o.FixtureType;
    int32_t number = 0;
    if (type.empty() && !types.empty()) type = types.front().Name;
    else if (!FixtureTypeNamed(types, type) && ParseMillimetres(type, number) && number >= 1 &&
             static_cast<size_t>(number) <= types.size())
      type = types[static_cast<size_t>(number - 1)].Name;
    // Also catches a plan without any types, for which neither branch above finds a name. It
    // counts as a bad parameter, hence status 2.
    if (!FixtureTypeNamed(types, type)) {
      Fail(Tr("kavelund-calc", "нет такого типа светильника: ") + o.FixtureType);
      return 2;
    }
    // Comes before Bill and the room summaries, so that the table and the lists printed below are
    // made with these fixtures in the plan.
    session.PlaceEvenFixtures(0, o.FixtureRows, o.FixtureColumns, type);
  }
  const TReportTable table = session.Bill();
  // Holds either JSON keys, which Json inserts into its object, or a finished line, which is added
  // after the text table. It stays empty when there is no border rule.
  std::string borders;
  if (storage.Placement().MinBorder > 0) {
    const TBorderPlan plan = BorderPlanOf(storage.Contours(), storage.GridWidth(),
                                          storage.GridHeight(), storage.Placement().MinBorder);
    // Repeated on the error stream in both output forms, so a broken rule is noticed even when the
    // output goes to a file.
    if (!plan.Met()) std::cerr << "kavelund-calc: " << session.BorderNote() << "\n";
    borders = o.Json ? BorderJson(plan, storage) : session.BorderNote() + "\n";
  }
  std::optional<std::vector<TRoomSummary>> rooms;
  if (o.PerRoom) rooms = session.RoomSummaries();
  // Points into the optional above, so rooms must stay unchanged while it is in use; null tells
  // Json and Text to leave the rooms out.
  const std::vector<TRoomSummary>* shown = rooms ? &*rooms : nullptr;
  std::cout << (o.Json ? Json(storage, table, borders, shown)
                       : Text(storage, table, shown) + borders);
  // Sends the result out before the files are written: if one of them fails, the table has been
  // delivered and just the exit status tells of the failure.
  std::cout.flush();
  if (!o.ExportDxf.empty()) {
    try {
      ExportDxf(storage, o.ExportDxf, TDxfColours{});
    } catch (const EInOutError& e) {
      Fail(FileFailureText(TFileAction::ExportDrawing, o.ExportDxf, &e));
      return 1;
    }
  }
  // The spreadsheets' rooms part where some room has a grid of its own.
  std::vector<TRoomSummary> sheetRooms;
  // Depends on the plan having room grids, not on --per-room, since a plan may bring such grids
  // itself. The summaries made for the output are used again when there are any.
  if (!storage.RoomGrids().empty() && (!o.ExportXlsx.empty() || !o.ExportCsv.empty()))
    sheetRooms = rooms ? *rooms : session.RoomSummaries();
  // Both writers are called through one pointer type, so their signatures must stay the same. The
  // first failure ends the run, and the files that would follow, the PDF included, aren't written.
  for (const auto& [path, write] :
       {std::pair{o.ExportXlsx, &ExportEstimateXlsx}, std::pair{o.ExportCsv, &ExportEstimateCsv}}) {
    if (path.empty()) continue;
    try {
      write(storage, path, sheetRooms.empty() ? nullptr : &sheetRooms);
    } catch (const EInOutError& e) {
      std::cerr << "kavelund-calc: " << path << ": " << e.what() << "\n";
      return 1;
    }
  }
  if (!o.Report.empty()) {
    // Text needs the GUI library; without a display it draws off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created just for the PDF, so the other outputs need no display. The platform is chosen in
    // this constructor, so the variable above must be set before it, and the object must live
    // while the pages are drawn.
    QGuiApplication app(argc, argv);
    if (!WriteReport(session, o.Plan, o.Report, o.ReportLayout)) return 1;
  }
  // The stream remembers a failed write or flush, so output that couldn't be delivered, to a full
  // disk for example, gives 1 even though all else went well.
  return std::cout ? 0 : 1;
}
