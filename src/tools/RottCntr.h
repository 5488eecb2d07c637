// The rotation tool: turn the current contour about a centre the user may drag, and the
// quarter turns of the main window.
#pragma once

#include <cstdint>

#include "model/TypesDef.h"
#include "platform/StatusBar.h"
#include "tools/ContourScratch.h"
#include "view/ToolItem.h"

class TRottCntr : public TToolItem {
public:
  // HitIndex while the centre is being dragged.
  static constexpr int32_t CentreGrip = -5;

  TRottCntr();
  ~TRottCntr() override;

  TStatusBar* StatusBar() const { return FStatusBar; }
  void SetStatusBar(TStatusBar* Bar) { SetReference(this, FStatusBar, Bar); }
  int32_t Border() const { return FBorder; }
  void SetBorder(int32_t Value) { FBorder = Value; }

  // Turns the current contour about the middle of its bounding box; a positive angle turns
  // clockwise on screen. False, with nothing changed, when a point would leave the drawing area.
  bool TurnContour(double Angle);

  // P turned by Angle about the centre, rounded from the unturned point.
  TPlanPoint RotatePoint(TPlanPoint P, double Angle) const;

  void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                 int32_t& Y) override;
  void MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
               int32_t& Y) override;
  void MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) override;
  void Paint(TObject* Sender, TCanvas& Canvas) override;
  void Activate() override;
  void Deactivate() override;

  TPlanPoint Centre() const { return FCentre; }
  int32_t HitIndex() const { return FHitIndex; }
  int32_t FirstPanel() const { return FFirstPanel; }
  bool Pressed() const { return FPressed; }
  const TContourScratch& Scratch() const { return FScratch; }

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  void FindGrip(TPlanPoint Q);
  void ShowCentre(bool On);
  void DrawPreview();
  void DragPoint(int32_t X, int32_t Y);
  void SetAnglePanel(const std::string& Text);

  int32_t FHitIndex = -1;
  TStatusBar* FStatusBar = nullptr;
  int32_t FFirstPanel = 0;
  TContourScratch FScratch;
  int32_t FBorder = 20;
  bool FPressed = false;
  int32_t FDirection = 1;
  TPlanPoint FSavedCentre;
  TPlanPoint FCentre;
  TPlanPoint FAnchor;
  bool FValid = false;
  bool FShown = false;
  // The centre mark is on the surface: it is drawn inverting, so only a shown mark may be
  // drawn again to erase it.
  bool FCentreShown = false;
};
