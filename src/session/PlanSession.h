// SPDX-License-Identifier: GPL-3.0-or-later
// TPlanSession: what the window and the calculator do with a plan, in one place and without Qt.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cad/DxfPlan.h"
#include "layout/PlacementCost.h"
#include "layout/PlacementSearch.h"
#include "layout/ReportTable.h"
#include "layout/RoomGridParts.h"
#include "layout/SlabGrid.h"
#include "model/ParamsFile.h"
#include "model/Storage.h"
#include "platform/BinaryFile.h"
#include "report/ReportSheets.h"

class TReportBox;

// The parts of a parameters file that belong to a screen: the plan view's styles and its grid.
struct TScreenParams {
  TContourStyle& Contour;
  TSlabStyle& Slab1;
  TSlabStyle& Slab2;
  TSlabStyle& Slab3;
  TBindStyle& Bind1;
  TBindStyle& Bind2;
  TBindStyle& Bind3;
  TGridParams& Grid;
};

// How a plan file came in. Without Ok and without Error the file was read but its points lie
// out of range; Warning is the reader's, also then.
struct TOpenResult {
  bool Ok = false;
  std::optional<EInOutError> Error;
  std::string Warning;
};

// The two placements that are searched for rather than snapped in the layout.
enum class TPlacementRule { Centre, Cheapest };

struct TPlacementFound {
  const char* Problem = nullptr; // why the plan cannot be placed, as PlacementProblem says
  bool OutOfMemory = false;
  bool FixturesBlock = false; // no offset keeps the plan's fixtures on whole tiles
  std::optional<TPlacement> Placement; // none for a problem, a cancelled search or no memory
};

// Grids found for the rooms, one a room, as a rule places them; nothing when the plan cannot
// be placed (Problem), for want of memory or when cancelled.
struct TRoomPlacements {
  const char* Problem = nullptr;
  bool OutOfMemory = false;
  std::optional<TRoomGrids> Grids;
  // Set when the cheapest grids of the rooms together cost more than the cheapest plan-wide
  // grid: then Grids is empty and the plan-wide grid belongs where this placement puts it.
  std::optional<TPlacement> PlanWide;
  // Rooms (outer contours) the cheapest search left as they were: no offset of their grid keeps
  // their fixtures on whole tiles.
  std::vector<int32_t> FixturesBlock;
};

// Works on the caller's document and layout engine; the engine is asked for before every use,
// so a window can hand it over with its plan box's width as it is then.
class TPlanSession {
public:
  TPlanSession(TStorage& Storage, std::function<TSlabGrid&()> Engine);
  TPlanSession(TStorage& Storage, TSlabGrid& Engine);

  TStorage& Storage() { return FStorage; }
  const TStorage& Storage() const { return FStorage; }
  // The engine, working on the session's document.
  TSlabGrid& Engine();

  // Empties the plan: contours, results and offsets; the default tile system.
  void ClearPlan();
  // Reads the plan into a document of its own and checks it; only a plan read whole replaces
  // the session's one, point by point, so that the undo journal takes it as one step.
  TOpenResult OpenPlan(const std::string& Path);
  // The contours of a drawing, placed, in place of the plan.
  void TakeDrawing(const TDxfPlan& Plan);
  // Reads, places and takes a drawing (its closed outlines, or with Rooms the rooms found among
  // its wall lines); file errors are thrown.
  TDxfPlan OpenDrawing(const std::string& Path, const TDxfReadOptions& Options,
                       const std::vector<std::string>& Layers, bool Rooms = false);

  // What a parameters file holds: the screen's parts, the document's print styles, prices and
  // purchase settings.
  TParamsTargets ParamsTargets(const TScreenParams& Screen);
  // Without a screen its parts are read and dropped. File errors are thrown.
  // Returns the file's warning, empty when none.
  std::string ReadParams(const std::string& Path, const TScreenParams* Screen = nullptr);
  void WriteParams(const std::string& Path, const TScreenParams& Screen);

  // The snaps every layout applies.
  void SetSnaps(bool Corner, bool Sides);
  // Where the rule puts the grid; nothing is moved.
  TPlacementFound FindPlacement(TPlacementRule Rule, TSearchControl* Control = nullptr);
  // The grid moved to these offsets, through the document's writers.
  void PlaceAt(TOffsets Offsets);
  // The mains turned as the placement has them, then the grid moved to its offsets.
  void Place(const TPlacement& Placement);
  // The border rule's word on the borders at the plan's offsets: the narrowest, and whether
  // the rule could be kept.
  std::string BorderNote() const;
  // A grid of its own for every room, placed by Rule: Manual keeps the plan's offsets, Corner
  // and Sides snap at every layout, Centre and Cheapest are found now, room by room; nothing
  // is moved. Cheapest also searches the plan-wide grid, unless AgainstPlanWide is false, so
  // that the bill never comes out dearer than with one grid. With Only, just the rooms of those
  // outer contours are placed, and the plan-wide grid is not searched.
  TRoomPlacements FindRoomPlacements(TRoomRule Rule, TSearchControl* Control = nullptr,
                                     bool AgainstPlanWide = true,
                                     const std::vector<int32_t>& Only = {});
  // Rows × Columns fixtures of Type in place of the fixtures of Room, or of every room when Room
  // is 0, on the last layout (EvenFixtures); returns how many were placed.
  int32_t PlaceEvenFixtures(int32_t Room, int32_t Rows, int32_t Columns, const std::string& Type);
  // Every room of the plan as the last layout placed its grid, laid out on its own.
  std::vector<TRoomSummary> RoomSummaries();

  void LayOut(TLayoutOrder Order = TLayoutOrder::TilesFirst) { Engine().LayOut(Order); }
  void LayOutIfStale() { Engine().LayOutIfStale(); }
  void MeasureArea() { Engine().MeasureArea(); }
  // The bill of the last layout.
  TReportTable Bill() const { return ReportTable(FStorage); }
  // The six report pages into Box, from the layout of the plan as it is now. The document keeps
  // pointing at Box, as the report window wants it while it is shown.
  void BuildReport(TReportBox& Box, const std::string& DecimalSeparator,
                   const TReportLayout& Layout = {});

private:
  void TakePlan(TStorage& Loaded);

  TStorage& FStorage;
  std::function<TSlabGrid&()> FEngine;
};
