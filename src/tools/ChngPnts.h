// The point-moving tool: drag a point of the current contour, watching its two edges, their
// lengths and the angle between them.
#pragma once

#include <cstdint>
#include <memory>

#include "model/PlotDef.h"
#include "model/TypesDef.h"
#include "platform/Timer.h"
#include "tools/EditTool.h"

class TChngPnts : public TEditTool {
public:
  TChngPnts();

  bool Scrolling() const { return FScrolling; }
  void SetScrolling(bool Value) { FScrolling = Value; }

  void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                 int32_t& Y) override;
  void MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
               int32_t& Y) override;
  void MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) override;
  void Paint(TObject* Sender, TCanvas& Canvas) override;
  void Activate() override;
  void Deactivate() override;
  // Called by the scroll timer while a drag is outside the view.
  virtual void AutoScroll();

  int32_t HitIndex() const { return FHitIndex; }
  bool Pressed() const { return FPressed; }
  TTimer& ScrollTimer() { return *FScrollTimer; }

private:
  void Neighbours(TPlanPoint& L, TPlanPoint& R) const;
  void DrawPointPreview(TPlanPoint P);
  void SetPanels(const std::string& Left, const std::string& Right, const std::string& Angle);
  void ZeroPanels();

  int32_t FHitIndex = -1;
  TPen FPreviewPen;
  TNodeStyle FPreviewNode;
  bool FScrolling = true;
  bool FPressed = false;
  std::unique_ptr<TTimer> FScrollTimer;
  bool FValid = false;
  bool FShown = false;
  TPlanPoint FCursorPoint;
};
