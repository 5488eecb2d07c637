// The working copy of the current contour that the move and rotation tools preview with.
#pragma once

#include <cstdint>
#include <span>

#include "model/Contours.h"
#include "model/PlotDef.h"
#include "platform/Canvas.h"

// Contour 1 of a private contour set, with no subscribers: its changes reach neither the undo
// journal nor the plan document. Drawn inverting, so a second drawing erases the first.
class TContourScratch {
public:
  TContourScratch();

  // Replaces the copy with the points of the current contour of From.
  void CopyFrom(const TContours& From);
  // Writes the copy over the current contour of To, point by point, one change each.
  void CopyTo(TContours& To) const;
  void Clear();
  int32_t PointCount() const { return FScratch.PointCount(); }
  TPlanPoint Point(int32_t I) const;
  void SetPoint(int32_t I, TPlanPoint P) { FScratch.SetPoint(I, P); }
  std::span<const TPlanPoint> Points() const;

  // The edges with the pen, then a marker at every point but the closing one.
  void Draw(TCanvas& Canvas, int32_t PixPerMetre) const;
  // A line with the preview pen.
  void DrawRay(TCanvas& Canvas, TPlanPoint From, TPlanPoint To, int32_t PixPerMetre) const;

private:
  TContours FScratch;
  TPen FPreviewPen;
  TNodeStyle FPreviewNode;
};

// The inverting marker every point preview of the editing tools uses: width 1, no fill.
void MakePreviewNode(TNodeStyle& Style);
void MakePreviewPen(TPen& Pen);
