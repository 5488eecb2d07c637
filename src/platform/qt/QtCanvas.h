// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas over a QImage: the toolkit's drawing conventions, kept here and nowhere else.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <functional>
#include <string>
#include <vector>

#include "platform/Canvas.h"

// The canvas font in Qt's terms, its size in pixels of the device it is drawn on.
QFont ToQFont(const TFont& Font);
// A thin dashed pen's pattern, in pixels on and off; empty for a solid or clear pen.
std::vector<int> DashPattern(TPenStyle Style);
// Tells two fonts apart as far as ToQFont is concerned.
std::string FontKey(const TFont& Font);

// The last canvas font in Qt's terms, made again only when the font changed.
class TQtFontCache {
public:
  const QFont& Get(const TFont& Font);
  void Clear() { FKey.clear(); }

private:
  QFont FFont;
  std::string FKey;
};

// Draws on a 32-bit image (other formats are converted when the image is given; give the image
// again after it changes size). Canvas point
// (0, 0) lies at image pixel Origin, and nothing is drawn outside the clip rectangle or the
// image, so a canvas can stand for a large surface of which the image shows only a part.
//
// The painter stays open between figures for speed; call Release before the image is read,
// shown, resized or given to another painter.
class TQtCanvas : public TCanvas {
public:
  explicit TQtCanvas(QImage* Image = nullptr);
  ~TQtCanvas() override;

  QImage* Image() const { return FImage; }
  void SetImage(QImage* Image);
  QPoint Origin() const { return FOrigin; }
  void SetOrigin(QPoint Origin);
  // In canvas coordinates; without a clip the whole image can be drawn on.
  void SetClip(const TRect& Clip);
  void ClearClip();
  void Release();

  // Told of every image area a figure may have changed, in image pixels.
  std::function<void(const QRect& Area)> OnDrawn;

  void Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override;
  void Rectangles(const std::vector<TRect>& Boxes) override;
  void Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override;
  int32_t TextWidth(const std::string& Text) override;
  int32_t TextHeight(const std::string& Text) override;
  TRect ClipRect() const override;

protected:
  void DrawLine(TPoint From, TPoint To) override;
  void DrawText(int32_t X, int32_t Y, const std::string& Text) override;

private:
  // Draws a figure whose pixels lie inside Bounds (canvas coordinates). Render paints it on the
  // painter it is given; Mask is true when it paints the coverage of an inverting figure, in
  // which case colours do not matter and nothing may be blended.
  template <class F> void Draw(const QRect& Bounds, F&& Render);
  QPainter& Painter();
  // The box of a rectangle or ellipse with its corners in order, and the pixels its figure may
  // reach; false when nothing would show.
  bool FigureBox(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, QRect& Area, QRect& Bounds) const;
  // The path a wide pen follows round a box: through its edge pixels, or inside for psInsideFrame.
  QRectF WidePath(const QRect& Area) const;
  // The image pixels drawing may reach: the image, cut to the clip.
  void UpdateClip();
  QColor PenColour(bool Mask) const;
  QColor BrushColour(bool Mask) const;

  QPen MakePen(bool Mask) const;
  QBrush MakeBrush(bool Mask) const;
  const QFont& CurrentFont();
  bool ThinPen() const { return Pen().Width() <= 1; }
  bool PenVisible() const;
  bool Dashed() const;
  // The dash pattern of a thin pen, in pixels on and off; empty for a solid line.
  // Thin lines are set pixel by pixel, so the last pixel is left out whatever the direction.
  void ThinPixels(QPainter& P, bool Mask, const std::vector<QPoint>& Path);
  // Copy-mode figures written straight into the image, in canvas coordinates.
  void FillDirect(const QRect& Area, TColor Colour);
  void SetDirect(const QRect& Bounds, const std::vector<QPoint>& Path, TColor Colour);

  QImage* FImage = nullptr;
  QPoint FOrigin;
  bool FClipped = false;
  TRect FClip;
  QRect FDeviceClip;
  std::vector<QRect> FAreas; // the boxes of Rectangles, kept for the next call
  QPainter FPainter;
  TQtFontCache FQtFont;
};
