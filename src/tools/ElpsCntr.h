// SPDX-License-Identifier: GPL-3.0-or-later
// The ellipse tool: one drag spans the bounding box of an elliptical contour.
#pragma once

#include <vector>

#include "tools/DrawingTool.h"

// The polygon that stands for the ellipse inscribed in the box with corners S and E.
class TEllipse {
public:
  TEllipse(TPlanPoint S, TPlanPoint E);
  // The point at angle T (radians), clockwise on screen from the right end of the X axis.
  TPlanPoint EllipsePoint(double T) const;
  // The vertex angles: steps of about 250 mm along the mean radius, at least 12 vertices.
  const std::vector<double>& Angles() const { return FAngles; }

private:
  int32_t FA, FB; // semi-axes
  TPlanPoint FCentre;
  std::vector<double> FAngles;
};

class TElpsCntr : public TBoxDragTool {
public:
  TElpsCntr();

  void MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
               int32_t& Y) override;

protected:
  // The polygon that the release stores, with a marker at each vertex; a single marker at S
  // while the box is too small.
  void DrawShape(TPlanPoint S, TPlanPoint E) override;
};
