// SPDX-License-Identifier: GPL-3.0-or-later
// Plans for benchmarks and tests: rooms, columns and ellipses stored as the drawing tools store
// them.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Contours.h"

// The vertices of the ellipse the ellipse tool stores for a drag from S to E, closing point
// included (empty when the box is under 10 mm either way).
std::vector<TPlanPoint> EllipsePoints(TPlanPoint S, TPlanPoint E);

// Each stores one contour in the lowest free contour number and returns it (0 when all 255 are
// taken). Points are stored as given; AddRectangle and AddPolygon close the contour.
int32_t AddRectangle(TContours& Contours, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
int32_t AddPolygon(TContours& Contours, const std::vector<TPlanPoint>& Points);
int32_t AddEllipse(TContours& Contours, TPlanPoint S, TPlanPoint E);
// Stores the points exactly as given, closed or not.
int32_t AddPoints(TContours& Contours, const std::vector<TPlanPoint>& Points);

// 10 x 10 m: four rooms, one with a slanted corner, one L-shaped, and three columns.
void TypicalPlan(TContours& Contours);
// 30 x 30 m: 42 offices, some with a chamfered corner, and 21 columns.
void LargeOffice(TContours& Contours);
// 30 x 30 m: 255 contours, rectangles, 24-gons with slanted sides and ellipses.
void WorstCase(TContours& Contours);

// A circle of Diameter mm centred at (Diameter / 2 + 200, the same), stored as Points vertices:
// a curve flattened by a drawing program.
void DenseCircle(TContours& Contours, int32_t Diameter, int32_t Points);
// A comb of Teeth teeth across 30 m: a spine along the top and narrow teeth hanging from it, the
// outline with most runner offcuts per millimetre.
void Comb(TContours& Contours, int32_t Teeth);
// A floor of Width x Height mm in offices of 6 x 3 m behind 100 mm walls, with a 400 x 400 mm
// column in every second office: 120 x 60 m give 400 offices and 200 columns.
void WholeFloor(TContours& Contours, int32_t Width, int32_t Height);

// A random plan of up to 15 x 15 m for differential tests: rooms, overlaps, columns, ellipses,
// slanted edges, edges on grid and runner lines, duplicate points, stray short contours.
void RandomPlan(TContours& Contours, uint32_t Seed);
