// SPDX-License-Identifier: GPL-3.0-or-later
// The report builder: scale and placement, the six pages, the table texts and the drawings.
#include <gtest/gtest.h>

#include "model/Storage.h"
#include "report/FullReport.h"
#include "report/ReportBox.h"

namespace {

void AddContour(TStorage& s, int32_t n, std::initializer_list<TPlanPoint> points) {
  s.Contours().SelectContour(n);
  for (const TPlanPoint& p : points)
    s.Contours().AddPoint(p);
}

// A closed 10 m x 6 m room at (1000, 2000).
void Room(TStorage& s) {
  AddContour(s, 1, {{1000, 2000}, {11000, 2000}, {11000, 8000}, {1000, 8000}, {1000, 2000}});
}

std::vector<std::string> Texts(const TPageBox& page) {
  std::vector<std::string> out;
  for (int32_t i = 0; i < page.Elements().Texts.Count(); ++i)
    out.push_back(page.Elements().Texts.Get(i).Text);
  return out;
}

struct Built {
  TStorage Storage;
  TReportBox Box;
  Built() { Box.RptOffsetX = Box.RptOffsetY = 50; }
};

} // namespace

TEST(FullReport, ScalesTheRoomOntoThePageAndPlacesTheRulers) {
  Built b;
  Room(b.Storage);
  BuildReport(b.Storage, b.Box, ",");
  EXPECT_DOUBLE_EQ(b.Box.Placement.Scale, 0.0165);
  EXPECT_EQ(b.Box.Placement.OriginX, 162);
  EXPECT_EQ(b.Box.Placement.OriginY, 545);
  ASSERT_EQ(b.Box.PageCount(), 7);
  EXPECT_EQ(b.Box.PageNumber(), 1);
  const int zooms[] = {250, 160, 160, 160, 160, 160, 250};
  for (int n = 1; n <= 7; ++n)
    EXPECT_EQ(b.Box.Page(n)->Zoom(), zooms[n - 1]) << n;
  for (int n = 2; n <= 6; ++n) {
    const TPageElements& e = b.Box.Page(n)->Elements();
    ASSERT_EQ(e.Rulers.Count(), 2) << n;
    const TRulerRec h = e.Rulers.Get(0), v = e.Rulers.Get(1);
    EXPECT_EQ(h.X, 112);
    EXPECT_EQ(h.Y, 990 + 545 + 50);
    EXPECT_EQ(h.Length, 1750);
    EXPECT_EQ(h.Orientation, 0);
    EXPECT_EQ(h.MetreLength, 165);
    EXPECT_EQ(v.X, 1650 + 162 + 50);
    EXPECT_EQ(v.Y, 495);
    EXPECT_EQ(v.Length, 1090);
    EXPECT_EQ(v.Orientation, 1);
    // The contour: four edges, and its corners at the plan's extremes.
    ASSERT_EQ(e.Lines.Count() % 4, 0);
    const TLineRec last = e.Lines.Get(e.Lines.Count() - 1);
    EXPECT_EQ(last.X1, 162);
    EXPECT_EQ(last.Y1, 545 + 990);
    EXPECT_EQ(last.X2, 162);
    EXPECT_EQ(last.Y2, 545);
  }
  EXPECT_EQ(Texts(*b.Box.Page(2))[0],
            "Страница  № 2                                                                Плитка");
  EXPECT_EQ(Texts(*b.Box.Page(6))[0],
            "Страница  № 6                                           Все направляющие");
  EXPECT_EQ(b.Box.Page(3)->Elements().Texts.Get(0).FontHeight, 7);
  EXPECT_EQ(b.Box.Page(3)->Elements().Texts.Get(0).FontStyle, fsUnderline);
  EXPECT_EQ(b.Storage.Contours().CurrentContour(), 255);
}

TEST(FullReport, ContourNodesUseTheirOwnStyles) {
  Built b;
  b.Storage.ContourStyle().FirstNode().Brush().SetColor(clRed);
  b.Storage.ContourStyle().MidNode().Brush().SetColor(clGreen);
  b.Storage.ContourStyle().LastNode().Brush().SetColor(clBlue);
  AddContour(b.Storage, 3, {{0, 0}, {1000, 0}, {1000, 1000}});
  AddContour(b.Storage, 7, {{5000, 5000}});
  BuildReport(b.Storage, b.Box, ",");
  const TPageElements& e = b.Box.Page(2)->Elements();
  ASSERT_EQ(e.Rectangles.Count(), 4); // no tiles: only the node marks
  const TColor colours[] = {clRed, clGreen, clBlue, clRed};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(e.Rectangles.Get(i).BrushColor, colours[i]) << i;
  const TRectRec first = e.Rectangles.Get(0);
  EXPECT_EQ(first.X2 - first.X1, 10);
  EXPECT_EQ(e.Lines.Count(), 2);
}

TEST(FullReport, TilesAndRunnersAreDrawnOnTheirPages) {
  Built b;
  Room(b.Storage);
  b.Storage.FullSlabs().Add({1001, 2001, 1609, 2609});
  TCutSlab cut;
  cut.Left = 1611;
  cut.Top = 2001;
  cut.Right = 2219;
  cut.Bottom = 2609;
  b.Storage.CutSlabs().Add(cut);
  TBind runner;
  runner.X1 = 1000;
  runner.Y1 = 2000;
  runner.X2 = 4650;
  runner.Y2 = 2000;
  b.Storage.Binds1().Add(runner);
  b.Storage.Binds3().Add(runner);
  b.Storage.Bind1Style().LineStyle().SetColor(clPurple);
  BuildReport(b.Storage, b.Box, ",");
  const TPageElements& tiles = b.Box.Page(2)->Elements();
  // Cut tiles first, then whole ones, each on its grid lines.
  ASSERT_GE(tiles.Rectangles.Count(), 2);
  const TRectRec c = tiles.Rectangles.Get(0), f = tiles.Rectangles.Get(1);
  EXPECT_EQ(c.X1, 162 + 101); // round(610 * 0.165) = 100.65
  EXPECT_EQ(f.X1, 162);
  EXPECT_EQ(f.X2, 162 + 101);
  EXPECT_EQ(f.BrushStyle, b.Storage.Slab2Style().Brush().Style());

  const TPageElements& p3 = b.Box.Page(3)->Elements();
  EXPECT_EQ(p3.Lines.Get(0).PenColor, clPurple);
  EXPECT_EQ(p3.Lines.Get(0).X2, 162 + 602); // round(3650 * 0.165) = 602.25
  const TRectRec mark = p3.Rectangles.Get(1);
  EXPECT_EQ(mark.X1, 162 + 602 - 4);
  EXPECT_EQ(mark.X2, 162 + 602 + 4);
  EXPECT_EQ(b.Box.Page(4)->Elements().Lines.Count(), 4); // the contour only
  EXPECT_EQ(b.Box.Page(5)->Elements().Lines.Count(), 5);
  // All runners, then the contour, then the rulers.
  const TPageElements& p6 = b.Box.Page(6)->Elements();
  EXPECT_EQ(p6.Lines.Count(), 6);
  EXPECT_EQ(p6.PaintOrder.Kind(p6.PaintOrder.Count() - 1), ekRuler);
}

TEST(FullReport, TablePageTexts) {
  Built b;
  Room(b.Storage);
  b.Storage.Results().SlabCount = 100;
  b.Storage.Results().RealArea = 36000000;
  b.Storage.Results().SetBindCount(1, 10);
  b.Storage.Results().SetBindCount(2, 20);
  b.Storage.Results().SetBindCount(3, 5);
  b.Storage.Results().PerimeterLength = 24500;
  BuildReport(b.Storage, b.Box, ",");
  const TPageBox& page = *b.Box.Page(1);
  const std::vector<std::string> t = Texts(page);
  ASSERT_GE(t.size(), 5u);
  EXPECT_EQ(t[0], "Отчет");
  EXPECT_EQ(page.Elements().Texts.Get(0).FontHeight, 16);
  EXPECT_EQ(page.Elements().Texts.Get(0).FontStyle, fsBold | fsItalic);
  EXPECT_EQ(std::vector<std::string>(t.begin() + 1, t.begin() + 5),
            (std::vector<std::string>{"Параметр", "Кол-во", "Цена", "Сумма"}));
  EXPECT_EQ(page.Elements().Texts.Get(1).FontStyle, fsBold);
  // Row 1: label, quantity, price, amount; row 2 has a quantity only.
  EXPECT_EQ(std::vector<std::string>(t.begin() + 5, t.begin() + 11),
            (std::vector<std::string>{"Расчетная площадь м2.", "37,21", "54", "2009,34",
                                      "Реальная площадь м2.", "36"}));
  const TTextRec amount = page.Elements().Texts.Get(8);
  EXPECT_EQ(amount.X, 1565);
  EXPECT_EQ(amount.Y, 600);
  EXPECT_EQ(amount.FontStyle, 0);
  // The table ends with the total; the purchase list follows below it.
  const size_t list = t.size() - 13;
  EXPECT_EQ(t[list - 2], "Сумма к оплате руб.");
  EXPECT_EQ(t[list - 1], "2254,34"); // 2009,34 + 0 + 245
  EXPECT_EQ(page.Elements().Texts.Get(int32_t(list - 1)).Y, 1800);
  EXPECT_EQ(
      std::vector<std::string>(t.begin() + long(list), t.end()),
      (std::vector<std::string>{"К закупке", "Плитка шт.", "100", "Направляющие L-3,65 шт.", "10",
                                "Направляющие L-1,22 шт.", "20", "Направляющие L-0,61 шт.", "5",
                                "Уголок L-3,05 шт.", "9", "Подвесы шт.", "0"}));
  const TTextRec title = page.Elements().Texts.Get(int32_t(list));
  EXPECT_EQ(title.Y, 2000);
  EXPECT_EQ(title.FontStyle, fsBold);
  const TTextRec last = page.Elements().Texts.Get(page.Elements().Texts.Count() - 1);
  EXPECT_EQ(last.X, 1125);
  EXPECT_EQ(last.Y, 2600);
  EXPECT_EQ(page.Elements().Rectangles.Count(), 5);
  EXPECT_EQ(page.Elements().Rectangles.Get(0).BrushStyle, TBrushStyle::bsClear);
}

// With the border rule on, the table page ends with the narrowest border; without it, nothing.
TEST(FullReport, NarrowestBorderUnderThePurchaseList) {
  for (int32_t minBorder : {0, 200}) {
    Built b;
    Room(b.Storage);
    b.Storage.Placement().MinBorder = minBorder;
    BuildReport(b.Storage, b.Box, ",");
    const TPageBox& page = *b.Box.Page(1);
    const TTextRec last = page.Elements().Texts.Get(page.Elements().Texts.Count() - 1);
    if (minBorder == 0) {
      EXPECT_EQ(last.Y, 2600);
    } else {
      EXPECT_EQ(last.Text.rfind("Наименьший край плитки: ", 0), 0u) << last.Text;
      EXPECT_EQ(last.Y, 2750);
    }
  }
}

// The runner pages are titled after the stock lengths of the plan's system.
TEST(FullReport, RunnerPageTitlesFollowTheTileSystem) {
  for (TTileSystem system : {TTileSystem::ts610, TTileSystem::ts600}) {
    Built b;
    Room(b.Storage);
    b.Storage.SetTileSystem(system);
    BuildReport(b.Storage, b.Box, ",");
    const bool metric = system == TTileSystem::ts600;
    const std::string gap = "                                       ";
    EXPECT_EQ(Texts(*b.Box.Page(3))[0],
              "Страница  № 3" + gap + "Направляющие " + (metric ? "3,6" : "3,65") + " м.");
    EXPECT_EQ(Texts(*b.Box.Page(4))[0],
              "Страница  № 4" + gap + "Направляющие " + (metric ? "1,2" : "1,22") + " м.");
    EXPECT_EQ(Texts(*b.Box.Page(5))[0],
              "Страница  № 5" + gap + "Направляющие " + (metric ? "0,6" : "0,61") + " м.");
  }
}

TEST(FullReport, FlatPlanUsesTheLeastExtent) {
  Built b;
  AddContour(b.Storage, 1, {{0, 500}, {4000, 500}});
  BuildReport(b.Storage, b.Box, ",");
  EXPECT_DOUBLE_EQ(b.Box.Placement.Scale, 0.04125); // 1650 / 40000 beats 2500 / 10
  const TRulerRec v = b.Box.Page(2)->Elements().Rulers.Get(1);
  EXPECT_EQ(v.Length, 100);
}

// The titles of the drawing pages are 7 mm high from y = 100 and end by x = 1760. A tall plan's
// vertical ruler, 50 above the drawing, would cover them ("Н▮авляющие 3,65 м.").
TEST(FullReport, TallPlansKeepTheirRulerBelowThePageTitle) {
  struct Case {
    int32_t W, H;             // the plan, mm
    double Scale;             // page units per 0.1 mm of plan
    int32_t OriginX, OriginY; // where the plan's corner lies on the page
  };
  const Case cases[] = {
      // 4.7 x 16.8 m: moved below the title and made a little smaller to stay above the margin.
      {4700, 16800, 2470.0 / 168000, 402, 230},
      // 6.4 x 10 m: its ruler passes right of the titles' end, so the drawing stays put.
      {6400, 10000, 0.025, 175, 168},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.W);
    Built b;
    AddContour(b.Storage, 1, {{0, 0}, {c.W, 0}, {c.W, c.H}, {0, c.H}, {0, 0}});
    BuildReport(b.Storage, b.Box, ",");
    EXPECT_DOUBLE_EQ(b.Box.Placement.Scale, c.Scale);
    EXPECT_EQ(b.Box.Placement.OriginX, c.OriginX);
    EXPECT_EQ(b.Box.Placement.OriginY, c.OriginY);
    for (int n = 2; n <= 6; ++n) {
      const TPageElements& e = b.Box.Page(n)->Elements();
      const TRulerRec h = e.Rulers.Get(0), v = e.Rulers.Get(1);
      EXPECT_TRUE(v.X >= 1760 || v.Y >= 170) << n; // clear of the title
      EXPECT_EQ(v.Y, c.OriginY - 50);              // its first tick still at the plan's top
      EXPECT_LE(h.Y + 110, 2870) << n;             // the horizontal ruler above the margin
    }
  }
}

namespace {

TEST(FullReport, CuttingListPagesFollowTheDrawings) {
  Built b;
  Room(b.Storage);
  std::vector<TCutStock>& cutting = b.Storage.Cutting();
  for (int i = 0; i < 3; ++i)
    cutting.push_back({3650, {{3650, false, 1220}}, 0});
  // Five pieces go on two lines, three on the first.
  cutting.push_back({3650,
                     {{1000, false, 2440}, {900, false, 3660}, {800, true, 610}, {500, true, 1220},
                      {400, true, 1830}},
                     50});
  for (int i = 0; i < 50; ++i)
    cutting.push_back({610, {{300, true, 610 * (i + 1)}}, 310});
  b.Storage.Results().SetBindCount(1, 4);
  b.Storage.Results().SetBindCount(3, 50);
  BuildReport(b.Storage, b.Box, ",");
  ASSERT_EQ(b.Box.PageCount(), 8);
  const std::vector<std::string> first = Texts(*b.Box.Page(7));
  EXPECT_EQ(first[0], "Страница  № 7                                       Раскрой направляющих");
  // The header, then count, stock, left and the pieces' lines of each row.
  const std::vector<std::string> rows(first.begin() + 5, first.begin() + 14);
  EXPECT_EQ(rows, (std::vector<std::string>{"3", "3650", "0", "целая (Y 1220)", "1", "3650", "50",
                                            "1000 (Y 2440) + 900 (Y 3660) + 800 (X 610) +",
                                            "500 (X 1220) + 400 (X 1830)"}));
  const std::vector<std::string> second = Texts(*b.Box.Page(8));
  EXPECT_EQ(second[0], "Страница  № 8                                       Раскрой направляющих");
  EXPECT_EQ(second.back(), "Итого: L-3,65 - 4 шт., L-1,22 - 0 шт., L-0,61 - 50 шт.");
  // Every row is on one of the two pages.
  int32_t rowsShown = 0;
  for (const auto* t : {&first, &second})
    for (const std::string& s : *t)
      if (s.starts_with("300 (X ")) ++rowsShown;
  EXPECT_EQ(rowsShown, 50);
}

} // namespace
