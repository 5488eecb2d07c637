// SPDX-License-Identifier: GPL-3.0-or-later
// The QImage canvas: rectangles without their right and bottom edge, lines without their last
// pixel, inverting figures that restore the picture when drawn twice, hatches and text.
#include "platform/qt/QtCanvas.h"

#include "platform/qt/QtColors.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// The pixels from A toward B, B itself left out.
void AppendLine(std::vector<QPoint>& out, QPoint a, QPoint b) {
  // Bresenham's line: dx is kept positive and dy negative, and err tells which axis is due. From
  // (0, 0) to (3, 1) it starts at 3 - 1 = 2 and yields (0, 0), (1, 0), (2, 1).
  const int dx = std::abs(b.x() - a.x()), sx = a.x() < b.x() ? 1 : -1;
  const int dy = -std::abs(b.y() - a.y()), sy = a.y() < b.y() ? 1 : -1;
  int err = dx + dy;
  int x = a.x(), y = a.y();
  while (x != b.x() || y != b.y()) {
    out.emplace_back(x, y);
    // Taken once for both tests: a diagonal step changes err in the first, and the second must
    // still judge the old value.
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// The formats whose pixels are 32-bit QRgb values; the direct writes and the inversion cast the
// image's rows to that type.
bool IsScreenFormat(QImage::Format f) {
  return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
         f == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

// Keeps a pointer to the image and does not own it; null is allowed and makes the figures do
// nothing.
TQtCanvas::TQtCanvas(QImage* Image) {
  SetImage(Image);
}

// The image must still be alive here if a painter is open on it, for ending the painter touches
// it.
TQtCanvas::~TQtCanvas() {
  Release();
}

void TQtCanvas::SetImage(QImage* Image) {
  // Before the pointer changes: the painter may still be open on the old image, and the conversion
  // below replaces the new one's pixels.
  Release();
  FImage = Image;
  if (FImage && !FImage->isNull() && !IsScreenFormat(FImage->format()))
    *FImage = FImage->convertToFormat(QImage::Format_RGB32);
  UpdateClip();
}

void TQtCanvas::SetOrigin(QPoint Origin) {
  if (Origin == FOrigin) return;
  // Painter applies the origin when it opens, so an open one would go on drawing at the old place.
  Release();
  FOrigin = Origin;
  UpdateClip();
}

void TQtCanvas::SetClip(const TRect& Clip) {
  // An unchanged clip keeps the open painter, which spares reopening it for each figure.
  if (FClipped && Clip == FClip) return;
  Release();
  FClipped = true;
  FClip = Clip;
  UpdateClip();
}

void TQtCanvas::ClearClip() {
  if (!FClipped) return;
  Release();
  FClipped = false;
  UpdateClip();
}

// Closes the shared painter before the image's memory is written directly or the image, origin or
// clip changes. The next call of Painter opens it again with the current settings.
void TQtCanvas::Release() {
  if (FPainter.isActive()) FPainter.end();
}

void TQtCanvas::UpdateClip() {
  // Starting from the image's own rectangle keeps the clip inside its memory, which the direct
  // writes depend on. The TRect's outer edges become QRect's inclusive ones: columns 10 to 20 with
  // an origin of 5 give the device columns 15 to 24.
  FDeviceClip = FImage ? FImage->rect() : QRect();
  if (FClipped)
    FDeviceClip &= QRect(QPoint(FClip.Left, FClip.Top), QPoint(FClip.Right - 1, FClip.Bottom - 1))
                       .translated(FOrigin);
}

// Inverting figures ignore the colours: their mask is painted black.
QColor TQtCanvas::PenColour(bool Mask) const {
  return Mask ? QColor(Qt::black) : ToQColor(Pen().Color());
}

QColor TQtCanvas::BrushColour(bool Mask) const {
  return Mask ? QColor(Qt::black) : ToQColor(Brush().Color());
}

TRect TQtCanvas::ClipRect() const {
  // The way back from UpdateClip: from device to figure coordinates, and from inclusive edges to
  // outer ones. Nothing visible gives a rectangle of zeros.
  const QRect r = FDeviceClip.translated(-FOrigin);
  if (r.isEmpty()) return {};
  return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

QPainter& TQtCanvas::Painter() {
  // Opened at the first need and left open for the figures that follow, so pens and brushes set by
  // one figure are still set for the next. Each figure must set what it uses. The image must have
  // been checked for null before.
  if (!FPainter.isActive()) {
    FPainter.begin(FImage);
    // FDeviceClip is in image pixels, so it is set before the translation; after it, the clip
    // would be shifted by the origin twice.
    if (FClipped) FPainter.setClipRect(FDeviceClip);
    FPainter.translate(FOrigin);
  }
  return FPainter;
}

// Inverting figures are first painted as a coverage mask, then every covered pixel is
// inverted once: a figure whose fill and outline overlap still restores the picture when drawn
// a second time.
template <class F> void TQtCanvas::Draw(const QRect& Bounds, F&& Render) {
  if (!FImage || FImage->isNull()) return;
  // Bounds must take in all the figure can touch, for it limits both the mask and the area
  // reported to OnDrawn.
  const QRect area = Bounds.translated(FOrigin) & FDeviceClip;
  if (area.isEmpty()) return;
  if (Pen().Mode() == TPenMode::pmCopy) {
    Render(Painter(), false);
  } else {
    // The inversion writes to the image's rows itself, so the shared painter must be closed first.
    Release();
    // As large as the visible part alone, and transparent, so that any alpha left by Render marks
    // a covered pixel.
    QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
      QPainter m(&mask);
      // Moves the area's corner to the mask's (0, 0): with an origin of 5 and an area starting at
      // 20, the figure's column 15 lands in column 0.
      m.translate(FOrigin - area.topLeft());
      Render(m, true);
    }
    for (int y = 0; y < area.height(); ++y) {
      const QRgb* from = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
      QRgb* to = reinterpret_cast<QRgb*>(FImage->scanLine(area.top() + y)) + area.left();
      // The exclusive or flips red, green and blue and leaves alpha alone; doing it twice gives
      // the old pixel back.
      for (int x = 0; x < area.width(); ++x)
        if (qAlpha(from[x]) != 0) to[x] ^= 0x00FFFFFFu;
    }
  }
  // Told in image pixels, and it may be larger than what was really painted.
  if (OnDrawn) OnDrawn(area);
}

bool TQtCanvas::PenVisible() const {
  return Pen().Style() != TPenStyle::psClear;
}

// A wide pen counts as solid whatever its dash style, in keeping with MakePen.
bool TQtCanvas::Dashed() const {
  const TPenStyle s = Pen().Style();
  return ThinPen() && (s == TPenStyle::psDash || s == TPenStyle::psDot ||
                       s == TPenStyle::psDashDot || s == TPenStyle::psDashDotDot);
}

// Lengths in pixels, drawn and skipped in turn. Each list has an even count, so it can repeat
// without swapping the two; an empty one means an unbroken line.
std::vector<int> DashPattern(TPenStyle Style) {
  switch (Style) {
  case TPenStyle::psDash:
    return {18, 6};
  case TPenStyle::psDot:
    return {3, 3};
  case TPenStyle::psDashDot:
    return {9, 6, 3, 6};
  case TPenStyle::psDashDotDot:
    return {9, 3, 3, 3, 3, 3};
  default:
    return {};
  }
}

QPen TQtCanvas::MakePen(bool Mask) const {
  if (!PenVisible()) return QPen(Qt::NoPen);
  QPen pen(PenColour(Mask));
  if (ThinPen()) {
    // Width 0 is Qt's cosmetic pen, one pixel wide under any scale; flat caps keep the dashes from
    // growing into their gaps.
    pen.setWidth(0);
    pen.setCapStyle(Qt::FlatCap);
    const std::vector<int> dashes = DashPattern(Pen().Style());
    if (!dashes.empty()) pen.setDashPattern(QList<qreal>(dashes.begin(), dashes.end()));
  } else {
    // Wide pens draw solid, with round ends.
    pen.setWidth(Pen().Width());
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  return pen;
}

QBrush TQtCanvas::MakeBrush(bool Mask) const {
  return QBrush(BrushColour(Mask), ToQBrushStyle(Brush().Style()));
}

// Draws a path already broken into pixels, counting the dashes by pixel: a diagonal step counts as
// one, like a straight one. The mask and the picture thus get the same pixels.
void TQtCanvas::ThinPixels(QPainter& P, bool Mask, const std::vector<QPoint>& Path) {
  const std::vector<int> dashes = DashPattern(Pen().Style());
  QPen pen(PenColour(Mask), 0);
  P.setPen(pen);
  if (dashes.empty()) {
    P.drawPoints(Path.data(), static_cast<int>(Path.size()));
    return;
  }
  int period = 0;
  for (int d : dashes)
    period += d;
  std::vector<QPoint> on;
  on.reserve(Path.size());
  for (size_t i = 0; i < Path.size(); ++i) {
    // Finds the pixel's place in the repeating pattern. With 9, 6, 3, 6 the period is 24: pixel 40
    // is at 16, less 9 and 6 leaves 1, which falls in the third length, a drawn one.
    int at = static_cast<int>(i % static_cast<size_t>(period));
    for (size_t k = 0; k < dashes.size(); ++k) {
      if (at < dashes[k]) {
        if (k % 2 == 0) on.push_back(Path[i]);
        break;
      }
      at -= dashes[k];
    }
  }
  P.drawPoints(on.data(), static_cast<int>(on.size()));
}

void TQtCanvas::DrawLine(TPoint From, TPoint To) {
  if (!PenVisible() || From == To) return;
  const QPoint a(From.X, From.Y), b(To.X, To.Y);
  // A wide line's round ends and sides reach past its end points; the full width is more than
  // enough room for them.
  const int m = ThinPen() ? 0 : Pen().Width();
  const QRect bounds = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                             QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                           .adjusted(-m, -m, m, m);
  const bool solid = ThinPen() && !Dashed();
  const bool straight = a.x() == b.x() || a.y() == b.y();
  // Straight solid lines, the common case, are one strip of pixels.
  const QPoint last = b - QPoint(a.x() < b.x() ? 1 : (a.x() > b.x() ? -1 : 0),
                                 a.y() < b.y() ? 1 : (a.y() > b.y() ? -1 : 0));
  // Both corners of this QRect are included, so the end was first moved back by one: from (2, 5)
  // to (6, 5) fills columns 2 to 5, and the other way round 3 to 6. It has meaning for straight
  // lines only.
  const QRect strip(QPoint(std::min(a.x(), last.x()), std::min(a.y(), last.y())),
                    QPoint(std::max(a.x(), last.x()), std::max(a.y(), last.y())));
  // The direct way overwrites pixels, so inverting lines cannot take it and go through the mask in
  // Draw.
  if (solid && Pen().Mode() == TPenMode::pmCopy) {
    if (straight) {
      FillDirect(strip, Pen().Color());
    } else {
      std::vector<QPoint> path;
      AppendLine(path, a, b);
      SetDirect(bounds, path, Pen().Color());
    }
    return;
  }
  Draw(bounds, [&](QPainter& p, bool mask) {
    if (!ThinPen()) {
      p.setPen(MakePen(mask));
      p.drawLine(a, b);
    } else if (solid && straight) {
      p.fillRect(strip, PenColour(mask));
    } else {
      std::vector<QPoint> path;
      AppendLine(path, a, b);
      ThinPixels(p, mask, path);
    }
  });
}

// Writing the pixels straight into the image saves the painter's work per figure, which counts
// when the figures are tiny and many.
void TQtCanvas::FillDirect(const QRect& Area, TColor Colour) {
  if (!FImage || FImage->isNull()) return;
  // After this cut each row and column lies inside the image, so the loop below needs no checks of
  // its own.
  const QRect r = Area.translated(FOrigin) & FDeviceClip;
  if (r.isEmpty()) return;
  // Must precede bits(), which may give the image a new copy of its pixels if they are shared; an
  // open painter must not be left on the old ones.
  Release();
  const QRgb c = ToQColor(Colour).rgb();
  uchar* bits = FImage->bits();
  const qsizetype stride = FImage->bytesPerLine();
  for (int y = r.top(); y <= r.bottom(); ++y)
    std::fill_n(reinterpret_cast<QRgb*>(bits + y * stride) + r.left(), r.width(), c);
  if (OnDrawn) OnDrawn(r);
}

void TQtCanvas::SetDirect(const QRect& Bounds, const std::vector<QPoint>& Path, TColor Colour) {
  if (!FImage || FImage->isNull()) return;
  const QRect area = Bounds.translated(FOrigin) & FDeviceClip;
  if (area.isEmpty()) return;
  Release();
  const QRgb c = ToQColor(Colour).rgb();
  uchar* bits = FImage->bits();
  const qsizetype stride = FImage->bytesPerLine();
  // The path is not clipped beforehand, so each pixel is tested; one outside Bounds is dropped
  // too.
  for (const QPoint& p : Path) {
    const QPoint d = p + FOrigin;
    if (area.contains(d)) reinterpret_cast<QRgb*>(bits + d.y() * stride)[d.x()] = c;
  }
  if (OnDrawn) OnDrawn(area);
}

// Hatched tiles, the window's whole tiles, by the ten thousand: every inside first through one
// painter, then every outline straight into the image. Boxes that share no more than their
// outlines come out as drawn one after another, for an outline is drawn last either way.
void TQtCanvas::Rectangles(const std::vector<TRect>& Boxes) {
  const TBrushStyle brush = Brush().Style();
  const bool hatched = brush != TBrushStyle::bsSolid && brush != TBrushStyle::bsClear;
  // The batch serves visible, thin, undashed outlines round hatched insides in copy mode; anything
  // else goes to the base class.
  if (!FImage || FImage->isNull() || Pen().Mode() != TPenMode::pmCopy || !PenVisible() ||
      !ThinPen() || Dashed() || !hatched) {
    TCanvas::Rectangles(Boxes);
    return;
  }
  const QRect clip = FDeviceClip.translated(-FOrigin);
  // A member, so that the memory of one batch serves the next.
  std::vector<QRect>& areas = FAreas;
  areas.clear();
  for (const TRect& b : Boxes) {
    QRect area, bounds;
    // Drops empty boxes and those out of sight. With a thin pen the figure does not reach past its
    // area, so testing the area is enough.
    if (!FigureBox(b.Left, b.Top, b.Right, b.Bottom, area, bounds) || !area.intersects(clip))
      continue;
    areas.push_back(area);
  }
  if (areas.empty()) return;
  {
    // All the fills share this painter. FillDirect closes it, so outlining each box right after
    // its fill would mean opening a painter per box.
    QPainter& p = Painter();
    const QBrush fill = MakeBrush(false);
    for (const QRect& a : areas)
      // Two pixels or less across, a box is all outline.
      if (a.width() > 2 && a.height() > 2) p.fillRect(a, fill);
  }
  Release();
  const TColor frame = Pen().Color();
  // The edges overlap at the corners, which does no harm here as they are overwritten with one
  // colour, not inverted.
  for (const QRect& a : areas)
    for (const QRect& edge :
         {QRect(a.topLeft(), a.topRight()), QRect(a.bottomLeft(), a.bottomRight()),
          QRect(a.topLeft(), a.bottomLeft()), QRect(a.topRight(), a.bottomRight())})
      FillDirect(edge, frame);
}

// Shared by the rectangles and ellipses. Puts the corners in order and gives the box in Area and
// what the outline may touch in Bounds: (10, 10) to (4, 7) becomes a box at (4, 7), 6 wide and 3
// high. False means there is nothing to draw.
bool TQtCanvas::FigureBox(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, QRect& Area,
                          QRect& Bounds) const {
  if (X2 < X1) std::swap(X1, X2);
  if (Y2 < Y1) std::swap(Y1, Y2);
  if (X1 == X2 || Y1 == Y2) return false;
  if (Brush().Style() == TBrushStyle::bsClear && !PenVisible()) return false;
  Area = QRect(X1, Y1, X2 - X1, Y2 - Y1);
  // Half of a wide outline lies outside the box, plus a pixel for rounding: width 5 gives 3. An
  // inside frame stays within.
  const int m =
      (ThinPen() || Pen().Style() == TPenStyle::psInsideFrame) ? 0 : Pen().Width() / 2 + 1;
  Bounds = Area.adjusted(-m, -m, m, m);
  return true;
}

QRectF TQtCanvas::WidePath(const QRect& Area) const {
  // The path runs through the middle of the edge pixels, and an inside frame is moved in by half
  // its width. A box 10 wide at 0 with a pen of 5 gives 2.5 to 7.5, so the stroke spans exactly 0
  // to 10.
  const qreal inset = Pen().Style() == TPenStyle::psInsideFrame ? (Pen().Width() - 1) / 2.0 : 0.0;
  return QRectF(Area.left() + 0.5, Area.top() + 0.5, Area.width() - 1, Area.height() - 1)
      .adjusted(inset, inset, -inset, -inset);
}

void TQtCanvas::Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  QRect area, bounds;
  if (!FigureBox(X1, Y1, X2, Y2, area, bounds)) return;
  const TBrushStyle brush = Brush().Style();
  const bool solidFrame = PenVisible() && ThinPen() && !Dashed();
  // Tiles, cells and markers by the thousand: the frame's colour over the whole box, then the
  // inside, if there is one.
  const bool framedBox =
      solidFrame && (brush == TBrushStyle::bsSolid || area.width() <= 2 || area.height() <= 2);
  // Empty when the box is two pixels or less across; such a box is all outline, even under a clear
  // brush.
  const QRect inner = area.adjusted(1, 1, -1, -1);
  const bool fillInner = !inner.isEmpty() && Brush().Color() != Pen().Color();
  if (Pen().Mode() == TPenMode::pmCopy && framedBox) {
    FillDirect(area, Pen().Color());
    if (fillInner) FillDirect(inner, Brush().Color());
    return;
  }
  // The inside must keep its picture, so only the four edges are written.
  if (Pen().Mode() == TPenMode::pmCopy && solidFrame && brush == TBrushStyle::bsClear) {
    for (const QRect& edge :
         {QRect(area.topLeft(), area.topRight()), QRect(area.bottomLeft(), area.bottomRight()),
          QRect(area.topLeft(), area.bottomLeft()), QRect(area.topRight(), area.bottomRight())})
      FillDirect(edge, Pen().Color());
    return;
  }
  // What is left: inverting figures, hatched insides, dashed or wide outlines, and fills without
  // an outline.
  Draw(bounds, [&](QPainter& p, bool mask) {
    // Outline and inside together cover the whole box, so in the mask one fill of it is enough.
    if (framedBox) {
      p.fillRect(area, PenColour(mask));
      if (!mask && fillInner) p.fillRect(inner, BrushColour(false));
      return;
    }
    if (brush != TBrushStyle::bsClear) p.fillRect(area, MakeBrush(mask));
    if (!PenVisible()) return;
    if (!ThinPen()) {
      p.setPen(MakePen(mask));
      // The inside is already filled, and the shared painter may still hold the brush of an
      // earlier ellipse.
      p.setBrush(Qt::NoBrush);
      p.drawRect(WidePath(area));
      return;
    }
    const int l = area.left(), t = area.top(), r = area.right(), b = area.bottom();
    if (solidFrame) {
      const QColor c = PenColour(mask);
      p.fillRect(QRect(QPoint(l, t), QPoint(r, t)), c);
      p.fillRect(QRect(QPoint(l, b), QPoint(r, b)), c);
      p.fillRect(QRect(QPoint(l, t), QPoint(l, b)), c);
      p.fillRect(QRect(QPoint(r, t), QPoint(r, b)), c);
      return;
    }
    // Round the frame once, so the dashes run on around the corners.
    std::vector<QPoint> path;
    // A box one pixel across is walked one way; going round it would come back over the same
    // pixels and fill the gaps between dashes. The end is one further, as AppendLine leaves it
    // out.
    if (r == l) {
      AppendLine(path, QPoint(l, t), QPoint(l, b + 1));
    } else if (b == t) {
      AppendLine(path, QPoint(l, t), QPoint(r + 1, t));
    } else {
      // Each side leaves out its last pixel, which the next side starts with, so no corner comes
      // twice: a box of 4 by 3 gives 3 + 2 + 3 + 2 = 10 pixels.
      AppendLine(path, QPoint(l, t), QPoint(r, t));
      AppendLine(path, QPoint(r, t), QPoint(r, b));
      AppendLine(path, QPoint(r, b), QPoint(l, b));
      AppendLine(path, QPoint(l, b), QPoint(l, t));
    }
    ThinPixels(p, mask, path);
  });
}

void TQtCanvas::Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  QRect area, bounds;
  if (!FigureBox(X1, Y1, X2, Y2, area, bounds)) return;
  Draw(bounds, [&](QPainter& p, bool mask) {
    // Set even when there is no fill, for the shared painter keeps the last figure's brush.
    p.setBrush(Brush().Style() != TBrushStyle::bsClear ? MakeBrush(mask) : QBrush(Qt::NoBrush));
    p.setPen(MakePen(mask));
    if (!PenVisible())
      p.drawEllipse(area);
    else if (ThinPen())
      p.drawEllipse(area.adjusted(0, 0, -1, -1)); // the outline's pixels end inside the box
    else
      p.drawEllipse(WidePath(area));
  });
}

QFont ToQFont(const TFont& f) {
  QFont q(QString::fromStdString(f.Name()));
  // Negative heights give the character height, positive ones the whole cell's.
  const int h = f.Height() == 0 ? -11 : f.Height();
  // Qt's pixel size is the character height, so for negative heights this is the answer; for
  // positive ones it is a first try to measure.
  q.setPixelSize(std::abs(h));
  if (h > 0) {
    const QFontMetrics m(q);
    const int cell = m.ascent() + m.descent();
    // Scales the try so that the cell comes near the height asked: 16 with a measured cell of 19
    // gives 256 / 19 = 13. Qt takes no size below 1.
    if (cell > 0) q.setPixelSize(std::max(1, h * h / cell));
  }
  q.setBold((f.Style() & fsBold) != 0);
  q.setItalic((f.Style() & fsItalic) != 0);
  q.setUnderline((f.Style() & fsUnderline) != 0);
  q.setStrikeOut((f.Style() & fsStrikeOut) != 0);
  if (f.Pitch() == TFontPitch::fpFixed) {
    q.setFixedPitch(true);
    // Steers Qt to a fixed-width family when the named one is not installed.
    q.setStyleHint(QFont::Monospace);
  }
  // The character set needs nothing: the text is Unicode throughout.
  return q;
}

// Holds what ToQFont reads, so a new attribute used there must be added here or the cache returns
// a stale font. Colour is absent because DrawText sets it on the pen. The line breaks keep name
// and height from running together.
std::string FontKey(const TFont& f) {
  return f.Name() + '\n' + std::to_string(f.Height()) + '\n' + std::to_string(f.Style()) + '\n' +
         std::to_string(static_cast<int>(f.Pitch()));
}

// Remembers one font. The reference stays the same object, so asking for a different font changes
// what an earlier caller holds.
const QFont& TQtFontCache::Get(const TFont& Font) {
  std::string key = FontKey(Font);
  if (key == FKey) return FFont;
  FKey = std::move(key);
  FFont = ToQFont(Font);
  return FFont;
}

const QFont& TQtCanvas::CurrentFont() {
  return FQtFont.Get(Font());
}

// Fonts need the application object; without one text has no size and is not drawn.
int32_t TQtCanvas::TextWidth(const std::string& Text) {
  if (!QGuiApplication::instance()) return 0;
  return QFontMetrics(CurrentFont()).horizontalAdvance(QString::fromStdString(Text));
}

// The height of the font's cell, the same for every text.
int32_t TQtCanvas::TextHeight(const std::string&) {
  if (!QGuiApplication::instance()) return 0;
  return QFontMetrics(CurrentFont()).height();
}

void TQtCanvas::DrawText(int32_t X, int32_t Y, const std::string& Text) {
  if (!QGuiApplication::instance() || Text.empty()) return;
  const QString s = QString::fromStdString(Text);
  const QFont& font = CurrentFont();
  const QFontMetrics m(font);
  // Y is the top of the cell, not the baseline; the ascent is added when the text is drawn.
  const QRect box(X, Y, m.horizontalAdvance(s), m.height());
  // A solid brush paints the cell behind the text; hatched and clear ones leave the picture
  // showing.
  const bool opaque = Brush().Style() == TBrushStyle::bsSolid;
  // Italic and overhanging glyphs may reach a little past the advance.
  Draw(box.adjusted(-box.height(), 0, box.height(), 0), [&](QPainter& p, bool mask) {
    if (opaque) p.fillRect(box, BrushColour(mask));
    QFont f = font;
    // Any alpha above zero inverts a pixel fully, so the faint edges of smoothed glyphs would make
    // the letters fatter.
    if (mask) f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(mask ? QColor(Qt::black) : ToQColor(Font().Color()));
    p.drawText(X, Y + m.ascent(), s);
  });
}
