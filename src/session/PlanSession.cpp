// SPDX-License-Identifier: GPL-3.0-or-later
// The plan session's steps: plan files, drawings, parameters files, placement and the report.
#include "session/PlanSession.h"

#include "layout/BorderRule.h"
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
  TContours& c = s.Contours();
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

TParamsTargets TPlanSession::ParamsTargets(const TScreenParams& p) {
  TStorage& s = FStorage;
  return {p.Contour,      s.ContourStyle(), p.Slab1,        p.Slab2, p.Slab3,
          s.Slab1Style(), s.Slab2Style(),   p.Bind1,        p.Bind2, p.Bind3,
          s.Bind1Style(), s.Bind2Style(),   s.Bind3Style(), p.Grid,  s.Prices(),
          s.Purchase(),   &s.Placement()};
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
  f.Placement = TPlacementSearch(FStorage).Run(control);
  f.OutOfMemory = !f.Placement && control->OutOfMemory;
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

void TPlanSession::BuildReport(TReportBox& Box, const std::string& DecimalSeparator,
                               const TReportLayout& Layout) {
  LayOutIfStale();
  FStorage.SetReportBox(&Box);
  ::BuildReport(FStorage, Box, DecimalSeparator, Layout);
}
