// SPDX-License-Identifier: GPL-3.0-or-later
// Fixtures on the laid-out grid: their cells, which of them are in place, their tally for the bill
// and the even layout of a room.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "layout/GridPlacement.h"
#include "model/Fixtures.h"
#include "model/Rooms.h"

class TStorage;

// The offsets of the grid a room is laid with: its own, or the plan's.
TOffsets FixtureGridOf(const TStorage& Storage, int32_t Room);
// The tiles a fixture takes, 1 mm inside their grid lines as the layout keeps tiles.
std::vector<TSlabRect> FixtureTiles(const TStorage& Storage, const TFixture& Fixture);
// The grid-line rectangle around all the tiles of a fixture, as drawings show it.
TSlabRect FixtureBox(const TStorage& Storage, const TFixture& Fixture);
// The cell of Room's grid that holds the point.
void FixtureCellAt(const TStorage& Storage, int32_t Room, TPlanPoint P, int32_t& Column,
                   int32_t& Row);

// Per fixture of the document, whether the last layout holds it: every tile it takes is a whole
// tile of its room and no earlier fixture takes it. Any other is a conflict, kept and listed.
std::vector<bool> FixturesPlaced(const TStorage& Storage);

// Whether a new fixture would be in place among the fixtures in place now, and why not: a tile
// that is not whole first, then one of another room, then one taken.
enum class TFixtureFit { Fits, NoRoom, NotWhole, Taken };
TFixtureFit FixtureFit(const TStorage& Storage, const TFixture& Fixture);
// The fixture of Room whose tiles hold the point, -1 when none does.
int32_t FixtureAt(const TStorage& Storage, int32_t Room, TPlanPoint P);

// The fixtures in place of one type, as the bill counts them.
struct TFixtureCount {
  std::string Name;
  int32_t Count = 0;
  int32_t Cells = 1;
  int32_t Price = 0;        // kopecks a piece
  int32_t ExtraHangers = 0; // a piece
  friend bool operator==(const TFixtureCount&, const TFixtureCount&) = default;
};
// In the order of the types, names the types do not know after them; types with none are left
// out. Conflicts counts the fixtures not in place.
std::vector<TFixtureCount> FixtureCounts(const TStorage& Storage, int32_t* Conflicts = nullptr);

// Rows × Columns fixtures of Type in Room on the last layout: the group centred on the room's
// whole tiles, its fixtures an equal whole number of cells apart. A place that is no whole tile
// of the room takes the nearest one still free; when none is, fewer come out.
TFixtures EvenFixtures(const TStorage& Storage, int32_t Room, int32_t Rows, int32_t Columns,
                       const std::string& Type);
// Which offsets 0 .. GridWidth - 1, 0 .. GridHeight - 1 of the plan's grid, with cells of that
// size, keep every fixture of the rooms on that grid on whole tiles of its room, moved with the
// grid: one byte per offset, row by row, 1 where they all stay. Empty when no fixture is on the
// plan's grid; Stop, asked once a row, ends the work early with an empty mask.
std::vector<uint8_t> FixtureOffsets(const TStorage& Storage, int32_t GridWidth, int32_t GridHeight,
                                    const std::function<bool()>& Stop = {});
// The same from the plan's parts, for a search that holds them apart from any document.
std::vector<uint8_t> FixtureOffsets(const TContours& Contours, const TRoomGrids& RoomGrids,
                                    const TFixtures& Fixtures, const TFixtureTypes& Types,
                                    int32_t GridWidth, int32_t GridHeight,
                                    const std::function<bool()>& Stop = {});

// The document's fixtures with those of Room replaced.
TFixtures ReplaceRoomFixtures(const TFixtures& All, int32_t Room, const TFixtures& Added);
