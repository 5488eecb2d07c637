// SPDX-License-Identifier: GPL-3.0-or-later
// Style defaults, clamping, change forwarding and the copy operations.
#include "model/PlotDef.h"

// Ties the parts of each style to the style itself, so that a change to a pen or brush climbs to
// whoever listens at the top. An edit to a marker's pen inside a contour style fires the marker's
// OnChange, which in turn fires the contour's. The copy functions go attribute by attribute
// through the target's setters and leave its handlers in place.
TNodeStyle::TNodeStyle() {
  Watch(FPen);
  Watch(FBrush);
}

// The value is clamped before it is compared, so SetSize(9) on a size of 5 changes nothing and
// fires nothing.
void TNodeStyle::SetSize(int32_t v) {
  if (v < 1) v = 1;
  if (v > 5) v = 5;
  if (v == FSize) return;
  FSize = v;
  Changed();
}

void TNodeStyle::SetShape(TNodeShape v) {
  if (v == FShape) return;
  FShape = v;
  Changed();
}

TContourStyle::TContourStyle() {
  FSelectedStyle.SetColor(clBlue);
  FFirstNode.Pen().SetColor(clBlue);
  FMidNode.Pen().SetColor(clRed);
  FLastNode.Pen().SetColor(clPurple);
  Watch(FLineStyle);
  Watch(FSelectedStyle);
  // Watch takes a TGraphicsObject, which a marker is not, so the same forwarding is set by hand.
  for (TNodeStyle* n : {&FFirstNode, &FMidNode, &FLastNode})
    n->OnChange = [this](TObject*) { Changed(); };
}

TSlabStyle::TSlabStyle() {
  Watch(FPen);
  Watch(FBrush);
}

TBindStyle::TBindStyle() {
  FNodeStyle.Pen().SetColor(clPurple);
  Watch(FLineStyle);
  FNodeStyle.OnChange = [this](TObject*) { Changed(); };
}

void CopyPen(const TPen& Source, TPen& Target) {
  Target.SetColor(Source.Color());
  Target.SetMode(Source.Mode());
  Target.SetStyle(Source.Style());
  Target.SetWidth(Source.Width());
}

void CopyNodeStyle(TNodeStyle& Source, TNodeStyle& Target) {
  CopyPen(Source.Pen(), Target.Pen());
  Target.Brush().SetColor(Source.Brush().Color());
  Target.Brush().SetStyle(Source.Brush().Style());
  Target.SetSize(Source.Size());
  Target.SetShape(Source.Shape());
}

// Source is not const because the contour style hands out its parts only through non-const
// accessors.
void CopyContourStyle(TContourStyle& Source, TContourStyle& Target) {
  CopyPen(Source.LineStyle(), Target.LineStyle());
  CopyPen(Source.SelectedStyle(), Target.SelectedStyle());
  CopyNodeStyle(Source.FirstNode(), Target.FirstNode());
  CopyNodeStyle(Source.MidNode(), Target.MidNode());
  CopyNodeStyle(Source.LastNode(), Target.LastNode());
}

void CopySlabStyle(TSlabStyle& Source, TSlabStyle& Target) {
  CopyPen(Source.Pen(), Target.Pen());
  Target.Brush().SetColor(Source.Brush().Color());
  Target.Brush().SetStyle(Source.Brush().Style());
}

void CopyBindStyle(TBindStyle& Source, TBindStyle& Target) {
  CopyPen(Source.LineStyle(), Target.LineStyle());
  CopyNodeStyle(Source.NodeStyle(), Target.NodeStyle());
}
