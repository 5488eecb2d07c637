// SPDX-License-Identifier: GPL-3.0-or-later
// Painting of TSLabel: background, caption with its shadow copies, and the four borders.
#include "app/SLabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/qt/QtColors.h"

// Draws a label in layers: background, shadow copies, caption, border, each over the one before.
// The shadow's setters store a value, refresh the table of shades when shading is on, and call
// OnChange, which the label uses to repaint itself. Painting then reads the depth, offsets and
// colours back from the shadow, and the caption's place from TextPosition.
TTextShadow::TTextShadow() {
  MakeGradient();
}

// The table may be out of date while shading is off. SetGradient stores its flag before coming
// here, so turning shading on fills the table before the listener repaints.
void TTextShadow::Changed() {
  if (FGradient) MakeGradient();
  if (OnChange) OnChange();
}

void TTextShadow::SetDepth(int v) {
  // Held to the range before the comparison: 0 becomes 1, and 12 at a depth of 10 changes nothing.
  // The upper limit is also the size of the gradient table.
  v = v < 1 ? 1 : v > 10 ? 10 : v;
  if (v == FDepth) return;
  FDepth = v;
  Changed();
}

void TTextShadow::SetSolidColor(TColor v) {
  if (v == FSolidColor) return;
  FSolidColor = v;
  Changed();
}

void TTextShadow::SetGradient(bool v) {
  if (v == FGradient) return;
  FGradient = v;
  Changed();
}

void TTextShadow::SetStartColor(TColor v) {
  if (v == FStartColor) return;
  FStartColor = v;
  Changed();
}

void TTextShadow::SetEndColor(TColor v) {
  if (v == FEndColor) return;
  FEndColor = v;
  Changed();
}

void TTextShadow::SetDirection(TShadowDirection v) {
  if (v == FDirection) return;
  FDirection = v;
  Changed();
}

// Entry 1 is the start colour; each further entry steps 1/Depth of the way to the end colour.
void TTextShadow::MakeGradient() {
  // Entries past the depth stay black.
  FGradientTable.fill(clBlack);
  FGradientTable[0] = FStartColor;
  double r = GetRValue(FStartColor), g = GetGValue(FStartColor), b = GetBValue(FStartColor);
  // The step is the difference over Depth, so the last copy stops one step short of the end
  // colour: a channel going from 200 to 100 at depth 4 gives 200, 175, 150, 125.
  const double dr = (double(GetRValue(FStartColor)) - GetRValue(FEndColor)) / FDepth;
  const double dg = (double(GetGValue(FStartColor)) - GetGValue(FEndColor)) / FDepth;
  const double db = (double(GetBValue(FStartColor)) - GetBValue(FEndColor)) / FDepth;
  for (int i = 2; i <= FDepth; ++i) {
    r -= dr;
    g -= dg;
    b -= db;
    FGradientTable[i - 1] =
        RGB(uint32_t(std::trunc(r)), uint32_t(std::trunc(g)), uint32_t(std::trunc(b)));
  }
}

// Widget y grows downwards, so the upward directions are negative. A diagonal copy moves by d on
// both axes.
QPoint TTextShadow::Offset(int d) const {
  switch (FDirection) {
  case TShadowDirection::sdLeft:
    return {-d, 0};
  case TShadowDirection::sdLeftUp:
    return {-d, -d};
  case TShadowDirection::sdUp:
    return {0, -d};
  case TShadowDirection::sdRightUp:
    return {d, -d};
  case TShadowDirection::sdRight:
    return {d, 0};
  case TShadowDirection::sdRightDown:
    return {d, d};
  case TShadowDirection::sdDown:
    return {0, d};
  case TShadowDirection::sdLeftDown:
    return {-d, d};
  }
  return {d, d};
}

TSLabel::TSLabel(QWidget* parent) : QWidget(parent) {
  resize(61, 21);
  QFont f("Times New Roman");
  f.setPointSize(10);
  setFont(f);
  // The brush, pen and shadow are handed out by reference and changed in place; these callbacks
  // are how the label learns that it must repaint.
  FBkGrBrush.OnChange = [this](TObject*) { update(); };
  FBorderPen.OnChange = [this](TObject*) { update(); };
  FShadowStyle.OnChange = [this] { update(); };
}

void TSLabel::SetTransparent(bool v) {
  if (v == FTransparent) return;
  FTransparent = v;
  setAttribute(Qt::WA_TranslucentBackground, v);
  update();
}

// The margins are added after the alignment, whichever it is. A caption 40 wide, centred in a
// label 61 wide with a left margin of 2, starts at 30 - 20 + 2 = 12.
QPoint TSLabel::TextPosition() const {
  QFontMetrics m(font());
  const int tw = m.horizontalAdvance(FCaption), th = m.height();
  int x = 0, y = 0;
  if (FHorizAlign == THorizAlign::haCenter) x = width() / 2 - tw / 2;
  if (FHorizAlign == THorizAlign::haRight) x = width() - tw;
  if (FVertAlign == TVertAlign::vaCenter) y = height() / 2 - th / 2;
  if (FVertAlign == TVertAlign::vaBottom) y = height() - th;
  return {x + FLeftMargin, y + FTopMargin};
}

namespace {

// Draws a path of horizontal and vertical strokes the toolkit's way: each stroke leaves out
// its last pixel, which the next one starts on.
void Strokes(QPainter& p, QColor color, std::initializer_list<QPoint> points) {
  const QPoint* from = points.begin();
  for (const QPoint* to = from + 1; to != points.end(); from = to++) {
    // A stroke from x 0 to 60 covers 0..59, and one from 60 to 0 covers 60..1, hence the + 1 on
    // backward strokes. Slanted and zero-length strokes draw nothing.
    const int x0 = from->x(), y0 = from->y(), x1 = to->x(), y1 = to->y();
    if (y0 == y1 && x0 != x1)
      p.fillRect(x0 < x1 ? QRect(x0, y0, x1 - x0, 1) : QRect(x1 + 1, y0, x0 - x1, 1), color);
    else if (x0 == x1 && y0 != y1)
      p.fillRect(y0 < y1 ? QRect(x0, y0, 1, y1 - y0) : QRect(x0, y1 + 1, 1, y0 - y1), color);
  }
}

} // namespace

void TSLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width(), h = height();
  if (!FTransparent) p.fillRect(rect(), ToQBrush(FBkGrBrush));

  const QPoint at = TextPosition();
  // drawText takes the baseline while positions here are top-left corners, so the ascent is added.
  const int ascent = QFontMetrics(font()).ascent();
  auto text = [&](QPoint pos, TColor color) {
    p.setPen(ToQColor(color));
    p.drawText(QPoint(pos.x(), pos.y() + ascent), FCaption);
  };
  if (FTextStyle == TLabelText::tsShadowed) {
    const int depth = FShadowStyle.Depth();
    // The farthest copy goes first, so nearer ones cover it: depth 3 draws distances 3, 2, 1. The
    // nearest copy has the start colour.
    for (int i = 0; i < depth; ++i) {
      const int d = depth - i;
      text(at + FShadowStyle.Offset(d),
           FShadowStyle.Gradient() ? FShadowStyle.GradientColor(d) : FShadowStyle.SolidColor());
    }
  }
  text(at, FFontColor);

  const QColor white = Qt::white, black = Qt::black, silver = ToQColor(clSilver),
               grey = ToQColor(clGray);
  switch (FBorderStyle) {
  case TLabelBorder::bsNone:
    break;
  case TLabelBorder::bsSingle:
    Strokes(p, ToQColor(FBorderPen.Color()),
            {{0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}, {0, 0}});
    break;
  case TLabelBorder::bsRaised:
  case TLabelBorder::bsLowered: {
    const bool raised = FBorderStyle == TLabelBorder::bsRaised;
    Strokes(p, raised ? white : grey, {{0, h - 2}, {0, 0}, {w - 1, 0}});
    // Ends at x -1 because a stroke leaves out its last pixel; ending at 0 would miss the bottom
    // left corner.
    Strokes(p, raised ? black : white, {{w - 1, 0}, {w - 1, h - 1}, {-1, h - 1}});
    Strokes(p, raised ? silver : black, {{1, h - 3}, {1, 1}, {w - 2, 1}});
    Strokes(p, raised ? grey : silver, {{w - 2, 1}, {w - 2, h - 2}, {0, h - 2}});
    break;
  }
  }
}

void TSLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A press that is dragged off the label before the button comes up is no click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
    OnClick(this);
}
