// SPDX-License-Identifier: GPL-3.0-or-later
// Report pages: the table of quantities and costs, and the plan drawings scaled to the page.
#include "report/FullReport.h"

#include <algorithm>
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

void AddMark(TReportBox& box, int32_t x, int32_t y, int32_t half) {
  box.AddRectangle(x - half, y - half, x + half, y + half);
}

template <class List> void AddSlabs(TReportBox& box, const TExtent& e, List& list) {
  // Tile records lie 1 mm inside their grid lines; the drawing shows the grid-line rectangle.
  for (int32_t i = 0; i < list.Count(); ++i) {
    const auto& t = list[i];
    box.AddRectangle(Tx(box, e, t.Left - 1), Ty(box, e, t.Top - 1), Tx(box, e, t.Right + 1),
                     Ty(box, e, t.Bottom + 1));
  }
}

void AddRunners(TReportBox& box, const TExtent& e, TBinds& list, TBindStyle& style) {
  for (int32_t i = 0; i < list.Count(); ++i) {
    const TBind& b = list[i];
    const int32_t x1 = Tx(box, e, b.X1), y1 = Ty(box, e, b.Y1);
    const int32_t x2 = Tx(box, e, b.X2), y2 = Ty(box, e, b.Y2);
    CopyPen(style.LineStyle(), box.Pen());
    box.AddLine(x1, y1, x2, y2);
    // End marks are always squares 0.8 mm across, whatever the node style's size and shape.
    SetPenAndBrush(box, style.NodeStyle().Pen(), style.NodeStyle().Brush());
    AddMark(box, x1, y1, 4);
    AddMark(box, x2, y2, 4);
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
void KeepTitlesClear(TReportBox& box, const TExtent& e, double w, double h) {
  const int32_t rulerX = RoundHalfEven(double(e.W) * box.Placement.Scale) + box.Placement.OriginX + 50;
  const int32_t top = TitleBottom + 10 + 50;
  if (rulerX >= TitleRight || box.Placement.OriginY - 50 >= TitleBottom) return;
  // The horizontal ruler's box, 50 below the drawing and 110 high, ends 1 mm above the margin.
  const double room = 2970 - 100 - 10 - 160 - top;
  if (h * box.Placement.Scale > room) box.Placement.Scale = room / h;
  box.Placement.OriginX = RoundHalfEven((2100 - w * box.Placement.Scale) / 4) + box.RptOffsetX;
  box.Placement.OriginY = top;
}

void SetZoom(TReportBox& box, int32_t zoom) {
  if (box.CurrentPage()) box.CurrentPage()->SetZoom(zoom);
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
  // With the border rule on, the narrowest border of the layout under the list.
  if (s.Placement().MinBorder > 0) {
    const TBorderPlan borders =
        BorderPlanOf(s.Contours(), s.GridWidth(), s.GridHeight(), s.Placement().MinBorder);
    box.AddText(250, y + 50, BorderNote(borders, s.XOffset(), s.YOffset()));
  }
}

void AddTiles(TStorage& s, TReportBox& box) {
  const TExtent e = PlanExtent(s);
  SetPenAndBrush(box, s.Slab1Style().Pen(), s.Slab1Style().Brush());
  AddSlabs(box, e, s.CutSlabs());
  SetPenAndBrush(box, s.Slab2Style().Pen(), s.Slab2Style().Brush());
  AddSlabs(box, e, s.FullSlabs());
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
      return TPoint{Tx(box, e, p.X), Ty(box, e, p.Y)};
    };
    for (int32_t j = 0; j + 1 < count; ++j) {
      CopyPen(style.LineStyle(), box.Pen());
      const TPoint a = at(j), b = at(j + 1);
      box.AddLine(a.X, a.Y, b.X, b.Y);
    }
    auto node = [&](TNodeStyle& ns, int32_t i) {
      SetPenAndBrush(box, ns.Pen(), ns.Brush());
      const TPoint p = at(i);
      AddMark(box, p.X, p.Y, 5);
    };
    node(style.FirstNode(), 0);
    for (int32_t i = 1; i <= count - 2; ++i)
      node(style.MidNode(), i);
    if (count >= 2) node(style.LastNode(), count - 1);
  }
}

void AddCuttingPages(TStorage& s, TReportBox& box, int32_t firstPage) {
  constexpr int32_t Top = 350, Bottom = 2820, Step = 60, PiecesPerLine = 3;
  int32_t page = firstPage, y = Bottom;
  auto newPage = [&] {
    box.NewPage();
    SetFont(box, 7, fsUnderline);
    box.AddText(130, 100,
                Tr("TFullReport", "Страница  № ") + std::to_string(page++) + "                                       " +
                    CuttingTitle);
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

void BuildReport(TStorage& s, const std::string& sep) {
  if (auto* box = dynamic_cast<TReportBox*>(s.ReportBox())) BuildReport(s, *box, sep);
}

void BuildReport(TStorage& s, TReportBox& box, const std::string& sep) {
  const TExtent e = PlanExtent(s);
  const double w = double(e.W < 10 ? 10 : e.W), h = double(e.H < 10 ? 10 : e.H);
  const double fx = 1650 / w, fy = 2500 / h;
  box.Placement.Scale = fx > fy ? fy : fx;
  box.Placement.OriginX = RoundHalfEven((2100 - w * box.Placement.Scale) / 4) + box.RptOffsetX;
  box.Placement.OriginY = RoundHalfEven((2970 - h * box.Placement.Scale) / 4) + box.RptOffsetY;
  KeepTitlesClear(box, e, w, h);

  const std::vector<std::string> titles = Titles(s);
  box.NewPage();
  AddTablePage(s, box, sep);
  SetZoom(box, 250);

  box.NewPage();
  SetFont(box, 7, fsUnderline);
  box.AddText(130, 100, titles[0]);
  AddTiles(s, box);
  AddRulers(s, box);
  AddContours(s, box);
  SetZoom(box, 160);

  TBinds* lists[] = {&s.Binds1(), &s.Binds2(), &s.Binds3()};
  TBindStyle* styles[] = {&s.Bind1Style(), &s.Bind2Style(), &s.Bind3Style()};
  for (int k = 0; k < 3; ++k) {
    box.NewPage();
    box.AddText(130, 100, titles[k + 1]);
    AddRunners(box, e, *lists[k], *styles[k]);
    AddRulers(s, box);
    AddContours(s, box);
    SetZoom(box, 160);
  }

  box.NewPage();
  box.AddText(130, 100, titles[4]);
  for (int k = 0; k < 3; ++k)
    AddRunners(box, e, *lists[k], *styles[k]);
  AddContours(s, box);
  AddRulers(s, box);
  SetZoom(box, 160);

  AddCuttingPages(s, box, 7);

  box.SetPageNumber(1);
}
