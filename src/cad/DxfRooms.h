// SPDX-License-Identifier: GPL-3.0-or-later
// Rooms found among a drawing's walls drawn as lines, with GEOS: doors bridged, furniture left out.
#pragma once

#include <vector>

#include "cad/DxfDrawing.h"

struct TDxfRoomOptions {
  double DoorGap = 1000;  // mm: openings in the walls up to this wide are closed
  double MinIsland = 1e6; // mm²: compact things inside a room smaller than this are furniture
};

struct TDxfRoom {
  std::vector<TDxfPoint> Outline;              // closed, without the repeated first point
  std::vector<std::vector<TDxfPoint>> Columns; // islands kept inside the room, likewise
  double Area = 0;                             // mm², the columns taken out
};

// Every enclosed room of the line work on the chosen layers (flags by layer index; empty: all
// layers), largest first. The outline runs along the walls' room side: on single lines, on the
// inner line of double ones, straight across a door. Throws DxfError when the geometry library
// fails.
std::vector<TDxfRoom> FindRooms(const TDxfDrawing& Drawing, const std::vector<bool>& Layers,
                                const TDxfRoomOptions& Options = {});

// The ends and corners of the line work on the chosen layers, and the points where its lines
// cross or touch: what drawing tools snap to.
std::vector<TDxfPoint> LinePoints(const TDxfDrawing& Drawing, const std::vector<bool>& Layers);

// The smallest of the rooms whose outline holds the point and none of whose columns does; -1
// for none.
int RoomAt(const std::vector<TDxfRoom>& Rooms, TDxfPoint Point);
