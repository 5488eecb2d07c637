// SPDX-License-Identifier: GPL-3.0-or-later
// Which contours share a grid, and where each grid lies.
#include "layout/RoomGridParts.h"

#include <algorithm>

#include "model/Storage.h"

// Rooms are split by whether the document holds a grid under their outer contour: those without
// one pool their contours in a single part with the plan's offsets, and each of the others becomes
// a part of its own. PlacePart snaps a part's offsets to its contours, stores them where they came
// from and returns the grid's extent, from which BordersOf measures the edge tiles.
std::vector<TGridPart> GridParts(const TStorage& s, const std::vector<TRoom>& rooms,
                                 bool SnapCorner, bool SnapSides) {
  TGridPart plan;
  plan.Offsets = {s.XOffset(), s.YOffset()};
  plan.SnapCorner = SnapCorner;
  plan.SnapSides = SnapSides;
  plan.Mains = s.Mains();
  std::vector<TGridPart> own;
  for (const TRoom& room : rooms) {
    const auto g = s.RoomGrids().find(room.Outer());
    if (g == s.RoomGrids().end()) {
      plan.Contours.insert(plan.Contours.end(), room.Contours.begin(), room.Contours.end());
      continue;
    }
    TGridPart part;
    part.Contours = room.Contours;
    // A room lists its outer contour first, so the ascending order a part promises has to be
    // restored here.
    std::sort(part.Contours.begin(), part.Contours.end());
    part.Room = room.Outer();
    part.Offsets = {g->second.XOffset, g->second.YOffset};
    part.SnapCorner = g->second.Rule == TRoomRule::Corner;
    part.SnapSides = g->second.Rule == TRoomRule::Sides;
    part.Mains = MainsOf(g->second, s.Mains());
    own.push_back(std::move(part));
  }
  std::vector<TGridPart> parts;
  // When every room has its own grid, no plan part is made.
  if (!plan.Contours.empty()) {
    std::sort(plan.Contours.begin(), plan.Contours.end());
    parts.push_back(std::move(plan));
  }
  parts.insert(parts.end(), own.begin(), own.end());
  return parts;
}

TGridExtent PlacePart(TStorage& s, const TGridPart& part, const TContours& c) {
  const int32_t gw = s.GridWidth(), gh = s.GridHeight();
  const TOffsets o = SnappedOffsets(c, gw, gh, part.Offsets, part.SnapCorner, part.SnapSides);
  if (part.Room == 0) {
    s.SetXOffset(o.X);
    s.SetYOffset(o.Y);
  } else {
    s.SnapRoomGrid(part.Room, o.X, o.Y);
  }
  return GridExtentAt(c.Bounds(), gw, gh, o.X, o.Y);
}

TBorders BordersOf(const TBounds& b, const TGridExtent& g, int32_t gw, int32_t gh) {
  // With Left at -110, a 610 tile and MinX at 0, the left edge tile is -110 + 610 - 0 = 500 wide.
  return {g.Left + gw - b.MinX, b.MaxX - (g.Right - gw), g.Top + gh - b.MinY,
          b.MaxY - (g.Bottom - gh)};
}
