// SPDX-License-Identifier: GPL-3.0-or-later
// The plan document: the saved plan and its settings, print styles, layout results, plan file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/Contours.h"
#include "model/Fixtures.h"
#include "model/PlanBackground.h"
#include "model/PlotDef.h"
#include "model/Rooms.h"
#include "model/StoreDef.h"
#include "platform/Component.h"

class TStorage : public TComponent {
public:
  TStorage();
  ~TStorage() override;

  TPrices& Prices() { return FPrices; }
  const TPrices& Prices() const { return FPrices; }
  TPurchaseSettings& Purchase() { return FPurchase; }
  const TPurchaseSettings& Purchase() const { return FPurchase; }
  TPlacementSettings& Placement() { return FPlacement; }
  const TPlacementSettings& Placement() const { return FPlacement; }
  int32_t GridWidth() const { return FGridWidth; }
  int32_t GridHeight() const { return FGridHeight; }
  void SetGridWidth(int32_t v);
  void SetGridHeight(int32_t v);
  int32_t XOffset() const { return FXOffset; }
  int32_t YOffset() const { return FYOffset; }
  void SetXOffset(int32_t v);
  void SetYOffset(int32_t v);
  // Rooms with a grid of their own; empty: one grid over the whole plan. A change marks the
  // plan modified, as the offsets do.
  // Every room whose grid a change sets, alters or drops is announced first on
  // OnRoomGridChange with a ckRoomGrid record, for the undo journal.
  const TRoomGrids& RoomGrids() const { return FRoomGrids; }
  void SetRoomGrids(TRoomGrids v);
  void SetRoomGrid(int32_t OuterContour, const TRoomGrid& Grid);
  void ClearRoomGrid(int32_t OuterContour);
  // Where a layout's snap puts the room's grid: not an edit of the user's, so unannounced; the
  // next layout puts it there again.
  void SnapRoomGrid(int32_t OuterContour, int32_t XOffset, int32_t YOffset);
  std::function<void(TObject* Sender, const TContourChange& Change)> OnRoomGridChange;
  // For the layout of one room's grid: the mains and with them the cells turned as that room
  // has them, the results and the revision left alone. The engine turns them back afterwards.
  void TurnMainsForLayout(TMainsDirection v);
  // The fixtures the plan puts in grid cells. A change marks the plan modified; the layout stays,
  // as a fixture only takes a cell the layout has already found whole.
  const TFixtures& Fixtures() const { return FFixtures; }
  void SetFixtures(TFixtures v);
  // Fired by SetFixtures before a change, with the fixtures as they are and as they become; the
  // undo journal keeps both.
  std::function<void(const TFixtures& Before, const TFixtures& After)> OnFixturesChange;
  // The kinds of fixture the options offer, kept in the parameters file.
  TFixtureTypes& FixtureTypes() { return FFixtureTypes; }
  const TFixtureTypes& FixtureTypes() const { return FFixtureTypes; }
  // The plan's tile system: its stock lengths, and the tile size it sets. A change drops the
  // layout and marks the plan modified.
  TTileSystem TileSystem() const { return FBindsLength.System(); }
  void SetTileSystem(TTileSystem v);
  // Which way the main runners run; the cells of a rectangular system turn with them. A change
  // drops the layout and marks the plan modified.
  TMainsDirection Mains() const { return FBindsLength.Mains(); }
  void SetMains(TMainsDirection v);
  int32_t Intervals() const { return FIntervals; }
  void SetIntervals(int32_t v); // 2..10, other values are ignored

  TContourStyle& ContourStyle() { return FContourStyle; }
  const TContourStyle& ContourStyle() const { return FContourStyle; }
  TBindStyle& Bind1Style() { return FBind1Style; }
  const TBindStyle& Bind1Style() const { return FBind1Style; }
  TBindStyle& Bind2Style() { return FBind2Style; }
  const TBindStyle& Bind2Style() const { return FBind2Style; }
  TBindStyle& Bind3Style() { return FBind3Style; }
  const TBindStyle& Bind3Style() const { return FBind3Style; }
  TSlabStyle& Slab1Style() { return FSlab1Style; }
  const TSlabStyle& Slab1Style() const { return FSlab1Style; }
  TSlabStyle& Slab2Style() { return FSlab2Style; }
  const TSlabStyle& Slab2Style() const { return FSlab2Style; }
  TBrush& RulerBrush() { return FRulerBrush; }
  const TBrush& RulerBrush() const { return FRulerBrush; }

  TContours& Contours() { return FContours; }
  const TContours& Contours() const { return FContours; }
  TBindsLength& BindsLength() { return FBindsLength; }
  const TBindsLength& BindsLength() const { return FBindsLength; }
  // The derived results of the last layout, apart from the plan they were made from.
  TLayoutResults& Layout() { return FLayout; }
  const TLayoutResults& Layout() const { return FLayout; }
  TFullSlabs& FullSlabs() { return FLayout.FullSlabs; }
  const TFullSlabs& FullSlabs() const { return FLayout.FullSlabs; }
  TCutSlabs& CutSlabs() { return FLayout.CutSlabs; }
  const TCutSlabs& CutSlabs() const { return FLayout.CutSlabs; }
  TBinds& Binds1() { return FLayout.Binds1; }
  const TBinds& Binds1() const { return FLayout.Binds1; }
  TBinds& Binds2() { return FLayout.Binds2; }
  const TBinds& Binds2() const { return FLayout.Binds2; }
  TBinds& Binds3() { return FLayout.Binds3; }
  const TBinds& Binds3() const { return FLayout.Binds3; }
  TResultStorage& Results() { return FLayout.Results; }
  const TResultStorage& Results() const { return FLayout.Results; }
  std::vector<int32_t>& MainStretches() { return FLayout.MainStretches; }
  const std::vector<int32_t>& MainStretches() const { return FLayout.MainStretches; }
  // Every stock runner the last layout bought, longest stock first, with its pieces.
  std::vector<TCutStock>& Cutting() { return FLayout.Cutting; }
  const std::vector<TCutStock>& Cutting() const { return FLayout.Cutting; }

  // The drawing shown under the plan; never part of the layout or the bill.
  TPlanBackground Background;

  int32_t ScrapLength = 10; // runner pieces no longer than this are scraps
  bool Saved = true;

  // Drops the last layout and marks the plan modified; runs on every contour change.
  void ClearResults();
  // Empties the tile and runner results for a new layout; the real area and Saved stay.
  void ClearLayout();

  // Whether the tiles and the runners were both laid out since the plan last changed
  // (contours, offsets, tile size or cells): the results belong to the plan as it is now.
  bool LayoutCurrent() const { return FTilesAt == FRevision && FRunnersAt == FRevision; }
  // The layout engine's notes that it has just laid the tiles, or the runners.
  void TilesLaid() { FTilesAt = FRevision; }
  void RunnersLaid() { FRunnersAt = FRevision; }
  // Counts every change of the plan that a layout depends on, and every new layout.
  int64_t Revision() const { return FRevision; }

  // The plan file: offsets, 255 contour blocks, then the tagged records (model/Records.h):
  // the tile system when it is not 610, the direction of the mains when along Y, the background
  // drawing, and whatever later versions add. A whole floor, with more than 255 contours or
  // points beyond FilePlanLimit, keeps its contours in a record that readers must know, and its
  // blocks hold a point that readers without it refuse.
  void SaveToFile(const std::string& FileName);
  static constexpr int32_t FilePlanLimit = 30000; // mm, the largest plan of the blocks
  bool FitsPlanFileBlocks() const;
  // Unknown and damaged records are skipped (a damaged system record loads as 610), each with
  // a line in LoadWarning, which is empty after every load without one. A record the plan
  // cannot be read without, from a newer version, fails the load with EInOutError.
  void LoadFromFile(const std::string& FileName);
  std::string LoadWarning;

private:
  // The plan as the plan file keeps it: contours, offsets and tile system; the settings it is
  // laid out and priced with.
  TContours FContours;
  int32_t FXOffset = 0;
  int32_t FYOffset = 0;
  TBindsLength FBindsLength;
  int32_t FGridWidth = 610;
  int32_t FGridHeight = 610;
  int32_t FIntervals = 10;
  TPrices FPrices;
  TPurchaseSettings FPurchase;
  TPlacementSettings FPlacement;
  // What the plan is printed with.
  TContourStyle FContourStyle;
  TBindStyle FBind1Style, FBind2Style, FBind3Style;
  TSlabStyle FSlab1Style, FSlab2Style;
  TBrush FRulerBrush;
  // Derived from the plan.
  TLayoutResults FLayout;
  TRoomGrids FRoomGrids;
  TFixtures FFixtures;
  TFixtureTypes FFixtureTypes = DefaultFixtureTypes();
  // Counts the plan's changes; the layout notes the count it was made at.
  int64_t FRevision = 0;
  int64_t FTilesAt = -1, FRunnersAt = -1;
};
