// SPDX-License-Identifier: GPL-3.0-or-later
// Contours typed by their sizes: a rectangle, an ellipse, a polygon by its corners or by a
// tape-measure survey. Each is checked against the plan as the drawing tools check a gesture and
// comes out as the points those tools would store.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Contours.h"
#include "model/TypesDef.h"

// Where typed points may go: the plan's size and the margin along its edges, as the drawing
// tools have them.
struct TTypedLimits {
  int32_t PlanWidth = 10000;
  int32_t PlanHeight = 10000;
  int32_t Border = 20;
  const TContours* Plan = nullptr; // the contours a new one must not repeat, when given
};

// The closed points of the contour, or the reason it was refused; the reason begins with the
// name of the field at fault in «», so the dialog can point at it.
struct TTypedContour {
  std::vector<TPlanPoint> Points;
  std::string Error;
  std::string Field; // the field at fault, as the dialog names it
  bool Ok() const { return Error.empty(); }
};

// One side of a survey: its length, and the turn at its end, degrees, positive to the right
// (clockwise on the plan).
struct TSurveyLeg {
  int32_t Length = 0;
  double Turn = 0;
};

// Corners from (Left, Top), in the order of a drag from the top-left to the bottom-right corner.
TTypedContour TypedRectangle(const TTypedLimits& Limits, int32_t Left, int32_t Top, int32_t Width,
                             int32_t Height);
// The ellipse tool's polygon for a box of the two diameters about the centre.
TTypedContour TypedEllipse(const TTypedLimits& Limits, int32_t CentreX, int32_t CentreY,
                           int32_t DiameterX, int32_t DiameterY);
// The corners in their order; the contour closes back to the first one (a last corner that
// repeats the first is taken as that closing).
TTypedContour TypedCorners(const TTypedLimits& Limits, const std::vector<TPlanPoint>& Corners);
// Walks from Start along Direction (degrees, 0 to the right, 90 down the plan) side by side.
// Where the walk ends within 10 mm of the start, the survey is taken as closed there;
// otherwise the contour closes with one more side back to the start.
TTypedContour TypedSurvey(const TTypedLimits& Limits, TPlanPoint Start, double Direction,
                          const std::vector<TSurveyLeg>& Legs);

// The contour of Plan with the same outline as the closed Points (the same corners in the same
// round, from any corner and either way round), or 0 when there is none.
int32_t SameContour(const TContours& Plan, const std::vector<TPlanPoint>& Points);

// Stores the closed points as a new contour, as the drawing tools do: the lowest free contour
// becomes current and active and takes the points one by one. False, with nothing changed,
// when all contours are taken.
// A field's name as the user reads it: "Угол 3, X" and the like in the program's language.
std::string TypedFieldText(const std::string& Field);

bool AddTypedContour(TContours& Contours, const std::vector<TPlanPoint>& Points);
