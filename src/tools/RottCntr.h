// The rotation tool: turn the current contour about a centre the user may drag, and the
// quarter turns of the main window.
#pragma once

#include <cstdint>

#include "model/TypesDef.h"
#include "tools/ContourScratch.h"
#include "tools/EditTool.h"

class TRottCntr : public TEditTool {
public:
  // HitIndex while the centre is being dragged.
  static constexpr int32_t CentreGrip = -5;

  TRottCntr();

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
  bool Pressed() const { return FPressed; }
  const TContourScratch& Scratch() const { return FScratch; }

private:
  void FindGrip(TPlanPoint Q);
  void ShowCentre(bool On);
  void DrawPreview();
  void DragPoint(int32_t X, int32_t Y);

  int32_t FHitIndex = -1;
  TContourScratch FScratch;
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
