// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface every view and page draws on: pen, brush and font state and the figures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Graphics.h"

// The conventions every canvas keeps, whatever draws the pixels:
// - Rectangle(x1, y1, x2, y2) covers x1..x2-1 and y1..y2-1: the right and bottom edge are left
//   out; the outline is drawn with the pen, the inside filled with the brush.
// - Ellipse is inscribed in the box a Rectangle with the same corners covers.
// - LineTo draws from the pen position to the point but does not set the point itself, so
//   lines joined end to start set every pixel once.
// - Pen width 0 and 1 are the thinnest line; dashes and dots apply to thin pens only.
// - Pen mode pmNot inverts the pixels the figure covers, each once, and ignores the colours:
//   drawing the same figure twice restores the picture.
// - Hatched brushes leave the gaps between their lines untouched.
// - TextOut puts the top-left of the text at the point, fills the text's box with the brush
//   colour when the brush is solid, and moves the pen position to the end of the text.
// Nothing restores the state after a figure: every caller sets what it needs before drawing.
class TCanvas : public TObject {
public:
  TPen& Pen() { return FPen; }
  TBrush& Brush() { return FBrush; }
  TFont& Font() { return FFont; }
  const TPen& Pen() const { return FPen; }
  const TBrush& Brush() const { return FBrush; }
  const TFont& Font() const { return FFont; }
  TPoint PenPos() const { return FPenPos; }

  void MoveTo(int32_t X, int32_t Y) { FPenPos = {X, Y}; }
  void LineTo(int32_t X, int32_t Y) {
    DrawLine(FPenPos, {X, Y});
    FPenPos = {X, Y};
  }
  void TextOut(int32_t X, int32_t Y, const std::string& Text) {
    DrawText(X, Y, Text);
    FPenPos = {X + TextWidth(Text), Y};
  }
  virtual void Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) = 0;
  // Rectangle on each box in turn, as one call, in the pen and brush set: a canvas may draw many
  // neighbours that share only their outlines faster together, to the same pixels.
  virtual void Rectangles(const std::vector<TRect>& Boxes) {
    for (const TRect& b : Boxes)
      Rectangle(b.Left, b.Top, b.Right, b.Bottom);
  }
  virtual void Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) = 0;
  virtual int32_t TextWidth(const std::string& Text) = 0;
  virtual int32_t TextHeight(const std::string& Text) = 0;
  // The part of the canvas that drawing can reach, in canvas coordinates; figures outside it
  // may be skipped.
  virtual TRect ClipRect() const = 0;

protected:
  virtual void DrawLine(TPoint From, TPoint To) = 0;
  virtual void DrawText(int32_t X, int32_t Y, const std::string& Text) = 0;

private:
  TPen FPen;
  TBrush FBrush;
  TFont FFont;
  TPoint FPenPos;
};

// A canvas with no surface behind it: keeps its state and draws nothing.
class TNullCanvas : public TCanvas {
public:
  void Rectangle(int32_t, int32_t, int32_t, int32_t) override {}
  void Ellipse(int32_t, int32_t, int32_t, int32_t) override {}
  int32_t TextWidth(const std::string&) override { return 0; }
  int32_t TextHeight(const std::string&) override { return 0; }
  TRect ClipRect() const override { return {}; }

protected:
  void DrawLine(TPoint, TPoint) override {}
  void DrawText(int32_t, int32_t, const std::string&) override {}
};
