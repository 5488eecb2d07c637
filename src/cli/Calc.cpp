// SPDX-License-Identifier: GPL-3.0-or-later
// kavelund-calc: opens a plan as the main window does, lays it out and prints the report table.
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>

#include <cctype>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cad/DxfDrawing.h"
#include "cad/DxfExport.h"
#include "cad/DxfPlan.h"
#include "layout/PlacementSearch.h"
#include "layout/ReportTable.h"
#include "layout/SlabGrid.h"
#include "model/ParamsFile.h"
#include "model/Storage.h"
#include "platform/BinaryFile.h"
#include "platform/qt/QtPrinter.h"
#include "report/FullReport.h"
#include "report/ReportBox.h"

namespace {

const char* const Usage =
    "Использование: kavelund-calc [--snap-corner | --snap-sides | --snap-center | --best | "
    "--offset X,Y] [--plan-size ММ] [--json] [--report ОТЧЕТ.pdf] [--tiles 600|610] "
    "[--params ФАЙЛ.kpm] [--margin M] [--hanger-spacing H] [--export-dxf ЧЕРТЕЖ.dxf] "
    "ПЛАН.kdf\n"
    "       kavelund-calc [параметры] [--dxf-units ЕД] [--dxf-layer СЛОЙ]... [--dxf-rooms] "
    "ЧЕРТЕЖ.dxf\n"
    "       kavelund-calc [--dxf-units ЕД] --dxf-list-layers ЧЕРТЕЖ.dxf\n";

const char* const Help =
    "Раскладывает план потолка без окна программы: плитки, направляющие, площадь и периметр,\n"
    "и печатает таблицу отчета.\n"
    "\n"
    "  --snap-corner    привязать сетку плитки к верхнему левому краю плана\n"
    "  --snap-sides     привязать сетку плитки к ближайшим сторонам контуров\n"
    "  --snap-center    сетка по центру: поровну широкие края плиток с обеих сторон плана\n"
    "  --best           самое дешевое смещение сетки из всех (по сумме к оплате)\n"
    "  --offset X,Y     разложить со смещением сетки X, Y мм вместо смещения из плана\n"
    "  --plan-size ММ   ширина плана (500..30000 мм); по умолчанию наименьшая из 5000,\n"
    "                   10000, ..., 30000, что вмещает план; площадь меряется по всему плану\n"
    "  --json           вывести результаты одним объектом JSON\n"
    "  --report ФАЙЛ    записать шесть страниц отчета в файл PDF\n"
    "  --tiles 600|610  система плитки: 600 мм (направляющие 3600, 1200, 600, уголок 3000)\n"
    "                   или 610 мм (3650, 1220, 610, уголок 3050); по умолчанию та, что\n"
    "                   записана в плане\n"
    "  --params ФАЙЛ    взять цены и настройки из файла параметров (.kpm); по умолчанию\n"
    "                   те же, что у программы без файла параметров\n"
    "  --margin M       запас плитки к закупке, целых процентов (0..100; по умолчанию 0)\n"
    "  --hanger-spacing H  шаг подвесов по главным направляющим, мм (100..10000;\n"
    "                   по умолчанию 1200)\n"
    "  --export-dxf ФАЙЛ  записать разложенный план чертежом DXF: контуры, плитки, направляющие\n"
    "  --dxf-units ЕД   единицы чертежа DXF: mm, cm, m, in, ft; по умолчанию из $INSUNITS,\n"
    "                   а без них миллиметры\n"
    "  --dxf-layer СЛОЙ взять контуры только с этого слоя чертежа (можно повторять);\n"
    "                   по умолчанию включенные слои с замкнутыми контурами, а у чертежа,\n"
    "                   выгруженного программой, только слой CONTOURS\n"
    "  --dxf-rooms      взять все комнаты, найденные по стенам из линий: проемы до 1000 мм\n"
    "                   закрываются, мебель меньше 1 м² не в счет, колонны остаются\n"
    "  --dxf-list-layers  перечислить слои чертежа: имя, число замкнутых контуров, число\n"
    "                   линий и состояние (включен, выключен, заморожен) через табуляцию\n"
    "  --help           показать эту справку\n"
    "  --version        показать версию\n"
    "\n"
    "Код выхода: 0 - готово, 1 - ошибка файла, 2 - ошибка в параметрах.\n";

struct TOptions {
  bool SnapCorner = false, SnapSides = false, SnapCenter = false, Best = false, Json = false;
  bool Offset = false;
  int32_t XOffset = 0, YOffset = 0;
  int32_t PlanSize = 0; // 0: chosen from the plan
  std::string Plan;
  std::string Report;                      // PDF file of the report pages, empty for none
  std::string Params;                      // parameters file, empty for the defaults
  int32_t Margin = -1, HangerSpacing = -1; // -1: as the parameters give them
  int32_t Tiles = 0;                       // 0: the plan's own system
  std::string ExportDxf; // drawing of the laid-out plan, empty for none
  std::optional<TDxfUnits> DxfUnits;
  std::vector<std::string> DxfLayers;
  bool DxfRooms = false, DxfListLayers = false;
};

bool IsDxf(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& c : ext)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".dxf";
}

int UsageError(const std::string& problem) {
  std::cerr << "kavelund-calc: " << problem << "\n" << Usage;
  return 2;
}

bool ParseMillimetres(const std::string& text, int32_t& value) {
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  value = std::stoi(text);
  return true;
}

// "X,Y": two whole numbers of millimetres, either may be negative.
bool ParseOffsets(const std::string& text, int32_t& x, int32_t& y) {
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  auto number = [](const std::string& t, int32_t& v) {
    const bool negative = !t.empty() && t[0] == '-';
    const std::string digits = negative ? t.substr(1) : t;
    if (!ParseMillimetres(digits, v) || v > CoordinateRange) return false;
    if (negative) v = -v;
    return true;
  };
  return number(text.substr(0, comma), x) && number(text.substr(comma + 1), y);
}

// Returns -1 when the run should go on, otherwise the exit status.
int ParseArguments(int argc, char** argv, TOptions& o) {
  bool options = true, havePlan = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (options && a == "--") {
      options = false;
    } else if (options && a == "--help") {
      std::cout << Usage << "\n" << Help;
      return 0;
    } else if (options && a == "--version") {
      std::cout << "kavelund-calc " << KAVELUND_VERSION << "\n";
      return 0;
    } else if (options && a == "--snap-corner") {
      o.SnapCorner = true;
    } else if (options && a == "--snap-sides") {
      o.SnapSides = true;
    } else if (options && a == "--snap-center") {
      o.SnapCenter = true;
    } else if (options && a == "--best") {
      o.Best = true;
    } else if (options && a == "--offset") {
      if (i + 1 >= argc) return UsageError("после --offset нужно смещение сетки X,Y в мм");
      if (!ParseOffsets(argv[++i], o.XOffset, o.YOffset))
        return UsageError("неверное смещение сетки: " + std::string(argv[i]));
      o.Offset = true;
    } else if (options && a == "--json") {
      o.Json = true;
    } else if (options && a == "--plan-size") {
      if (i + 1 >= argc) return UsageError("после --plan-size нужна ширина плана в мм");
      // Outside the plan box's sizes the width would be changed silently.
      if (!ParseMillimetres(argv[++i], o.PlanSize) || o.PlanSize < 500 || o.PlanSize > 30000)
        return UsageError("неверная ширина плана: " + std::string(argv[i]));
    } else if (options && a == "--tiles") {
      if (i + 1 >= argc) return UsageError("после --tiles нужна система плитки: 600 или 610");
      if (!ParseMillimetres(argv[++i], o.Tiles) || !TileSystemValid(o.Tiles))
        return UsageError("неверная система плитки: " + std::string(argv[i]));
    } else if (options && a == "--params") {
      if (i + 1 >= argc || !*argv[i + 1])
        return UsageError("после --params нужно имя файла параметров");
      o.Params = argv[++i];
    } else if (options && a == "--margin") {
      if (i + 1 >= argc) return UsageError("после --margin нужен запас в процентах");
      if (!ParseMillimetres(argv[++i], o.Margin) || !TPurchaseSettings::MarginValid(o.Margin))
        return UsageError("неверный запас плитки: " + std::string(argv[i]));
    } else if (options && a == "--hanger-spacing") {
      if (i + 1 >= argc) return UsageError("после --hanger-spacing нужен шаг подвесов в мм");
      if (!ParseMillimetres(argv[++i], o.HangerSpacing) ||
          !TPurchaseSettings::HangerSpacingValid(o.HangerSpacing))
        return UsageError("неверный шаг подвесов: " + std::string(argv[i]));
    } else if (options && a == "--report") {
      if (i + 1 >= argc || !*argv[i + 1]) return UsageError("после --report нужно имя файла PDF");
      o.Report = argv[++i];
    } else if (options && a == "--export-dxf") {
      if (i + 1 >= argc || !*argv[i + 1])
        return UsageError("после --export-dxf нужно имя файла DXF");
      o.ExportDxf = argv[++i];
    } else if (options && a == "--dxf-units") {
      if (i + 1 >= argc) return UsageError("после --dxf-units нужны единицы: mm, cm, m, in, ft");
      o.DxfUnits = ParseDxfUnits(argv[++i]);
      if (!o.DxfUnits) return UsageError("неизвестные единицы чертежа: " + std::string(argv[i]));
    } else if (options && a == "--dxf-layer") {
      if (i + 1 >= argc) return UsageError("после --dxf-layer нужно имя слоя");
      o.DxfLayers.push_back(argv[++i]);
    } else if (options && a == "--dxf-rooms") {
      o.DxfRooms = true;
    } else if (options && a == "--dxf-list-layers") {
      o.DxfListLayers = true;
    } else if (options && a.size() > 1 && a[0] == '-') {
      return UsageError("неизвестный параметр " + a);
    } else if (havePlan) {
      return UsageError("нужен ровно один файл плана");
    } else {
      o.Plan = a;
      havePlan = true;
    }
  }
  if (int(o.SnapCorner) + int(o.SnapSides) + int(o.SnapCenter) + int(o.Best) + int(o.Offset) > 1)
    return UsageError(
        "--snap-corner, --snap-sides, --snap-center, --best и --offset не совместимы");
  if (!havePlan) return UsageError("не указан файл плана");
  if ((o.DxfUnits || !o.DxfLayers.empty() || o.DxfRooms || o.DxfListLayers) && !IsDxf(o.Plan))
    return UsageError("--dxf-units и --dxf-layer относятся только к чертежам DXF");
  return -1;
}

// The screen styles and the grid of the parameters file have no use here.
class TNoGrid : public TGridParams {
public:
  int32_t GridSize() const override { return 610; }
  bool Invisible() const override { return false; }
  bool SnapToGrid() const override { return false; }
  bool SoftSnap() const override { return false; }
  TColor GridColor() const override { return 0; }
  void SetGridSize(int32_t) override {}
  void SetInvisible(bool) override {}
  void SetSnapToGrid(bool) override {}
  void SetSoftSnap(bool) override {}
  void SetGridColor(TColor) override {}
};

// Prices, print styles and purchase settings from the file into the document.
void ReadParams(TStorage& s, const std::string& path) {
  TContourStyle contour;
  TSlabStyle slab1, slab2, slab3;
  TBindStyle bind1, bind2, bind3;
  TNoGrid grid;
  ReadParamsFile(path, {contour, s.ContourStyle(), slab1, slab2, slab3, s.Slab1Style(),
                        s.Slab2Style(), bind1, bind2, bind3, s.Bind1Style(), s.Bind2Style(),
                        s.Bind3Style(), grid, s.Prices(), s.Purchase()});
}

int32_t DefaultPlanSize(const TBounds& b) {
  return SmallestPlanSize(b.MaxX);
}

std::string Json(TStorage& s, const TReportTable& t) {
  const TResultStorage& r = s.Results();
  auto g = [](double v) { return FormatGeneral(v, "."); };
  std::ostringstream out;
  out << "{\"bind_counts\": [" << r.BindCount(1) << ", " << r.BindCount(2) << ", " << r.BindCount(3)
      << "], \"cut_slabs\": " << s.CutSlabs().Count()
      << ", \"full_slabs\": " << s.FullSlabs().Count()
      << ", \"perimeter_mm\": " << r.PerimeterLength
      << ", \"purchase\": {\"tiles\": " << t.Purchase.Tiles << ", \"runners\": ["
      << t.Purchase.Runners[0] << ", " << t.Purchase.Runners[1] << ", " << t.Purchase.Runners[2]
      << "], \"wall_angle\": " << t.Purchase.WallAngle << ", \"hangers\": " << t.Purchase.Hangers
      << "}, \"real_area_mm2\": " << r.RealArea << ", \"runner_pieces\": [" << s.Binds1().Count()
      << ", " << s.Binds2().Count() << ", " << s.Binds3().Count()
      << "], \"slab_count\": " << r.SlabCount << ", \"table\": {\"A\": " << g(t.A)
      << ", \"C\": " << g(t.C) << ", \"K\": " << t.K << ", \"La\": " << g(t.La)
      << ", \"Lr\": " << g(t.Lr) << ", \"O\": " << g(t.O) << ", \"R\": " << g(t.R)
      << ", \"Rm\": " << g(t.Rm) << ", \"Sa\": " << g(t.Sa) << ", \"Sc\": " << g(t.Sc)
      << ", \"So\": " << g(t.So) << ", \"total\": " << g(t.Total)
      << "}, \"tile_system\": " << static_cast<int32_t>(s.TileSystem())
      << ", \"x_offset\": " << s.XOffset() << ", \"y_offset\": " << s.YOffset() << "}\n";
  return out.str();
}

// The table rows tab-separated, blank cells kept where a later cell follows.
std::string Text(TStorage& s, const TReportTable& t) {
  std::ostringstream out;
  out << "Смещение сетки: X " << s.XOffset() << " мм, Y " << s.YOffset()
      << " мм; целых плиток: " << s.FullSlabs().Count()
      << ", резаных плиток: " << s.CutSlabs().Count() << "\n";
  const std::string sep = QLocale::system().decimalPoint().toStdString();
  for (const TReportRow& row : ReportRows(t, sep)) {
    std::vector<std::string> cells{row.Label, row.Quantity, row.Price, row.Amount};
    while (cells.size() > 1 && cells.back().empty())
      cells.pop_back();
    for (size_t i = 0; i < cells.size(); ++i)
      out << (i ? "\t" : "") << cells[i];
    out << "\n";
  }
  out << PurchaseTitle << "\n";
  for (const TReportRow& row : PurchaseRows(t))
    out << row.Label << "\t" << row.Quantity << "\n";
  return out.str();
}

// The report's pages as the report window prints them, written to a PDF file.
bool WriteReport(TStorage& s, TSlabGrid& grid, const std::string& plan,
                 const std::string& fileName) {
  grid.LayOutIfStale();
  TReportBox box;
  box.RptOffsetX = box.RptOffsetY = 50;
  box.PlanName = QFileInfo(QString::fromStdString(plan)).fileName().toStdString();
  s.SetReportBox(&box);
  BuildReport(s, QLocale::system().decimalPoint().toStdString());
  s.SetReportBox(nullptr);
  TQtPdfPrinter pdf(QString::fromStdString(fileName));
  box.Printer = &pdf;
  box.PrintSelected();
  return pdf.Ok();
}

// The drawing's layers, one a line: name, closed outlines, lines, state.
int ListLayers(const TOptions& o) {
  TDxfDrawing d;
  try {
    d = ReadDxfFile(o.Plan, {o.DxfUnits});
  } catch (const EInOutError& e) {
    std::cerr << "kavelund-calc: " << e.what() << "\n";
    return 1;
  }
  std::vector<int64_t> lines(d.Layers.size(), 0);
  for (const TDxfPath& p : d.Paths)
    ++lines[static_cast<size_t>(p.Layer)];
  for (size_t i = 0; i < d.Layers.size(); ++i) {
    const TDxfLayer& l = d.Layers[i];
    std::cout << l.Name << "\t" << l.Outlines << "\t" << lines[i] << "\t"
              << (l.Frozen ? "заморожен" : l.Off ? "выключен" : "включен") << "\n";
  }
  return 0;
}

} // namespace

int main(int argc, char** argv) {
  TOptions o;
  if (const int status = ParseArguments(argc, argv, o); status >= 0) return status;
  TStorage storage;
  if (o.DxfListLayers) return ListLayers(o);
  if (IsDxf(o.Plan)) {
    // The drawing's errors name the file themselves.
    try {
      const TDxfPlan plan =
          o.DxfRooms ? ImportDxfRooms(o.Plan, {o.DxfUnits}, o.DxfLayers, storage.GridWidth())
                     : ImportDxfFile(o.Plan, {o.DxfUnits}, o.DxfLayers, storage.GridWidth());
      PutContours(plan, storage.Contours());
      if (!plan.Summary.empty())
        std::cerr << "kavelund-calc: " << o.Plan << ": " << plan.Summary << "\n";
    } catch (const EInOutError& e) {
      std::cerr << "kavelund-calc: " << e.what() << "\n";
      return 1;
    }
  } else {
    try {
      storage.LoadFromFile(o.Plan);
    } catch (const EInOutError& e) {
      std::cerr << "kavelund-calc: " << o.Plan << ": " << e.what() << "\n";
      return 1;
    }
  }
  if (!storage.LoadWarning.empty())
    std::cerr << "kavelund-calc: " << o.Plan << ": " << storage.LoadWarning << "\n";
  if (o.Tiles) storage.SetTileSystem(static_cast<TTileSystem>(o.Tiles));
  if (!CoordinatesInRange(storage.Contours())) {
    std::cerr << "kavelund-calc: " << o.Plan << ": Coordinates out of range\n";
    return 1;
  }
  if (!o.Params.empty()) try {
      ReadParams(storage, o.Params);
    } catch (const EInOutError& e) {
      std::cerr << "kavelund-calc: " << o.Params << ": " << e.what() << "\n";
      return 1;
    }
  if (o.Margin >= 0) storage.Purchase().Margin = o.Margin;
  if (o.HangerSpacing >= 0) storage.Purchase().HangerSpacing = o.HangerSpacing;
  // The placement last, priced with the prices, settings and tile system just set.
  if (o.Offset) {
    storage.SetXOffset(o.XOffset);
    storage.SetYOffset(o.YOffset);
  } else if (o.SnapCenter || o.Best) {
    // A plan without an area keeps its offsets; the table follows all the same.
    if (const char* problem = PlacementProblem(storage)) {
      std::cerr << "kavelund-calc: смещение сетки не изменено: " << problem << "\n";
    } else if (o.SnapCenter) {
      const TOffsets c =
          CentreOffsets(storage.Contours().Bounds(), storage.GridWidth(), storage.GridHeight());
      storage.SetXOffset(c.X);
      storage.SetYOffset(c.Y);
    } else {
      TSearchControl control;
      if (const auto best = TPlacementSearch(storage).Run(&control)) {
        storage.SetXOffset(best->XOffset);
        storage.SetYOffset(best->YOffset);
      } else if (control.OutOfMemory) {
        std::cerr << "kavelund-calc: смещение сетки не изменено: не хватило памяти\n";
      }
    }
  }
  TSlabGrid grid;
  grid.SetStorage(&storage);
  grid.SetSnapCorner(o.SnapCorner);
  grid.SetSnapSides(o.SnapSides);
  grid.SetPlanWidth(o.PlanSize > 0 ? o.PlanSize : DefaultPlanSize(storage.Contours().Bounds()));
  std::string failure;
  grid.OnError = [&failure](const std::string& message) { failure = message; };
  // The order of the main window's open command; the report measures the area last.
  grid.LayTiles();
  grid.LayRunners();
  grid.MeasureArea();
  if (!failure.empty()) {
    std::cerr << "kavelund-calc: " << o.Plan << ": " << failure << "\n";
    return 1;
  }
  const TReportTable table = ReportTable(storage);
  std::cout << (o.Json ? Json(storage, table) : Text(storage, table));
  std::cout.flush();
  if (!o.ExportDxf.empty()) {
    try {
      ExportDxf(storage, o.ExportDxf, TDxfColours{});
    } catch (const EInOutError& e) {
      std::cerr << "kavelund-calc: " << o.ExportDxf << ": " << e.what() << "\n";
      return 1;
    }
  }
  if (!o.Report.empty()) {
    // Text needs the GUI library; without a display it draws off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!WriteReport(storage, grid, o.Plan, o.Report)) {
      std::cerr << "kavelund-calc: " << o.Report << ": Cannot write the report\n";
      return 1;
    }
  }
  return std::cout ? 0 : 1;
}
