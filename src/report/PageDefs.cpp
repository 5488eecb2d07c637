// SPDX-License-Identifier: GPL-3.0-or-later
// Renderers of the page elements: page units scaled to pixels, each value rounded on its own.
#include "report/PageDefs.h"

#include "model/TypesDef.h"

// PageScale is zoom times pixels per millimetre: at zoom 100 and 4 pixels per millimetre it is
// 400, so 2100 units (210 mm) become 840 pixels. The product is taken in double because two
// int32_t factors could overflow.
int32_t PagePixels(int32_t PageScale, int32_t Value) {
  return RoundHalfEven(static_cast<double>(PageScale) * Value / 1000);
}

namespace {

void SetPen(TCanvas& c, TColor colour, int32_t width, TPenStyle style, int32_t scale) {
  c.Pen().SetColor(colour);
  // One millimetre is scale / 100 pixels, so at scale 400 a width of 1 gives 2 pixels. Rounding up
  // keeps a positive width at one pixel or more at small scales.
  c.Pen().SetStyle(style);
  // Width 1 is half a millimetre of paper; 0 stays the thinnest line.
  c.Pen().SetWidth(Ceiling(static_cast<double>(scale) * width / 200));
}

// The font's height and width scaled to the page, the fraction cut off.
void ScaleFont(TCanvas& c, int32_t scale) {
  // Scales the height the font already has, so the caller must set it in millimetres first; a
  // second call would scale it twice. At scale 400 a height of 4 becomes 16.
  c.Font().SetHeight(Truncate(static_cast<double>(c.Font().Height()) * scale / 100));
}

} // namespace

void DrawLineRec(TCanvas& c, const TLineRec& r, int32_t scale) {
  SetPen(c, r.PenColor, r.PenWidth, r.PenStyle, scale);
  c.MoveTo(PagePixels(scale, r.X1), PagePixels(scale, r.Y1));
  c.LineTo(PagePixels(scale, r.X2), PagePixels(scale, r.Y2));
}

void DrawRectRec(TCanvas& c, const TRectRec& r, int32_t scale) {
  SetPen(c, r.PenColor, r.PenWidth, r.PenStyle, scale);
  c.Brush().SetColor(r.BrushColor);
  c.Brush().SetStyle(r.BrushStyle);
  // The canvas leaves out the right and bottom edge; both given corners belong to the figure.
  c.Rectangle(PagePixels(scale, r.X1), PagePixels(scale, r.Y1), PagePixels(scale, r.X2) + 1,
              PagePixels(scale, r.Y2) + 1);
}

void DrawTextRec(TCanvas& c, const TTextRec& r, int32_t scale) {
  SetTextFont(c, r, scale);
  c.TextOut(PagePixels(scale, r.X), PagePixels(scale, r.Y), r.Text);
}

void SetTextFont(TCanvas& c, const TTextRec& r, int32_t scale) {
  TFont& f = c.Font();
  f.SetHeight(r.FontHeight);
  f.SetPitch(r.FontPitch);
  f.SetStyle(r.FontStyle);
  f.SetCharset(r.FontCharset);
  f.SetName(r.FontName);
  f.SetColor(clBlack);
  ScaleFont(c, scale);
}

void DrawRulerRec(TCanvas& c, const TRulerRec& r, int32_t scale) {
  TFont& f = c.Font();
  f.SetName("Times New Roman");
  f.SetHeight(4);
  f.SetPitch(TFontPitch::fpFixed);
  f.SetStyle(0);
  f.SetCharset(DEFAULT_CHARSET);
  f.SetColor(clBlack);
  ScaleFont(c, scale);
  // Keeps the division for n below defined when the record has no usable metre length.
  const int32_t metre = r.MetreLength <= 0 ? 1 : r.MetreLength;
  auto px = [scale](int32_t v) { return PagePixels(scale, v); };
  const bool vertical = r.Orientation == 1;

  c.Pen().SetStyle(TPenStyle::psSolid);
  c.Pen().SetColor(clBlack);
  c.Pen().SetWidth(1);
  c.Brush().SetStyle(r.BrushStyle);
  c.Brush().SetColor(r.BrushColor);
  const int32_t x0 = px(r.X), y0 = px(r.Y);
  if (vertical)
    c.Rectangle(x0, y0, x0 + px(120), y0 + px(r.Length));
  else
    c.Rectangle(x0, y0, x0 + px(r.Length), y0 + px(110));
  c.Brush().SetStyle(TBrushStyle::bsClear);

  // The count of tenths of a metre that fit once 50 units are left free at each end. Length 1100
  // with metre 200 gives 10 * 1000 / 200 = 50, so the labels run from 0 to 5.
  const int32_t n = 10 * (r.Length - 100) / metre;
  if (n < 0) return;
  const int32_t first = (vertical ? y0 : x0) + px(50);
  const int32_t across = vertical ? x0 : y0;
  for (int32_t i = 0; i <= n; ++i) {
    // Each offset from i itself, so rounding does not add up along the ruler.
    const int32_t at =
        first + RoundHalfEven(static_cast<double>(scale) * (i / 10.0 * metre) / 1000);
    int32_t reach;
    // Whole metres get the longest mark and halves a shorter one. Other tenths are drawn only when
    // a metre takes over 100 units, which keeps them more than 1 mm of paper apart.
    if (i % 10 == 0)
      reach = 50;
    else if (i % 5 == 0)
      reach = 40;
    else if (metre > 100)
      reach = 30;
    else
      continue;
    if (vertical) {
      c.MoveTo(across + px(10), at);
      c.LineTo(across + px(reach), at);
    } else {
      c.MoveTo(at, across + px(10));
      c.LineTo(at, across + px(reach));
    }
    if (i % 10 != 0) continue;
    const std::string label = std::to_string(i / 10);
    if (vertical)
      c.TextOut(across + px(60), at - RoundHalfEven(c.TextHeight(label) / 3.0), label);
    else
      c.TextOut(at - RoundHalfEven(c.TextWidth(label) / 2.0), across + px(60), label);
  }
}

void TPageElements::DrawElements(TCanvas& c, int32_t scale) const {
  int32_t line = 0, rect = 0, text = 0, ruler = 0;
  for (int32_t i = 0; i < PaintOrder.Count(); ++i)
    switch (PaintOrder.Kind(i)) {
    case ekLine:
      DrawLineRec(c, Lines.Get(line++), scale);
      break;
    case ekRectangle:
      DrawRectRec(c, Rectangles.Get(rect++), scale);
      break;
    case ekText:
      DrawTextRec(c, Texts.Get(text++), scale);
      break;
    case ekRuler:
      DrawRulerRec(c, Rulers.Get(ruler++), scale);
      break;
    }
}
