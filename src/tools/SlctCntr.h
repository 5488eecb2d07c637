// SPDX-License-Identifier: GPL-3.0-or-later
// The selection tool: a press, and a drag, make the contour nearest to the pointer active.
#pragma once

#include <cstdint>

#include "view/ToolItem.h"

class TSlctCntr : public TToolItem {
public:
  TSlctCntr();

  // The number of the contour whose outline passes nearest to (X, Y), however far; the lowest
  // number wins ties; 0 when no contour has points. The current contour is kept.
  int32_t NearestContour(int32_t X, int32_t Y);

  void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                 int32_t& Y) override;
  void MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
               int32_t& Y) override;
  void MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) override;
  // The pick made so far stands; the pointer no longer picks.
  void CancelGesture() override { FPressed = false; }

private:
  void SelectNearest(int32_t X, int32_t Y);

  bool FPressed = false;
  int32_t FSavedContour = 0;
};
