// SPDX-License-Identifier: GPL-3.0-or-later
// The rotation tool: turn the current contour about a centre the user may drag, and the
// quarter turns of the main window.
#pragma once

#include <cstdint>

#include "model/TypesDef.h"
#include "tools/ScratchTool.h"

class TRottCntr : public TScratchTool {
public:
  // HitIndex while the centre is being dragged.
  static constexpr int32_t CentreGrip = -5;

  TRottCntr() = default;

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
  // A centre drag puts the centre back, as the right button does.
  void CancelGesture() override;

  TPlanPoint Centre() const { return FCentre; }

private:
  void FindCentreGrip(TPlanPoint Q);
  void ShowCentre(bool On);
  void DrawPreview();
  void DragPoint(int32_t X, int32_t Y);
  // The centre in the middle of the points of the plan's current contour, or of the copy.
  void PlaceCentre(std::span<const TPlanPoint> Points);

  int32_t FDirection = 1;
  TPlanPoint FSavedCentre;
  TPlanPoint FCentre;
  // The centre mark is on the surface: it is drawn inverting, so only a shown mark may be
  // drawn again to erase it.
  bool FCentreShown = false;
  // The contour whose points placed the centre; -1 when it was placed on no points.
  int32_t FCentreOf = -1;
};
