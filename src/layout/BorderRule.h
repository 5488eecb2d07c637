// SPDX-License-Identifier: GPL-3.0-or-later
// The border rule: along every axis-parallel wall the strip of cut tiles is either none or at
// least a minimum width; which grid offsets of an axis keep it, and how narrow the borders are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Contours.h"

// A wall across one axis: at coordinate At, the room on its side of larger coordinates (After)
// or of smaller ones.
struct TBorderWall {
  int32_t At = 0;
  bool After = true;
  friend bool operator==(const TBorderWall&, const TBorderWall&) = default;
};

// The walls across X (vertical sides) or across Y (horizontal sides) of contours 1..255, each
// with the side the ceiling lies on; a side with ceiling on both sides or neither bounds none.
std::vector<TBorderWall> BorderWalls(const TContours& Contours, bool AcrossX);

// The border a grid with lines at Offset + k * Tile leaves along the wall: the width of the cut
// strip between the wall and the first line inside, 0 when a line lies on the wall.
int32_t WallBorder(const TBorderWall& Wall, int32_t Offset, int32_t Tile);

// The offsets 0 .. Tile - 1 of one axis as the rule sees them.
struct TAxisBorders {
  // Whether the offset keeps every border 0 or at least the minimum; where none does, the offsets
  // whose narrowest border is widest.
  std::vector<uint8_t> Allowed;
  bool Met = true; // some offset keeps the rule
};

// Each wall allows one run of offsets around the circle of the tile (the line on the wall, or
// the minimum and more away from it), so the allowed offsets are the intersection of those runs.
// MinBorder 0 allows every offset.
TAxisBorders AllowedOffsets(const std::vector<TBorderWall>& Walls, int32_t Tile, int32_t MinBorder);

// The narrowest border other than 0 at the offset, -1 when every border is 0 or there is no wall.
int32_t NarrowestBorder(const std::vector<TBorderWall>& Walls, int32_t Offset, int32_t Tile);

// The allowed offset nearest to Wanted around the circle, the lower one on a tie.
int32_t NearestAllowed(const TAxisBorders& Axis, int32_t Wanted);

// Both axes of a plan: the walls, and the offsets the rule allows on each.
struct TBorderPlan {
  int32_t GridWidth = 0, GridHeight = 0, MinBorder = 0;
  std::vector<TBorderWall> WallsX, WallsY; // vertical and horizontal sides
  TAxisBorders X, Y;
  bool Met() const { return X.Met && Y.Met; }
  bool Allows(int32_t XOffset, int32_t YOffset) const;
  // The narrowest border other than 0 on either axis, -1 for none.
  int32_t Narrowest(int32_t XOffset, int32_t YOffset) const;
};

TBorderPlan BorderPlanOf(const TContours& Contours, int32_t GridWidth, int32_t GridHeight,
                         int32_t MinBorder);

// The balanced offsets of "По центру", each moved to the nearest offset the rule allows (where
// none keeps it, to the nearest of those whose narrowest border is widest).
struct TOffsetsAndBorders {
  int32_t X = 0, Y = 0;
  bool Met = true;
  int32_t Narrowest = -1; // at these offsets, -1 for no border
};
TOffsetsAndBorders RuledCentreOffsets(const TContours& Contours, int32_t GridWidth,
                                      int32_t GridHeight, int32_t MinBorder);

// What the window, the report and the calculator tell of the borders at these offsets:
// "Наименьший край плитки: 240 мм", and when no offset keeps the rule, that it was not kept.
std::string BorderNote(const TBorderPlan& Plan, int32_t XOffset, int32_t YOffset);
