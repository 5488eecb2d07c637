// SPDX-License-Identifier: GPL-3.0-or-later
// Node markers and lines in millimetres land on the pixels the plan's conventions give.
#include <gtest/gtest.h>

#include "ViewFakes.h"
#include "view/PlotDraw.h"

namespace {

// Draws single nodes and lines on a small white image and compares the coloured pixels with the
// expected rectangles. Shot releases the canvas before handing out the image, so drawing comes
// first; pen and brush can still be read afterwards. The image is declared before the canvas,
// which is built on its address.
struct Surface {
  QImage image{200, 120, QImage::Format_RGB32};
  TQtCanvas canvas{&image};
  Surface() { image.fill(Qt::white); }
  QImage Shot() {
    canvas.Release();
    return image;
  }
};

TEST(DrawNode, SizeThreeCoversSixPixelsAroundThePoint) {
  for (TNodeShape shape : {TNodeShape::nsRectangle, TNodeShape::nsEllipse}) {
    Surface s;
    TNodeStyle style;
    style.Pen().SetColor(clRed);
    style.Brush().SetColor(clBlue);
    style.SetShape(shape);
    // The point is pixel 100,50. Three pixels each way, with the far edge left out, gives 97 to
    // 102 and 47 to 52.
    DrawNode(s.canvas, 1000, 500, 100, style);
    const QImage shot = s.Shot();
    QRect covered = PixelsOf(shot, Rgb(clRed)) | PixelsOf(shot, Rgb(clBlue));
    EXPECT_EQ(covered, QRect(QPoint(97, 47), QPoint(102, 52)));
    if (shape == TNodeShape::nsRectangle) {
      EXPECT_EQ(PixelsOf(shot, Rgb(clBlue)), QRect(QPoint(98, 48), QPoint(101, 51)));
    }
    // The canvas keeps the style's brush for whoever draws next.
    EXPECT_EQ(s.canvas.Brush().Color(), clBlue);
    KeepIfFailed(shot, shape == TNodeShape::nsRectangle ? "rectangle" : "ellipse");
  }
}

TEST(DrawLine, StopsBeforeTheEndPixel) {
  Surface s;
  TPen pen;
  pen.SetColor(clGreen);
  s.canvas.Brush().SetColor(clYellow);
  DrawLine(s.canvas, 0, 0, 610, 0, 100, pen);
  const QImage shot = s.Shot();
  // 610 mm is pixel 61, so the last pixel drawn is 60.
  EXPECT_EQ(PixelsOf(shot, Rgb(clGreen)), QRect(QPoint(0, 0), QPoint(60, 0)));
  EXPECT_EQ(s.canvas.Pen().Color(), clGreen);
  EXPECT_EQ(s.canvas.Brush().Color(), clYellow) << "the brush is not touched";
  KeepIfFailed(shot);
}

} // namespace
