// SPDX-License-Identifier: GPL-3.0-or-later
// The move tool: drag a point of the current contour and the whole contour follows.
#pragma once

#include <cstdint>

#include "tools/ScratchTool.h"

class TMoveCntr : public TScratchTool {
public:
  TMoveCntr() = default;

  void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                 int32_t& Y) override;
  void MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
               int32_t& Y) override;
  void MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) override;
  void Activate() override;
  void Deactivate() override;

  // A press that found no point of the current contour to take hold of, while it has some.
  TNotifyEvent OnMissed;

private:
  void SetOffsetPanels(int32_t Dx, int32_t Dy);
};
