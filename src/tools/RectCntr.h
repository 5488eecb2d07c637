// SPDX-License-Identifier: GPL-3.0-or-later
// The rectangle tool: one drag spans an axis-parallel rectangular contour.
#pragma once

#include "tools/DrawingTool.h"

class TRectCntr : public TBoxDragTool {
public:
  TRectCntr();

  void MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
               int32_t& Y) override;

protected:
  // The four sides with a marker at each corner; a single marker at S while the box is too
  // narrow to be a rectangle.
  void DrawShape(TPlanPoint S, TPlanPoint E) override;
};
