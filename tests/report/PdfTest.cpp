// SPDX-License-Identifier: GPL-3.0-or-later
// Report pages in a PDF file: rasterised by poppler, they agree with the screen's pages.
#include <gtest/gtest.h>

#include <QImage>

#include "Poppler.h"
#include "TestFiles.h"
#include "layout/SlabGrid.h"
#include "model/Storage.h"
#include "model/TypesDef.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPrinter.h"
#include "report/FullReport.h"
#include "report/ReportBox.h"

namespace {

// An L-shaped room with a column, laid out, its report built as the report window builds it.
struct Report {
  TStorage Storage;
  TReportBox Box;
  Report() {
    TContours& c = Storage.Contours();
    c.SelectContour(1);
    for (TPlanPoint p : std::initializer_list<TPlanPoint>{
             {0, 0}, {9000, 0}, {9000, 4000}, {5000, 4000}, {5000, 7000}, {0, 7000}, {0, 0}})
      c.AddPoint(p);
    c.SelectContour(2);
    for (TPlanPoint p : std::initializer_list<TPlanPoint>{
             {2000, 2000}, {2400, 2000}, {2400, 2400}, {2000, 2400}, {2000, 2000}})
      c.AddPoint(p);
    TSlabGrid grid;
    grid.SetStorage(&Storage);
    grid.SetPlanWidth(10000);
    grid.LayTiles();
    grid.LayRunners();
    grid.MeasureArea();
    Box.RptOffsetX = Box.RptOffsetY = 50;
    BuildReport(Storage, Box, ",");
  }
};

// Pixels with ink: any channel well below white (the pale ruler fill is not ink).
std::vector<uint8_t> Ink(const QImage& image, const QRect& area) {
  std::vector<uint8_t> ink(size_t(area.width()) * area.height());
  for (int y = 0; y < area.height(); ++y)
    for (int x = 0; x < area.width(); ++x) {
      const QRgb c = image.pixel(area.left() + x, area.top() + y);
      ink[size_t(y) * area.width() + x] = std::min({qRed(c), qGreen(c), qBlue(c)}) < 160;
    }
  return ink;
}

// The ink of a within Radius pixels of ink of b, as a box filter: rows, then columns.
std::vector<uint8_t> Near(const std::vector<uint8_t>& ink, int w, int h, int radius) {
  std::vector<uint8_t> rows(ink.size()), out(ink.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t any = 0;
      for (int d = std::max(0, x - radius); d <= std::min(w - 1, x + radius) && !any; ++d)
        any = ink[size_t(y) * w + d];
      rows[size_t(y) * w + x] = any;
    }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t any = 0;
      for (int d = std::max(0, y - radius); d <= std::min(h - 1, y + radius) && !any; ++d)
        any = rows[size_t(d) * w + x];
      out[size_t(y) * w + x] = any;
    }
  return out;
}

// The share of a's ink with no ink of b near it.
double Stray(const std::vector<uint8_t>& a, const std::vector<uint8_t>& nearB) {
  size_t ink = 0, stray = 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i]) {
      ++ink;
      stray += !nearB[i];
    }
  return ink ? double(stray) / ink : 1.0;
}

} // namespace

// Rasterised so that one pixel is one page unit, as the screen draws the page at PageScale 1000.
// Only glyph shapes and sub-pixel rounding may differ, so every bit of ink of either picture has
// ink of the other within two pixels (0.2 mm); a figure in the wrong place or missing breaks that.
TEST(Pdf, PagesRasterisedAgreeWithTheScreen) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils is not installed (scripts/setup)";
  Report r;
  TempDir dir;
  const std::string pdf = dir / "report.pdf";
  double dpi = 0;
  {
    TQtPdfPrinter printer(QString::fromStdString(pdf));
    r.Box.Printer = &printer;
    r.Box.PrintSelected();
    r.Box.Printer = nullptr;
    ASSERT_TRUE(printer.Ok());
    // Paper gets whole pixels per 1000 units, 1180 of the writer's 2479 across: at 254 dpi a unit
    // would be 0.999 of a pixel, and ink low on the page 2 to 3 pixels above the screen's.
    const int32_t scale =
        RoundHalfEven(double(printer.PageWidth()) / r.Box.Page(1)->PageWidth() * 1000);
    dpi = TQtPdfPrinter::Dpi * 1000.0 / scale;
  }
  // The table, and drawing pages without hatches, whose 8-pixel period belongs to each device.
  for (int n : {1, 3, 6}) {
    SCOPED_TRACE(n);
    const std::string base = dir / ("page" + std::to_string(n));
    ASSERT_EQ(std::system(("pdftoppm -r " + QString::number(dpi, 'f', 6).toStdString() +
                           " -W 2100 -H 2970 -png -singlefile -f " + std::to_string(n) + " -l " +
                           std::to_string(n) + " " + Quoted(pdf) + " " + Quoted(base))
                              .c_str()),
              0);
    const QImage paper(QString::fromStdString(base + ".png"));
    ASSERT_EQ(paper.size(), QSize(2100, 2970));

    TPageBox& page = *r.Box.Page(n);
    page.SetPixPerMM(2);
    page.SetZoom(500);
    ASSERT_EQ(page.PageScale(), 1000);
    QImage screen(page.Width(), page.Height(), QImage::Format_RGB32);
    {
      TQtCanvas canvas(&screen);
      page.Paint(canvas);
      canvas.Release();
    }
    // Inside the margins: the screen frames the page, paper has its title block below. A drawing
    // page's title is a line of 80 letters and spaces, whose advances the screen rounds to
    // whole pixels: it is left to the text test.
    const int top = n == 1 ? 103 : 180;
    const QRect inside(103, top, 2100 - 206, 2970 - 103 - top);
    const int w = inside.width(), h = inside.height();
    const std::vector<uint8_t> a = Ink(paper, inside), b = Ink(screen, inside);
    const double paperStray = Stray(a, Near(b, w, h, 2));
    const double screenStray = Stray(b, Near(a, w, h, 2));
    EXPECT_LT(paperStray, 0.005);
    EXPECT_LT(screenStray, 0.005);
    if (HasFailure()) screen.save(QString::fromStdString(base + "-screen.png"));
    std::printf("page %d: stray ink %.4f on paper, %.4f on screen\n", n, paperStray, screenStray);
  }
}
