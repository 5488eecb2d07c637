// SPDX-License-Identifier: GPL-3.0-or-later
// A whole floor of 120 x 60 m, 400 offices and 200 columns, through a drawing and a plan file.
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "cad/DxfDrawing.h"
#include "cad/DxfExport.h"
#include "cad/DxfPlan.h"
#include "layout/ReportTable.h"
#include "layout/SlabGrid.h"
#include "report/FullReport.h"
#include "report/ReportBox.h"
#include "support/PlanGenerator.h"

namespace {

void LayOut(TStorage& s) {
  TSlabGrid grid;
  grid.SetStorage(&s);
  grid.SetPlanWidth(SmallestPlanSize(s.Contours().Bounds().MaxX));
  s.ClearLayout();
  grid.LayTiles();
  grid.LayRunners();
  grid.MeasureArea();
}

TEST(WholeFloor, ThroughADrawingAndAPlanFile) {
  TempDir dir;
  TStorage drawn;
  WholeFloor(drawn.Contours(), 120000, 60000);
  ASSERT_EQ(drawn.Contours().LastContour(), 600);
  LayOut(drawn);
  ExportDxf(drawn, dir / "floor.dxf", {});

  // Its contour layer comes back as the 600 outlines, one tile in from the corner.
  TStorage s;
  PutContours(ImportDxfFile(dir / "floor.dxf", {}, {DxfContourLayer}), s.Contours());
  ASSERT_EQ(s.Contours().LastContour(), 600);
  EXPECT_EQ(s.Contours().Bounds(),
            (TBounds{DxfMargin, DxfMargin, 120000 + DxfMargin - 100, 60000 + DxfMargin - 100}));
  LayOut(s);
  const TReportTable bill = ReportTable(s);
  EXPECT_GT(s.FullSlabs().Count(), 12000);
  EXPECT_GT(bill.TotalKopecks, 0);
  // 400 offices of 5,9 x 2,9 m less 200 columns of 0,4 x 0,4 m, to the 5 mm strips the area is
  // measured in; far beyond the 2 147 m² of 32 bits.
  const double exact = 400.0 * 5900 * 2900 - 200.0 * 400 * 400;
  EXPECT_NEAR(double(s.Results().RealArea), exact, exact * 0.002);

  // Reported at 1:200, each drawing over the sheets it needs, after the table.
  const int64_t sheets = DrawingSheets(s, {200, TPaper::A4});
  EXPECT_GT(sheets, 1);
  TReportBox report;
  BuildReport(s, report, ",", {200, TPaper::A4});
  EXPECT_GE(report.PageCount(), 1 + 5 * sheets);

  s.SaveToFile(dir / "floor.kdf");
  TStorage t;
  t.LoadFromFile(dir / "floor.kdf");
  EXPECT_EQ(t.LoadWarning, "");
  EXPECT_EQ(t.Contours().Points(), s.Contours().Points());
  for (int32_t n = 1; n <= 600; ++n)
    ASSERT_EQ(t.Contours().ContourCount(n), s.Contours().ContourCount(n)) << n;
  LayOut(t);
  EXPECT_EQ(ReportTable(t).TotalKopecks, bill.TotalKopecks);
  t.SaveToFile(dir / "again.kdf");
  EXPECT_EQ(ReadAll(dir / "again.kdf"), ReadAll(dir / "floor.kdf"));
}

} // namespace
