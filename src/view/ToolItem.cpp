// SPDX-License-Identifier: GPL-3.0-or-later
// The tool base: bound handler records, Activate and Deactivate, forgetting dead references.
#include "view/ToolItem.h"

#include <algorithm>

// Binds six handler records to the tool's virtual event methods and enters their addresses in the
// plan box's lists, so the tool receives the events its FHooks bits name. Activate adds the
// records; Deactivate ends the gesture and takes them out again. The lists hold pointers into this
// object, so the destructor must clear them out. Once Notification has dropped the plan box,
// joining and leaving do nothing.
TToolItem::TToolItem() {
  // Virtual calls, so a tool's overrides are what the lists reach.
  FMouseDownRecord.Handler = [this](TObject* s, TMouseButton b, TShiftState sh, int32_t& x,
                                    int32_t& y) { MouseDown(s, b, sh, x, y); };
  FMouseUpRecord.Handler = [this](TObject* s, TMouseButton b, TShiftState sh, int32_t& x,
                                  int32_t& y) { MouseUp(s, b, sh, x, y); };
  FMouseMoveRecord.Handler = [this](TObject* s, TShiftState sh, int32_t& x, int32_t& y) {
    MouseMove(s, sh, x, y);
  };
  FMouseEnterRecord.Handler = [this](TObject* s, int32_t& x, int32_t& y) { MouseEnter(s, x, y); };
  FMouseLeaveRecord.Handler = [this](TObject* s, int32_t& x, int32_t& y) { MouseLeave(s, x, y); };
  FPaintRecord.Handler = [this](TObject* s, TCanvas& c) { Paint(s, c); };
}

TToolItem::~TToolItem() {
  // Not Deactivate: from this destructor the virtual CancelGesture would reach only the empty base
  // version, and one pass may leave entries behind.
  LeaveLists();
}

void TToolItem::SetPlanBox(TPlanBox* Box) {
  SetReference(this, FPlanBox, Box);
}

void TToolItem::SetStorage(TStorage* Storage) {
  SetReference(this, FStorage, Storage);
}

void TToolItem::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation != TOperation::opRemove) return;
  if (AComponent == FPlanBox) FPlanBox = nullptr;
  if (AComponent == FStorage) FStorage = nullptr;
}

void TToolItem::MouseDown(TObject*, TMouseButton, TShiftState, int32_t&, int32_t&) {}
void TToolItem::MouseUp(TObject*, TMouseButton, TShiftState, int32_t&, int32_t&) {}
void TToolItem::MouseMove(TObject*, TShiftState, int32_t&, int32_t&) {}
void TToolItem::MouseEnter(TObject*, int32_t&, int32_t&) {}
void TToolItem::MouseLeave(TObject*, int32_t&, int32_t&) {}
void TToolItem::Paint(TObject*, TCanvas&) {}

void TToolItem::Activate() {
  if (!FPlanBox) return;
  // TZoomIn's press, release and move bits make 1 + 2 + 4 = 7; thPaint tests 1 << 5 = 32, and 7 &
  // 32 is 0, so it gets no paint entry.
  auto joins = [this](TToolHook h) { return (FHooks & HookBit(h)) != 0; };
  if (joins(TToolHook::thMouseDown)) FPlanBox->AddMouseDownHandler(&FMouseDownRecord, FTopMethods);
  if (joins(TToolHook::thMouseUp)) FPlanBox->AddMouseUpHandler(&FMouseUpRecord, FTopMethods);
  if (joins(TToolHook::thMouseMove)) FPlanBox->AddMouseMoveHandler(&FMouseMoveRecord, FTopMethods);
  if (joins(TToolHook::thMouseEnter))
    FPlanBox->AddMouseEnterHandler(&FMouseEnterRecord, FTopMethods);
  if (joins(TToolHook::thMouseLeave))
    FPlanBox->AddMouseLeaveHandler(&FMouseLeaveRecord, FTopMethods);
  if (joins(TToolHook::thPaint)) FPlanBox->AddPaintHandler(&FPaintRecord, FTopMethods);
}

void TToolItem::Deactivate() {
  // Called even without a plan box, so an override that draws must check PlanBox() itself.
  CancelGesture();
  RemoveFromLists();
}

void TToolItem::RemoveFromLists() {
  if (!FPlanBox) return;
  // All six whatever FHooks says, so changing the hooks while active strands no record. The plan
  // box is therefore also asked to remove records it never got.
  FPlanBox->RemoveMouseDownHandler(&FMouseDownRecord);
  FPlanBox->RemoveMouseUpHandler(&FMouseUpRecord);
  FPlanBox->RemoveMouseMoveHandler(&FMouseMoveRecord);
  FPlanBox->RemoveMouseEnterHandler(&FMouseEnterRecord);
  FPlanBox->RemoveMouseLeaveHandler(&FMouseLeaveRecord);
  FPlanBox->RemovePaintHandler(&FPaintRecord);
}

// Compares records by address. Needs a plan box; LeaveLists checks for one first.
bool TToolItem::Listed() const {
  auto in = [](const auto& list, const auto* record) {
    return std::find(list.begin(), list.end(), record) != list.end();
  };
  return in(FPlanBox->MouseDownHandlers(), &FMouseDownRecord) ||
         in(FPlanBox->MouseUpHandlers(), &FMouseUpRecord) ||
         in(FPlanBox->MouseMoveHandlers(), &FMouseMoveRecord) ||
         in(FPlanBox->MouseEnterHandlers(), &FMouseEnterRecord) ||
         in(FPlanBox->MouseLeaveHandlers(), &FMouseLeaveRecord) ||
         in(FPlanBox->PaintHandlers(), &FPaintRecord);
}

// Every entry, in case the tool was activated more than once.
void TToolItem::LeaveLists() {
  if (!FPlanBox) return;
  // Two activations take two passes. The loop ends only because each pass takes out entries that
  // Listed still finds.
  while (Listed())
    RemoveFromLists();
}
