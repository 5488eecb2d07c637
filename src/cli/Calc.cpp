// kavelund-calc: opens a plan as the main window does, lays it out and prints the report table.
#include <QGuiApplication>
#include <QLocale>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "layout/ReportTable.h"
#include "layout/SlabGrid.h"
#include "model/Storage.h"
#include "platform/BinaryFile.h"
#include "platform/qt/QtPrinter.h"
#include "report/FullReport.h"
#include "report/ReportBox.h"

namespace {

const char* const Usage =
    "Использование: kavelund-calc [--snap-corner | --snap-sides] [--plan-size ММ] [--json] "
    "[--report ОТЧЕТ.pdf] ПЛАН.kdf\n";

const char* const Help =
    "Раскладывает план потолка без окна программы: плитки, направляющие, площадь и периметр,\n"
    "и печатает таблицу отчета.\n"
    "\n"
    "  --snap-corner    привязать сетку плитки к верхнему левому краю плана\n"
    "  --snap-sides     привязать сетку плитки к ближайшим сторонам контуров\n"
    "  --plan-size ММ   ширина плана для измерения площади (500..30000 мм); по умолчанию\n"
    "                   наименьшая из 5000, 10000, ..., 30000, что вмещает план\n"
    "  --json           вывести результаты одним объектом JSON\n"
    "  --report ФАЙЛ    записать шесть страниц отчета в файл PDF\n"
    "  --help           показать эту справку\n"
    "  --version        показать версию\n"
    "\n"
    "Код выхода: 0 - готово, 1 - ошибка файла, 2 - ошибка в параметрах.\n";

struct TOptions {
  bool SnapCorner = false, SnapSides = false, Json = false;
  int32_t PlanSize = 0; // 0: chosen from the plan
  std::string Plan;
  std::string Report; // PDF file of the report pages, empty for none
};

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
    } else if (options && a == "--json") {
      o.Json = true;
    } else if (options && a == "--plan-size") {
      if (i + 1 >= argc) return UsageError("после --plan-size нужна ширина плана в мм");
      if (!ParseMillimetres(argv[++i], o.PlanSize))
        return UsageError("неверная ширина плана: " + std::string(argv[i]));
    } else if (options && a == "--report") {
      if (i + 1 >= argc || !*argv[i + 1]) return UsageError("после --report нужно имя файла PDF");
      o.Report = argv[++i];
    } else if (options && a.size() > 1 && a[0] == '-') {
      return UsageError("неизвестный параметр " + a);
    } else if (havePlan) {
      return UsageError("нужен ровно один файл плана");
    } else {
      o.Plan = a;
      havePlan = true;
    }
  }
  if (o.SnapCorner && o.SnapSides) return UsageError("--snap-corner и --snap-sides не совместимы");
  if (!havePlan) return UsageError("не указан файл плана");
  return -1;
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
      << ", \"perimeter_mm\": " << r.PerimeterLength << ", \"real_area_mm2\": " << r.RealArea
      << ", \"runner_pieces\": [" << s.Binds1().Count() << ", " << s.Binds2().Count() << ", "
      << s.Binds3().Count() << "], \"slab_count\": " << r.SlabCount
      << ", \"table\": {\"A\": " << g(t.A) << ", \"C\": " << g(t.C) << ", \"K\": " << t.K
      << ", \"La\": " << g(t.La) << ", \"Lr\": " << g(t.Lr) << ", \"O\": " << g(t.O)
      << ", \"R\": " << g(t.R) << ", \"Rm\": " << g(t.Rm) << ", \"Sa\": " << g(t.Sa)
      << ", \"Sc\": " << g(t.Sc) << ", \"So\": " << g(t.So) << ", \"total\": " << g(t.Total)
      << "}, \"x_offset\": " << s.XOffset() << ", \"y_offset\": " << s.YOffset() << "}\n";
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
  return out.str();
}

// The report's pages as the report window prints them, written to a PDF file.
bool WriteReport(TStorage& s, const std::string& fileName) {
  TReportBox box;
  box.RptOffsetX = box.RptOffsetY = 50;
  s.SetReportBox(&box);
  BuildReport(s, QLocale::system().decimalPoint().toStdString());
  s.SetReportBox(nullptr);
  TQtPdfPrinter pdf(QString::fromStdString(fileName));
  box.Printer = &pdf;
  box.PrintSelected();
  return pdf.Ok();
}

} // namespace

int main(int argc, char** argv) {
  TOptions o;
  if (const int status = ParseArguments(argc, argv, o); status >= 0) return status;
  TStorage storage;
  try {
    storage.LoadFromFile(o.Plan);
  } catch (const EInOutError& e) {
    std::cerr << "kavelund-calc: " << o.Plan << ": " << e.what() << "\n";
    return 1;
  }
  if (!CoordinatesInRange(storage.Contours())) {
    std::cerr << "kavelund-calc: " << o.Plan << ": Coordinates out of range\n";
    return 1;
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
  if (!o.Report.empty()) {
    // Text needs the GUI library; without a display it draws off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!WriteReport(storage, o.Report)) {
      std::cerr << "kavelund-calc: " << o.Report << ": Cannot write the report\n";
      return 1;
    }
  }
  return std::cout ? 0 : 1;
}
