// The common base of the editing tools that keep a margin and show status panels.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/StatusBar.h"
#include "tools/ToolSupport.h"
#include "view/ToolItem.h"

class TEditTool : public TToolItem {
public:
  ~TEditTool() override;

  TStatusBar* StatusBar() const { return FStatusBar; }
  void SetStatusBar(TStatusBar* Bar) { SetReference(this, FStatusBar, Bar); }
  // Width in mm of the margin along the plan's edges where no point may go.
  int32_t Border() const { return FBorder; }
  void SetBorder(int32_t Value) { FBorder = Value; }
  int32_t FirstPanel() const { return FFirstPanel; }

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

  // Whether (X, Y) lies in the plan less the margin; false without a plan box.
  bool InDrawingArea(int32_t X, int32_t Y) const;
  // The tool's panels, when it has a status bar: appended on Activate, deleted on Deactivate.
  void AddPanels(std::initializer_list<TPanelText> Panels);
  void DeletePanels(int32_t Count);
  void SetPanelText(int32_t I, const std::string& Text);

private:
  TStatusBar* FStatusBar = nullptr;
  int32_t FFirstPanel = 0;
  int32_t FBorder = 20;
};
