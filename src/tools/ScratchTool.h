// SPDX-License-Identifier: GPL-3.0-or-later
// The base of the move and rotation tools: a working copy of the current contour, the grip on
// one of its points, and its inverted preview.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "model/Contours.h"
#include "tools/DrawingTool.h"

// The copy is contour 1 of a private contour set with no subscribers: its changes reach
// neither the undo journal nor the plan document. These tools do not scroll the view.
class TScratchTool : public TDrawingTool {
public:
  int32_t HitIndex() const { return FHitIndex; }
  int32_t ScratchCount() const { return FScratch.PointCount(); }
  std::span<const TPlanPoint> ScratchPoints() const;

protected:
  TScratchTool();

  // Replaces the copy with the points of the plan's current contour.
  void CopyToScratch();
  void ClearScratch();
  TPlanPoint ScratchPoint(int32_t I) const;
  // The first point of the copy within 10 pixels of Q on screen; -1 when none is.
  int32_t ScratchGrip(TPlanPoint Q) const;
  // Point i of the copy := Place(point i of the plan's contour), as long as each lands in the
  // drawing area; says whether all did.
  bool PlaceScratch(const std::function<TPlanPoint(TPlanPoint)>& Place);
  // Writes the copy over the plan's current contour, one change a point, and repaints.
  void CommitScratch();
  // The edges, then a marker at every point but the closing one.
  void DrawScratch();

  int32_t FHitIndex = -1;
  TPlanPoint FAnchor;

private:
  TContours FScratch;
};
