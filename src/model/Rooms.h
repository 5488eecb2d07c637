// SPDX-License-Identifier: GPL-3.0-or-later
// Rooms of a plan: an outer contour with the contours inside it, and the grids rooms may keep.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "model/Contours.h"
#include "model/TileSystems.h"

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

// Which way a room's main runners run: as the plan's do, or a way of its own.
enum class TRoomMains : uint8_t { AsPlan = 0, AlongX = 1, AlongY = 2 };

// A grid of a room's own: its offsets, how they were placed and the direction of its mains.
struct TRoomGrid {
  int32_t XOffset = 0, YOffset = 0;
  TRoomRule Rule = TRoomRule::Manual;
  TRoomMains Mains = TRoomMains::AsPlan;
  friend bool operator==(const TRoomGrid&, const TRoomGrid&) = default;
};

// The direction the room's runners take under a plan whose mains run PlanMains.
inline TMainsDirection MainsOf(const TRoomGrid& g, TMainsDirection PlanMains) {
  if (g.Mains == TRoomMains::AlongX) return TMainsDirection::mdAlongX;
  if (g.Mains == TRoomMains::AlongY) return TMainsDirection::mdAlongY;
  return PlanMains;
}
// A direction kept as the room's own only where it differs from the plan's, so that a room
// following the plan keeps following it when the plan's mains turn.
inline TRoomMains RoomMainsFor(TMainsDirection Mains, TMainsDirection PlanMains) {
  if (Mains == PlanMains) return TRoomMains::AsPlan;
  return Mains == TMainsDirection::mdAlongY ? TRoomMains::AlongY : TRoomMains::AlongX;
}

// A room's grid as a change record keeps it beside its offsets: 0 for no grid of its own, else
// 1 + the rule * 2 + the mains * 16.
inline uint8_t RoomGridState(const TRoomGrid* g) {
  if (!g) return 0;
  return static_cast<uint8_t>(1 + static_cast<int>(g->Rule) * 2 + static_cast<int>(g->Mains) * 16);
}
inline TRoomGrid RoomGridOfState(uint8_t State, TPlanPoint Offsets) {
  TRoomGrid g{Offsets.X, Offsets.Y};
  g.Rule = static_cast<TRoomRule>((State >> 1) & 7);
  g.Mains = static_cast<TRoomMains>((State >> 4) & 3);
  return g;
}

// The rooms that have a grid of their own, by the number of their outer contour. Contour numbers
// stay with a contour while others are deleted, so a room keeps its grid through every edit that
// keeps its outer contour; rooms not listed follow the plan-wide grid.
using TRoomGrids = std::map<int32_t, TRoomGrid>;

// The contours of a set copied into an empty one, renumbered 1, 2, ... in the order given.
void CopyContours(const TContours& From, const std::vector<int32_t>& Numbers, TContours& To);
