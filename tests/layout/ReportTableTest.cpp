// SPDX-License-Identifier: GPL-3.0-or-later
// The table page's values and rows: truncations, the runner norm, the wall angle, the formats.
#include <gtest/gtest.h>

#include "layout/ReportTable.h"
#include "model/Storage.h"

namespace {

TEST(ReportTable, TiledAreaPricedPerSquareMetre) {
  TStorage s;
  s.Results().SlabCount = 100;
  const TReportTable t = ReportTable(s);
  EXPECT_DOUBLE_EQ(t.A, 37.21);
  const auto rows = ReportRows(t, ",");
  EXPECT_EQ(rows[0].Quantity, "37,21");
  EXPECT_EQ(rows[0].Price, "54");
  EXPECT_EQ(rows[0].Amount, "2009,34");
}

TEST(ReportTable, RunnersWithinTheNormCostNothing) {
  TStorage s;
  s.Results().SlabCount = 100;
  s.Results().SetBindCount(1, 10);
  s.Results().SetBindCount(2, 20);
  s.Results().SetBindCount(3, 5);
  const TReportTable t = ReportTable(s);
  EXPECT_DOUBLE_EQ(t.Lr, 63.9); // trunc(639.5) / 10
  // The norm 3.070 x 37.21 = 114.2347 m is above it.
  EXPECT_EQ(t.O, 0);
  EXPECT_EQ(t.So, 0);
  EXPECT_EQ(ReportRows(t, ",")[4].Quantity, "0"); // never "-0" or a negative overrun
}

TEST(ReportTable, RunnersAboveTheNormAreCharged) {
  TStorage s;
  s.Results().SlabCount = 4; // 1.48 m2, norm 4.5436 m
  s.Results().SetBindCount(2, 9);
  s.Results().SetBindCount(3, 6);
  const TReportTable t = ReportTable(s);
  EXPECT_DOUBLE_EQ(t.Lr, 14.6);
  EXPECT_DOUBLE_EQ(t.O, 10.05); // trunc(1005.64) / 100
  EXPECT_DOUBLE_EQ(t.So, 100.5);
  EXPECT_NEAR(t.Total, 1.48 * 54 + 100.5, 1e-9);
}

// A parameters file may hold any norm; the overrun then passes 32 bits and must show in full.
TEST(ReportTable, AbsurdRunnerNormGivesTheWholeOverrun) {
  TStorage s;
  s.Results().SlabCount = 100;
  s.Results().SetBindCount(1, 10);
  s.Results().SetBindCount(2, 20);
  s.Results().SetBindCount(3, 5);
  s.Prices().SetPrice(4, INT32_MIN);
  const TReportTable t = ReportTable(s);
  // 63.9 + 2147483.648 x 37.21 = 79907930.44208 m
  EXPECT_DOUBLE_EQ(t.O, 79907930.44);
  EXPECT_EQ(ReportRows(t, ",")[4].Quantity, "79907930,44");

  // Priced at the most negative runner price as well, the amount passes 64 bits: it stops at the
  // end of the range, and so does the total.
  s.Prices().SetBindCost(INT32_MIN);
  const TReportTable priced = ReportTable(s);
  EXPECT_LT(priced.SoKopecks, INT64_MIN / 200);
  EXPECT_LT(priced.TotalKopecks, INT64_MIN / 200);
}

struct WallAngleCase {
  int32_t p;
  double la;
  int32_t k;
  double c, rm;
};

class WallAngleTest : public testing::TestWithParam<WallAngleCase> {};

TEST_P(WallAngleTest, LengthPiecesCutOffAndRemainder) {
  TStorage s;
  s.Results().PerimeterLength = GetParam().p;
  const TReportTable t = ReportTable(s);
  EXPECT_DOUBLE_EQ(t.La, GetParam().la);
  EXPECT_EQ(t.K, GetParam().k);
  EXPECT_DOUBLE_EQ(t.C, GetParam().c);
  EXPECT_DOUBLE_EQ(t.Rm, GetParam().rm);
  EXPECT_DOUBLE_EQ(t.Sc, GetParam().la * 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, WallAngleTest,
                         testing::Values(WallAngleCase{24400, 24.4, 8, 0, 0},
                                         WallAngleCase{24500, 24.5, 8, 0.1, 2.9},
                                         // Exactly one piece: nothing cut off, nothing left.
                                         WallAngleCase{3050, 3.0, 1, 0, 0},
                                         // 50 mm beyond two pieces: 5 cm cut off a third.
                                         WallAngleCase{6150, 6.1, 2, 0.05, 3},
                                         WallAngleCase{3049, 3.0, 0, 3.04, 0},
                                         WallAngleCase{0, 0, 0, 0, 0}));

// Halves of a kopeck go up, and the total is the sum of the amounts as shown.
TEST(ReportTable, AmountsInWholeKopecks) {
  TStorage s;
  s.Results().SlabCount = 100;        // 37.21 m2
  s.Prices().CeilingCost = 50;        // 1860.5 kopecks
  s.Results().PerimeterLength = 9760; // 9.7 m
  s.Prices().CornerCost = 1005;       // 9748.5 kopecks
  s.Results().SetBindCount(1, 100);   // 365 m, 250.763 m above the norm
  s.Prices().SetBindCost(333);        // 25076 x 3.33 = 83503.08 kopecks
  const TReportTable t = ReportTable(s);
  EXPECT_EQ(t.SaKopecks, 1861);
  EXPECT_EQ(t.ScKopecks, 9749);
  EXPECT_EQ(t.SoKopecks, 83503);
  EXPECT_EQ(t.TotalKopecks, 1861 + 9749 + 83503);
  const auto rows = ReportRows(t, ",");
  EXPECT_EQ(rows[0].Amount, "18,61");
  EXPECT_EQ(rows[4].Amount, "835,03");
  EXPECT_EQ(rows[8].Amount, "97,49");
  EXPECT_EQ(rows[12].Amount, "951,13");
  // A negative price rounds its halves away from zero too.
  s.Prices().CeilingCost = -50;
  EXPECT_EQ(ReportTable(s).SaKopecks, -1861);
}

TEST(ReportTable, RealAreaAboveTheTiledOneGivesANegativeOverrun) {
  TStorage s;
  s.Results().SlabCount = 1;     // 0.37
  s.Results().RealArea = 400000; // 0.4
  const auto rows = ReportRows(ReportTable(s), ",");
  EXPECT_EQ(rows[2].Quantity, "-0,03");
}

TEST(ReportTable, RowsLabelsAndBlankCells) {
  TStorage s;
  s.Results().SetBindCount(1, 3);
  s.Results().SetBindCount(2, 2);
  s.Results().SetBindCount(3, 1);
  s.Results().PerimeterLength = 3050;
  const auto rows = ReportRows(ReportTable(s), ".");
  ASSERT_EQ(rows.size(), 13u);
  const char* labels[] = {"Расчетная площадь м2.",
                          "Реальная площадь м2.",
                          "Перерасход площадь м2.",
                          "Длина направляющих м/п.",
                          "Перерасход направляющих м/п.",
                          "Количество направляющих L-3,65 шт.",
                          "Количество направляющих L-1,22 шт.",
                          "Количество направляющих L-0,61 шт.",
                          "Длина уголка  м/п.",
                          "Количество уголка L-3,05 шт.",
                          "Отрез  уголка м/п.",
                          "Остаток уголка м/п.",
                          "Сумма к оплате руб."};
  for (size_t i = 0; i < 13; ++i)
    EXPECT_EQ(rows[i].Label, labels[i]) << i;
  // Only rows 1, 5 and 9 have a price and an amount; row 13 only the amount.
  for (size_t i : {0u, 4u, 8u})
    EXPECT_FALSE(rows[i].Amount.empty()) << i;
  for (size_t i : {1u, 2u, 3u, 5u, 6u, 7u, 9u, 10u, 11u})
    EXPECT_TRUE(rows[i].Price.empty() && rows[i].Amount.empty()) << i;
  EXPECT_TRUE(rows[12].Quantity.empty());
  EXPECT_EQ(rows[5].Quantity, "3");
  EXPECT_EQ(rows[6].Quantity, "2");
  EXPECT_EQ(rows[7].Quantity, "1");
  EXPECT_EQ(rows[8].Quantity, "3");
  EXPECT_EQ(rows[10].Quantity, "0");
  // No tiles, so no norm: 14 m of runners and 3 m of wall angle at 10 each.
  EXPECT_EQ(rows[12].Amount, "170");
}

TEST(ReportTable, GeneralFormat) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {{37.21, "37,21"},   {54.0, "54"},
               {0.1 + 0.2, "0,3"}, {2009.3400000000001, "2009,34"},
               {-0.0, "0"},        {1234567.5, "1234567,5"},
               {-0.05, "-0,05"}};
  for (const Case& c : cases)
    EXPECT_EQ(FormatGeneral(c.v, ","), c.text) << c.v;
  EXPECT_EQ(FormatGeneral(2.5, "٫"), "2٫5"); // a separator of more than one byte
}

TEST(ReportTable, CountsBeyondThirtyTwoBitProductsStayExact) {
  TStorage s;
  s.Results().SlabCount = 20000; // 20000 x 610 x 610 passes 2^31
  EXPECT_DOUBLE_EQ(ReportTable(s).A, 7442);
}

TEST(ReportTable, PurchaseAddsTheMarginAndWholePieces) {
  struct Case {
    int32_t slabs, margin, perimeter;
    int64_t tiles;
    int32_t wallAngle;
  } cases[] = {{100, 0, 3050, 100, 1},
               {100, 5, 3051, 105, 2},
               {101, 5, 6100, 107, 2},
               {0, 10, 0, 0, 0},
               {7, 100, 1, 14, 1}};
  for (const Case& c : cases) {
    TStorage s;
    s.Results().SlabCount = c.slabs;
    s.Results().PerimeterLength = c.perimeter;
    s.Results().SetBindCount(2, 9);
    s.Purchase().Margin = c.margin;
    const TPurchase p = ReportTable(s).Purchase;
    EXPECT_EQ(p.Tiles, c.tiles) << c.slabs << " " << c.margin;
    EXPECT_EQ(p.WallAngle, c.wallAngle) << c.perimeter;
    EXPECT_EQ(p.Runners[1], 9);
  }
}

TEST(ReportTable, HangersPerStretch) {
  struct Case {
    std::vector<int32_t> stretches;
    int32_t spacing;
    int64_t hangers;
  } cases[] = {{{1200}, 1200, 0}, {{1201}, 1200, 1},     {{2400}, 1200, 1},
               {{2401}, 1200, 2}, {{600, 600}, 1200, 0}, {{5000, 100, 2440}, 1200, 4 + 0 + 2},
               {{5000}, 1000, 4}, {{}, 1200, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(HangerCount(c.stretches, c.spacing), c.hangers) << c.stretches.size();
}

// The metric system names its own stock lengths and cuts its wall angle in pieces of 3 m.
TEST(ReportTable, MetricLabelsAndWallAngle) {
  TStorage s;
  s.SetTileSystem(TTileSystem::ts600);
  s.Results().SlabCount = 100; // 36 m2
  s.Results().PerimeterLength = 6150;
  s.Results().SetBindCount(1, 1);
  const TReportTable t = ReportTable(s);
  EXPECT_DOUBLE_EQ(t.A, 36);
  EXPECT_DOUBLE_EQ(t.Lr, 3.6);
  EXPECT_EQ(t.K, 2);
  EXPECT_DOUBLE_EQ(t.C, 0.15);
  EXPECT_DOUBLE_EQ(t.Rm, 2.8);
  EXPECT_EQ(t.Purchase.WallAngle, 3);
  const auto rows = ReportRows(t, ",");
  EXPECT_EQ(rows[5].Label, "Количество направляющих L-3,6 шт.");
  EXPECT_EQ(rows[6].Label, "Количество направляющих L-1,2 шт.");
  EXPECT_EQ(rows[7].Label, "Количество направляющих L-0,6 шт.");
  EXPECT_EQ(rows[9].Label, "Количество уголка L-3 шт.");
  const auto list = PurchaseRows(t);
  EXPECT_EQ(list[1].Label, "Направляющие L-3,6 шт.");
  EXPECT_EQ(list[4].Label, "Уголок L-3 шт.");
}

TEST(ReportTable, KitItemsAppearOncePricedAndAddUp) {
  // A room of 3050 x 1000: each long wall is one whole piece with dowels at both ends and at
  // most 500 apart, ceil(6.1) + 1 = 8; each short wall a cut piece of 1000 with 3: 2 x 11 = 22.
  TStorage s;
  TContours& c = s.Contours();
  c.SelectContour(1);
  for (TPlanPoint p : {TPlanPoint{0, 0}, {3050, 0}, {3050, 1000}, {0, 1000}, {0, 0}})
    c.AddPoint(p);
  s.Results().SlabCount = 10;
  s.Results().SetBindCount(1, 3);
  s.Results().PerimeterLength = 8100;
  s.MainStretches() = {3050, 3050};
  const std::vector<TReportRow> before = PurchaseRows(ReportTable(s));
  ASSERT_EQ(before.size(), 6u); // as without the kit
  EXPECT_EQ(before[5].Label, "Подвесы шт.");
  EXPECT_EQ(before[5].Price, "");

  TPurchaseSettings& k = s.Purchase();
  k.HangerPrice = 1250;
  k.AnchorPrice = 300;
  k.DowelPrice = 50;
  k.DropHeight = 750;
  k.TilesPerBox = 4;
  k.RunnersPerBox = 2;
  const TReportTable t = ReportTable(s);
  EXPECT_EQ(t.Purchase.Hangers, 4); // two per 3050 stretch
  EXPECT_EQ(t.Purchase.Dowels, 22);
  const std::vector<TReportRow> rows = PurchaseRows(t, ",");
  std::vector<std::vector<std::string>> shown;
  for (size_t i = 5; i < rows.size(); ++i)
    shown.push_back({rows[i].Label, rows[i].Quantity, rows[i].Price, rows[i].Amount});
  // No rod price: no rods. 4 x 12,50 + 4 x 3 + 22 x 0,50 = 73, added to the table's total.
  const std::string total = FormatGeneral((t.TotalKopecks + 7300) / 100.0, ",");
  EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{
                       {"Подвесы шт.", "4", "12,5", "50"},
                       {"Анкеры шт.", "4", "3", "12"},
                       {"Дюбели уголка шт.", "22", "0,5", "11"},
                       {"Упаковки плитки по 4 уп.", "3", "", ""},
                       {"Упаковки направляющих L-3,65 по 2 уп.", "2", "", ""},
                       {"Упаковки направляющих L-1,22 по 2 уп.", "0", "", ""},
                       {"Упаковки направляющих L-0,61 по 2 уп.", "0", "", ""},
                       {"Сумма комплекта руб.", "", "", "73"},
                       {"Итого с комплектом руб.", "", "", total}}));
  k.RodPrice = 700;
  const std::vector<TReportRow> rods = PurchaseRows(ReportTable(s), ",");
  EXPECT_EQ(rods[6].Label, "Тяги подвесов L-750 мм шт.");
  EXPECT_EQ(rods[6].Amount, "28");
}

} // namespace
