// SPDX-License-Identifier: GPL-3.0-or-later
// A read drawing placed on the plan: the chosen layers' outlines as contours, with the checks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cad/DxfDrawing.h"
#include "cad/DxfRooms.h"
#include "model/Contours.h"

// Where a drawing lies on the plan: X = x + DX, Y = DY - y (drawing millimetres, Y upward).
struct TDxfPlacement {
  double DX = 0, DY = 0;
  TPlanPoint Apply(TDxfPoint p) const;
  TDxfPoint Back(double X, double Y) const { return {X - DX, DY - Y}; }
  friend bool operator==(const TDxfPlacement&, const TDxfPlacement&) = default;
};

struct TDxfPlan {
  std::vector<std::vector<TPlanPoint>> Contours; // closed: the last point repeats the first
  std::string Imported; // what was imported: "Взято 3 контура, 12,5 × 8 м."
  std::string Summary;  // what else the user should be told: units, what was skipped
  TDxfPlacement Placement;
};

// The plan's limits for a drawing: its size after the margin, and the contour numbers.
inline constexpr int32_t DxfPlanLimit = CoordinateRange; // mm
inline constexpr int32_t DxfMargin = 610;                // one tile of the 610 mm system
inline constexpr int32_t DxfMaxOutlines = TContours::MaxContour;

// The layers a user starts from: those switched on and thawed that hold closed outlines; of a
// drawing this program exported, its contour layer alone.
std::vector<std::string> LayersWithOutlines(const TDxfDrawing& Drawing);
// The layers a drawing shows: switched on and thawed.
std::vector<std::string> VisibleLayers(const TDxfDrawing& Drawing);
// Flags by layer index of the named layers; a name the drawing lacks throws DxfError.
std::vector<bool> ChosenLayers(const TDxfDrawing& Drawing, const std::vector<std::string>& Layers);

// Whether so many outlines of this size (mm) fit on the plan with its margin; the reason in
// the user's words when not, with the units that would make a building of it. Where: "в
// чертеже" or "на выбранных слоях".
std::string PlanLimitFault(size_t Outlines, double Width, double Height, int32_t Margin,
                           const std::string& Where, const TDxfDrawing& Drawing);
// The units that make a drawing this large (mm, as read) the size of a building (2..300 m),
// when those it was read in do not; none when they do or no unit does.
std::optional<TDxfUnits> LikelyUnits(const TDxfDrawing& Drawing, double Size);
const char* DxfUnitsName(TDxfUnits Units); // "метры", ...

// Places the outlines of the named layers (none named: LayersWithOutlines, or every layer when
// that is empty) so that the drawing looks
// as drawn: X = x - minX + Margin, Y = maxY - y + Margin, rounded halves to even; the margin
// is one tile. A drawing with no closed outline there, with more outlines than a plan holds
// or larger than the coordinate range is refused with DxfError.
TDxfPlan PlaceDxf(const TDxfDrawing& Drawing, const std::vector<std::string>& Layers,
                  int32_t Margin = DxfMargin);

// Places found rooms with their columns the same way, by the rooms' own extent.
TDxfPlan PlaceRooms(const TDxfDrawing& Drawing, const std::vector<TDxfRoom>& Rooms,
                    int32_t Margin = DxfMargin);
// The rooms as closed contours at a given placement; those that leave the plan's coordinates
// are dropped.
std::vector<std::vector<TPlanPoint>> RoomContours(const TDxfRoom& Room,
                                                  const TDxfPlacement& Placement);

// A drawing's line work on the plan, as the background shows it: polylines, and the points
// positions snap to. Lines that would leave the plan's coordinates are left out.
struct TDxfBackdrop {
  std::vector<std::vector<TPlanPoint>> Lines;
  std::vector<TPlanPoint> Points;
};
TDxfBackdrop BackdropOf(const TDxfDrawing& Drawing, const std::vector<bool>& Layers,
                        const TDxfPlacement& Placement);
// Where a drawing's line work of the chosen layers lies when it is placed on its own: its
// extent one margin from the plan's top left.
TDxfPlacement LinePlacement(const TDxfDrawing& Drawing, const std::vector<bool>& Layers,
                            int32_t Margin = DxfMargin);

// Reads and places a drawing file; every error names the file.
TDxfPlan ImportDxfFile(const std::string& FileName, const TDxfReadOptions& Options,
                       const std::vector<std::string>& Layers, int32_t Margin = DxfMargin);
// Reads a drawing file and places every room found on the layers (none named: VisibleLayers).
TDxfPlan ImportDxfRooms(const std::string& FileName, const TDxfReadOptions& Options,
                        const std::vector<std::string>& Layers, int32_t Margin = DxfMargin,
                        const TDxfRoomOptions& Rooms = {});

// Appends the contours to contour numbers 1, 2, ... of an empty set, point by point.
void PutContours(const TDxfPlan& Plan, TContours& Contours);
