// SPDX-License-Identifier: GPL-3.0-or-later
// Report pages: the table of quantities and costs, and the plan drawings scaled to the page.
#include "report/FullReport.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "layout/BorderRule.h"
#include "layout/ReportTable.h"
#include "model/Storage.h"
#include "model/TypesDef.h"
#include "platform/Translate.h"
#include "report/ReportBox.h"

namespace {

// The plan's extent in 0.1 mm, as the drawing pages scale it.
struct TExtent {
  int64_t MinX = 0, MinY = 0, W = 0, H = 0;
};

TExtent PlanExtent(TStorage& s) {
  const TBounds& b = s.Contours().Bounds();
  TExtent e;
  // A plan without points has no bounds yet; it is drawn as one at the origin.
  if (b.MaxX < b.MinX || b.MaxY < b.MinY) return e;
  e.MinX = b.MinX;
  e.MinY = b.MinY;
  e.W = 10 * (int64_t(b.MaxX) - b.MinX);
  e.H = 10 * (int64_t(b.MaxY) - b.MinY);
  return e;
}

int32_t Tx(const TReportBox& box, const TExtent& e, int32_t x) {
  return RoundHalfEven(double(x - e.MinX) * 10 * box.Placement.Scale) + box.Placement.OriginX;
}
int32_t Ty(const TReportBox& box, const TExtent& e, int32_t y) {
  return RoundHalfEven(double(y - e.MinY) * 10 * box.Placement.Scale) + box.Placement.OriginY;
}

void SetFont(TReportBox& box, int32_t height, uint8_t style) {
  box.Font().SetName("Times New Roman");
  box.Font().SetHeight(height);
  box.Font().SetColor(clBlack);
  box.Font().SetStyle(style);
}

void SetPenAndBrush(TReportBox& box, const TPen& pen, const TBrush& brush) {
  CopyPen(pen, box.Pen());
  box.Brush().SetColor(brush.Color());
  box.Brush().SetStyle(brush.Style());
}

// Where the figures of a drawing go: the whole page, or cut to the window of one sheet.
struct TFigures {
  TReportBox& Box;
  const TPageWindow* Clip = nullptr;

  void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (Clip && !ClipLine(*Clip, x1, y1, x2, y2)) return;
    Box.AddLine(x1, y1, x2, y2);
  }
  void Rect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (Clip && !ClipRect(*Clip, x1, y1, x2, y2)) return;
    Box.AddRectangle(x1, y1, x2, y2);
  }
  // A point's mark belongs to the sheet its point is on.
  void Mark(int32_t x, int32_t y, int32_t half) {
    if (Clip && (x < Clip->Left || x > Clip->Right || y < Clip->Top || y > Clip->Bottom)) return;
    Rect(x - half, y - half, x + half, y + half);
  }
};

template <class List> void AddSlabs(TFigures& out, const TExtent& e, List& list) {
  // Tile records lie 1 mm inside their grid lines; the drawing shows the grid-line rectangle.
  for (int32_t i = 0; i < list.Count(); ++i) {
    const auto& t = list[i];
    out.Rect(Tx(out.Box, e, t.Left - 1), Ty(out.Box, e, t.Top - 1), Tx(out.Box, e, t.Right + 1),
             Ty(out.Box, e, t.Bottom + 1));
  }
}

void AddRunners(TFigures& out, const TExtent& e, TBinds& list, TBindStyle& style) {
  TReportBox& box = out.Box;
  for (int32_t i = 0; i < list.Count(); ++i) {
    const TBind& b = list[i];
    const int32_t x1 = Tx(out.Box, e, b.X1), y1 = Ty(out.Box, e, b.Y1);
    const int32_t x2 = Tx(out.Box, e, b.X2), y2 = Ty(out.Box, e, b.Y2);
    CopyPen(style.LineStyle(), box.Pen());
    out.Line(x1, y1, x2, y2);
    // End marks are always squares 0.8 mm across, whatever the node style's size and shape.
    SetPenAndBrush(box, style.NodeStyle().Pen(), style.NodeStyle().Brush());
    out.Mark(x1, y1, 4);
    out.Mark(x2, y2, 4);
  }
}

// Each fixture over its tiles in its type's print style, with a frame inside; one not on whole
// tiles crossed out.
void AddFixtures(TStorage& s, TFigures& out, const TExtent& e) {
  if (s.Fixtures().empty()) return;
  TReportBox& box = out.Box;
  const std::vector<bool> placed = FixturesPlaced(s);
  for (size_t i = 0; i < placed.size(); ++i) {
    const TFixture& f = s.Fixtures()[i];
    const TSlabRect b = FixtureBox(s, f);
    const TFixtureType* type = FixtureTypeNamed(s.FixtureTypes(), f.Type);
    const TFixtureStyle style = type ? type->Print : TFixtureStyle{};
    TPen pen;
    pen.SetColor(style.Line);
    CopyPen(pen, box.Pen());
    box.Brush().SetColor(style.Fill);
    box.Brush().SetStyle(style.Hatch);
    const int32_t x1 = Tx(box, e, b.Left), y1 = Ty(box, e, b.Top);
    const int32_t x2 = Tx(box, e, b.Right), y2 = Ty(box, e, b.Bottom);
    out.Rect(x1, y1, x2, y2);
    const int32_t dx = (x2 - x1) / (type && type->Cells == 2 && !f.Across ? 12 : 6);
    const int32_t dy = (y2 - y1) / (type && type->Cells == 2 && f.Across ? 12 : 6);
    box.Brush().SetStyle(TBrushStyle::bsClear);
    out.Rect(x1 + dx, y1 + dy, x2 - dx, y2 - dy);
    if (placed[i]) continue;
    pen.SetColor(clRed);
    CopyPen(pen, box.Pen());
    out.Line(x1, y1, x2, y2);
    out.Line(x2, y1, x1, y2);
  }
}

void AddTilesTo(TStorage& s, TFigures& out) {
  const TExtent e = PlanExtent(s);
  SetPenAndBrush(out.Box, s.Slab1Style().Pen(), s.Slab1Style().Brush());
  AddSlabs(out, e, s.CutSlabs());
  SetPenAndBrush(out.Box, s.Slab2Style().Pen(), s.Slab2Style().Brush());
  AddSlabs(out, e, s.FullSlabs());
  AddFixtures(s, out, e);
}

void AddContoursTo(TStorage& s, TFigures& out) {
  TReportBox& box = out.Box;
  const TExtent e = PlanExtent(s);
  TContours& c = s.Contours();
  c.SelectContour(0);
  if (c.PointCount() == 0) return;
  TContourStyle& style = s.ContourStyle();
  // Up to contour 255 at least, which is left current, as it always was.
  for (int32_t n = 1; n <= std::max(c.LastContour(), TContours::FileContours); ++n) {
    c.SelectContour(n);
    const int32_t count = c.PointCount();
    if (count <= 0) continue;
    auto at = [&](int32_t i) {
      TPlanPoint p;
      c.GetPoint(i, p);
      return TPoint{Tx(out.Box, e, p.X), Ty(out.Box, e, p.Y)};
    };
    for (int32_t j = 0; j + 1 < count; ++j) {
      CopyPen(style.LineStyle(), box.Pen());
      const TPoint a = at(j), b = at(j + 1);
      out.Line(a.X, a.Y, b.X, b.Y);
    }
    auto node = [&](TNodeStyle& ns, int32_t i) {
      SetPenAndBrush(box, ns.Pen(), ns.Brush());
      const TPoint p = at(i);
      out.Mark(p.X, p.Y, 5);
    };
    node(style.FirstNode(), 0);
    for (int32_t i = 1; i <= count - 2; ++i)
      node(style.MidNode(), i);
    if (count >= 2) node(style.LastNode(), count - 1);
  }
}

// The page titles, the runner pages named after the plan's stock lengths.
std::vector<std::string> Titles(TStorage& s) {
  const TBindsLength& bl = s.BindsLength();
  auto page = [&](int n, int32_t length) {
    return Tr("TFullReport", "Страница  № ") + std::to_string(n) +
           Tr("TFullReport", "                                       Направляющие ") + MetresLabel(length) + Tr("TFullReport", " м.");
  };
  return {
      Tr("TFullReport", "Страница  № 2                                                                Плитка"),
      page(3, bl.Bind1()),
      page(4, bl.Bind2()),
      page(5, bl.Bind3()),
      Tr("TFullReport", "Страница  № 6                                           Все направляющие"),
  };
}

// The drawing pages' titles are 7 mm Times New Roman from (130, 100): 70 high, and the longest
// ends by x = 1760.
constexpr int32_t TitleRight = 1760, TitleBottom = 170;

// A tall plan's vertical ruler, 50 above the drawing, would run over the title. Such a drawing
// moves down until the ruler clears the title by 1 mm, and is made smaller where its horizontal
// ruler would then reach the bottom margin; plans whose ruler misses the title stay as they are.
void KeepTitlesClear(TReportBox& box, const TExtent& e, double w, double h, TPaperSize paper) {
  const int32_t rulerX = RoundHalfEven(double(e.W) * box.Placement.Scale) + box.Placement.OriginX + 50;
  const int32_t top = TitleBottom + 10 + 50;
  if (rulerX >= TitleRight || box.Placement.OriginY - 50 >= TitleBottom) return;
  // The horizontal ruler's box, 50 below the drawing and 110 high, ends 1 mm above the margin.
  const double room = paper.Height - 100 - 10 - 160 - top;
  if (h * box.Placement.Scale > room) box.Placement.Scale = room / h;
  box.Placement.OriginX = RoundHalfEven((paper.Width - w * box.Placement.Scale) / 4) + box.RptOffsetX;
  box.Placement.OriginY = top;
}

// The zooms are those of an A4 page; a larger paper is shown at the same width on screen.
void SetZoom(TReportBox& box, int32_t zoom) {
  if (box.CurrentPage()) box.CurrentPage()->SetZoom(RoundHalfEven(double(zoom) * 2100 / box.NewPageWidth));
}

// The plan fitted to one page, as the report has always drawn it.
void FitToPage(TReportBox& box, const TExtent& e, TPaperSize paper) {
  const double w = double(e.W < 10 ? 10 : e.W), h = double(e.H < 10 ? 10 : e.H);
  const double fx = (paper.Width - 450) / w, fy = (paper.Height - 470) / h;
  box.Placement.Scale = fx > fy ? fy : fx;
  box.Placement.OriginX = RoundHalfEven((paper.Width - w * box.Placement.Scale) / 4) + box.RptOffsetX;
  box.Placement.OriginY = RoundHalfEven((paper.Height - h * box.Placement.Scale) / 4) + box.RptOffsetY;
  KeepTitlesClear(box, e, w, h, paper);
}

TSheetGrid SheetsOf(TStorage& s, const TReportLayout& layout) {
  const TExtent e = PlanExtent(s);
  return SplitPlan(e.MinX, e.MinY, e.MinX + e.W / 10, e.MinY + e.H / 10, layout.Scale,
                   SheetFrame(PaperSize(layout.Paper)));
}

// The small plan of all the sheets with the one on view shaded, so that a sheet in the hand
// can be found on the floor: the outlines, the sheets' frames and their numbers.
void AddKeyPlan(TStorage& s, TReportBox& box, const TPageWindow& k, const TSheetGrid& g,
                int64_t current) {
  SetFont(box, 3, 0);
  box.AddText(k.Left, k.Top, Tr("TFullReport", "Схема листов"));
  const int32_t top = k.Top + 45;
  const double f = std::min(double(k.Right - k.Left) / double(g.Columns * g.SheetWidth),
                            double(k.Bottom - top) / double(g.Rows * g.SheetHeight));
  const auto kx = [&](int64_t x) { return k.Left + RoundHalfEven(double(x - g.Left) * f); };
  const auto ky = [&](int64_t y) { return top + RoundHalfEven(double(y - g.Top) * f); };
  box.Pen().SetColor(clBlack);
  box.Pen().SetStyle(TPenStyle::psSolid);
  box.Pen().SetWidth(0);
  for (int64_t i = 0; i < g.Count(); ++i) {
    const int64_t c = i % g.Columns, r = i / g.Columns;
    box.Brush().SetColor(RGB(210, 210, 210));
    box.Brush().SetStyle(i == current ? TBrushStyle::bsSolid : TBrushStyle::bsClear);
    box.AddRectangle(kx(g.Left + c * g.SheetWidth), ky(g.Top + r * g.SheetHeight),
                     kx(g.Left + (c + 1) * g.SheetWidth), ky(g.Top + (r + 1) * g.SheetHeight));
  }
  TContours& cs = s.Contours();
  for (int32_t n = 1; n <= cs.LastContour(); ++n) {
    cs.SelectContour(n);
    TPlanPoint a, b;
    for (int32_t j = 0; j + 1 < cs.PointCount(); ++j) {
      cs.GetPoint(j, a);
      cs.GetPoint(j + 1, b);
      box.AddLine(kx(a.X), ky(a.Y), kx(b.X), ky(b.Y));
    }
  }
  // Numbers where a sheet's frame is large enough to hold one.
  box.Brush().SetStyle(TBrushStyle::bsClear);
  if (g.SheetWidth * f < 60 || g.SheetHeight * f < 40) return;
  for (int64_t i = 0; i < g.Count(); ++i) {
    const int64_t c = i % g.Columns, r = i / g.Columns;
    box.AddText(kx(g.Left + c * g.SheetWidth) + 8, ky(g.Top + r * g.SheetHeight) + 4,
                std::to_string(i + 1));
  }
}

} // namespace

void AddTablePage(TStorage& s, TReportBox& box, const std::string& sep) {
  box.Brush().SetStyle(TBrushStyle::bsClear);
  SetFont(box, 16, fsBold | fsItalic);
  box.AddText(750, 200, Tr("TFullReport", "Отчет"));
  SetFont(box, 5, fsBold);
  box.AddRectangle(200, 500, 1850, 590);
  box.AddRectangle(200, 500, 1100, 1900);
  box.AddRectangle(1100, 500, 1320, 1900);
  box.AddRectangle(1320, 500, 1540, 1900);
  box.AddRectangle(1540, 500, 1850, 1900);
  box.AddText(350, 520, Tr("TFullReport", "Параметр"));
  box.AddText(1125, 520, Tr("TFullReport", "Кол-во"));
  box.AddText(1345, 520, Tr("TFullReport", "Цена"));
  box.AddText(1565, 520, Tr("TFullReport", "Сумма"));
  SetFont(box, 5, 0);
  const TReportTable table = ReportTable(s);
  int32_t y = 600;
  for (const TReportRow& row : ReportRows(table, sep)) {
    box.AddText(250, y, row.Label);
    if (!row.Quantity.empty()) box.AddText(1125, y, row.Quantity);
    if (!row.Price.empty()) box.AddText(1345, y, row.Price);
    if (!row.Amount.empty()) box.AddText(1565, y, row.Amount);
    y += 100;
  }
  // The purchase list below the table, its counts in the quantity column.
  SetFont(box, 5, fsBold);
  box.AddText(250, 2000, Tr("TReportTable", PurchaseTitle));
  SetFont(box, 5, 0);
  // The kit's rows, when priced, close up the list in a smaller face so that it stays above the
  // page's foot.
  const std::vector<TReportRow> purchase = PurchaseRows(table, sep);
  const int32_t step = std::min<int32_t>(100, 700 / static_cast<int32_t>(purchase.size()));
  if (step < 100) SetFont(box, 4, 0);
  y = 2100;
  for (const TReportRow& row : purchase) {
    box.AddText(250, y, row.Label);
    if (!row.Quantity.empty()) box.AddText(1125, y, row.Quantity);
    if (!row.Price.empty()) box.AddText(1345, y, row.Price);
    if (!row.Amount.empty()) box.AddText(1565, y, row.Amount);
    y += step;
  }
  // Fixtures not on whole tiles are in no count; the list says how many wait to be moved.
  if (!s.Fixtures().empty()) {
    const std::vector<bool> placed = FixturesPlaced(s);
    if (const auto off = std::count(placed.begin(), placed.end(), false); off > 0) {
      box.AddText(250, y + 50,
                  Tr("TFullReport", "Светильники не на целых плитках, не в счете: ") +
                      std::to_string(off));
      y += 100;
    }
  }
  // With the border rule on, the narrowest border of the layout under the list.
  if (s.Placement().MinBorder > 0) {
    const TBorderPlan borders =
        BorderPlanOf(s.Contours(), s.GridWidth(), s.GridHeight(), s.Placement().MinBorder);
    box.AddText(250, y + 50, BorderNote(borders, s.XOffset(), s.YOffset()));
  }
}

void AddTiles(TStorage& s, TReportBox& box) {
  TFigures out{box};
  AddTilesTo(s, out);
}

void AddRulers(TStorage& s, TReportBox& box) {
  const TExtent e = PlanExtent(s);
  box.Brush().SetColor(s.RulerBrush().Color());
  box.Brush().SetStyle(s.RulerBrush().Style());
  const int32_t m = RoundHalfEven(box.Placement.Scale * 10000);
  const int32_t w = RoundHalfEven(double(e.W) * box.Placement.Scale);
  const int32_t h = RoundHalfEven(double(e.H) * box.Placement.Scale);
  box.AddRuler(box.Placement.OriginX - 50, h + box.Placement.OriginY + 50, w + 100, 0, m);
  box.AddRuler(w + box.Placement.OriginX + 50, box.Placement.OriginY - 50, h + 100, 1, m);
}

void AddContours(TStorage& s, TReportBox& box) {
  TFigures out{box};
  AddContoursTo(s, out);
}

void AddCuttingPages(TStorage& s, TReportBox& box, int32_t firstPage) {
  constexpr int32_t Top = 350, Bottom = 2820, Step = 60, PiecesPerLine = 3;
  int32_t page = firstPage, y = Bottom;
  auto newPage = [&] {
    box.NewPage();
    SetFont(box, 7, fsUnderline);
    box.AddText(130, 100,
                Tr("TFullReport", "Страница  № ") + std::to_string(page++) + "                                       " +
                    Tr("TReportTable", CuttingTitle));
    SetFont(box, 4, fsBold);
    box.AddText(200, 260, Tr("TFullReport", "Кол-во"));
    box.AddText(380, 260, Tr("TFullReport", "Длина, мм"));
    box.AddText(620, 260, Tr("TFullReport", "Куски, мм (линия)"));
    box.AddText(1720, 260, Tr("TFullReport", "Остаток, мм"));
    SetFont(box, 4, 0);
    SetZoom(box, 250);
    y = Top;
  };
  newPage();
  for (const TCuttingRow& row : CuttingRows(s.Cutting())) {
    // Long lists of pieces go on as many lines as they need, a few pieces a line.
    std::vector<std::string> lines;
    std::string text = row.Pieces;
    for (;;) {
      size_t at = 0;
      for (int32_t n = 0; n < PiecesPerLine && at != std::string::npos; ++n)
        at = text.find(" + ", at ? at + 3 : 0);
      if (at == std::string::npos) break;
      lines.push_back(text.substr(0, at + 2));
      text = text.substr(at + 3);
    }
    lines.push_back(text);
    if (y + Step * static_cast<int32_t>(lines.size()) > Bottom && y > Top) newPage();
    box.AddText(200, y, std::to_string(row.Count));
    box.AddText(380, y, std::to_string(row.Stock));
    box.AddText(1720, y, std::to_string(row.Left));
    for (const std::string& line : lines) {
      if (y > Bottom) newPage();
      box.AddText(620, y, line);
      y += Step;
    }
  }
  if (y > Bottom) newPage();
  const TBindsLength& bl = s.BindsLength();
  const TResultStorage& r = s.Results();
  SetFont(box, 4, fsBold);
  box.AddText(200, y + Step / 2,
              Tr("TFullReport", "Итого: L-") + MetresLabel(bl.Bind1()) + " - " +
                  std::to_string(r.BindCount(1)) + Tr("TFullReport", " шт., L-") +
                  MetresLabel(bl.Bind2()) + " - " + std::to_string(r.BindCount(2)) +
                  Tr("TFullReport", " шт., L-") + MetresLabel(bl.Bind3()) + " - " +
                  std::to_string(r.BindCount(3)) + Tr("TFullReport", " шт."));
}

std::string RoomContoursText(const TRoomSummary& r) {
  std::string t;
  for (int32_t n : r.Contours)
    t += (t.empty() ? "" : ", ") + std::to_string(n);
  return t;
}

std::string RoomBordersText(const TRoomSummary& r) {
  return std::to_string(r.Borders.Left) + "/" + std::to_string(r.Borders.Right) + "/" +
         std::to_string(r.Borders.Top) + "/" + std::to_string(r.Borders.Bottom);
}

void AddRoomsPages(TReportBox& box, const std::vector<TRoomSummary>& rooms, const std::string& sep,
                   int32_t firstPage) {
  constexpr int32_t Top = 350, Bottom = 2820, Step = 60;
  // Column starts, in tenths of a millimetre of paper.
  constexpr int32_t Columns[] = {130, 380, 590, 810, 940, 1090, 1420, 1700, 1880};
  int32_t page = firstPage, y = Bottom;
  auto newPage = [&] {
    box.NewPage();
    SetFont(box, 7, fsUnderline);
    box.AddText(130, 100,
                Tr("TFullReport", "Страница  № ") + std::to_string(page++) +
                    "                                       " + Tr("TFullReport", "Комнаты"));
    SetFont(box, 4, fsBold);
    const std::string heads[] = {
        Tr("TFullReport", "Контуры"),      Tr("TFullReport", "Площадь, м²"),
        Tr("TFullReport", "Периметр, м"),  Tr("TFullReport", "Целых"),
        Tr("TFullReport", "Резаных"),      Tr("TFullReport", "Края Л/П/В/Н, мм"),
        Tr("TFullReport", "Смещение, мм"), Tr("TFullReport", "Главные"),
        Tr("TFullReport", "Сетка")};
    for (size_t i = 0; i < std::size(heads); ++i)
      box.AddText(Columns[i], 260, heads[i]);
    SetFont(box, 4, 0);
    SetZoom(box, 250);
    y = Top;
  };
  auto fixed2 = [&sep](double v) { return FormatGeneral(RoundHalfEven(v * 100) / 100.0, sep); };
  newPage();
  for (const TRoomSummary& r : rooms) {
    if (y > Bottom) newPage();
    const std::string cells[] = {RoomContoursText(r),
                                 fixed2(double(r.AreaMm2) / 1e6),
                                 fixed2(r.Perimeter / 1000.0),
                                 std::to_string(r.FullSlabs),
                                 std::to_string(r.CutSlabs),
                                 RoomBordersText(r),
                                 std::to_string(r.Offsets.X) + ", " + std::to_string(r.Offsets.Y),
                                 r.Mains == TMainsDirection::mdAlongY ? "Y" : "X",
                                 r.OwnGrid ? Tr("TFullReport", "своя")
                                           : Tr("TFullReport", "общая")};
    for (size_t i = 0; i < std::size(cells); ++i)
      box.AddText(Columns[i], y, cells[i]);
    y += Step;
  }
}

int64_t DrawingSheets(TStorage& s, const TReportLayout& layout) {
  return layout.Scale > 0 ? SheetsOf(s, layout).Count() : 1;
}

void BuildReport(TStorage& s, TReportBox& report, const std::string& sep,
                 const TReportLayout& layout, const std::vector<TRoomSummary>* rooms) {
  TReportBox* box = &report;
  const TPaperSize paper = PaperSize(layout.Paper);
  box->NewPageWidth = paper.Width;
  box->NewPageHeight = paper.Height;
  const TExtent e = PlanExtent(s);
  const TSheetFrame frame = SheetFrame(paper);
  const TSheetGrid grid = SheetsOf(s, layout);
  const bool split = layout.Scale > 0 && grid.Count() <= MaxDrawingSheets;
  if (split) {
    box->Placement.Scale = 1.0 / layout.Scale;
    const auto pages = static_cast<int32_t>(1 + 5 * grid.Count());
    box->PageLimit = std::max(box->PageLimit, pages + TReportBox::MaxPages);
  } else {
    FitToPage(*box, e, paper);
  }

  const std::vector<std::string> titles = Titles(s);
  box->NewPage();
  AddTablePage(s, *box, sep);
  SetZoom(*box, 250);

  TBinds* lists[] = {&s.Binds1(), &s.Binds2(), &s.Binds3()};
  TBindStyle* styles[] = {&s.Bind1Style(), &s.Bind2Style(), &s.Bind3Style()};
  // Page 2 the tiles, 3 to 5 the runners of each length, 6 all runners with the outlines
  // before the rulers. At a fixed scale each is as many sheets as the plan needs.
  const auto figures = [&](int page, TFigures& out) {
    if (page == 2) {
      AddTilesTo(s, out);
    } else if (page < 6) {
      AddRunners(out, e, *lists[page - 3], *styles[page - 3]);
    } else {
      for (int k = 0; k < 3; ++k)
        AddRunners(out, e, *lists[k], *styles[k]);
    }
  };
  const auto rulersAndContours = [&](int page, TFigures& out, const std::function<void()>& rulers) {
    if (page < 6) {
      rulers();
      AddContoursTo(s, out);
    } else {
      AddContoursTo(s, out);
      rulers();
    }
  };
  for (int page = 2; page <= 6; ++page) {
    if (!split) {
      box->NewPage();
      if (page == 2) SetFont(*box, 7, fsUnderline);
      box->AddText(130, 100, titles[page - 2]);
      TFigures out{*box};
      figures(page, out);
      rulersAndContours(page, out, [&] { AddRulers(s, *box); });
      SetZoom(*box, 160);
      continue;
    }
    for (int64_t i = 0; i < grid.Count(); ++i) {
      const int64_t c = i % grid.Columns, r = i / grid.Columns;
      box->NewPage();
      SetFont(*box, 7, fsUnderline);
      box->AddText(130, 100, titles[page - 2]);
      SetFont(*box, 5, 0);
      box->AddText(130, 190,
                   Tr("TFullReport", "Лист ") + std::to_string(i + 1) + Tr("TFullReport", " из ") +
                       std::to_string(grid.Count()) + Tr("TFullReport", ", масштаб 1:") +
                       std::to_string(layout.Scale));
      // The sheet's part of the plan comes to the top-left corner of its window.
      box->Placement.OriginX = frame.Drawing.Left -
                      RoundHalfEven(double(grid.Left + c * grid.SheetWidth - e.MinX) * 10 *
                                    box->Placement.Scale);
      box->Placement.OriginY = frame.Drawing.Top -
                      RoundHalfEven(double(grid.Top + r * grid.SheetHeight - e.MinY) * 10 *
                                    box->Placement.Scale);
      TFigures out{*box, &frame.Drawing};
      figures(page, out);
      rulersAndContours(page, out, [&] {
        const TPageWindow& d = frame.Drawing;
        box->Brush().SetColor(s.RulerBrush().Color());
        box->Brush().SetStyle(s.RulerBrush().Style());
        const int32_t m = RoundHalfEven(box->Placement.Scale * 10000);
        box->AddRuler(d.Left, d.Bottom + 50, (d.Right - d.Left) / 2, 0, m);
        box->AddRuler(d.Right + 50, d.Top - 50, d.Bottom - d.Top + 100, 1, m);
      });
      AddKeyPlan(s, *box, frame.Key, grid, i);
      SetZoom(*box, 160);
    }
  }

  AddCuttingPages(s, *box, 7);
  if (rooms && !rooms->empty()) AddRoomsPages(*box, *rooms, sep, box->PageCount() + 1);

  box->SetPageNumber(1);
}
