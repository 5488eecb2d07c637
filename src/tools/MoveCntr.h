// The move tool: drag a point of the current contour and the whole contour follows.
#pragma once

#include <cstdint>

#include "model/TypesDef.h"
#include "platform/StatusBar.h"
#include "tools/ContourScratch.h"
#include "view/ToolItem.h"

class TMoveCntr : public TToolItem {
public:
  TMoveCntr();
  ~TMoveCntr() override;

  TStatusBar* StatusBar() const { return FStatusBar; }
  void SetStatusBar(TStatusBar* Bar) { SetReference(this, FStatusBar, Bar); }
  int32_t Border() const { return FBorder; }
  void SetBorder(int32_t Value) { FBorder = Value; }

  void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                 int32_t& Y) override;
  void MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
               int32_t& Y) override;
  void MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) override;
  void Paint(TObject* Sender, TCanvas& Canvas) override;
  void Activate() override;
  void Deactivate() override;

  int32_t HitIndex() const { return FHitIndex; }
  int32_t FirstPanel() const { return FFirstPanel; }
  bool Pressed() const { return FPressed; }
  // The preview: the contour as it would lie if the button went up now.
  const TContourScratch& Scratch() const { return FScratch; }

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  void DrawScratch();
  void SetOffsetPanels(int32_t Dx, int32_t Dy);

  int32_t FHitIndex = -1;
  TStatusBar* FStatusBar = nullptr;
  int32_t FFirstPanel = 0;
  TContourScratch FScratch;
  int32_t FBorder = 20;
  bool FPressed = false;
  TPlanPoint FAnchor;
  bool FValid = false;
  bool FShown = false;
};
