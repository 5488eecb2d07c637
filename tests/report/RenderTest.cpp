// SPDX-License-Identifier: GPL-3.0-or-later
// Pages painted on a real canvas: margins cover the elements, the frame, text and rulers show.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt/QtCanvas.h"
#include "report/ReportBox.h"

namespace {

QImage Painted(TPageBox& page) {
  QImage image(page.Width(), page.Height(), QImage::Format_RGB32);
  image.fill(Qt::gray);
  {
    TQtCanvas canvas(&image);
    page.Paint(canvas);
    canvas.Release();
  }
  return image;
}

int DarkPixels(const QImage& image, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      n += qGray(image.pixel(x, y)) < 128;
  return n;
}

} // namespace

TEST(Render, MarginsCoverElementsAndTheFrameSurroundsThePage) {
  TReportBox box;
  box.NewPage();
  box.Brush().SetColor(clBlack);
  box.AddRectangle(0, 0, 2100, 2970); // the whole sheet, margins included
  TPageBox& page = *box.CurrentPage();
  const QImage image = Painted(page);                  // 210 x 297 at zoom 100
  EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));         // frame
  EXPECT_EQ(image.pixel(209, 296), qRgb(0, 0, 0));     // frame, the far corner
  EXPECT_EQ(image.pixel(5, 150), qRgb(255, 255, 255)); // left margin
  EXPECT_EQ(image.pixel(100, 5), qRgb(255, 255, 255)); // top margin
  EXPECT_EQ(image.pixel(205, 150), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(100, 291), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 0)); // the element inside the margins
  EXPECT_EQ(image.pixel(100, 150), qRgb(0, 0, 0));
}

TEST(Render, TextAndRulerInkLandsWhereTheRecordsSay) {
  TReportBox box;
  box.NewPage();
  box.CurrentPage()->SetZoom(250);
  box.Font().SetName("Times New Roman");
  box.Font().SetHeight(16);
  box.Font().SetStyle(fsBold);
  box.AddText(750, 200, "Отчет");
  box.Brush().SetStyle(TBrushStyle::bsClear);
  box.AddRuler(200, 1000, 1100, 0, 1000);
  const QImage image = Painted(*box.CurrentPage());
  // Text 40 pixels high from (188, 50); nothing dark above it.
  EXPECT_GT(DarkPixels(image, QRect(188, 50, 150, 40)), 200);
  EXPECT_EQ(DarkPixels(image, QRect(188, 30, 150, 18)), 0);
  // The ruler's major ticks at x = 50 + 12 and 50 + 12 + 250, from y 252 to 262.
  for (int x : {62, 312})
    EXPECT_EQ(DarkPixels(image, QRect(x, 253, 1, 9)), 9) << x;
  EXPECT_GT(DarkPixels(image, QRect(55, 265, 15, 12)), 3); // label "0"
}
