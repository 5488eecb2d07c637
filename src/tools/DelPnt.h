// SPDX-License-Identifier: GPL-3.0-or-later
// The point-deletion tool: the release deletes the point nearest the pointer.
#pragma once

#include <cstdint>

#include "model/TypesDef.h"
#include "view/ToolItem.h"

class TDelPnt : public TToolItem {
public:
  TDelPnt();

  // The point of the current contour nearest to (X, Y), the lowest index winning ties; -1
  // when the contour has no points.
  int32_t NearestPoint(int32_t X, int32_t Y) const;
  int32_t HitIndex() const { return FHitIndex; }

  void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                 int32_t& Y) override;
  void MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
               int32_t& Y) override;
  void MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) override;
  void CancelGesture() override;

private:
  void DrawMark();
  void DeleteHit();

  bool FPressed = false;
  int32_t FHitIndex = -1;
  TPlanPoint FMarkPoint;
};

// The lowest contour with points, left current; 255 when none has any.
int32_t FirstFilledContour(TContours& Contours);
