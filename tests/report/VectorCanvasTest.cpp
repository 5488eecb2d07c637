// SPDX-License-Identifier: GPL-3.0-or-later
// The vector canvas keeps the order of figures where it matters, though it draws them in groups.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/qt/QtVectorCanvas.h"

namespace {

// The canvas over a painter on an image, so its result can be read back as pixels.
struct Drawn {
  QImage Image{200, 100, QImage::Format_RGB32};
  QPainter Painter;
  TQtVectorCanvas Canvas;
  Drawn() {
    Image.fill(Qt::white);
    Painter.begin(&Image);
    Canvas.SetPainter(&Painter);
  }
  QRgb At(int x, int y) {
    Canvas.Flush();
    Painter.end();
    const QRgb c = Image.pixel(x, y);
    Painter.begin(&Image);
    return c;
  }
  void Pen(TColor c, int width) {
    Canvas.Pen().SetColor(c);
    Canvas.Pen().SetWidth(width);
  }
  void Brush(TColor c, TBrushStyle s) {
    Canvas.Brush().SetColor(c);
    Canvas.Brush().SetStyle(s);
  }
  void Line(int x1, int y1, int x2, int y2) {
    Canvas.MoveTo(x1, y1);
    Canvas.LineTo(x2, y2);
  }
};

} // namespace

// Runner pages alternate a line and its end marks: the marks of one style join one group, the
// lines another, yet a line drawn after a mark must still go over it, and a mark over a line.
TEST(VectorCanvas, LaterFiguresStayOnTopOfEarlierOnes) {
  Drawn d;
  d.Pen(clBlack, 6);
  d.Line(10, 20, 60, 20);
  d.Pen(clRed, 1);
  d.Brush(clWhite, TBrushStyle::bsSolid);
  d.Canvas.Rectangle(55, 15, 66, 26); // a mark over the line's end
  d.Pen(clBlack, 6);
  d.Line(60, 10, 60, 30);   // a line over the mark cannot join the first
  d.Line(100, 50, 100, 90); // one elsewhere joins the newer group
  d.Pen(clRed, 1);
  d.Canvas.Rectangle(95, 45, 106, 56); // a mark over the second line
  EXPECT_EQ(d.At(20, 20), qRgb(0, 0, 0));
  EXPECT_EQ(d.At(60, 25), qRgb(0, 0, 0));        // the line over the first mark
  EXPECT_EQ(d.At(56, 22), qRgb(255, 255, 255));  // the mark over the first line
  EXPECT_EQ(d.At(100, 50), qRgb(255, 255, 255)); // the second mark over the line elsewhere
  EXPECT_EQ(d.At(100, 80), qRgb(0, 0, 0));
}

// Rectangles of one pen and brush that share only their frames are drawn as one; one that
// overlaps another's inside covers it as it would alone.
TEST(VectorCanvas, OverlappingRectanglesCoverTheEarlierInside) {
  Drawn d;
  d.Pen(clBlack, 1);
  d.Brush(clWhite, TBrushStyle::bsSolid);
  d.Canvas.Rectangle(10, 10, 41, 41);
  d.Canvas.Rectangle(40, 10, 71, 41);           // shares the column x = 40
  d.Canvas.Rectangle(20, 20, 51, 51);           // over both insides
  EXPECT_EQ(d.At(40, 15), qRgb(0, 0, 0));       // the shared frame
  EXPECT_EQ(d.At(30, 30), qRgb(255, 255, 255)); // the last one's inside over the first's
  EXPECT_EQ(d.At(40, 30), qRgb(255, 255, 255)); // ... and over the shared frame
  EXPECT_EQ(d.At(50, 30), qRgb(0, 0, 0));       // its own frame
}

// Hatches are lines through the screen's pattern pixels, cut to the rectangles; paper needs no
// inverting, so inverting figures leave the paper as it was.
TEST(VectorCanvas, HatchesFollowTheScreenPatternAndInvertingIsLeftOut) {
  Drawn d;
  d.Canvas.Pen().SetStyle(TPenStyle::psClear);
  d.Brush(clBlack, TBrushStyle::bsHorizontal);
  d.Canvas.Rectangle(0, 0, 40, 40);
  d.Canvas.Rectangle(80, 0, 120, 40);
  EXPECT_EQ(d.At(10, 3), qRgb(0, 0, 0)); // rows 3, 11, ... as Qt's pattern on screen
  EXPECT_EQ(d.At(10, 11), qRgb(0, 0, 0));
  EXPECT_EQ(d.At(10, 7), qRgb(255, 255, 255));
  EXPECT_EQ(d.At(60, 3), qRgb(255, 255, 255)); // nothing between the two rectangles
  EXPECT_EQ(d.At(100, 19), qRgb(0, 0, 0));
  d.Canvas.Pen().SetStyle(TPenStyle::psSolid);
  d.Canvas.Pen().SetMode(TPenMode::pmNot);
  d.Brush(clBlack, TBrushStyle::bsSolid);
  d.Canvas.Rectangle(150, 50, 190, 90);
  EXPECT_EQ(d.At(170, 70), qRgb(255, 255, 255));
}
