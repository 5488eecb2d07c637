// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing styles as data: node markers, contours, tiles and runners, and their copies.
#pragma once

#include <cstdint>

#include "platform/Graphics.h"

// Holds the look of the drawn objects as values and reports edits through one callback per style.
// Each style owns its pens, brushes and markers as members and hands them out by reference. A
// caller edits a part in place, and the style hears of it through the handler its constructor put
// on that part.
enum class TNodeShape : uint8_t { nsRectangle = 0, nsEllipse = 1 };

// The object kinds the plotter draws, one bit each.
enum TPlotterObject : uint8_t {
  poContours = 1 << 0,
  poFullSlabs = 1 << 1,
  poCutSlabs = 1 << 2,
  poBind1 = 1 << 3,
  poBind2 = 1 << 4,
  poBind3 = 1 << 5,
  // A bit of its own (64), not the three before it together (8 + 16 + 32 = 56): a set of poBind1
  // to poBind3 does not include it.
  poFullBind = 1 << 6,
};
using TPlotterObjects = uint8_t;

// Base of the styles: OnChange fires after any attribute of the style or of its parts changed.
class TStyleBase : public TObject {
public:
  // Holds one handler. On a marker inside a larger style the owner has taken it, and assigning
  // another cuts the owner off from that marker's changes.
  TNotifyEvent OnChange;

protected:
  void Changed() { Fire(OnChange, this); }
  // Replaces the handler the part had with one that points to this style, so the part must not
  // outlive the style.
  void Watch(TGraphicsObject& part) {
    part.OnChange = [this](TObject*) { Changed(); };
  }
};

class TNodeStyle : public TStyleBase {
public:
  TNodeStyle();
  TPen& Pen() { return FPen; }
  TBrush& Brush() { return FBrush; }
  const TPen& Pen() const { return FPen; }
  const TBrush& Brush() const { return FBrush; }
  int32_t Size() const { return FSize; }
  TNodeShape Shape() const { return FShape; }
  void SetSize(int32_t v);
  void SetShape(TNodeShape v);

private:
  TPen FPen;
  TBrush FBrush;
  // SetSize keeps it within 1 to 5.
  int32_t FSize = 3;
  TNodeShape FShape = TNodeShape::nsRectangle;
};

class TContourStyle : public TStyleBase {
public:
  TContourStyle();
  TPen& LineStyle() { return FLineStyle; }
  TPen& SelectedStyle() { return FSelectedStyle; }
  TNodeStyle& FirstNode() { return FFirstNode; }
  TNodeStyle& MidNode() { return FMidNode; }
  TNodeStyle& LastNode() { return FLastNode; }

private:
  TPen FLineStyle;
  TPen FSelectedStyle;
  TNodeStyle FFirstNode;
  TNodeStyle FMidNode;
  TNodeStyle FLastNode;
};

class TSlabStyle : public TStyleBase {
public:
  TSlabStyle();
  TPen& Pen() { return FPen; }
  TBrush& Brush() { return FBrush; }

private:
  TPen FPen;
  TBrush FBrush;
};

class TBindStyle : public TStyleBase {
public:
  TBindStyle();
  TPen& LineStyle() { return FLineStyle; }
  TNodeStyle& NodeStyle() { return FNodeStyle; }

private:
  TPen FLineStyle;
  TNodeStyle FNodeStyle;
};

void CopyPen(const TPen& Source, TPen& Target);
void CopyNodeStyle(TNodeStyle& Source, TNodeStyle& Target);
void CopyContourStyle(TContourStyle& Source, TContourStyle& Target);
void CopySlabStyle(TSlabStyle& Source, TSlabStyle& Target);
void CopyBindStyle(TBindStyle& Source, TBindStyle& Target);
