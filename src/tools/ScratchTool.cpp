// SPDX-License-Identifier: GPL-3.0-or-later
// The working copy of the move and rotation tools: copying, placing, drawing, writing back.
#include "tools/ScratchTool.h"

#include "tools/ToolSupport.h"

TScratchTool::TScratchTool() {
  FScratch.SelectContour(1);
}

std::span<const TPlanPoint> TScratchTool::ScratchPoints() const {
  return CurrentPoints(FScratch);
}

void TScratchTool::ClearScratch() {
  FScratch.SelectContour(0);
  FScratch.ClearContour();
  FScratch.SelectContour(1);
}

void TScratchTool::CopyToScratch() {
  // Points are appended below, so the old copy has to go first; with no storage the copy stays
  // empty.
  ClearScratch();
  if (!Storage()) return;
  for (const TPlanPoint& p : CurrentPoints(Storage()->Contours()))
    FScratch.AddPoint(p);
}

TPlanPoint TScratchTool::ScratchPoint(int32_t I) const {
  TPlanPoint p;
  FScratch.GetPoint(I, p);
  return p;
}

int32_t TScratchTool::ScratchGrip(TPlanPoint Q) const {
  return PlanBox() ? FindGrip(ScratchPoints(), Q, PlanBox()->PixPerMetre()) : -1;
}

bool TScratchTool::PlaceScratch(const std::function<TPlanPoint(TPlanPoint)>& Place) {
  // Reads the plan's untouched points rather than the copy, so rounding and offsets do not add up
  // from move to move.
  const std::span<const TPlanPoint> from = CurrentPoints(Storage()->Contours());
  const int32_t n = std::min(FScratch.PointCount(), static_cast<int32_t>(from.size()));
  TContourBatch batch(FScratch); // the bounds once, not after every point that was outermost
  for (int32_t i = 0; i < n; ++i) {
    const TPlanPoint p = Place(from[static_cast<size_t>(i)]);
    FScratch.SetPoint(i, p);
    // On a refusal the copy is part new, part old, with this point already written: callers must
    // not draw or commit it.
    if (!InDrawingArea(p.X, p.Y)) return false;
  }
  return true;
}

void TScratchTool::CommitScratch() {
  TContours& plan = Storage()->Contours();
  const std::span<const TPlanPoint> p = ScratchPoints();
  {
    TContourBatch batch(plan);
    for (size_t i = 0; i < p.size(); ++i)
      plan.SetPoint(static_cast<int32_t>(i), p[i]);
  }
  Redraw();
}

void TScratchTool::DrawScratch() {
  const std::span<const TPlanPoint> p = ScratchPoints();
  if (p.empty()) return;
  // The last point repeats the first: a rectangle's five points give four edges and four markers.
  // A second marker on that corner would invert the first one away.
  for (size_t k = 0; k + 1 < p.size(); ++k)
    DrawPreviewLine(p[k], p[k + 1]);
  for (size_t k = 0; k + 1 < p.size(); ++k)
    DrawMarker(p[k]);
}
