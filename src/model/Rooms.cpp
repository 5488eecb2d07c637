// SPDX-License-Identifier: GPL-3.0-or-later
// Rooms from the containment of contours.
#include "model/Rooms.h"

#include <algorithm>
#include <span>

namespace {

using TRing = std::span<const TPlanPoint>;

// Where a point lies against a closed ring: -1 outside, 0 on its outline, 1 inside.
int Side(const TRing& r, TPlanPoint p) {
  bool inside = false;
  const size_t n = r.size();
  for (size_t i = 0; i < n; ++i) {
    const TPlanPoint a = r[i], b = r[(i + 1) % n];
    const int64_t cross =
        int64_t(b.X - a.X) * (p.Y - a.Y) - int64_t(b.Y - a.Y) * (p.X - a.X);
    if (cross == 0 && std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) &&
        std::min(a.Y, b.Y) <= p.Y && p.Y <= std::max(a.Y, b.Y))
      return 0;
    if ((a.Y > p.Y) != (b.Y > p.Y)) {
      // The crossing's X compared with p.X without division: the sign of the cross product
      // along an edge taken upwards.
      const bool right = (b.Y > a.Y) ? cross > 0 : cross < 0;
      if (right) inside = !inside;
    }
  }
  return inside ? 1 : -1;
}

// Whether ring Inner lies inside ring Outer: none of its points outside, and some point of it or
// of its sides' middles inside. Two equal outlines: the later one counts as inside the earlier.
bool Within(const TRing& inner, const TRing& outer, bool innerLater) {
  bool some = false;
  for (const TPlanPoint& p : inner) {
    const int s = Side(outer, p);
    if (s < 0) return false;
    some = some || s > 0;
  }
  if (some) return true;
  for (size_t i = 0; i + 1 < inner.size(); ++i) {
    const TPlanPoint m{static_cast<int32_t>((int64_t(inner[i].X) + inner[i + 1].X) / 2),
                       static_cast<int32_t>((int64_t(inner[i].Y) + inner[i + 1].Y) / 2)};
    const int s = Side(outer, m);
    if (s < 0) return false;
    some = some || s > 0;
  }
  return some || innerLater;
}

TBounds BoundsOf(const TRing& r) {
  TBounds b;
  for (const TPlanPoint& p : r) {
    b.MinX = std::min(b.MinX, p.X);
    b.MinY = std::min(b.MinY, p.Y);
    b.MaxX = std::max(b.MaxX, p.X);
    b.MaxY = std::max(b.MaxY, p.Y);
  }
  return b;
}

bool BoundsWithin(const TBounds& in, const TBounds& out) {
  return in.MinX >= out.MinX && in.MaxX <= out.MaxX && in.MinY >= out.MinY && in.MaxY <= out.MaxY;
}

// The stored points of every contour up to the last one with points, by number.
std::vector<TRing> Rings(const TContours& c) {
  std::vector<TRing> rings(static_cast<size_t>(c.LastContour()) + 1);
  const std::vector<TPlanPoint>& points = c.Points();
  size_t start = 0;
  for (int32_t n = 1; n <= c.LastContour(); ++n) {
    const size_t count = static_cast<size_t>(c.ContourCount(n));
    rings[static_cast<size_t>(n)] = TRing(points.data() + start, count);
    start += count;
  }
  return rings;
}

} // namespace

std::vector<TRoom> FindRooms(const TContours& c) {
  const std::vector<TRing> rings = Rings(c);
  std::vector<int32_t> used;
  std::vector<TBounds> bounds(rings.size());
  for (int32_t n = 1; n < int32_t(rings.size()); ++n)
    if (!rings[static_cast<size_t>(n)].empty()) {
      used.push_back(n);
      bounds[static_cast<size_t>(n)] = BoundsOf(rings[static_cast<size_t>(n)]);
    }
  // For every contour, the contours it lies inside. A contour around another starts left of it:
  // by their left sides, only those before it in that order are tried.
  std::vector<int32_t> byLeft = used;
  std::stable_sort(byLeft.begin(), byLeft.end(), [&bounds](int32_t a, int32_t b) {
    return bounds[static_cast<size_t>(a)].MinX < bounds[static_cast<size_t>(b)].MinX;
  });
  std::vector<std::vector<int32_t>> around(rings.size());
  for (size_t k = 0; k < byLeft.size(); ++k) {
    const int32_t i = byLeft[k];
    const size_t a = static_cast<size_t>(i);
    for (size_t m = 0; m < byLeft.size(); ++m) {
      const int32_t j = byLeft[m];
      const size_t b = static_cast<size_t>(j);
      if (bounds[b].MinX > bounds[a].MinX) break;
      if (i != j && BoundsWithin(bounds[a], bounds[b]) && Within(rings[a], rings[b], i > j))
        around[a].push_back(j);
    }
  }
  std::vector<TRoom> rooms;
  std::vector<int32_t> roomOf(rings.size(), -1);
  for (int32_t n : used) {
    const size_t depth = around[static_cast<size_t>(n)].size();
    if (depth % 2 != 0) continue;
    roomOf[static_cast<size_t>(n)] = static_cast<int32_t>(rooms.size());
    rooms.push_back({{n}, bounds[static_cast<size_t>(n)]});
  }
  // An inner contour belongs to the room of the contour around it that is one level out.
  for (int32_t n : used) {
    const std::vector<int32_t>& out = around[static_cast<size_t>(n)];
    if (out.size() % 2 == 0) continue;
    for (int32_t m : out)
      if (around[static_cast<size_t>(m)].size() + 1 == out.size()) {
        rooms[static_cast<size_t>(roomOf[static_cast<size_t>(m)])].Contours.push_back(n);
        break;
      }
  }
  return rooms;
}

int32_t RoomAt(const std::vector<TRoom>& Rooms, const TContours& c, TPlanPoint p) {
  const std::vector<TRing> rings = Rings(c);
  for (size_t i = 0; i < Rooms.size(); ++i) {
    const TRoom& room = Rooms[i];
    if (Side(rings[static_cast<size_t>(room.Outer())], p) <= 0) continue;
    bool hole = false;
    for (size_t k = 1; k < room.Contours.size() && !hole; ++k)
      hole = Side(rings[static_cast<size_t>(room.Contours[k])], p) >= 0;
    if (!hole) return static_cast<int32_t>(i);
  }
  return -1;
}

void CopyContours(const TContours& From, const std::vector<int32_t>& Numbers, TContours& To) {
  const std::vector<TRing> rings = Rings(From);
  int32_t to = 1;
  for (int32_t n : Numbers) {
    if (n < 1 || n > TContours::MaxContour) continue;
    To.SelectContour(to++);
    for (const TPlanPoint& p : rings[static_cast<size_t>(n)])
      To.AddPoint(p);
  }
  To.SelectContour(0);
}
