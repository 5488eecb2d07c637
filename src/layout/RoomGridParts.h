// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of a plan that each get a grid: rooms with their own, and the rest under the plan's.
#pragma once

#include <cstdint>
#include <vector>

#include "layout/GridPlacement.h"
#include "model/Rooms.h"

class TStorage;

// Contours laid out under one grid.
struct TGridPart {
  std::vector<int32_t> Contours; // ascending
  int32_t Room = 0;              // outer contour of a room with its own grid, 0: the plan's grid
  TOffsets Offsets;
  bool SnapCorner = false, SnapSides = false;
  TMainsDirection Mains = TMainsDirection::mdAlongX; // of the part's runners, and its cells
};

// The plan's grid over every room without one of its own, when there is such a room, first;
// then every room with a grid of its own, by outer contour. Grids of contours that are no
// longer the outer contour of a room are left out.
std::vector<TGridPart> GridParts(const TStorage& Storage, const std::vector<TRoom>& Rooms,
                                 bool SnapCorner, bool SnapSides);

// Where the part's grid lies for Contours (the part's contours alone), after its snaps; written
// back through the document's writers like the plan-wide placement.
TGridExtent PlacePart(TStorage& Storage, const TGridPart& Part, const TContours& Contours);

// The widths of the edge tiles of a grid around Bounds: left, right, top, bottom; a side on a
// grid line has a whole tile beside it.
struct TBorders {
  int32_t Left = 0, Right = 0, Top = 0, Bottom = 0;
};
TBorders BordersOf(const TBounds& Bounds, const TGridExtent& Grid, int32_t GridWidth,
                   int32_t GridHeight);

// One room of the last layout as laid out on its own, with its grid: what the rooms' breakdown
// of the report, the spreadsheet and the calculator shows.
struct TRoomSummary {
  std::vector<int32_t> Contours; // the outer one first
  bool OwnGrid = false;
  TOffsets Offsets;
  TMainsDirection Mains = TMainsDirection::mdAlongX; // of its runners
  TBorders Borders;
  int64_t AreaMm2 = 0;
  int32_t Perimeter = 0, FullSlabs = 0, CutSlabs = 0;
};
