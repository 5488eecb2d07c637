// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture cells against the whole tiles of the last layout.
#include "layout/FixtureCells.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

#include "layout/EdgeIndex.h"
#include "model/Storage.h"

namespace {

using TCell = std::pair<int32_t, int32_t>; // Left, Top of a tile

// A tile is identified by its Left and Top alone, and a lookup succeeds only on exact equality.
// FixtureTiles therefore has to arrive at the very corner the layout stored, the 1 mm inset
// included.
std::set<TCell> WholeTiles(const TStorage& s) {
  std::set<TCell> whole;
  for (const TSlabRect& t : s.FullSlabs().Items())
    whole.insert({t.Left, t.Top});
  return whole;
}

// Halves are cut to whole millimetres: a tile from 1 to 594 gets 1 + 593 / 2 = 297, where
// TileCentre rounds 297.5 to 298.
TPlanPoint Centre(const TSlabRect& t) {
  return {t.Left + (t.Right - t.Left) / 2, t.Top + (t.Bottom - t.Top) / 2};
}

// Whether every tile is whole, lies in the room, and is not taken yet.
bool Fits(const TStorage& s, const std::vector<TRoom>& rooms, int32_t room,
          const std::vector<TSlabRect>& tiles, const std::set<TCell>& whole,
          const std::set<TCell>& taken) {
  // The first tile that fails ends the test, and taken is only read here. Callers insert the tiles
  // after the whole fixture has passed, so a fixture that fails half way blocks no cell for
  // others.
  for (const TSlabRect& t : tiles) {
    if (!whole.count({t.Left, t.Top}) || taken.count({t.Left, t.Top})) return false;
    const int32_t at = RoomAt(rooms, s.Contours(), Centre(t));
    // RoomAt answers with an index into rooms, negative for no room, so the sign is tested before
    // indexing. Fixtures refer to a room by its Outer() value and not by that index.
    if (at < 0 || rooms[static_cast<size_t>(at)].Outer() != room) return false;
  }
  return true;
}

} // namespace

// The offset comes back as stored, not reduced to one tile. Columns and rows count from it, so
// adding a full tile width to the offset moves a fixture by one cell although the grid lines stay
// the same.
TOffsets FixtureGridOf(const TStorage& s, int32_t room) {
  const auto g = s.RoomGrids().find(room);
  if (g != s.RoomGrids().end()) return {g->second.XOffset, g->second.YOffset};
  return {s.XOffset(), s.YOffset()};
}

std::vector<TSlabRect> FixtureTiles(const TStorage& s, const TFixture& f) {
  const TOffsets o = FixtureGridOf(s, f.Room);
  const int32_t gw = s.GridWidth(), gh = s.GridHeight();
  const int32_t cells = FixtureCells(s.FixtureTypes(), f.Type);
  std::vector<TSlabRect> tiles;
  // The run goes along X, or along Y when Across is set. With offset 100, tile width 600, column 2
  // and two cells along X, x0 is 1300 and then 1900, giving tiles 1301..1899 and 1901..2499. The
  // products are taken in 64 bits because a stored column times a tile width may exceed 32.
  for (int32_t i = 0; i < cells; ++i) {
    const int64_t x0 = o.X + (int64_t(f.Column) + (f.Across ? 0 : i)) * gw;
    const int64_t y0 = o.Y + (int64_t(f.Row) + (f.Across ? i : 0)) * gh;
    tiles.push_back(
        {Saturate(x0 + 1), Saturate(y0 + 1), Saturate(x0 + gw - 1), Saturate(y0 + gh - 1)});
  }
  return tiles;
}

TSlabRect FixtureBox(const TStorage& s, const TFixture& f) {
  const std::vector<TSlabRect> tiles = FixtureTiles(s, f);
  // The tiles form one straight run in ascending order, so the first and the last span it, and the
  // 1 mm added back reaches the grid lines. There must be at least one tile, as front() and back()
  // of an empty vector are undefined.
  TSlabRect box{tiles.front().Left - 1, tiles.front().Top - 1, tiles.back().Right + 1,
                tiles.back().Bottom + 1};
  return box;
}

void FixtureCellAt(const TStorage& s, int32_t room, TPlanPoint p, int32_t& column, int32_t& row) {
  const TOffsets o = FixtureGridOf(s, room);
  // Floor division keeps points left of the offset in the right cell: with offset 300 and width
  // 600, x = 100 gives -200 / 600, column -1, where truncation would give 0. A point on a grid
  // line belongs to the cell after it.
  column = static_cast<int32_t>(FloorDiv(int64_t(p.X) - o.X, s.GridWidth()));
  row = static_cast<int32_t>(FloorDiv(int64_t(p.Y) - o.Y, s.GridHeight()));
}

std::vector<bool> FixturesPlaced(const TStorage& s) {
  const std::set<TCell> whole = WholeTiles(s);
  const std::vector<TRoom> rooms = FindRooms(s.Contours());
  std::set<TCell> taken;
  std::vector<bool> placed;
  // Document order decides who wins a shared tile: the earlier fixture holds it and the later one
  // is the conflict. A fixture in conflict claims nothing, so it cannot push out one that follows.
  // The answers stay parallel to s.Fixtures(), which callers index with them.
  for (const TFixture& f : s.Fixtures()) {
    const std::vector<TSlabRect> tiles = FixtureTiles(s, f);
    const bool in = Fits(s, rooms, f.Room, tiles, whole, taken);
    if (in)
      for (const TSlabRect& t : tiles)
        taken.insert({t.Left, t.Top});
    placed.push_back(in);
  }
  return placed;
}

TFixtureFit FixtureFit(const TStorage& s, const TFixture& f) {
  const std::vector<TRoom> rooms = FindRooms(s.Contours());
  const std::vector<TSlabRect> tiles = FixtureTiles(s, f);
  const std::set<TCell> whole = WholeTiles(s);
  std::set<TCell> taken;
  // Only fixtures in place occupy tiles. One that is already in the document and in place would
  // meet its own tiles here and come out as Taken.
  const std::vector<bool> placed = FixturesPlaced(s);
  for (size_t i = 0; i < placed.size(); ++i)
    if (placed[i])
      for (const TSlabRect& t : FixtureTiles(s, s.Fixtures()[i]))
        taken.insert({t.Left, t.Top});
  // Three separate passes give the reasons their priority over the whole fixture. If its first
  // tile is taken and its second is cut, the answer is NotWhole; a single loop would stop at the
  // first tile and say Taken.
  for (const TSlabRect& t : tiles)
    if (!whole.count({t.Left, t.Top})) return TFixtureFit::NotWhole;
  for (const TSlabRect& t : tiles) {
    const int32_t at = RoomAt(rooms, s.Contours(), Centre(t));
    if (at < 0 || rooms[static_cast<size_t>(at)].Outer() != f.Room) return TFixtureFit::NoRoom;
  }
  for (const TSlabRect& t : tiles)
    if (taken.count({t.Left, t.Top})) return TFixtureFit::Taken;
  return TFixtureFit::Fits;
}

// Placement is not asked, so fixtures in conflict are found too. The tiles are widened to their
// grid lines, ends included; a point on a line shared by two fixtures goes to the earlier one.
int32_t FixtureAt(const TStorage& s, int32_t room, TPlanPoint p) {
  for (size_t i = 0; i < s.Fixtures().size(); ++i) {
    if (s.Fixtures()[i].Room != room) continue;
    for (const TSlabRect& t : FixtureTiles(s, s.Fixtures()[i]))
      if (p.X >= t.Left - 1 && p.X <= t.Right + 1 && p.Y >= t.Top - 1 && p.Y <= t.Bottom + 1)
        return static_cast<int32_t>(i);
  }
  return -1;
}

std::vector<TFixtureCount> FixtureCounts(const TStorage& s, int32_t* conflicts) {
  const std::vector<bool> placed = FixturesPlaced(s);
  std::vector<TFixtureCount> counts;
  // One row per type is laid down at zero first, which fixes the order whatever order the fixtures
  // come in; rows still at zero are erased at the end.
  for (const TFixtureType& t : s.FixtureTypes())
    counts.push_back({t.Name, 0, t.Cells, t.Price, t.ExtraHangers});
  std::vector<TFixtureCount> unknown;
  int32_t off = 0;
  for (size_t i = 0; i < placed.size(); ++i) {
    const std::string& name = s.Fixtures()[i].Type;
    if (!placed[i]) {
      ++off;
      continue;
    }
    auto at = std::find_if(counts.begin(), counts.end(), [&](auto& c) { return c.Name == name; });
    if (at == counts.end()) {
      at = std::find_if(unknown.begin(), unknown.end(), [&](auto& c) { return c.Name == name; });
      if (at == unknown.end()) {
        unknown.push_back({name, 0, 1, 0, 0});
        // push_back may move the storage, so the iterator is taken again before the count is
        // raised.
        at = unknown.end() - 1;
      }
    }
    ++at->Count;
  }
  std::sort(unknown.begin(), unknown.end(), [](auto& a, auto& b) { return a.Name < b.Name; });
  counts.insert(counts.end(), unknown.begin(), unknown.end());
  std::erase_if(counts, [](const TFixtureCount& c) { return c.Count == 0; });
  if (conflicts) *conflicts = off;
  return counts;
}

TFixtures EvenFixtures(const TStorage& s, int32_t room, int32_t rows, int32_t columns,
                       const std::string& type) {
  TFixtures out;
  // This also guards the division by count in places below.
  if (rows <= 0 || columns <= 0) return out;
  const std::vector<TRoom> rooms = FindRooms(s.Contours());
  const std::set<TCell> whole = WholeTiles(s);
  // The room's whole tiles as cells of its grid.
  std::vector<TCell> cells;
  for (const TSlabRect& t : s.FullSlabs().Items()) {
    const int32_t at = RoomAt(rooms, s.Contours(), Centre(t));
    if (at < 0 || rooms[static_cast<size_t>(at)].Outer() != room) continue;
    int32_t c, r;
    FixtureCellAt(s, room, Centre(t), c, r);
    cells.push_back({c, r});
  }
  // Without this return the limits below would keep their starting extremes and the extents would
  // overflow.
  if (cells.empty()) return out;
  int32_t c0 = std::numeric_limits<int32_t>::max(), c1 = std::numeric_limits<int32_t>::min();
  int32_t r0 = c0, r1 = c1;
  for (auto [c, r] : cells) {
    c0 = std::min(c0, c);
    c1 = std::max(c1, c);
    r0 = std::min(r0, r);
    r1 = std::max(r1, r);
  }
  const int32_t w = FixtureCells(s.FixtureTypes(), type);
  // Along one axis: Count places Pitch cells apart, the group centred on the Extent cells from
  // First; a pitch never smaller than the fixture, so that neighbours do not overlap.
  auto places = [](int32_t first, int32_t extent, int32_t count, int32_t size) {
    // Ten cells from 0 with three places of size 1 give pitch 3, span 7 and start 1, so the places
    // are 1, 4 and 7. When the group is wider than the room the start falls before first: four
    // places on three cells begin at -1, and the search for a free place deals with those outside.
    const int32_t pitch = std::max(size, extent / count);
    const int32_t span = (count - 1) * pitch + size;
    const int32_t start = first + static_cast<int32_t>(FloorDiv(extent - span, 2));
    std::vector<int32_t> at;
    at.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int32_t i = 0; i < count; ++i)
      at.push_back(start + i * pitch);
    return at;
  };
  const std::vector<int32_t> xs = places(c0, c1 - c0 + 1, columns, w);
  // Fixtures are laid with Across false, so they are w cells wide along X and one cell deep along
  // Y.
  const std::vector<int32_t> ys = places(r0, r1 - r0 + 1, rows, 1);
  // This starts empty, so fixtures the document already holds do not block a place; that suits a
  // result handed to ReplaceRoomFixtures, which drops the room's old ones.
  std::set<TCell> taken;
  auto take = [&](const TFixture& f) {
    const std::vector<TSlabRect> tiles = FixtureTiles(s, f);
    if (!Fits(s, rooms, room, tiles, whole, taken)) return false;
    for (const TSlabRect& t : tiles)
      taken.insert({t.Left, t.Top});
    out.push_back(f);
    return true;
  };
  for (int32_t y : ys)
    for (int32_t x : xs) {
      if (take({room, x, y, type, false})) continue;
      // The nearest free place among the room's whole tiles; the first in row order on a tie.
      std::vector<TCell> near = cells;
      // Squared cell distances order the candidates, and the pair of row and column settles ties,
      // so the result does not depend on the order of the tiles. A candidate is the fixture's left
      // cell; take still tests the rest of its run.
      std::sort(near.begin(), near.end(), [&](const TCell& a, const TCell& b) {
        auto d = [&](const TCell& p) {
          return int64_t(p.first - x) * (p.first - x) + int64_t(p.second - y) * (p.second - y);
        };
        return d(a) != d(b) ? d(a) < d(b)
                            : std::pair(a.second, a.first) < std::pair(b.second, b.first);
      });
      for (const TCell& c : near)
        if (take({room, c.first, c.second, type, false})) break;
    }
  return out;
}

std::vector<uint8_t> FixtureOffsets(const TStorage& s, int32_t gw, int32_t gh,
                                    const std::function<bool()>& stop) {
  return FixtureOffsets(s.Contours(), s.RoomGrids(), s.Fixtures(), s.FixtureTypes(), gw, gh, stop);
}

std::vector<uint8_t> FixtureOffsets(const TContours& contours, const TRoomGrids& roomGrids,
                                    const TFixtures& fixtures, const TFixtureTypes& types,
                                    int32_t gw, int32_t gh, const std::function<bool()>& stop) {
  // The fixtures of each room on the plan's grid, with that room's own edges: a tile is whole in
  // its room when none of them cuts it and its centre lies inside them, as the layout finds it.
  struct TRoomFixtures {
    TEdgeIndex Index;
    std::vector<std::pair<int64_t, int64_t>> Cells; // column, row of every tile of its fixtures
  };
  std::vector<TRoomFixtures> rooms;
  for (const TRoom& room : FindRooms(contours)) {
    // A room with its own grid does not move with the plan's offsets, so its fixtures cannot rule
    // any out.
    if (roomGrids.count(room.Outer())) continue;
    TRoomFixtures r;
    for (const TFixture& f : fixtures) {
      if (f.Room != room.Outer()) continue;
      for (int32_t i = 0; i < FixtureCells(types, f.Type); ++i)
        r.Cells.push_back(
            {int64_t(f.Column) + (f.Across ? 0 : i), int64_t(f.Row) + (f.Across ? i : 0)});
    }
    if (r.Cells.empty()) continue;
    TContours own;
    CopyContours(contours, room.Contours, own);
    r.Index.Build(own);
    rooms.push_back(std::move(r));
  }
  // A fixture of a room that is gone is in conflict wherever the grid goes: it holds no offset
  // back.
  if (rooms.empty()) return {};
  // Offsets start as allowed and are only ever cleared, so one failed tile settles an offset and
  // later tiles skip it. Offset x, y sits at y * gw + x: with gw 600, offset 5, 2 is byte 1205.
  std::vector<uint8_t> mask(static_cast<size_t>(gw) * static_cast<size_t>(gh), 1);
  for (int32_t y = 0; y < gh; ++y) {
    // A stopped run returns the same empty mask as a plan without such fixtures; a caller that
    // must tell them apart has to remember the stop itself.
    if (stop && stop()) return {};
    for (TRoomFixtures& r : rooms)
      for (auto [column, row] : r.Cells) {
        const int64_t top = y + row * gh;
        for (int32_t x = 0; x < gw; ++x) {
          uint8_t& m = mask[static_cast<size_t>(y) * gw + x];
          if (!m) continue;
          const int64_t left = x + column * gw;
          const TSlabRect t{Saturate(left + 1), Saturate(top + 1), Saturate(left + gw - 1),
                            Saturate(top + gh - 1)};
          const int32_t mid = MiddleLine(t);
          bool whole = true;
          for (const TEdge& e : r.Index.Edges())
            if (EdgeCutsTile(t, mid, e.X1, e.Y1, e.X2, e.Y2)) {
              whole = false;
              break;
            }
          const TPlanPoint c = TileCentre(t);
          // A tile no edge cuts may still lie wholly outside the room or in a hole, so its centre
          // decides. The centre's Y does not change along the x loop, so the index computes the
          // crossings of that line once and reuses them.
          if (whole) whole = r.Index.Inside(c.X, c.Y);
          if (!whole) m = 0;
        }
      }
  }
  return mask;
}

// The other rooms' fixtures keep their order and the new ones follow, so indices into the old list
// no longer hold. An empty added clears the room.
TFixtures ReplaceRoomFixtures(const TFixtures& all, int32_t room, const TFixtures& added) {
  TFixtures out;
  for (const TFixture& f : all)
    if (f.Room != room) out.push_back(f);
  out.insert(out.end(), added.begin(), added.end());
  return out;
}
