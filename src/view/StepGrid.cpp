// SPDX-License-Identifier: GPL-3.0-or-later
// Grid dots and snapping; the grid stands at the front of the lists, so it snaps for everyone.
#include "view/StepGrid.h"

#include <algorithm>

#include "model/TypesDef.h"

TStepGrid::TStepGrid() {
  FHooks = HookBit(TToolHook::thMouseDown) | HookBit(TToolHook::thMouseUp) |
           HookBit(TToolHook::thMouseMove) | HookBit(TToolHook::thPaint);
  FTopMethods = true;
}

void TStepGrid::Changed() {
  if (PlanBox()) PlanBox()->Redraw();
}

void TStepGrid::SetGridColor(TColor Value) {
  if (Value == FGridColor) return;
  FGridColor = Value;
  Changed();
}

void TStepGrid::SetGridSize(int32_t Value) {
  Value = std::clamp(Value, 10, 1000);
  if (Value == FGridSize) return;
  FGridSize = Value;
  Changed();
}

void TStepGrid::SetInvisible(bool Value) {
  if (Value == FInvisible) return;
  FInvisible = Value;
  Changed();
}

void TStepGrid::SnapPoint(int32_t& X, int32_t& Y) const {
  if (!FSnapToGrid) return;
  const int32_t g = FGridSize;
  if (!FSoftSnap) {
    X = RoundHalfEven(static_cast<double>(X) / g) * g;
    Y = RoundHalfEven(static_cast<double>(Y) / g) * g;
    return;
  }
  // The cell comes from the values cut toward zero, so just left of 0 nothing snaps to 0.
  const int32_t i = X / g;
  const int32_t j = Y / g;
  const TPlanPoint corners[4] = {
      {i * g, j * g}, {(i + 1) * g, j * g}, {(i + 1) * g, (j + 1) * g}, {i * g, (j + 1) * g}};
  const int32_t x = X, y = Y;
  for (const TPlanPoint& c : corners)
    if (Distance(x, y, c.X, c.Y) <= g / 10.0) {
      X = c.X;
      Y = c.Y;
    }
}

void TStepGrid::MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                          int32_t& Y) {
  TToolItem::MouseDown(Sender, Button, Shift, X, Y);
  if (Button != TMouseButton::mbLeft) return;
  FDragging = true;
  SnapPoint(X, Y);
}

void TStepGrid::MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                        int32_t& Y) {
  TToolItem::MouseUp(Sender, Button, Shift, X, Y);
  if (!FDragging) return;
  FDragging = false;
  SnapPoint(X, Y);
}

void TStepGrid::MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) {
  TToolItem::MouseMove(Sender, Shift, X, Y);
  if (FDragging) SnapPoint(X, Y);
}

void TStepGrid::Paint(TObject* Sender, TCanvas& Canvas) {
  TToolItem::Paint(Sender, Canvas);
  if (FInvisible || !PlanBox()) return;
  Canvas.Pen().SetMode(TPenMode::pmCopy);
  Canvas.Pen().SetStyle(TPenStyle::psSolid);
  Canvas.Pen().SetWidth(1);
  Canvas.Pen().SetColor(FGridColor);
  Canvas.Brush().SetStyle(TBrushStyle::bsClear);
  const int32_t g = FGridSize;
  const int32_t ppm = PlanBox()->PixPerMetre();
  // No dots on the plan's edges, the origin's side of a plan box reaching left of or above the
  // origin as well.
  const int32_t rows = RoundHalfEven(static_cast<double>(PlanBox()->PlanHeight()) / g) - 1;
  const int32_t columns = RoundHalfEven(static_cast<double>(PlanBox()->PlanWidth()) / g) - 1;
  const TPlanPoint origin = PlanBox()->PlanOrigin();
  const int32_t top = 1 - RoundHalfEven(-static_cast<double>(origin.Y) / g);
  const int32_t left = 1 - RoundHalfEven(-static_cast<double>(origin.X) / g);
  // A fine grid on a large plan has millions of points; only the visible ones are visited, from
  // a row and a column either side of the clip.
  const TRect clip = Canvas.ClipRect();
  auto line = [&](int32_t pixel) {
    const int64_t mm = int64_t{pixel} * 1000 / ppm;
    return mm >= 0 ? mm / g : -((-mm + g - 1) / g);
  };
  const int32_t rowFrom = static_cast<int32_t>(std::max<int64_t>(top, line(clip.Top) - 2));
  const int32_t rowTo = static_cast<int32_t>(std::min<int64_t>(rows, line(clip.Bottom) + 2));
  const int32_t columnFrom = static_cast<int32_t>(std::max<int64_t>(left, line(clip.Left) - 2));
  const int32_t columnTo = static_cast<int32_t>(std::min<int64_t>(columns, line(clip.Right) + 2));
  for (int32_t b = rowFrom; b <= rowTo; ++b) {
    const int32_t y = MmToPixels(b * g, ppm);
    if (y < clip.Top || y - 1 >= clip.Bottom) continue;
    for (int32_t c = columnFrom; c <= columnTo; ++c) {
      const int32_t x = MmToPixels(c * g, ppm);
      if (x < clip.Left || x - 1 >= clip.Right) continue;
      Canvas.Rectangle(x - 1, y - 1, x + 1, y + 1); // the 2 x 2 pixels x-1..x, y-1..y
    }
  }
}
