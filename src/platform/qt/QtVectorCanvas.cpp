// SPDX-License-Identifier: GPL-3.0-or-later
// The vector canvas: the canvas conventions as paths and text on a printer or PDF painter.
#include "platform/qt/QtVectorCanvas.h"

#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtColors.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// More groups open at once would make the search for a figure's group slow for little gain.
constexpr size_t MaxGroups = 8;
// The side of a cell of the grid that finds the figures near a new one, in pixels.
constexpr int CellSide = 64;
// The screen's hatches repeat every 8 pixels.
constexpr int HatchPeriod = 8;

bool Dashed(const TPenStyle s) {
  return s == TPenStyle::psDash || s == TPenStyle::psDot || s == TPenStyle::psDashDot ||
         s == TPenStyle::psDashDotDot;
}

// The smallest multiple of the period plus phase that is at least v.
int FirstHatch(int v, int phase) {
  return static_cast<int>(std::ceil(double(v - phase) / HatchPeriod)) * HatchPeriod + phase;
}

// The hatch lines of a brush style across Area, through the pixels the screen's patterns set:
// rows y = 3, columns x = 4, "\" through x - y = 0 and "/" through x + y = 7, modulo the period.
void HatchLines(std::vector<QLineF>& out, TBrushStyle s, const QRect& area) {
  const int l = area.left(), t = area.top(), r = area.right() + 1, b = area.bottom() + 1;
  if (s == TBrushStyle::bsHorizontal || s == TBrushStyle::bsCross)
    for (int y = FirstHatch(t, 3); y < b; y += HatchPeriod)
      out.emplace_back(l, y, r, y);
  if (s == TBrushStyle::bsVertical || s == TBrushStyle::bsCross)
    for (int x = FirstHatch(l, 4); x < r; x += HatchPeriod)
      out.emplace_back(x, t, x, b);
  if (s == TBrushStyle::bsFDiagonal || s == TBrushStyle::bsDiagCross)
    for (int c = FirstHatch(l - b, 0); c < r - t; c += HatchPeriod) {
      const int y0 = std::max(t, l - c), y1 = std::min(b, r - c);
      if (y1 > y0) out.emplace_back(y0 + c, y0, y1 + c, y1);
    }
  if (s == TBrushStyle::bsBDiagonal || s == TBrushStyle::bsDiagCross)
    for (int c = FirstHatch(l + t, 7); c < r + b; c += HatchPeriod) {
      const int y0 = std::max(t, c - r), y1 = std::min(b, c - l);
      if (y1 > y0) out.emplace_back(c - y0, y0, c - y1, y1);
    }
}

int64_t CellKey(int x, int y) {
  return (int64_t(x) << 32) ^ uint32_t(y);
}

template <class F> void ForCells(const QRect& box, F&& f) {
  const auto cell = [](int v) { return v >= 0 ? v / CellSide : (v + 1) / CellSide - 1; };
  for (int y = cell(box.top()); y <= cell(box.bottom()); ++y)
    for (int x = cell(box.left()); x <= cell(box.right()); ++x)
      if (!f(CellKey(x, y))) return;
}

} // namespace

bool TQtVectorCanvas::TGroup::Overlaps(const QRect& box) const {
  bool found = false;
  ForCells(box, [&](int64_t key) {
    const auto it = Cells.find(key);
    if (it != Cells.end())
      for (uint32_t i : it->second)
        if (Boxes[i].intersects(box)) found = true;
    return !found;
  });
  return found;
}

bool TQtVectorCanvas::TGroup::CoversInside(const QRect& box, const QRect& inside) const {
  bool found = false;
  ForCells(box, [&](int64_t key) {
    const auto it = Cells.find(key);
    if (it != Cells.end())
      for (uint32_t i : it->second)
        if (Insides[i].intersects(box) || inside.intersects(Boxes[i])) found = true;
    return !found;
  });
  return found;
}

void TQtVectorCanvas::TGroup::Add(const QRect& box, const QRect& inside) {
  const auto n = static_cast<uint32_t>(Boxes.size());
  Boxes.push_back(box);
  Insides.push_back(inside);
  ForCells(box, [&](int64_t key) {
    Cells[key].push_back(n);
    return true;
  });
}

TQtVectorCanvas::TQtVectorCanvas(QPainter* Painter) : FPainter(Painter) {}

TQtVectorCanvas::~TQtVectorCanvas() {
  Flush();
}

void TQtVectorCanvas::SetPainter(QPainter* Painter) {
  Flush();
  FPainter = Painter;
  FQtFont.Clear();
}

TQtVectorCanvas::TState TQtVectorCanvas::Current(bool Lines) const {
  return {Lines, Pen().Color(), Pen().Style(), Pen().Width(), Brush().Color(), Brush().Style()};
}

TQtVectorCanvas::TGroup& TQtVectorCanvas::GroupFor(const TState& s, const QRect& box,
                                                   const QRect& inside) {
  // The last group of the same state; every group after it is drawn later, so the figure may
  // join it only if it meets none of their figures, which it ought to cover.
  for (size_t i = FGroups.size(); i-- > 0;) {
    if (FGroups[i].State == s) {
      if (!s.Lines && FGroups[i].CoversInside(box, inside)) break;
      return FGroups[i];
    }
    if (FGroups[i].Overlaps(box)) break;
  }
  if (FGroups.size() >= MaxGroups) Flush();
  FGroups.emplace_back();
  FGroups.back().State = s;
  return FGroups.back();
}

QPen TQtVectorCanvas::MakePen(const TState& s) {
  if (s.PenStyle == TPenStyle::psClear) return QPen(Qt::NoPen);
  QPen pen(ToQColor(s.PenColor));
  if (s.PenWidth <= 1) {
    pen.setWidth(0); // the device's thinnest line, as width 0 and 1 are on screen
    pen.setCapStyle(Qt::FlatCap);
    if (Dashed(s.PenStyle)) {
      // As the screen's canvas dashes a thin pen.
      const std::vector<int> dashes = DashPattern(s.PenStyle);
      pen.setDashPattern(QList<qreal>(dashes.begin(), dashes.end()));
    }
  } else {
    // Wide pens draw solid, with round ends.
    pen.setWidth(s.PenWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  return pen;
}

void TQtVectorCanvas::Paint(const TGroup& g) {
  const QColor brush = ToQColor(g.State.BrushColor);
  FPainter->setBrush(Qt::NoBrush);
  if (g.State.Lines) {
    FPainter->setPen(MakePen(g.State));
    FPainter->drawLines(g.Lines.data(), static_cast<int>(g.Lines.size()));
    return;
  }
  // Every fill, then every hatch, then every frame: the frames go over all insides.
  if (!g.Fills.empty()) {
    FPainter->setPen(Qt::NoPen);
    FPainter->setBrush(brush);
    FPainter->drawRects(g.Fills.data(), static_cast<int>(g.Fills.size()));
    FPainter->setBrush(Qt::NoBrush);
  }
  if (!g.Hatched.isEmpty()) {
    // Long lines over all hatched boxes, cut to them, cost far less than lines in each box.
    std::vector<QLineF> lines;
    HatchLines(lines, g.State.BrushStyle, g.Hatched.boundingRect());
    FPainter->save();
    FPainter->setClipRegion(g.Hatched, Qt::IntersectClip);
    FPainter->setPen(QPen(brush, 0));
    FPainter->drawLines(lines.data(), static_cast<int>(lines.size()));
    FPainter->restore();
  }
  if (!g.Frames.empty()) {
    FPainter->setPen(MakePen(g.State));
    FPainter->drawRects(g.Frames.data(), static_cast<int>(g.Frames.size()));
  }
}

void TQtVectorCanvas::Flush() {
  std::vector<TGroup> groups = std::move(FGroups);
  FGroups.clear();
  if (!Usable()) return;
  for (const TGroup& g : groups)
    Paint(g);
}

void TQtVectorCanvas::DrawLine(TPoint From, TPoint To) {
  if (!Usable() || !PenVisible() || From == To || Pen().Mode() == TPenMode::pmNot) return;
  const int m = ThinPen() ? 1 : Pen().Width() / 2;
  const QRect box = QRect(QPoint(std::min(From.X, To.X), std::min(From.Y, To.Y)),
                          QPoint(std::max(From.X, To.X), std::max(From.Y, To.Y)))
                        .adjusted(-m, -m, m, m);
  TGroup& g = GroupFor(Current(true), box, box);
  g.Add(box, box);
  g.Lines.emplace_back(From.X, From.Y, To.X, To.Y);
}

void TQtVectorCanvas::Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  if (!Usable() || Pen().Mode() == TPenMode::pmNot) return;
  if (X2 < X1) std::swap(X1, X2);
  if (Y2 < Y1) std::swap(Y1, Y2);
  if (X1 == X2 || Y1 == Y2) return;
  const TBrushStyle brush = Brush().Style();
  const bool framed = PenVisible();
  if (brush == TBrushStyle::bsClear && !framed) return;
  const QRect area(X1, Y1, X2 - X1, Y2 - Y1);
  // A wide frame reaches half its width either side of the edge pixels' centres.
  const int reach = !framed || ThinPen() ? 0 : Pen().Width() / 2;
  const int edge = !framed ? 0 : reach + 1;
  const QRect box = area.adjusted(-reach, -reach, reach, reach);
  const QRect inside = area.adjusted(edge, edge, -edge, -edge);
  TGroup& g = GroupFor(Current(false), box, inside);
  g.Add(box, inside);

  // The frame's path through the edge pixels' centres; a fill under a frame goes as far.
  const qreal inset = framed && !ThinPen() && Pen().Style() == TPenStyle::psInsideFrame
                          ? (Pen().Width() - 1) / 2.0
                          : 0.0;
  const QRectF path =
      QRectF(X1, Y1, area.width() - 1, area.height() - 1).adjusted(inset, inset, -inset, -inset);
  const bool tiny = area.width() <= 2 || area.height() <= 2;
  if (framed && ThinPen() && !Dashed(Pen().Style()) && tiny) {
    g.Frames.push_back(path); // the frame is all there is of it
    return;
  }
  if (brush == TBrushStyle::bsSolid)
    g.Fills.push_back(framed ? path : QRectF(area).translated(-0.5, -0.5));
  else if (brush != TBrushStyle::bsClear)
    g.Hatched += framed ? QRect(X1, Y1, area.width() - 1, area.height() - 1) : area;
  if (framed) g.Frames.push_back(path);
}

void TQtVectorCanvas::Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  if (!Usable() || Pen().Mode() == TPenMode::pmNot) return;
  if (X2 < X1) std::swap(X1, X2);
  if (Y2 < Y1) std::swap(Y1, Y2);
  if (X1 == X2 || Y1 == Y2) return;
  const TBrushStyle brush = Brush().Style();
  if (brush == TBrushStyle::bsClear && !PenVisible()) return;
  Flush();
  const QRectF box(X1, Y1, X2 - X1 - 1, Y2 - Y1 - 1);
  QPainterPath shape;
  shape.addEllipse(box);
  FPainter->setPen(Qt::NoPen);
  if (brush == TBrushStyle::bsSolid) {
    FPainter->fillPath(shape, ToQColor(Brush().Color()));
  } else if (brush != TBrushStyle::bsClear) {
    std::vector<QLineF> lines;
    HatchLines(lines, brush, box.toAlignedRect());
    FPainter->save();
    FPainter->setClipPath(shape, Qt::IntersectClip);
    FPainter->setPen(QPen(ToQColor(Brush().Color()), 0));
    FPainter->drawLines(lines.data(), static_cast<int>(lines.size()));
    FPainter->restore();
  }
  if (!PenVisible()) return;
  FPainter->setBrush(Qt::NoBrush);
  FPainter->setPen(MakePen(Current(false)));
  FPainter->drawEllipse(box);
}

const QFont& TQtVectorCanvas::CurrentFont() {
  return FQtFont.Get(Font());
}

// Measured on the device, whose glyph advances are not those of the screen's hinted fonts.
int32_t TQtVectorCanvas::TextWidth(const std::string& Text) {
  if (!QGuiApplication::instance()) return 0;
  const QFontMetricsF m =
      Usable() ? QFontMetricsF(CurrentFont(), FPainter->device()) : QFontMetricsF(CurrentFont());
  return static_cast<int32_t>(std::lround(m.horizontalAdvance(QString::fromStdString(Text))));
}

int32_t TQtVectorCanvas::TextHeight(const std::string&) {
  if (!QGuiApplication::instance()) return 0;
  const QFontMetricsF m =
      Usable() ? QFontMetricsF(CurrentFont(), FPainter->device()) : QFontMetricsF(CurrentFont());
  return static_cast<int32_t>(std::lround(m.height()));
}

TRect TQtVectorCanvas::ClipRect() const {
  if (!Usable()) return {};
  const QPaintDevice* d = FPainter->device();
  return {0, 0, d->width(), d->height()};
}

void TQtVectorCanvas::DrawText(int32_t X, int32_t Y, const std::string& Text) {
  if (!Usable() || !QGuiApplication::instance() || Text.empty() || Pen().Mode() == TPenMode::pmNot)
    return;
  Flush();
  const QString s = QString::fromStdString(Text);
  const QFont& font = CurrentFont();
  const QFontMetricsF m(font, FPainter->device());
  // The top-left pixel's centre is (X, Y); the text's box starts at its corner.
  const QPointF corner(X - 0.5, Y - 0.5);
  if (Brush().Style() == TBrushStyle::bsSolid)
    FPainter->fillRect(QRectF(corner, QSizeF(m.horizontalAdvance(s), m.height())),
                       ToQColor(Brush().Color()));
  FPainter->setFont(font);
  FPainter->setPen(ToQColor(Font().Color()));
  FPainter->drawText(corner + QPointF(0, m.ascent()), s);
}
