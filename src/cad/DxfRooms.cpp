// SPDX-License-Identifier: GPL-3.0-or-later
// Finding rooms with GEOS: walls thickened to close the doors, the free space between them
// taken and grown back onto the walls with sharp corners.
#include "cad/DxfRooms.h"

#include <geos_c.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <memory>
#include <string>

#include "cad/DxfText.h"
#include "platform/Translate.h"

namespace {

// Lines are first thickened by this much (mm), so that lines touching within it are one wall.
constexpr double Touch = 0.5;
// A compact island's convex hull covers at least this share of the square of its longest side;
// wall pieces between doors are long and thin and stay walls.
constexpr double CompactShare = 0.3;
// Coordinates are kept on a grid this fine (mm).
constexpr double Grid = 1e-3;
// Vertices closer than this to the line through their neighbours are dropped (mm).
constexpr double Straight = 0.01;

// One GEOS context for one search, so searches on several threads never share state.
class TGeos {
public:
  TGeos() : FContext(GEOS_init_r()) {
    GEOSContext_setErrorMessageHandler_r(
        FContext, [](const char* message, void* userdata) {
          *static_cast<std::string*>(userdata) = message;
        },
        &FError);
    GEOSContext_setNoticeMessageHandler_r(FContext, [](const char*, void*) {}, nullptr);
  }
  ~TGeos() { GEOS_finish_r(FContext); }
  TGeos(const TGeos&) = delete;
  TGeos& operator=(const TGeos&) = delete;

  struct TDrop {
    GEOSContextHandle_t Context;
    void operator()(GEOSGeometry* g) const { GEOSGeom_destroy_r(Context, g); }
  };
  using TGeom = std::unique_ptr<GEOSGeometry, TDrop>;

  GEOSContextHandle_t operator*() const { return FContext; }

  // Takes ownership of what a GEOS call returned; a null result is the library's error.
  TGeom Own(GEOSGeometry* g) const {
    if (!g) throw DxfError(Tr("TDxfRooms", "не удалось найти комнаты: ") + (FError.empty() ? Tr("TDxfRooms", "ошибка GEOS") : FError));
    return TGeom(g, TDrop{FContext});
  }

  TGeom Line(const std::vector<TDxfPoint>& points, bool closed) const {
    const auto n = static_cast<unsigned>(points.size() + (closed ? 1 : 0));
    GEOSCoordSequence* s = GEOSCoordSeq_create_r(FContext, n, 2);
    for (unsigned i = 0; i < n; ++i) {
      const TDxfPoint& p = points[i % points.size()];
      GEOSCoordSeq_setXY_r(FContext, s, i, p.X, p.Y);
    }
    return Own(GEOSGeom_createLineString_r(FContext, s));
  }

  // A collection made of the geometries, which it takes over.
  TGeom Collection(int type, std::vector<TGeom>& parts) const {
    std::vector<GEOSGeometry*> raw;
    raw.reserve(parts.size());
    for (TGeom& g : parts)
      raw.push_back(g.release());
    parts.clear();
    return Own(GEOSGeom_createCollection_r(FContext, type, raw.data(),
                                           static_cast<unsigned>(raw.size())));
  }

  // Sharp corners both ways: square ends and mitred joins, so that growing back restores them.
  TGeom Buffer(const GEOSGeometry* g, double width) const {
    GEOSBufferParams* p = GEOSBufferParams_create_r(FContext);
    GEOSBufferParams_setEndCapStyle_r(FContext, p, GEOSBUF_CAP_SQUARE);
    GEOSBufferParams_setJoinStyle_r(FContext, p, GEOSBUF_JOIN_MITRE);
    GEOSBufferParams_setMitreLimit_r(FContext, p, 10);
    GEOSBufferParams_setQuadrantSegments_r(FContext, p, 8);
    GEOSGeometry* r = GEOSBufferWithParams_r(FContext, g, p, width);
    GEOSBufferParams_destroy_r(FContext, p);
    return Own(r);
  }

  std::vector<TDxfPoint> Ring(const GEOSGeometry* ring) const {
    const GEOSCoordSequence* s = GEOSGeom_getCoordSeq_r(FContext, ring);
    unsigned n = 0;
    GEOSCoordSeq_getSize_r(FContext, s, &n);
    std::vector<TDxfPoint> points;
    points.reserve(n);
    for (unsigned i = 0; i + 1 < n; ++i) { // the last repeats the first
      TDxfPoint p;
      GEOSCoordSeq_getXY_r(FContext, s, i, &p.X, &p.Y);
      points.push_back(p);
    }
    return points;
  }

  struct TBox {
    double MinX, MinY, MaxX, MaxY;
  };
  TBox Box(const GEOSGeometry* g) const {
    TBox b{};
    GEOSGeom_getXMin_r(FContext, g, &b.MinX);
    GEOSGeom_getYMin_r(FContext, g, &b.MinY);
    GEOSGeom_getXMax_r(FContext, g, &b.MaxX);
    GEOSGeom_getYMax_r(FContext, g, &b.MaxY);
    return b;
  }

  double Area(const GEOSGeometry* g) const {
    double a = 0;
    GEOSArea_r(FContext, g, &a);
    return a;
  }

private:
  GEOSContextHandle_t FContext;
  std::string FError;
};

double Cross(TDxfPoint o, TDxfPoint a, TDxfPoint b) {
  return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

// The area of the convex hull of the points (Andrew's monotone chain).
double HullArea(std::vector<TDxfPoint> p) {
  std::sort(p.begin(), p.end(),
            [](const TDxfPoint& a, const TDxfPoint& b) { return a.X < b.X || (a.X == b.X && a.Y < b.Y); });
  if (p.size() < 3) return 0;
  std::vector<TDxfPoint> h(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 0)
      --k;
    h[k++] = p[i];
  }
  for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(h[k - 2], h[k - 1], p[i - 1]) <= 0)
      --k;
    h[k++] = p[i - 1];
  }
  h.resize(k - 1);
  double area = 0;
  for (size_t i = 0, j = h.size() - 1; i < h.size(); j = i++)
    area += h[j].X * h[i].Y - h[i].X * h[j].Y;
  return std::fabs(area) / 2;
}

// The lines in groups that touch or cross each other within the distance, found through
// GEOS's tree of their envelopes.
std::vector<std::vector<size_t>> Touching(const TGeos& geos,
                                          const std::vector<TGeos::TGeom>& lines,
                                          double distance) {
  std::vector<size_t> parent(lines.size());
  for (size_t i = 0; i < parent.size(); ++i)
    parent[i] = i;
  auto find = [&parent](size_t i) {
    while (parent[i] != i)
      i = parent[i] = parent[parent[i]];
    return i;
  };
  GEOSSTRtree* tree = GEOSSTRtree_create_r(*geos, 10);
  for (size_t i = 0; i < lines.size(); ++i)
    GEOSSTRtree_insert_r(*geos, tree, lines[i].get(), reinterpret_cast<void*>(i));
  struct TQuery {
    std::vector<size_t> Found;
  } query;
  for (size_t i = 0; i < lines.size(); ++i) {
    const TGeos::TBox b = geos.Box(lines[i].get());
    const TGeos::TGeom near = geos.Own(GEOSGeom_createRectangle_r(
        *geos, b.MinX - distance, b.MinY - distance, b.MaxX + distance, b.MaxY + distance));
    query.Found.clear();
    GEOSSTRtree_query_r(
        *geos, tree, near.get(),
        [](void* item, void* data) {
          static_cast<TQuery*>(data)->Found.push_back(reinterpret_cast<size_t>(item));
        },
        &query);
    for (size_t j : query.Found) {
      if (j <= i || find(i) == find(j)) continue;
      if (GEOSDistanceWithin_r(*geos, lines[i].get(), lines[j].get(), distance) == 1)
        parent[find(j)] = find(i);
    }
  }
  GEOSSTRtree_destroy_r(*geos, tree);
  std::vector<std::vector<size_t>> groups;
  std::vector<size_t> index(lines.size(), SIZE_MAX);
  for (size_t i = 0; i < lines.size(); ++i) {
    const size_t root = find(i);
    if (index[root] == SIZE_MAX) index[root] = groups.size(), groups.emplace_back();
    groups[index[root]].push_back(i);
  }
  return groups;
}

// The buffer leaves points in the middle of straight edges; a contour needs only the corners.
std::vector<TDxfPoint> Corners(std::vector<TDxfPoint> points) {
  bool dropped = true;
  while (dropped && points.size() > 3) {
    dropped = false;
    std::vector<TDxfPoint> kept;
    kept.reserve(points.size());
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
      const TDxfPoint& prev = kept.empty() ? points[(i + n - 1) % n] : kept.back();
      const TDxfPoint& next = points[(i + 1) % n];
      const double len = std::hypot(next.X - prev.X, next.Y - prev.Y);
      if (len > 0 && std::fabs(Cross(prev, points[i], next)) / len <= Straight &&
          (points[i].X - prev.X) * (next.X - points[i].X) +
                  (points[i].Y - prev.Y) * (next.Y - points[i].Y) >=
              0) {
        dropped = true;
        continue;
      }
      kept.push_back(points[i]);
    }
    if (kept.size() < 3) break;
    points = std::move(kept);
  }
  return points;
}

bool Inside(const std::vector<TDxfPoint>& ring, TDxfPoint p) {
  bool in = false;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const TDxfPoint &a = ring[i], &b = ring[j];
    if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X)
      in = !in;
  }
  return in;
}

bool SameBox(const std::vector<TDxfPoint>& a, const std::vector<TDxfPoint>& b) {
  auto box = [](const std::vector<TDxfPoint>& r) {
    std::array<double, 4> m{r[0].X, r[0].Y, r[0].X, r[0].Y};
    for (const TDxfPoint& p : r)
      m = {std::min(m[0], p.X), std::min(m[1], p.Y), std::max(m[2], p.X), std::max(m[3], p.Y)};
    return m;
  };
  const auto ma = box(a), mb = box(b);
  for (size_t i = 0; i < 4; ++i)
    if (std::fabs(ma[i] - mb[i]) > 1) return false;
  return true;
}

double RingArea(const std::vector<TDxfPoint>& ring) {
  double area = 0;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    area += ring[j].X * ring[i].Y - ring[i].X * ring[j].Y;
  return std::fabs(area) / 2;
}

} // namespace

std::vector<TDxfRoom> FindRooms(const TDxfDrawing& d, const std::vector<bool>& layers,
                                const TDxfRoomOptions& o) {
  TGeos geos;
  std::vector<TGeos::TGeom> lines;
  std::vector<const std::vector<TDxfPoint>*> sources;
  for (const TDxfPath& path : d.Paths) {
    if (!layers.empty() && !layers[static_cast<size_t>(path.Layer)]) continue;
    if (path.Points.size() < 2) continue;
    lines.push_back(geos.Line(path.Points, path.Closed));
    sources.push_back(&path.Points);
  }
  if (lines.empty()) return {};
  const std::vector<std::vector<size_t>> groups = Touching(geos, lines, Touch);

  // Compact small things are furniture: left out before the doors are closed, so that a
  // table near a wall neither joins the wall nor notches the room. Short strokes (hatching,
  // symbols, the dashes of a wall drawn dashed) are no walls either.
  // Each wall is thickened by half a door on its own, so that a door between two jambs
  // closes, and the pieces are united in a cascade: thickened together, the outlines of many
  // nearby walls would all be cut against each other at once.
  const double grow = std::max(o.DoorGap / 2, Touch);
  std::vector<TGeos::TGeom> thick;
  for (const std::vector<size_t>& group : groups) {
    std::vector<TDxfPoint> points;
    for (size_t i : group)
      for (const TDxfPoint& p : *sources[i])
        points.push_back(p);
    double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
    for (const TDxfPoint& p : points)
      minX = std::min(minX, p.X), maxX = std::max(maxX, p.X), minY = std::min(minY, p.Y),
      maxY = std::max(maxY, p.Y);
    const double longest = std::max(maxX - minX, maxY - minY);
    const double hullArea = HullArea(std::move(points));
    if (hullArea < o.MinIsland &&
        (hullArea >= CompactShare * longest * longest || longest < o.DoorGap / 2))
      continue;
    std::vector<TGeos::TGeom> parts;
    parts.reserve(group.size());
    for (size_t i : group)
      parts.push_back(geos.Own(GEOSGeom_clone_r(*geos, lines[i].get())));
    const TGeos::TGeom wall = geos.Collection(GEOS_MULTILINESTRING, parts);
    thick.push_back(geos.Buffer(wall.get(), grow));
  }
  if (thick.empty()) return {};
  const TGeos::TGeom thickened = geos.Collection(GEOS_GEOMETRYCOLLECTION, thick);
  const TGeos::TGeom closed = geos.Own(GEOSUnaryUnion_r(*geos, thickened.get()));
  const TGeos::TBox b = geos.Box(closed.get());
  const TGeos::TGeom frame = geos.Own(
      GEOSGeom_createRectangle_r(*geos, b.MinX - 1, b.MinY - 1, b.MaxX + 1, b.MaxY + 1));
  // On a fine grid: overlays leave points a rounding error apart, where a mitre is undefined.
  const TGeos::TGeom free = geos.Own(GEOSGeom_setPrecision_r(
      *geos, geos.Own(GEOSDifference_r(*geos, frame.get(), closed.get())).get(), Grid, 0));

  std::vector<TDxfRoom> rooms;
  const int cores = GEOSGetNumGeometries_r(*geos, free.get());
  for (int i = 0; i < cores; ++i) {
    const GEOSGeometry* core = GEOSGetGeometryN_r(*geos, free.get(), i);
    if (GEOSGeomTypeId_r(*geos, core) != GEOS_POLYGON) continue;
    const TGeos::TBox cb = geos.Box(core);
    if (cb.MinX <= b.MinX || cb.MinY <= b.MinY || cb.MaxX >= b.MaxX || cb.MaxY >= b.MaxY)
      continue; // outside the building
    // Back onto the lines: the walls' room side, and the columns' own outlines.
    const TGeos::TGeom grown = geos.Buffer(core, grow);
    const int pieces = GEOSGetNumGeometries_r(*geos, grown.get());
    for (int k = 0; k < pieces; ++k) {
      const GEOSGeometry* room = GEOSGetGeometryN_r(*geos, grown.get(), k);
      if (GEOSGeomTypeId_r(*geos, room) != GEOS_POLYGON) continue;
      TDxfRoom r;
      r.Outline = Corners(geos.Ring(GEOSGetExteriorRing_r(*geos, room)));
      r.Area = RingArea(r.Outline);
      const int holes = GEOSGetNumInteriorRings_r(*geos, room);
      for (int h = 0; h < holes; ++h) {
        std::vector<TDxfPoint> column =
            Corners(geos.Ring(GEOSGetInteriorRingN_r(*geos, room, h)));
        r.Area -= RingArea(column);
        r.Columns.push_back(std::move(column));
      }
      if (r.Outline.size() >= 3 && r.Area >= o.MinIsland) rooms.push_back(std::move(r));
    }
  }
  // The inside of a column wide enough to hold a room is no room.
  std::vector<bool> drop(rooms.size(), false);
  for (size_t i = 0; i < rooms.size(); ++i)
    for (size_t j = 0; j < rooms.size() && !drop[i]; ++j) {
      if (i == j) continue;
      for (const auto& column : rooms[j].Columns) {
        const double area = RingArea(column);
        if (SameBox(column, rooms[i].Outline) &&
            std::fabs(RingArea(rooms[i].Outline) - area) <= 1e-3 * area)
          drop[i] = true;
      }
    }
  std::vector<TDxfRoom> found;
  for (size_t i = 0; i < rooms.size(); ++i)
    if (!drop[i]) found.push_back(std::move(rooms[i]));
  std::stable_sort(found.begin(), found.end(),
                   [](const TDxfRoom& a, const TDxfRoom& b) { return a.Area > b.Area; });
  return found;
}

std::vector<TDxfPoint> LinePoints(const TDxfDrawing& d, const std::vector<bool>& layers) {
  TGeos geos;
  std::vector<TGeos::TGeom> lines;
  for (const TDxfPath& path : d.Paths)
    if ((layers.empty() || layers[static_cast<size_t>(path.Layer)]) && path.Points.size() >= 2)
      lines.push_back(geos.Line(path.Points, path.Closed));
  if (lines.empty()) return {};
  const TGeos::TGeom all = geos.Collection(GEOS_MULTILINESTRING, lines);
  // The union nodes the lines: every crossing becomes a vertex of both.
  const TGeos::TGeom noded = geos.Own(GEOSUnaryUnion_r(*geos, all.get()));
  std::vector<TDxfPoint> points;
  const int parts = GEOSGetNumGeometries_r(*geos, noded.get());
  for (int i = 0; i < parts; ++i) {
    const GEOSGeometry* part = GEOSGetGeometryN_r(*geos, noded.get(), i);
    const GEOSCoordSequence* s = GEOSGeom_getCoordSeq_r(*geos, part);
    if (!s) continue;
    unsigned n = 0;
    GEOSCoordSeq_getSize_r(*geos, s, &n);
    for (unsigned k = 0; k < n; ++k) {
      TDxfPoint p;
      GEOSCoordSeq_getXY_r(*geos, s, k, &p.X, &p.Y);
      points.push_back(p);
    }
  }
  std::sort(points.begin(), points.end(), [](const TDxfPoint& a, const TDxfPoint& b) {
    return a.X < b.X || (a.X == b.X && a.Y < b.Y);
  });
  points.erase(std::unique(points.begin(), points.end(),
                           [](const TDxfPoint& a, const TDxfPoint& b) {
                             return a.X == b.X && a.Y == b.Y;
                           }),
               points.end());
  return points;
}

int RoomAt(const std::vector<TDxfRoom>& rooms, TDxfPoint p) {
  int best = -1;
  for (size_t i = 0; i < rooms.size(); ++i) {
    const TDxfRoom& r = rooms[i];
    if (!Inside(r.Outline, p)) continue;
    if (std::any_of(r.Columns.begin(), r.Columns.end(),
                    [&](const auto& c) { return Inside(c, p); }))
      continue;
    if (best < 0 || r.Area < rooms[static_cast<size_t>(best)].Area) best = static_cast<int>(i);
  }
  return best;
}
