// SPDX-License-Identifier: GPL-3.0-or-later
// The tile-offset tool: drags the tile grid over the plan and lays the plan out on release.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "layout/SlabGrid.h"
#include "platform/StatusBar.h"
#include "view/ToolItem.h"

// The layout engine cannot know the plan box (layout/ stays below view/): the tool owns one and
// hands it the tool's plan document and plan box width before every run.
class TSlabGridTool : public TToolItem {
public:
  TSlabGridTool();
  ~TSlabGridTool() override;

  // The engine, joined to the tool's references as they are now.
  TSlabGrid& Engine();

  void LayTiles() { Engine().LayTiles(); }
  void LayRunners() { Engine().LayRunners(); }
  void LayOut(TLayoutOrder Order = TLayoutOrder::TilesFirst) { Engine().LayOut(Order); }
  void LayOutIfStale() { Engine().LayOutIfStale(); }
  void MeasureArea() { Engine().MeasureArea(); }
  bool SnapCorner() const { return FEngine.SnapCorner(); }
  void SetSnapCorner(bool v) { FEngine.SetSnapCorner(v); }
  bool SnapSides() const { return FEngine.SnapSides(); }
  void SetSnapSides(bool v) { FEngine.SetSnapSides(v); }

  TStatusBar* StatusBar() const { return FStatusBar; }
  void SetStatusBar(TStatusBar* Bar) { SetReference(this, FStatusBar, Bar); }
  // The decimal separator of the numbers in the panels; the window gives the locale's.
  std::string DecimalSeparator = ",";

  void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                 int32_t& Y) override;
  void MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
               int32_t& Y) override;
  void MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) override;
  void Activate() override;
  void Deactivate() override;
  // A drag cut short ends as a release would: its offsets stay and the plan is laid out, for
  // the press has dropped the layout.
  void CancelGesture() override;

  // Set by a window that lays the plan out on a thread of its own: a release asks it for the
  // layout instead of laying out at once, and the window shows the totals when the layout is in.
  std::function<void(TLayoutOrder Order)> OnLayOut;
  // The tile and runner totals from the document's results.
  void WriteTotalPanels();

  bool Dragging() const { return FDragging; }
  int32_t FirstPanel() const { return FFirstPanel; }

  // The panel texts from the document's offsets and results.
  std::string LeftText() const;
  std::string TopText() const;
  std::string SlabText() const;
  std::string BindText() const;

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  // The grid lines across the plan, or across the dragged room, inverting: drawn twice they
  // vanish again.
  void DrawGridLines();
  // The offsets the panels show and a drag moves: of the dragged room, else of the active
  // contour's room when it has a grid of its own, else the plan's.
  TOffsets ShownOffsets() const;
  void WriteOffsetPanels();

  TStatusBar* FStatusBar = nullptr;
  bool FDragging = false;
  int32_t FLastX = 0;
  int32_t FLastY = 0;
  int32_t FFirstPanel = 0;
  int32_t FSavedContour = 0;
  // The room whose own grid the drag moves (its outer contour), 0 for the plan's grid.
  int32_t FRoom = 0;
  TBounds FRoomBounds;
  TSlabGrid FEngine;
};

// Offset + Delta, kept in 0 .. Grid - 1.
int32_t ShiftOffset(int32_t Offset, int32_t Delta, int32_t Grid);
