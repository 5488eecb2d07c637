// SPDX-License-Identifier: GPL-3.0-or-later
// The plan session's steps: plan files, drawings, parameters files, placement and the report.
#include "session/PlanSession.h"

#include <algorithm>
#include <map>

#include "layout/BorderRule.h"
#include "layout/FixtureCells.h"
#include "layout/PlacementEvaluator.h"
#include "report/FullReport.h"
#include "report/ReportBox.h"

namespace {

// Where the parts of a parameters file go that no screen wants.
class TNoGrid : public TGridParams {
public:
  int32_t GridSize() const override { return 610; }
  bool Invisible() const override { return false; }
  bool SnapToGrid() const override { return false; }
  bool SoftSnap() const override { return false; }
  TColor GridColor() const override { return 0; }
  void SetGridSize(int32_t) override {}
  void SetInvisible(bool) override {}
  void SetSnapToGrid(bool) override {}
  void SetSoftSnap(bool) override {}
  void SetGridColor(TColor) override {}
};

// A document with only the given contours of the plan, renumbered from 1, and the plan's
// settings and prices; one grid over all of it at Offsets, the mains running Mains (or, with
// MainsAuto, either way for the search to choose).
void RoomAlone(const TStorage& plan, const std::vector<int32_t>& contours, TOffsets offsets,
               TMainsDirection mains, bool mainsAuto, TStorage& room) {
  TPlanCopy copy = TPlanCopy::Of(plan);
  std::vector<std::vector<TPlanPoint>> own(copy.Contours.size());
  for (size_t i = 0; i < contours.size() && i < own.size(); ++i)
    own[i] = copy.Contours[static_cast<size_t>(contours[i] - 1)];
  copy.Contours = std::move(own);
  copy.XOffset = offsets.X;
  copy.YOffset = offsets.Y;
  copy.Mains = mains;
  copy.MainsAuto = mainsAuto;
  copy.Into(room);
}

} // namespace

TPlanSession::TPlanSession(TStorage& Storage, std::function<TSlabGrid&()> Engine)
    : FStorage(Storage), FEngine(std::move(Engine)) {}

TPlanSession::TPlanSession(TStorage& Storage, TSlabGrid& Engine)
    : TPlanSession(Storage, [&Engine]() -> TSlabGrid& { return Engine; }) {}

TSlabGrid& TPlanSession::Engine() {
  TSlabGrid& g = FEngine();
  g.SetStorage(&FStorage);
  return g;
}

void TPlanSession::ClearPlan() {
  TStorage& s = FStorage;
  // Before the contours: clearing them starts a new undo journal, which must not take the old
  // plan's fixtures back into the new one.
  s.SetFixtures({});
  TContours& c = s.Contours();
  // Before the contours: clearing them all empties the undo journal, grids and all.
  s.SetRoomGrids({});
  c.SelectContour(0);
  c.ClearContour();
  s.FullSlabs().Clear();
  s.CutSlabs().Clear();
  s.Binds1().Clear();
  s.Binds2().Clear();
  s.Binds3().Clear();
  s.SetXOffset(0);
  s.SetYOffset(0);
  s.SetTileSystem(TTileSystem::ts610); // a new plan is of the default system
  s.Background = {};
  s.SetMains(TMainsDirection::mdAlongX);
}

TOpenResult TPlanSession::OpenPlan(const std::string& Path) {
  TOpenResult r;
  TStorage loaded;
  try {
    loaded.LoadFromFile(Path);
  } catch (const EInOutError& e) {
    r.Error = e;
    return r;
  }
  r.Warning = loaded.LoadWarning;
  if (!CoordinatesInRange(loaded.Contours())) return r;
  TakePlan(loaded);
  r.Ok = true;
  return r;
}

// Empties the plan and fills it from Loaded as the file reader would: the offsets, then every
// point through AddPoint.
void TPlanSession::TakePlan(TStorage& Loaded) {
  ClearPlan();
  FStorage.SetTileSystem(Loaded.TileSystem());
  FStorage.Background = Loaded.Background;
  FStorage.SetMains(Loaded.Mains());
  FStorage.SetXOffset(Loaded.XOffset());
  FStorage.SetYOffset(Loaded.YOffset());
  FStorage.SetRoomGrids(Loaded.RoomGrids());
  FStorage.SetFixtures(Loaded.Fixtures());
  TContours& from = Loaded.Contours();
  TContours& to = FStorage.Contours();
  // Up to contour 255 at least, which is left current, as the file reader leaves it.
  for (int32_t n = 1; n <= std::max(from.LastContour(), TContours::FileContours); ++n) {
    from.SelectContour(n);
    to.SelectContour(n);
    for (int32_t i = 0; i < from.PointCount(); ++i) {
      TPlanPoint p;
      from.GetPoint(i, p);
      to.AddPoint(p);
    }
  }
}

void TPlanSession::TakeDrawing(const TDxfPlan& Plan) {
  ClearPlan();
  PutContours(Plan, FStorage.Contours());
}

TDxfPlan TPlanSession::OpenDrawing(const std::string& Path, const TDxfReadOptions& Options,
                                   const std::vector<std::string>& Layers, bool Rooms) {
  TDxfPlan plan = Rooms ? ImportDxfRooms(Path, Options, Layers, FStorage.GridWidth())
                        : ImportDxfFile(Path, Options, Layers, FStorage.GridWidth());
  TakeDrawing(plan);
  return plan;
}

int32_t TPlanSession::PlaceEvenFixtures(int32_t Room, int32_t Rows, int32_t Columns,
                                        const std::string& Type) {
  TStorage& s = FStorage;
  TFixtures all = s.Fixtures();
  int32_t placed = 0;
  for (const TRoom& room : FindRooms(s.Contours())) {
    if (Room != 0 && room.Outer() != Room) continue;
    const TFixtures even = EvenFixtures(s, room.Outer(), Rows, Columns, Type);
    placed += static_cast<int32_t>(even.size());
    all = ReplaceRoomFixtures(all, room.Outer(), even);
  }
  s.SetFixtures(std::move(all));
  return placed;
}

TParamsTargets TPlanSession::ParamsTargets(const TScreenParams& p) {
  TStorage& s = FStorage;
  return {p.Contour,      s.ContourStyle(), p.Slab1,        p.Slab2, p.Slab3,
          s.Slab1Style(), s.Slab2Style(),   p.Bind1,        p.Bind2, p.Bind3,
          s.Bind1Style(), s.Bind2Style(),   s.Bind3Style(), p.Grid,  s.Prices(),
          s.Purchase(),   &s.Placement(),   &s.FixtureTypes()};
}

std::string TPlanSession::ReadParams(const std::string& Path, const TScreenParams* Screen) {
  if (Screen) return ::ReadParamsFile(Path, ParamsTargets(*Screen));
  TContourStyle contour;
  TSlabStyle slab1, slab2, slab3;
  TBindStyle bind1, bind2, bind3;
  TNoGrid grid;
  return ::ReadParamsFile(Path,
                          ParamsTargets({contour, slab1, slab2, slab3, bind1, bind2, bind3, grid}));
}

void TPlanSession::WriteParams(const std::string& Path, const TScreenParams& Screen) {
  ::WriteParamsFile(Path, ParamsTargets(Screen));
}

void TPlanSession::SetSnaps(bool Corner, bool Sides) {
  TSlabGrid& g = Engine();
  g.SetSnapCorner(Corner);
  g.SetSnapSides(Sides);
}

TPlacementFound TPlanSession::FindPlacement(TPlacementRule Rule, TSearchControl* Control) {
  TPlacementFound f;
  f.Problem = PlacementProblem(FStorage);
  if (f.Problem) return f;
  if (Rule == TPlacementRule::Centre) {
    // Balanced, and kept to the border rule.
    const TOffsetsAndBorders o =
        RuledCentreOffsets(FStorage.Contours(), FStorage.GridWidth(), FStorage.GridHeight(),
                           FStorage.Placement().MinBorder);
    f.Placement = TPlacement{o.X, o.Y, {}, FStorage.Mains()};
    return f;
  }
  TSearchControl own;
  TSearchControl* control = Control ? Control : &own;
  TPlacementSearch search(FStorage);
  f.Placement = search.Run(control);
  f.OutOfMemory = !f.Placement && control->OutOfMemory;
  f.FixturesBlock = !f.Placement && search.FixturesBlock();
  return f;
}

void TPlanSession::PlaceAt(TOffsets o) {
  FStorage.SetXOffset(o.X);
  FStorage.SetYOffset(o.Y);
}

void TPlanSession::Place(const TPlacement& p) {
  FStorage.SetMains(p.Mains);
  PlaceAt({p.XOffset, p.YOffset});
}

std::string TPlanSession::BorderNote() const {
  const TStorage& s = FStorage;
  const TBorderPlan p =
      BorderPlanOf(s.Contours(), s.GridWidth(), s.GridHeight(), s.Placement().MinBorder);
  return ::BorderNote(p, s.XOffset(), s.YOffset());
}

namespace {

// The bill's total of the plan laid out with these room grids, on a copy.
int64_t TotalWith(const TStorage& plan, const TRoomGrids& grids, TOffsets offsets,
                  TMainsDirection mains) {
  TStorage copy;
  TPlanCopy c = TPlanCopy::Of(plan);
  c.XOffset = offsets.X;
  c.YOffset = offsets.Y;
  c.Mains = mains;
  c.Into(copy);
  copy.SetRoomGrids(grids);
  TSlabGrid engine;
  engine.SetStorage(&copy);
  engine.SetPlanWidth(30000);
  engine.LayOut();
  engine.MeasureArea();
  return LayoutCost(copy).Total;
}

} // namespace

TRoomPlacements TPlanSession::FindRoomPlacements(TRoomRule Rule, TSearchControl* Control,
                                                 bool AgainstPlanWide,
                                                 const std::vector<int32_t>& Only) {
  TRoomPlacements f;
  f.Problem = PlacementProblem(FStorage);
  if (f.Problem) return f;
  const TMainsDirection planMains = FStorage.Mains();
  const bool mainsAuto = FStorage.Placement().MainsAuto;
  // The cells of a grid whose mains run this way.
  auto cells = [this, planMains](TMainsDirection mains) {
    const int32_t w = FStorage.GridWidth(), h = FStorage.GridHeight();
    return mains == planMains ? std::pair{w, h} : std::pair{h, w};
  };
  TSearchControl own;
  TSearchControl* control = Control ? Control : &own;
  TRoomGrids grids;
  // A layout moves with its grid, so rooms of one shape share one search: offices repeat. The
  // shape is the room's outlines from its corner, the answer the offsets from there and the
  // direction of the mains.
  struct TFound {
    TOffsets Offsets;
    TMainsDirection Mains;
  };
  struct TSearched {
    std::optional<TFound> Found;
    bool FixturesBlock = false;
  };
  std::map<std::vector<int32_t>, TSearched> searched;
  for (const TRoom& room : FindRooms(FStorage.Contours())) {
    if (!Only.empty() && std::find(Only.begin(), Only.end(), room.Outer()) == Only.end()) continue;
    // A room that has a grid of its own keeps the direction of its mains.
    const auto had = FStorage.RoomGrids().find(room.Outer());
    TRoomGrid g{FStorage.XOffset(), FStorage.YOffset(), Rule,
                had == FStorage.RoomGrids().end() ? TRoomMains::AsPlan : had->second.Mains};
    const TMainsDirection mains = MainsOf(g, planMains);
    if (Rule == TRoomRule::Centre) {
      const auto [gw, gh] = cells(mains);
      const TOffsets o = CentreOffsets(room.Bounds, gw, gh);
      g.XOffset = o.X;
      g.YOffset = o.Y;
    } else if (Rule == TRoomRule::Cheapest) {
      // Each room's search is small and runs on every core; a room without an area keeps the
      // plan's offsets.
      const TPlanPoint corner{room.Bounds.MinX, room.Bounds.MinY};
      TStorage alone;
      RoomAlone(FStorage, room.Contours, {g.XOffset, g.YOffset}, mains, mainsAuto, alone);
      // The mains, per contour its point count, then the points from the room's corner. A room
      // on the plan's left or top edge measures its area there in its own way: it shares with
      // none.
      std::vector<int32_t> shape{static_cast<int32_t>(mains)};
      if (corner.X <= 0 || corner.Y <= 0) shape.insert(shape.end(), {-1, corner.X, corner.Y});
      for (int32_t n = 1; n <= int32_t(room.Contours.size()); ++n)
        shape.push_back(alone.Contours().ContourCount(n));
      for (const TPlanPoint& p : alone.Contours().Points()) {
        shape.push_back(p.X - corner.X);
        shape.push_back(p.Y - corner.Y);
      }
      // The room's fixtures move with its grid and hold back the offsets that would put one of
      // them on a cut tile. Rooms share a search only where their fixtures lie alike from the
      // grid lines through the corner, at every cell size the search tries.
      TFixtures fixtures;
      for (TFixture x : FStorage.Fixtures())
        if (x.Room == room.Outer()) {
          x.Room = 1; // the room's outer contour, alone
          fixtures.push_back(std::move(x));
        }
      if (!fixtures.empty()) {
        alone.FixtureTypes() = FStorage.FixtureTypes();
        alone.SetFixtures(fixtures);
        std::vector<std::pair<int32_t, int32_t>> sizes{{alone.GridWidth(), alone.GridHeight()}};
        if (mainsAuto) sizes.push_back({alone.GridHeight(), alone.GridWidth()});
        shape.push_back(-2);
        for (const auto& [sx, sy] : sizes) {
          shape.insert(shape.end(), {ReduceOffset(corner.X, sx), ReduceOffset(corner.Y, sy)});
          for (const TFixture& x : fixtures)
            shape.insert(shape.end(), {FixtureCells(alone.FixtureTypes(), x.Type), x.Across ? 1 : 0,
                                       static_cast<int32_t>(x.Column - FloorDiv(corner.X, sx)),
                                       static_cast<int32_t>(x.Row - FloorDiv(corner.Y, sy))});
        }
      }
      auto known = searched.find(shape);
      if (known == searched.end()) {
        TSearched o;
        if (!PlacementProblem(alone)) {
          TPlacementSearch search(alone);
          const std::optional<TPlacement> p = search.Run(control);
          if (p) {
            // Kept as from the room's corner.
            o.Found = TFound{{p->XOffset - corner.X, p->YOffset - corner.Y}, p->Mains};
          } else if (search.FixturesBlock()) {
            o.FixturesBlock = true;
          } else {
            f.OutOfMemory = control->OutOfMemory;
            return f;
          }
        }
        known = searched.emplace(std::move(shape), o).first;
      }
      if (known->second.FixturesBlock) {
        // Nothing of the room moves: its grid stays as it is, its fixtures with it.
        f.FixturesBlock.push_back(room.Outer());
        if (had != FStorage.RoomGrids().end()) g = had->second;
      } else if (known->second.Found) {
        const TFound& found = *known->second.Found;
        const auto [gw, gh] = cells(found.Mains);
        g.XOffset = ReduceOffset(int64_t(found.Offsets.X) + corner.X, gw);
        g.YOffset = ReduceOffset(int64_t(found.Offsets.Y) + corner.Y, gh);
        g.Mains = RoomMainsFor(found.Mains, planMains);
      }
    }
    grids[room.Outer()] = g;
  }
  if (Rule == TRoomRule::Cheapest && AgainstPlanWide && Only.empty()) {
    // Cut pieces and offcuts combine over the whole plan, so the rooms' cheapest grids together
    // need not beat one grid for all of them; the dearer of the two is not offered.
    // Only plan-wide grids no dearer than the rooms' own are worth finishing: most offsets are
    // given up early.
    const TOffsets plan{FStorage.XOffset(), FStorage.YOffset()};
    const int64_t rooms = TotalWith(FStorage, grids, plan, FStorage.Mains());
    const std::optional<TPlacement> wide = TPlacementSearch(FStorage).Run(control, 0, rooms);
    if (!wide && (control->Cancel || control->OutOfMemory)) {
      f.OutOfMemory = control->OutOfMemory;
      return f;
    }
    if (wide && TotalWith(FStorage, {}, {wide->XOffset, wide->YOffset}, wide->Mains) < rooms) {
      f.PlanWide = *wide;
      grids.clear();
    }
  }
  f.Grids = std::move(grids);
  return f;
}

std::vector<TRoomSummary> TPlanSession::RoomSummaries() {
  std::vector<TRoomSummary> out;
  const TSlabGrid& engine = Engine();
  const std::vector<TRoom> rooms = FindRooms(FStorage.Contours());
  for (const TGridPart& part :
       GridParts(FStorage, rooms, engine.SnapCorner(), engine.SnapSides()))
    for (const TRoom& room : rooms) {
      if (!std::binary_search(part.Contours.begin(), part.Contours.end(), room.Outer())) continue;
      TRoomSummary r;
      r.Contours = room.Contours;
      r.OwnGrid = part.Room != 0;
      r.Offsets = part.Offsets;
      TStorage alone;
      r.Mains = part.Mains;
      RoomAlone(FStorage, room.Contours, part.Offsets, part.Mains, false, alone);
      TSlabGrid grid;
      grid.SetStorage(&alone);
      grid.SetPlanWidth(30000);
      grid.LayOut();
      grid.MeasureArea();
      const int32_t gw = alone.GridWidth(), gh = alone.GridHeight();
      r.Borders = BordersOf(room.Bounds,
                            GridExtentAt(room.Bounds, gw, gh, part.Offsets.X, part.Offsets.Y),
                            gw, gh);
      r.AreaMm2 = alone.Results().RealArea;
      r.Perimeter = alone.Results().PerimeterLength;
      r.FullSlabs = alone.FullSlabs().Count();
      r.CutSlabs = alone.CutSlabs().Count();
      out.push_back(std::move(r));
    }
  std::sort(out.begin(), out.end(), [](const TRoomSummary& a, const TRoomSummary& b) {
    return a.Contours.front() < b.Contours.front();
  });
  return out;
}

void TPlanSession::BuildReport(TReportBox& Box, const std::string& DecimalSeparator,
                               const TReportLayout& Layout) {
  LayOutIfStale();
  // The rooms' page only where some room has a grid of its own: a plan-wide report stays as it
  // always was.
  std::vector<TRoomSummary> rooms;
  if (!FStorage.RoomGrids().empty()) rooms = RoomSummaries();
  ::BuildReport(FStorage, Box, DecimalSeparator, Layout, rooms.empty() ? nullptr : &rooms);
}
