// The move tool: drag a point of the current contour and the whole contour follows.
#pragma once

#include <cstdint>

#include "model/TypesDef.h"
#include "tools/ContourScratch.h"
#include "tools/EditTool.h"

class TMoveCntr : public TEditTool {
public:
  TMoveCntr();

  void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                 int32_t& Y) override;
  void MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
               int32_t& Y) override;
  void MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) override;
  void Paint(TObject* Sender, TCanvas& Canvas) override;
  void Activate() override;
  void Deactivate() override;

  int32_t HitIndex() const { return FHitIndex; }
  bool Pressed() const { return FPressed; }
  // The preview: the contour as it would lie if the button went up now.
  const TContourScratch& Scratch() const { return FScratch; }

private:
  void DrawScratch();
  void SetOffsetPanels(int32_t Dx, int32_t Dy);

  int32_t FHitIndex = -1;
  TContourScratch FScratch;
  bool FPressed = false;
  TPlanPoint FAnchor;
  bool FValid = false;
  bool FShown = false;
};
