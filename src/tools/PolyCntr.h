// SPDX-License-Identifier: GPL-3.0-or-later
// The polygon tool: a free contour drawn point by point, closed by a click on its first point or
// when the tool is switched off.
#pragma once

#include <string>

#include "tools/DrawingTool.h"

class TPolyCntr : public TDrawingTool {
public:
  TPolyCntr();

  void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                 int32_t& Y) override;
  void MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
               int32_t& Y) override;
  void MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) override;
  // Takes a free contour and begins drawing in it.
  void Activate() override;
  // Finishes the contour as FinishContour does.
  void Deactivate() override;
  // Ends the contour being drawn: with three distinct points or more it is closed (its first
  // point once more) and made active; with fewer it is dropped, within the drawing's step, so
  // undo takes the attempt back whole. The tool stays on, and the next click begins a new
  // contour.
  void FinishContour();

  // A release this close to the first point, in pixels of the view, closes the contour.
  static constexpr int32_t ClosePixels = 5;

  // The contour being drawn; 0 when none was free.
  int32_t NewContour() const { return FNewContour; }

  // The angle at the last point between the previous side and the rubber band, and the
  // band's length, as the panels show them.
  std::string AngleText() const;
  std::string LengthText() const;

private:
  void UpdateStatus();
  // Marker at the cursor, and the band from the last point when there is one.
  void DrawBand(int32_t PointCount);
  int32_t PointCount() const;
  // A free contour becomes ours and the drawing begins in it; false when none is free.
  bool TakeFreeContour();
  // Ends the drawing: closes or drops the contour, as FinishContour says.
  void EndContour();
  // Whether a release at P closes the contour: near its first point, with three corners.
  bool Closes(TContours& Contours, TPlanPoint P) const;

  int32_t FNewContour = 0;
  bool FDrawingBegun = false;
  bool FStarted = false; // the contour holds a point of ours
  TPlanPoint FLastPoint;
  TPlanPoint FCursorPoint;
};
