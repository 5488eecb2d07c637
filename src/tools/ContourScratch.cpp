// Copying, changing and drawing the working copy of a contour.
#include "tools/ContourScratch.h"

#include "tools/ToolSupport.h"
#include "view/PlotDraw.h"

// Holds a private copy of a contour that can be changed and drawn without touching the plan.
// CopyFrom empties the copy and refills it, callers change points through SetPoint, and CopyTo
// writes them back by index. Drawing uses inverting pens, so a second Draw with unchanged points
// removes the first.
void MakePreviewPen(TPen& Pen) {
  Pen.SetMode(TPenMode::pmNot);
  Pen.SetWidth(1);
}

void MakePreviewNode(TNodeStyle& Style) {
  MakePreviewPen(Style.Pen());
  Style.Brush().SetStyle(TBrushStyle::bsClear);
  Style.SetSize(3);
  Style.SetShape(TNodeShape::nsRectangle);
}

TContourScratch::TContourScratch() {
  MakePreviewPen(FPreviewPen);
  MakePreviewNode(FPreviewNode);
  FScratch.SelectContour(1);
}

void TContourScratch::Clear() {
  // Contour 0 stands for the whole point list, so clearing it empties the set; contour 1 must be
  // current again before points are added.
  FScratch.SelectContour(0);
  FScratch.ClearContour();
  FScratch.SelectContour(1);
}

void TContourScratch::CopyFrom(const TContours& From) {
  Clear();
  for (const TPlanPoint& p : CurrentPoints(From))
    FScratch.AddPoint(p);
}

void TContourScratch::CopyTo(TContours& To) const {
  // Points are only overwritten, so the target must already have as many as the copy.
  const std::span<const TPlanPoint> p = Points();
  for (size_t i = 0; i < p.size(); ++i)
    To.SetPoint(static_cast<int32_t>(i), p[i]);
}

TPlanPoint TContourScratch::Point(int32_t I) const {
  TPlanPoint p;
  FScratch.GetPoint(I, p);
  return p;
}

std::span<const TPlanPoint> TContourScratch::Points() const {
  return CurrentPoints(FScratch);
}

void TContourScratch::Draw(TCanvas& Canvas, int32_t PixPerMetre) const {
  const std::span<const TPlanPoint> p = Points();
  if (p.empty()) return;
  for (size_t k = 0; k + 1 < p.size(); ++k)
    DrawLine(Canvas, p[k].X, p[k].Y, p[k + 1].X, p[k + 1].Y, PixPerMetre, FPreviewPen);
  // The closing point repeats the first; a marker there would invert that one away.
  for (size_t k = 0; k + 1 < p.size(); ++k)
    DrawNode(Canvas, p[k].X, p[k].Y, PixPerMetre, FPreviewNode);
}

void TContourScratch::DrawRay(TCanvas& Canvas, TPlanPoint From, TPlanPoint To,
                              int32_t PixPerMetre) const {
  DrawLine(Canvas, From.X, From.Y, To.X, To.Y, PixPerMetre, FPreviewPen);
}
