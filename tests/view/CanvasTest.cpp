// SPDX-License-Identifier: GPL-3.0-or-later
// The QImage canvas keeps the toolkit's conventions: rectangle and line ends, inverting figures,
// thin pens, hatches, text, origin and clip.
#include <gtest/gtest.h>

#include <QImage>

#include "ViewFakes.h"
#include "platform/qt/QtCanvas.h"

namespace {

struct Surface {
  QImage image{40, 30, QImage::Format_RGB32};
  TQtCanvas canvas;
  Surface() {
    image.fill(Qt::white);
    canvas.SetImage(&image);
  }
  QImage Shot() {
    canvas.Release();
    return image;
  }
};

// A picture with something on every pixel, so an inversion cannot hide.
void Busy(QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, qRgb(x * 6 % 256, y * 8 % 256, (x * y) % 256));
}

TEST(QtCanvas, RectangleLeavesOutRightAndBottomEdge) {
  for (bool withPen : {true, false}) {
    Surface s;
    s.canvas.Pen().SetStyle(withPen ? TPenStyle::psSolid : TPenStyle::psClear);
    s.canvas.Brush().SetColor(clBlack);
    s.canvas.Rectangle(2, 3, 7, 6);
    const QImage shot = s.Shot();
    EXPECT_EQ(PixelsOf(shot, qRgb(0, 0, 0)), QRect(QPoint(2, 3), QPoint(6, 5))) << withPen;
    EXPECT_EQ(CountOf(shot, qRgb(0, 0, 0)), 15) << withPen;
    KeepIfFailed(shot);
  }
}

TEST(QtCanvas, OutlineOnTheEdgePixelsInsideFilled) {
  Surface s;
  s.canvas.Pen().SetColor(clRed);
  s.canvas.Brush().SetColor(clBlue);
  s.canvas.Rectangle(10, 10, 15, 14);
  const QImage shot = s.Shot();
  EXPECT_EQ(PixelsOf(shot, Rgb(clBlue)), QRect(QPoint(11, 11), QPoint(13, 12)));
  EXPECT_EQ(CountOf(shot, Rgb(clRed)), 5 * 4 - 3 * 2);
  KeepIfFailed(shot);
}

struct LineCase {
  TPoint from, to;
};

class QtCanvasLine : public ::testing::TestWithParam<LineCase> {};

// Whatever the direction, the start is set and the end is not, one pixel per step; a line of
// no length sets nothing.
TEST_P(QtCanvasLine, EndPixelIsNotSet) {
  const LineCase c = GetParam();
  for (int width : {0, 1}) {
    Surface s;
    s.canvas.Pen().SetWidth(width);
    s.canvas.MoveTo(c.from.X, c.from.Y);
    s.canvas.LineTo(c.to.X, c.to.Y);
    const QImage shot = s.Shot();
    const int steps = std::max(std::abs(c.to.X - c.from.X), std::abs(c.to.Y - c.from.Y));
    if (steps > 0) {
      EXPECT_EQ(shot.pixel(c.from.X, c.from.Y), qRgb(0, 0, 0));
    }
    EXPECT_EQ(shot.pixel(c.to.X, c.to.Y), kWhite);
    EXPECT_EQ(CountOf(shot, qRgb(0, 0, 0)), steps);
    EXPECT_EQ(s.canvas.PenPos(), c.to);
    KeepIfFailed(shot);
  }
}

INSTANTIATE_TEST_SUITE_P(Directions, QtCanvasLine,
                         ::testing::Values(LineCase{{0, 0}, {10, 0}}, LineCase{{20, 5}, {9, 5}},
                                           LineCase{{3, 2}, {3, 20}}, LineCase{{7, 25}, {7, 4}},
                                           LineCase{{2, 2}, {17, 9}}, LineCase{{30, 20}, {12, 3}},
                                           LineCase{{5, 5}, {5, 5}}));

// Figures drawn twice in mode not leave the picture as it was; once, they change it.
TEST(QtCanvas, InvertingTwiceRestores) {
  EnsureApp();
  struct Figure {
    const char* name;
    void (*draw)(TCanvas&);
  };
  const Figure figures[] = {
      {"filled rectangle", [](TCanvas& c) { c.Rectangle(3, 4, 20, 15); }},
      {"dashed band",
       [](TCanvas& c) {
         c.Pen().SetStyle(TPenStyle::psDash);
         c.Brush().SetStyle(TBrushStyle::bsClear);
         c.Rectangle(30, 25, 2, 1);
       }},
      {"hatched ellipse",
       [](TCanvas& c) {
         c.Brush().SetStyle(TBrushStyle::bsDiagCross);
         c.Ellipse(5, 5, 35, 25);
       }},
      {"wide line",
       [](TCanvas& c) {
         c.Pen().SetWidth(4);
         c.MoveTo(2, 3);
         c.LineTo(33, 21);
       }},
      {"polyline",
       [](TCanvas& c) {
         c.MoveTo(5, 5);
         c.LineTo(30, 8);
         c.LineTo(12, 25);
         c.LineTo(5, 5);
       }},
      {"text", [](TCanvas& c) { c.TextOut(1, 2, "Длина"); }},
  };
  for (const Figure& f : figures) {
    Surface s;
    Busy(s.image);
    const QImage before = s.image.copy();
    s.canvas.Pen().SetMode(TPenMode::pmNot);
    f.draw(s.canvas);
    EXPECT_NE(s.Shot(), before) << f.name;
    f.draw(s.canvas);
    EXPECT_EQ(s.Shot(), before) << f.name;
    KeepIfFailed(s.Shot(), f.name);
  }
}

// Joined lines set each pixel once, so an inverted closed path has no gap at its corners.
TEST(QtCanvas, InvertedPathInvertsEveryCornerOnce) {
  Surface s;
  s.canvas.Pen().SetMode(TPenMode::pmNot);
  s.canvas.MoveTo(5, 5);
  s.canvas.LineTo(25, 5);
  s.canvas.LineTo(25, 20);
  s.canvas.LineTo(5, 5);
  const QImage shot = s.Shot();
  for (QPoint p : {QPoint(5, 5), QPoint(25, 5), QPoint(25, 20)})
    EXPECT_EQ(shot.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
  KeepIfFailed(shot);
}

TEST(QtCanvas, HatchLeavesTheGapsAlone) {
  Surface s;
  s.image.fill(Qt::yellow);
  s.canvas.Pen().SetStyle(TPenStyle::psClear);
  s.canvas.Brush().SetColor(clRed);
  s.canvas.Brush().SetStyle(TBrushStyle::bsDiagCross);
  s.canvas.Rectangle(0, 0, 16, 16);
  const QImage inside = s.Shot().copy(0, 0, 16, 16);
  const int red = CountOf(inside, Rgb(clRed));
  EXPECT_GT(red, 16);
  EXPECT_EQ(red + CountOf(inside, qRgb(255, 255, 0)), 256);
  KeepIfFailed(s.Shot());
}

// Tiles drawn as one batch come out pixel for pixel as drawn one by one: at scales where they are
// wide, a few pixels and one or two pixels across, hatched or not, under an origin and a clip.
TEST(QtCanvas, RectanglesInOneBatchAsOneByOne) {
  for (const int32_t ppm : {76, 9, 5, 3, 2, 1}) {
    for (const TBrushStyle brush : {TBrushStyle::bsDiagCross, TBrushStyle::bsSolid}) {
      std::vector<TRect> boxes;
      for (int32_t r = 0; r < 12; ++r)
        for (int32_t c = 0; c < 12; ++c) {
          const int32_t l = 610 * c + 1, t = 610 * r + 1, rt = l + 608, b = t + 608;
          boxes.push_back({MmToPixels(l - 1, ppm), MmToPixels(t - 1, ppm),
                           MmToPixels(rt + 1, ppm) + 1, MmToPixels(b + 1, ppm) + 1});
        }
      QImage shots[2];
      for (int batch = 0; batch < 2; ++batch) {
        QImage image(300, 200, QImage::Format_RGB32);
        Busy(image);
        TQtCanvas canvas(&image);
        canvas.SetOrigin(QPoint(-37, -11));
        canvas.SetClip({40, 15, 320, 190});
        canvas.Pen().SetColor(clBlue);
        canvas.Brush().SetColor(clRed);
        canvas.Brush().SetStyle(brush);
        if (batch) {
          canvas.Rectangles(boxes);
        } else {
          for (const TRect& b : boxes)
            canvas.Rectangle(b.Left, b.Top, b.Right, b.Bottom);
        }
        canvas.Release();
        shots[batch] = image;
      }
      EXPECT_EQ(shots[1], shots[0]) << ppm << " px/m";
      if (shots[1] != shots[0]) {
        KeepIfFailed(shots[0], "one-by-one");
        KeepIfFailed(shots[1], "batch");
      }
    }
  }
}

TEST(QtCanvas, DashedOutlineHasGaps) {
  Surface s;
  s.canvas.Pen().SetStyle(TPenStyle::psDash);
  s.canvas.Brush().SetStyle(TBrushStyle::bsClear);
  s.canvas.Rectangle(0, 0, 40, 30);
  const int frame = 2 * 40 + 2 * 28;
  const int set = CountOf(s.Shot(), qRgb(0, 0, 0));
  EXPECT_GT(set, frame / 2);
  EXPECT_LT(set, frame);
  KeepIfFailed(s.Shot());
}

// A canvas over part of a larger surface: its origin and clip.
TEST(QtCanvas, OriginAndClip) {
  Surface s;
  s.canvas.SetOrigin(QPoint(-100, -50)); // the image shows surface pixels 100.. and 50..
  s.canvas.SetClip({0, 0, 120, 60});     // the surface ends at 120 x 60
  EXPECT_EQ(s.canvas.ClipRect(), (TRect{100, 50, 120, 60}));
  s.canvas.Brush().SetColor(clBlack);
  s.canvas.Rectangle(110, 55, 200, 200);
  const QImage shot = s.Shot();
  EXPECT_EQ(PixelsOf(shot, qRgb(0, 0, 0)), QRect(QPoint(10, 5), QPoint(19, 9)));
  KeepIfFailed(shot);
}

TEST(QtCanvas, TextOpaqueOnlyWithSolidBrush) {
  EnsureApp();
  for (bool solid : {true, false}) {
    Surface s;
    s.canvas.Font().SetName("Arial");
    s.canvas.Font().SetHeight(-12);
    s.canvas.Font().SetColor(clBlue);
    s.canvas.Brush().SetColor(clYellow);
    s.canvas.Brush().SetStyle(solid ? TBrushStyle::bsSolid : TBrushStyle::bsClear);
    const int w = s.canvas.TextWidth("X: 0 см.");
    EXPECT_GT(w, s.canvas.TextWidth("X"));
    s.canvas.TextOut(2, 3, "X: 0 см.");
    EXPECT_EQ(s.canvas.PenPos(), (TPoint{2 + w, 3}));
    const QImage shot = s.Shot();
    const QRect box(2, 3, w, s.canvas.TextHeight("X"));
    EXPECT_EQ(PixelsOf(shot, Rgb(clYellow)).isEmpty(), !solid);
    if (solid) {
      EXPECT_TRUE(box.contains(PixelsOf(shot, Rgb(clYellow))));
    }
    EXPECT_NE(shot.copy(box), QImage(box.size(), QImage::Format_RGB32)) << "text drawn";
    KeepIfFailed(shot);
  }
}

} // namespace
