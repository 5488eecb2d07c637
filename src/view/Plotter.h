// SPDX-License-Identifier: GPL-3.0-or-later
// The plotter: the tool that draws the model on the plan box with its own screen styles.
#pragma once

#include <cstdint>
#include <vector>

#include "model/PlotDef.h"
#include "view/ToolItem.h"

class TPlotter : public TToolItem {
public:
  TPlotter();
  ~TPlotter() override;

  TContourStyle& ContourStyle() { return FContourStyle; }
  TBindStyle& Bind1Style() { return FBind1Style; }
  TBindStyle& Bind2Style() { return FBind2Style; }
  TBindStyle& Bind3Style() { return FBind3Style; }
  TSlabStyle& Slab1Style() { return FSlab1Style; } // whole tiles and the outline of cut tiles
  TSlabStyle& Slab2Style() { return FSlab2Style; } // cells of cut tiles inside the contours
  TSlabStyle& Slab3Style() { return FSlab3Style; } // cells of cut tiles outside them
  TPlotterObjects Objects() const { return FObjects; }
  void SetObjects(TPlotterObjects Value) { FObjects = Value; }

  void SetStorage(TStorage* Storage) override;
  void Paint(TObject* Sender, TCanvas& Canvas) override;
  // Also binds the contour set's active-contour events, which stay bound after Deactivate.
  void Activate() override;

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  std::vector<TRect> FBoxes; // the whole tiles in sight, kept for the next paint
  void DrawFullSlabs(TCanvas& Canvas);
  void DrawCutSlabs(TCanvas& Canvas);
  void DrawContours(TCanvas& Canvas);
  // Makes contour N current and draws it.
  void DrawContour(TCanvas& Canvas, int32_t N, bool Highlighted);
  void DrawBinds(TCanvas& Canvas, const TBinds& Binds, TBindStyle& Style);
  void SlabRectangle(TCanvas& Canvas, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
  void ActiveChanging();
  void ActiveChanged();
  void UnbindContours();

  TContourStyle FContourStyle;
  TBindStyle FBind1Style, FBind2Style, FBind3Style;
  TSlabStyle FSlab1Style, FSlab2Style, FSlab3Style;
  TPlotterObjects FObjects = 0;
  TContours* FBoundContours = nullptr; // the set whose active-contour events lead here
};
