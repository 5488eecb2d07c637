// SPDX-License-Identifier: GPL-3.0-or-later
// The point-insertion tool: the release inserts the middle of the edge nearest the pointer.
#pragma once

#include <cstdint>

#include "model/PlotDef.h"
#include "model/TypesDef.h"
#include "view/ToolItem.h"

class TAddPnt : public TToolItem {
public:
  TAddPnt();

  // The edge of the current contour nearest to Q, the earliest winning ties: InsertIndex is
  // the index its middle would get, Candidate that middle; -1 and (-1, -1) without points.
  void FindInsertion(int32_t X, int32_t Y);
  int32_t InsertIndex() const { return FInsertIndex; }
  TPlanPoint Candidate() const { return FCandidate; }

  void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                 int32_t& Y) override;
  void MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
               int32_t& Y) override;
  void MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) override;
  void CancelGesture() override;

private:
  void DrawCandidate();

  TNodeStyle FPreviewNode;
  bool FPressed = false;
  TPlanPoint FCandidate{-1, -1};
  int32_t FInsertIndex = -1;
};
