// SPDX-License-Identifier: GPL-3.0-or-later
// The table of tile systems.
#include "model/TileSystems.h"

namespace {

// Square systems: main runners every two cells, long cross runners on every cell line across
// them, short cross runners halfway between the mains. Rectangular panels lie with their long
// side across the mains: mains every long side, cross runners every short side, nothing between.
constexpr TTileSystemRow Rows[] = {
    {TTileSystem::ts610,
     "610",
     "610 мм",
     610,
     610,
     {3650, 1220, 610},
     3050,
     {{{1, false, 1220, 0}, {2, true, 610, 0}, {3, false, 1220, 610}}},
     3},
    {TTileSystem::ts600,
     "600",
     "600 мм",
     600,
     600,
     {3600, 1200, 600},
     3000,
     {{{1, false, 1200, 0}, {2, true, 600, 0}, {3, false, 1200, 600}}},
     3},
    {TTileSystem::ts1200x600,
     "1200×600",
     "1200×600 мм",
     600,
     1200,
     {3600, 1200, 600},
     3000,
     {{{1, false, 1200, 0}, {2, true, 600, 0}, {}}},
     2},
    {TTileSystem::ts1220x610,
     "1220×610",
     "1220×610 мм",
     610,
     1220,
     {3650, 1220, 610},
     3050,
     {{{1, false, 1220, 0}, {2, true, 610, 0}, {}}},
     2},
};

} // namespace

std::span<const TTileSystemRow> TileSystems() {
  return Rows;
}

const TTileSystemRow& TileSystemRow(TTileSystem system) {
  for (const TTileSystemRow& r : Rows)
    if (r.System == system) return r;
  return Rows[0];
}

bool TileSystemValid(int64_t v) {
  for (const TTileSystemRow& r : Rows)
    if (int64_t(r.System) == v) return true;
  return false;
}

bool TileSystemNamed(const std::string& name, TTileSystem& system) {
  for (const TTileSystemRow& r : Rows) {
    // The sign of multiplication may be typed as a letter x.
    std::string typed = r.Name;
    if (const size_t at = typed.find("×"); at != std::string::npos)
      typed.replace(at, std::string("×").size(), "x");
    if (name == r.Name || name == typed) {
      system = r.System;
      return true;
    }
  }
  return false;
}
