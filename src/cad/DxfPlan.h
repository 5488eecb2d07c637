// SPDX-License-Identifier: GPL-3.0-or-later
// A read drawing placed on the plan: the chosen layers' outlines as contours, with the checks.
#pragma once

#include <string>
#include <vector>

#include "cad/DxfDrawing.h"
#include "model/Contours.h"

struct TDxfPlan {
  std::vector<std::vector<TPlanPoint>> Contours; // closed: the last point repeats the first
  std::string Summary; // what the user should be told: assumed units, what was skipped
};

// The plan's limits for a drawing: its size after the margin, and the contour numbers.
inline constexpr int32_t DxfPlanLimit = 30000; // mm
inline constexpr int32_t DxfMargin = 610;      // one tile of the 610 mm system
inline constexpr int32_t DxfMaxOutlines = TContours::MaxContour;

// The layers a user starts from: those that hold closed outlines.
std::vector<std::string> LayersWithOutlines(const TDxfDrawing& Drawing);

// Places the outlines of the named layers (none named: every layer) so that the drawing looks
// as drawn: X = x - minX + Margin, Y = maxY - y + Margin, rounded halves to even; the margin
// is one tile. A drawing with no closed outline there, with more than 255 of them or larger
// than the plan is refused with DxfError.
TDxfPlan PlaceDxf(const TDxfDrawing& Drawing, const std::vector<std::string>& Layers,
                  int32_t Margin = DxfMargin);

// Reads and places a drawing file; every error names the file.
TDxfPlan ImportDxfFile(const std::string& FileName, const TDxfReadOptions& Options,
                       const std::vector<std::string>& Layers, int32_t Margin = DxfMargin);

// Appends the contours to contour numbers 1, 2, ... of an empty set, point by point.
void PutContours(const TDxfPlan& Plan, TContours& Contours);
