// SPDX-License-Identifier: GPL-3.0-or-later
// The tile-offset tool: drags the tile grid over the plan and lays the plan out on release.
#pragma once

#include <cstdint>
#include <string>

#include "layout/SlabGrid.h"
#include "platform/StatusBar.h"
#include "view/ToolItem.h"

// Two bases: the layout engine cannot know the plan box (layout/ stays below view/), so the
// tool joins it to a TToolItem here and hands it the tool's plan box and plan document.
class TSlabGridTool : public TToolItem, public TSlabGrid {
public:
  TSlabGridTool();
  ~TSlabGridTool() override;

  TStorage* Storage() const override { return TToolItem::Storage(); }
  void SetStorage(TStorage* Value) override { TToolItem::SetStorage(Value); }
  bool HasPlanBox() const override { return PlanBox() != nullptr; }
  int32_t PlanWidth() const override { return PlanBox() ? PlanBox()->PlanWidth() : 0; }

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
  // The grid lines across the plan, inverting: drawn twice they vanish again.
  void DrawGridLines();
  void WriteOffsetPanels();
  void WriteTotalPanels();

  TStatusBar* FStatusBar = nullptr;
  bool FDragging = false;
  int32_t FLastX = 0;
  int32_t FLastY = 0;
  int32_t FFirstPanel = 0;
  int32_t FSavedContour = 0;
};

// Offset + Delta, kept in 0 .. Grid - 1.
int32_t ShiftOffset(int32_t Offset, int32_t Delta, int32_t Grid);
