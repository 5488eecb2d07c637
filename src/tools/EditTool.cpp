// The status bar reference, the panels and the drawing area of the editing tools.
#include "tools/EditTool.h"

// Ties an editing tool to its optional status bar and hands the margin test and the adding and
// deleting of panels to the global functions of the same names; without a bar the panel calls do
// nothing.
TEditTool::~TEditTool() {
  SetReference(this, FStatusBar, static_cast<TStatusBar*>(nullptr));
}

void TEditTool::Notification(TComponent* AComponent, TOperation Operation) {
  TToolItem::Notification(AComponent, Operation);
  // Forgetting a removed bar turns later panel calls into no-ops instead of uses of a dead
  // pointer.
  if (Operation == TOperation::opRemove && AComponent == FStatusBar) FStatusBar = nullptr;
}

bool TEditTool::InDrawingArea(int32_t X, int32_t Y) const {
  return PlanBox() && ::InDrawingArea(*PlanBox(), FBorder, X, Y);
}

void TEditTool::AddPanels(std::initializer_list<TPanelText> Panels) {
  if (FStatusBar) FFirstPanel = ::AddPanels(*FStatusBar, Panels);
}

void TEditTool::DeletePanels(int32_t Count) {
  if (FStatusBar) ::DeletePanels(*FStatusBar, FFirstPanel, Count);
}

void TEditTool::SetPanelText(int32_t I, const std::string& Text) {
  if (FStatusBar) FStatusBar->SetPanelText(FFirstPanel + I, Text);
}
