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
                                         // The decimetre truncation leaves less than one piece.
                                         WallAngleCase{3050, 3.0, 1, -0.05, 3},
                                         WallAngleCase{0, 0, 0, 0, 0}));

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
  EXPECT_EQ(rows[10].Quantity, "-0.05");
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

} // namespace
