// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every tool: its six bound handlers and how it joins and leaves the plan box.
#pragma once

#include <cstdint>

#include "model/Storage.h"
#include "platform/Component.h"
#include "view/PlanBox.h"

// The six lists of the plan box, in their order.
enum class TToolHook : uint8_t {
  thMouseDown,
  thMouseUp,
  thMouseMove,
  thMouseEnter,
  thMouseLeave,
  thPaint
};
using TToolHooks = uint8_t;
constexpr TToolHooks HookBit(TToolHook Hook) {
  return static_cast<TToolHooks>(1u << static_cast<unsigned>(Hook));
}

class TToolItem : public TComponent {
public:
  TToolItem();
  // Leaves the lists of a plan box that lives on, so they never refer to a dead tool.
  ~TToolItem() override;

  TPlanBox* PlanBox() const { return FPlanBox; }
  virtual void SetPlanBox(TPlanBox* Box);
  TStorage* Storage() const { return FStorage; }
  virtual void SetStorage(TStorage* Storage);
  bool TopMethods() const { return FTopMethods; }
  void SetTopMethods(bool Value) { FTopMethods = Value; }
  TToolHooks Hooks() const { return FHooks; }

  // The event operations; X and Y in mm, shared with the handlers before and after this one.
  virtual void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                         int32_t& Y);
  virtual void MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                       int32_t& Y);
  virtual void MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y);
  virtual void MouseEnter(TObject* Sender, int32_t& X, int32_t& Y);
  virtual void MouseLeave(TObject* Sender, int32_t& X, int32_t& Y);
  virtual void Paint(TObject* Sender, TCanvas& Canvas);

  // Joins the lists named by Hooks, at the front when TopMethods is set. Pair the calls:
  // activating twice enters the handlers twice.
  virtual void Activate();
  // Ends any gesture in progress (CancelGesture) and leaves all six lists.
  virtual void Deactivate();
  // Ends a gesture in progress without its effect: its preview goes, and the release that
  // follows does nothing. Undo and redo call it first, so an edit never lands in a contour the
  // replay made current; so does switching the tool off.
  virtual void CancelGesture() {}

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

  TToolHooks FHooks = 0;
  bool FTopMethods = false;

private:
  bool Listed() const;
  void RemoveFromLists();
  void LeaveLists();

  TPlanBox* FPlanBox = nullptr;
  TStorage* FStorage = nullptr;
  TMouseRecord FMouseDownRecord;
  TMouseRecord FMouseUpRecord;
  TMouseMoveRecord FMouseMoveRecord;
  TMousePosRecord FMouseEnterRecord;
  TMousePosRecord FMouseLeaveRecord;
  TPaintRecord FPaintRecord;
};
