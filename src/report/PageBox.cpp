// SPDX-License-Identifier: GPL-3.0-or-later
// Page zoom and size rules, and painting a page on screen and on the printer.
#include "report/PageBox.h"

#include "model/TypesDef.h"
#include "platform/Translate.h"

TPageBox::TPageBox() {
  FElements.PaintOrder.OnNeedRefresh = [this](TObject*) { FNeedRefresh = true; };
  UpdateSize();
}

void TPageBox::SetZoom(int32_t v) {
  // A page under 50 pixels either way could no longer be found on screen.
  if (v == FZoom || v > 500 || v < 10 || int64_t(v) * FPageWidth * FPixPerMM <= 49999 ||
      int64_t(v) * FPageHeight * FPixPerMM <= 49999)
    return;
  FZoom = v;
  UpdateSize();
}

// A side that would leave the page under 50 pixels raises the zoom to keep it visible.
void TPageBox::SetSide(int32_t& side, int32_t v) {
  if (v == side || v < 500 || v > 12000) return;
  side = v;
  if (int64_t(v) * FZoom * FPixPerMM <= 50000)
    FZoom = RoundHalfEven(50000.0 / (double(v) * FPixPerMM));
  UpdateSize();
}

void TPageBox::SetPageHeight(int32_t v) {
  SetSide(FPageHeight, v);
}

void TPageBox::SetPageWidth(int32_t v) {
  SetSide(FPageWidth, v);
}

void TPageBox::SetPixPerMM(int32_t v) {
  if (v <= 0) v = 1;
  if (v > 10) v = 10;
  if (v == FPixPerMM) return;
  FPixPerMM = v;
  UpdateSize();
}

void TPageBox::SetVisible(bool v) {
  if (v == FVisible) return;
  FVisible = v;
  Fire(OnInvalidate, this);
}

void TPageBox::UpdateSize() {
  FWidth = RoundHalfEven(double(FPageWidth) * FPixPerMM * FZoom / 1000);
  FHeight = RoundHalfEven(double(FPageHeight) * FPixPerMM * FZoom / 1000);
  Fire(OnChange, this);
}

void TPageBox::PaintMargins(TCanvas& c, int32_t scale) const {
  c.Pen().SetColor(clWhite);
  c.Pen().SetStyle(TPenStyle::psSolid);
  c.Pen().SetWidth(1);
  c.Brush().SetColor(clWhite);
  c.Brush().SetStyle(TBrushStyle::bsSolid);
  const int32_t w = PagePixels(scale, FPageWidth), h = PagePixels(scale, FPageHeight);
  c.Rectangle(0, 0, w, PagePixels(scale, TopMargin));
  c.Rectangle(w - PagePixels(scale, RightMargin), 0, w, h);
  c.Rectangle(0, h - PagePixels(scale, BottomMargin), w, h);
  c.Rectangle(0, 0, PagePixels(scale, LeftMargin), h);
}

void TPageBox::Paint(TCanvas& c) {
  const int32_t scale = PageScale();
  c.Pen().SetMode(TPenMode::pmCopy);
  c.Pen().SetColor(clBlack);
  c.Pen().SetStyle(TPenStyle::psSolid);
  c.Pen().SetWidth(1);
  c.Brush().SetColor(clWhite);
  c.Brush().SetStyle(TBrushStyle::bsSolid);
  c.Rectangle(0, 0, FWidth, FHeight);
  DrawElements(c, scale);
  // Whatever an element drew into the margins is covered.
  PaintMargins(c, scale);
  c.Pen().SetColor(clBlack);
  c.Brush().SetStyle(TBrushStyle::bsClear);
  c.Rectangle(0, 0, FWidth, FHeight);
  FNeedRefresh = false;
}

void TPageBox::PrintPage(TPrinter& p, const TSheetFoot* Foot) const {
  const int32_t scale = RoundHalfEven(double(p.PageWidth()) / FPageWidth * 1000);
  TCanvas& c = p.Canvas();
  c.Pen().SetMode(TPenMode::pmCopy);
  DrawElements(c, scale);
  PaintMargins(c, scale);
  if (Foot) PaintFoot(c, scale, *Foot);
}

// A thin rule across the margins' inner width, and under it the plan's name on the left, the
// date in the middle and the sheet's number on the right, in 3 mm type.
void TPageBox::PaintFoot(TCanvas& c, int32_t scale, const TSheetFoot& foot) const {
  const int32_t top = FPageHeight - BottomMargin + 20, left = LeftMargin;
  const int32_t right = FPageWidth - RightMargin;
  c.Pen().SetColor(clBlack);
  c.Pen().SetStyle(TPenStyle::psSolid);
  c.Pen().SetWidth(0);
  c.MoveTo(PagePixels(scale, left), PagePixels(scale, top));
  c.LineTo(PagePixels(scale, right), PagePixels(scale, top));
  c.Brush().SetStyle(TBrushStyle::bsClear);
  TTextRec r;
  r.FontName = "Arial";
  r.FontHeight = 3;
  r.FontPitch = TFontPitch::fpVariable;
  r.Y = top + 10;
  SetTextFont(c, r, scale);
  const auto write = [&](const std::string& text, int32_t x, int32_t align) {
    // align: 0 from x, 1 centred on x, 2 ending at x
    const int32_t w = c.TextWidth(text);
    const int32_t px = PagePixels(scale, x) - (align == 0 ? 0 : align == 1 ? w / 2 : w);
    c.TextOut(px, PagePixels(scale, r.Y), text);
  };
  write(foot.PlanName, left, 0);
  write(foot.Date, (left + right) / 2, 1);
  write(Tr("TPageBox", "Страница ") + std::to_string(foot.Sheet) + Tr("TPageBox", " из ") + std::to_string(foot.Sheets), right, 2);
}
