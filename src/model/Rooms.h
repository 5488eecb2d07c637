// SPDX-License-Identifier: GPL-3.0-or-later
// Rooms of a plan: an outer contour with the contours inside it, and the grids rooms may keep.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "model/Contours.h"

// A room as the even-odd rule of the layout sees it: an outer contour and the contours that lie
// directly inside it (columns, shafts). A contour inside a column is a room of its own again.
// Contours that only touch or share a wall lie outside each other and are separate rooms.
struct TRoom {
  std::vector<int32_t> Contours; // the outer one first, then the inner ones in ascending order
  TBounds Bounds;                // of the outer contour
  int32_t Outer() const { return Contours.front(); }
  friend bool operator==(const TRoom&, const TRoom&) = default;
};

// The rooms of the contour set, ordered by their outer contour; empty contours belong to none.
std::vector<TRoom> FindRooms(const TContours& Contours);
// The index of the room whose area holds the point (inside its outer contour, outside its inner
// ones), -1 when none does.
int32_t RoomAt(const std::vector<TRoom>& Rooms, const TContours& Contours, TPlanPoint P);

// How a room's grid is placed. Corner and Sides are applied by every layout, as the plan-wide
// snaps are; Centre and Cheapest were found once and are kept as offsets.
enum class TRoomRule : uint8_t { Manual = 0, Corner = 1, Sides = 2, Centre = 3, Cheapest = 4 };
inline bool RoomRuleValid(int32_t v) {
  return v >= 0 && v <= 4;
}

// A grid of a room's own: its offsets and how they were placed.
struct TRoomGrid {
  int32_t XOffset = 0, YOffset = 0;
  TRoomRule Rule = TRoomRule::Manual;
  friend bool operator==(const TRoomGrid&, const TRoomGrid&) = default;
};

// The rooms that have a grid of their own, by the number of their outer contour. Contour numbers
// stay with a contour while others are deleted, so a room keeps its grid through every edit that
// keeps its outer contour; rooms not listed follow the plan-wide grid.
using TRoomGrids = std::map<int32_t, TRoomGrid>;

// The contours of a set copied into an empty one, renumbered 1, 2, ... in the order given.
void CopyContours(const TContours& From, const std::vector<int32_t>& Numbers, TContours& To);
