// SPDX-License-Identifier: GPL-3.0-or-later
// The plan document and the plan file: offsets, 255 blocks of a count and its points, records.
#include "model/Storage.h"

#include <climits>
#include <cstdlib>
#include <utility>

#include "model/Records.h"
#include "platform/BinaryFile.h"
#include "platform/Translate.h"

namespace {

// A whole floor's file holds only this point in its blocks, in contour 1: a reader from before
// whole floors finds it beyond the coordinate range and refuses the file instead of opening
// part of the floor. The floor itself is in the record that follows.
constexpr TPlanPoint FloorGuard{INT32_MIN, INT32_MIN};

bool HoldsOnlyTheGuard(const TContours& c) {
  return c.LastContour() == 1 && c.ContourCount(0) == 1 && c.Points()[0] == FloorGuard;
}

bool WriteFloor(const TStorage& s) {
  return !s.FitsPlanFileBlocks();
}

// Every contour up to the last one with points: the count of contours, then for each its
// count and points.
void WriteFloorRecord(const TStorage& s, TRecordOut& out) {
  const TContours& c = s.Contours();
  out.Int32(c.LastContour());
  size_t at = 0;
  for (int32_t n = 1; n <= c.LastContour(); ++n) {
    out.Int32(c.ContourCount(n));
    for (int32_t i = 0; i < c.ContourCount(n); ++i, ++at) {
      out.Int32(c.Points()[at].X);
      out.Int32(c.Points()[at].Y);
    }
  }
}

bool ReadFloorRecord(TStorage& s, TRecordIn& in) {
  TContours& c = s.Contours();
  if (!HoldsOnlyTheGuard(c)) return false;
  const int32_t contours = in.Int32();
  if (contours < 0 || contours > TContours::MaxContour) return false;
  std::vector<std::vector<TPlanPoint>> floor(static_cast<size_t>(contours));
  for (std::vector<TPlanPoint>& points : floor) {
    const int32_t count = in.Int32();
    if (count < 0 || static_cast<size_t>(count) > in.Left() / 8) return false;
    points.resize(static_cast<size_t>(count));
    for (TPlanPoint& p : points) {
      p.X = in.Int32();
      p.Y = in.Int32();
    }
  }
  c.SelectContour(1);
  c.DeletePoint(0);
  for (size_t n = 0; n < floor.size(); ++n) {
    c.SelectContour(static_cast<int32_t>(n + 1));
    for (const TPlanPoint& p : floor[n])
      c.AddPoint(p);
  }
  c.SelectContour(TContours::FileContours); // as the blocks leave it
  return true;
}

// The grids of contours that still have points. A deleted room keeps its grid while the plan is
// open, for an undo that brings the room back; the file forgets it.
TRoomGrids KeptRoomGrids(const TStorage& s) {
  TRoomGrids kept;
  for (const auto& [contour, g] : s.RoomGrids())
    if (s.Contours().ContourCount(contour) > 0) kept[contour] = g;
  return kept;
}

void WriteFixtures(const TStorage& s, TRecordOut& out) {
  out.Int32(static_cast<int32_t>(s.Fixtures().size()));
  for (const TFixture& f : s.Fixtures()) {
    out.Int32(f.Room);
    out.Int32(f.Column);
    out.Int32(f.Row);
    out.Byte(f.Across ? 1 : 0);
    out.Int32(static_cast<int32_t>(f.Type.size()));
    out.Bytes(f.Type.data(), f.Type.size());
  }
}

bool ReadFixtures(TStorage& s, TRecordIn& in) {
  const int32_t count = in.Int32();
  // Each fixture takes at least 17 bytes: the count is checked before anything is reserved.
  if (count < 0 || static_cast<size_t>(count) > MaxFixtures ||
      static_cast<size_t>(count) > in.Left() / 17)
    return false;
  TFixtures fixtures(static_cast<size_t>(count));
  for (TFixture& f : fixtures) {
    f.Room = in.Int32();
    f.Column = in.Int32();
    f.Row = in.Int32();
    const uint8_t across = in.Byte();
    const int32_t length = in.Int32();
    if (f.Room < 1 || f.Room > TContours::MaxContour || across > 1 ||
        std::abs(int64_t(f.Column)) > CoordinateRange ||
        std::abs(int64_t(f.Row)) > CoordinateRange || length < 1 ||
        length > TFixtureType::MaxNameBytes || static_cast<size_t>(length) > in.Left())
      return false;
    f.Across = across == 1;
    f.Type.resize(static_cast<size_t>(length));
    in.Bytes(f.Type.data(), f.Type.size());
  }
  if (in.Left() != 0) return false;
  s.SetFixtures(std::move(fixtures));
  return true;
}

// The records after the contour blocks. The tile system comes first, as it always has: readers
// from before the table read it and stop there.
const TRecordKind<TStorage> PlanRecords[] = {
    {.Tag = RecordTag("KVTS"),
     .Wanted = [](const TStorage& s) { return s.TileSystem() != TTileSystem::ts610; },
     .Write = [](const TStorage& s, TRecordOut& out) { out.Int32(int32_t(s.TileSystem())); },
     .Read =
         [](TStorage& s, TRecordIn& in) {
           const int32_t v = in.Int32();
           if (!TileSystemValid(v)) return false;
           s.SetTileSystem(static_cast<TTileSystem>(v));
           return true;
         },
     .Damaged = KV_TRANSLATE_NOOP("TRecords",
                                  "Запись системы плитки не прочитана; план открыт с плиткой 610 мм"),
     .FixedSize = 4},
    {.Tag = RecordTag("KVFL"),
     .Wanted = WriteFloor,
     .Write = WriteFloorRecord,
     .Read = ReadFloorRecord,
     .Required = true},
    {.Tag = BackgroundRecordTag,
     .Wanted = [](const TStorage& s) { return !s.Background.Empty(); },
     .Write =
         [](const TStorage& s, TRecordOut& out) {
           const std::vector<uint8_t> payload = BackgroundPayload(s.Background);
           out.Bytes(payload.data(), payload.size());
         },
     .Read =
         [](TStorage& s, TRecordIn& in) {
           std::vector<uint8_t> payload(in.Left());
           in.Bytes(payload.data(), payload.size());
           TPlanBackground b;
           if (!ReadBackgroundPayload(payload.data(), payload.size(), b)) return false;
           s.Background = std::move(b);
           return true;
         },
     .Damaged = KV_TRANSLATE_NOOP(
         "TRecords", "Запись чертежа подложки не прочитана; план открыт без подложки")},
    {.Tag = RecordTag("KVMD"),
     .Wanted = [](const TStorage& s) { return s.Mains() != TMainsDirection::mdAlongX; },
     .Write = [](const TStorage& s, TRecordOut& out) { out.Int32(int32_t(s.Mains())); },
     .Read =
         [](TStorage& s, TRecordIn& in) {
           const int32_t v = in.Int32();
           if (v != int32_t(TMainsDirection::mdAlongX) && v != int32_t(TMainsDirection::mdAlongY))
             return false;
           s.SetMains(static_cast<TMainsDirection>(v));
           return true;
         },
     .Damaged = KV_TRANSLATE_NOOP(
         "TRecords", "Запись направления главных направляющих не прочитана; они идут вдоль X")},
    // The rooms with grids of their own: a count, then per room its outer contour, the two
    // offsets and the rule, ascending by contour.
    {.Tag = RecordTag("KVRG"),
     .Wanted = [](const TStorage& s) { return !KeptRoomGrids(s).empty(); },
     .Write =
         [](const TStorage& s, TRecordOut& out) {
           const TRoomGrids kept = KeptRoomGrids(s);
           out.Int32(static_cast<int32_t>(kept.size()));
           for (const auto& [contour, g] : kept) {
             out.Int32(contour);
             out.Int32(g.XOffset);
             out.Int32(g.YOffset);
             out.Byte(static_cast<uint8_t>(g.Rule));
           }
         },
     .Read =
         [](TStorage& s, TRecordIn& in) {
           const int32_t count = in.Int32();
           if (count < 0 || count > TContours::MaxContour) return false;
           TRoomGrids grids;
           for (int32_t i = 0; i < count; ++i) {
             const int32_t contour = in.Int32();
             TRoomGrid g;
             g.XOffset = in.Int32();
             g.YOffset = in.Int32();
             const uint8_t rule = in.Byte();
             if (contour < 1 || contour > TContours::MaxContour || grids.count(contour) ||
                 !RoomRuleValid(rule) || std::abs(int64_t(g.XOffset)) > CoordinateRange ||
                 std::abs(int64_t(g.YOffset)) > CoordinateRange)
               return false;
             g.Rule = static_cast<TRoomRule>(rule);
             grids[contour] = g;
           }
           if (in.Left() != 0) return false;
           s.SetRoomGrids(std::move(grids));
           return true;
         },
     .Damaged = KV_TRANSLATE_NOOP("TRecords",
                                  "Запись сеток комнат не прочитана; план открыт с общей сеткой")},
    // The rooms whose mains run their own way, after their grids: a count, then per room its
    // outer contour and the direction (1 along X, 2 along Y), ascending by contour. Rooms that
    // follow the plan's mains are not written, so plans without such rooms stay as they were.
    {.Tag = RecordTag("KVRM"),
     .Wanted =
         [](const TStorage& s) {
           for (const auto& [contour, g] : KeptRoomGrids(s))
             if (g.Mains != TRoomMains::AsPlan) return true;
           return false;
         },
     .Write =
         [](const TStorage& s, TRecordOut& out) {
           std::vector<std::pair<int32_t, TRoomMains>> own;
           for (const auto& [contour, g] : KeptRoomGrids(s))
             if (g.Mains != TRoomMains::AsPlan) own.emplace_back(contour, g.Mains);
           out.Int32(static_cast<int32_t>(own.size()));
           for (const auto& [contour, mains] : own) {
             out.Int32(contour);
             out.Byte(static_cast<uint8_t>(mains));
           }
         },
     .Read =
         [](TStorage& s, TRecordIn& in) {
           const int32_t count = in.Int32();
           if (count < 0 || count > TContours::MaxContour) return false;
           TRoomGrids grids = s.RoomGrids();
           for (int32_t i = 0; i < count; ++i) {
             const int32_t contour = in.Int32();
             const uint8_t mains = in.Byte();
             const auto g = grids.find(contour);
             if (g == grids.end() || g->second.Mains != TRoomMains::AsPlan ||
                 (mains != uint8_t(TRoomMains::AlongX) && mains != uint8_t(TRoomMains::AlongY)))
               return false;
             g->second.Mains = static_cast<TRoomMains>(mains);
           }
           if (in.Left() != 0) return false;
           s.SetRoomGrids(std::move(grids));
           return true;
         },
     .Damaged = KV_TRANSLATE_NOOP("TRecords", "Запись направлений главных направляющих комнат не "
                                              "прочитана; в комнатах они идут как в плане")},
    // The fixtures: a count, then per fixture its room, column, row, whether it lies across, and
    // the name of its type (a length and UTF-8 bytes).
    {.Tag = RecordTag("KVFI"),
     .Wanted = [](const TStorage& s) { return !s.Fixtures().empty(); },
     .Write = WriteFixtures,
     .Read = ReadFixtures,
     .Damaged = KV_TRANSLATE_NOOP("TRecords",
                                  "Запись светильников не прочитана; план открыт без светильников")},
};

} // namespace

TStorage::TStorage() {
  FContours.OnChange = [this](TObject*) { ClearResults(); };
  // The print styles as the main window gives them.
  FSlab2Style.Brush().SetColor(clRed);
  FSlab2Style.Brush().SetStyle(TBrushStyle::bsDiagCross);
  FRulerBrush.SetColor(13761788);
}

TStorage::~TStorage() {
  FContours.OnChange = nullptr;
}

static int32_t ClampGrid(int32_t v) {
  return v < 10 ? 10 : (v > 2000 ? 2000 : v);
}

void TStorage::SetGridWidth(int32_t v) {
  v = ClampGrid(v);
  if (v != FGridWidth) ++FRevision;
  FGridWidth = v;
}
void TStorage::SetGridHeight(int32_t v) {
  v = ClampGrid(v);
  if (v != FGridHeight) ++FRevision;
  FGridHeight = v;
}

void TStorage::SetXOffset(int32_t v) {
  if (v == FXOffset) return;
  FXOffset = v;
  ++FRevision;
  Saved = false;
}

void TStorage::SetYOffset(int32_t v) {
  if (v == FYOffset) return;
  FYOffset = v;
  ++FRevision;
  Saved = false;
}

void TStorage::SetTileSystem(TTileSystem v) {
  if (v == TileSystem()) return;
  FBindsLength.SetSystem(v);
  FGridWidth = FBindsLength.CellWidth();
  FGridHeight = FBindsLength.CellHeight();
  ClearResults();
}

void TStorage::SetMains(TMainsDirection v) {
  if (v == Mains()) return;
  FBindsLength.SetMains(v);
  // The cells turn with the mains: the system's become its cells the other way round.
  std::swap(FGridWidth, FGridHeight);
  ClearResults();
}

void TStorage::SetRoomGrids(TRoomGrids v) {
  if (v == FRoomGrids) return;
  if (OnRoomGridChange) {
    auto announce = [this](int32_t contour, const TRoomGrid* from, const TRoomGrid* to) {
      TContourChange r;
      r.Kind = TChangeKind::ckRoomGrid;
      r.Contour = contour;
      r.ActiveContour = FContours.ActiveContour();
      if (from) r.OldPoint = {from->XOffset, from->YOffset};
      if (to) r.NewPoint = {to->XOffset, to->YOffset};
      r.OldGrid = RoomGridState(from);
      r.NewGrid = RoomGridState(to);
      OnRoomGridChange(this, r);
    };
    for (const auto& [contour, g] : FRoomGrids) {
      const auto now = v.find(contour);
      if (now == v.end())
        announce(contour, &g, nullptr);
      else if (!(now->second == g))
        announce(contour, &g, &now->second);
    }
    for (const auto& [contour, g] : v)
      if (!FRoomGrids.count(contour)) announce(contour, nullptr, &g);
  }
  FRoomGrids = std::move(v);
  ++FRevision;
  Saved = false;
}

void TStorage::SetRoomGrid(int32_t OuterContour, const TRoomGrid& Grid) {
  TRoomGrids v = FRoomGrids;
  v[OuterContour] = Grid;
  SetRoomGrids(std::move(v));
}

void TStorage::SnapRoomGrid(int32_t OuterContour, int32_t XOffset, int32_t YOffset) {
  const auto g = FRoomGrids.find(OuterContour);
  if (g == FRoomGrids.end() || (g->second.XOffset == XOffset && g->second.YOffset == YOffset))
    return;
  g->second.XOffset = XOffset;
  g->second.YOffset = YOffset;
  ++FRevision;
  Saved = false;
}

void TStorage::TurnMainsForLayout(TMainsDirection v) {
  if (v == Mains()) return;
  FBindsLength.SetMains(v);
  std::swap(FGridWidth, FGridHeight);
}

void TStorage::ClearRoomGrid(int32_t OuterContour) {
  TRoomGrids v = FRoomGrids;
  v.erase(OuterContour);
  SetRoomGrids(std::move(v));
}

void TStorage::SetFixtures(TFixtures v) {
  if (v == FFixtures) return;
  if (OnFixturesChange) OnFixturesChange(FFixtures, v);
  FFixtures = std::move(v);
  Saved = false;
}

void TStorage::SetIntervals(int32_t v) {
  if (v < 2 || v > 10 || v == FIntervals) return;
  FIntervals = v;
  ++FRevision;
}

void TStorage::ClearResults() {
  FLayout.Clear();
  ++FRevision;
  Saved = false;
}

void TStorage::ClearLayout() {
  FLayout.ClearLayout();
  ++FRevision;
}

bool TStorage::FitsPlanFileBlocks() const {
  const TBounds& b = FContours.Bounds();
  return FContours.LastContour() <= TContours::FileContours &&
         (FContours.ContourCount(0) == 0 || (b.MaxX <= FilePlanLimit && b.MaxY <= FilePlanLimit));
}

void TStorage::SaveToFile(const std::string& FileName) {
  TKeepCurrentContour keep(FContours);
  TFileWriter w(FileName);
  w.WriteInt32(FXOffset);
  w.WriteInt32(FYOffset);
  const bool blocks = FitsPlanFileBlocks();
  for (int32_t n = 1; n <= TContours::FileContours; ++n) {
    FContours.SelectContour(n);
    if (!blocks) {
      w.WriteInt32(n == 1 ? 1 : 0);
      if (n == 1) {
        w.WriteInt32(FloorGuard.X);
        w.WriteInt32(FloorGuard.Y);
      }
      continue;
    }
    w.WriteInt32(FContours.PointCount());
    for (int32_t i = 0; i < FContours.PointCount(); ++i) {
      TPlanPoint p;
      FContours.GetPoint(i, p);
      w.WriteInt32(p.X);
      w.WriteInt32(p.Y);
    }
  }
  // Plans of 610 within the blocks stay as they always were.
  WriteRecords<TStorage>(w, PlanRecords, *this);
  w.Commit();
  Saved = true;
}

void TStorage::LoadFromFile(const std::string& FileName) {
  TFileReader r(FileName);
  ++FRevision;
  FXOffset = r.ReadInt32();
  FYOffset = r.ReadInt32();
  for (int32_t n = 1; n <= TContours::FileContours; ++n) {
    FContours.SelectContour(n);
    // The count comes from outside: points are read one by one, never reserved by it.
    const int32_t count = r.ReadInt32();
    for (int32_t i = 0; i < count; ++i) {
      TPlanPoint p;
      p.X = r.ReadInt32();
      p.Y = r.ReadInt32();
      FContours.AddPoint(p);
    }
  }
  SetTileSystem(TTileSystem::ts610); // a plan without the records
  SetMains(TMainsDirection::mdAlongX);
  Background = {};
  FRoomGrids.clear();
  FFixtures.clear();
  LoadWarning = ReadRecords<TStorage>(r, PlanRecords, *this);
  Saved = true;
}
