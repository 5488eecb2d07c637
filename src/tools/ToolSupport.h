// SPDX-License-Identifier: GPL-3.0-or-later
// The plane helpers of the contour editing tools: edge distance, midpoints, corner angles,
// bounding-box centres, grips within reach on screen, and circle marks.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/Contours.h"
#include "model/TypesDef.h"
#include "platform/Canvas.h"
#include "platform/Translate.h"

// The points of the current contour, in order.
std::span<const TPlanPoint> CurrentPoints(const TContours& Contours);
// How many of the points differ from one another: fewer than three make no room, only a point
// or a line with a wall angle around it.
size_t DistinctPoints(std::span<const TPlanPoint> Points);

// Distance from Q to the segment A-B in whole mm, from the rounded distances: the projection
// of Q measured from A, rounded, decides whether the segment or its nearer end counts.
int32_t EdgeDistance(TPlanPoint A, TPlanPoint B, TPlanPoint Q);

// The middle of A-B, halves rounded to even.
TPlanPoint Midpoint(TPlanPoint A, TPlanPoint B);

// The angle at P between P-L and P-R (0..pi) by the cosine rule on distances rounded to whole
// mm; 0 when either edge has no length.
double CornerAngle(TPlanPoint P, TPlanPoint L, TPlanPoint R);

// "Угол: 90°0'": whole degrees and minutes, cut off.
std::string AngleText(double Radians);
inline const char* const ZeroAngleText = KV_TRANSLATE_NOOP("TDrawingTool", "Угол: 0°0'");

// The middle of the points' bounding box, halves rounded to even. The maxima start at 0, as
// the contour set's bounds do.
TPlanPoint BoxCentre(std::span<const TPlanPoint> Points);

// The first of the points within 10 pixels of Q at the given scale; -1 when none is.
int32_t FindGrip(std::span<const TPlanPoint> Points, TPlanPoint Q, int32_t PixPerMetre);

// An inverting circle of the given radius in pixels around P; drawn twice it vanishes.
void DrawCircleMark(TCanvas& Canvas, TPlanPoint P, int32_t PixPerMetre, int32_t Radius);
