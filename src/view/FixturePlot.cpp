// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the fixtures on the plan view.
#include "view/FixturePlot.h"

#include "layout/FixtureCells.h"
#include "model/Storage.h"

void DrawFixtures(TCanvas& Canvas, const TStorage& s, int32_t ppm) {
  if (s.Fixtures().empty()) return;
  // Until the plan is laid out again after a change, no tile is known whole: the fixtures are
  // shown where they are, and crossed out only by a layout that finds them off whole tiles.
  std::vector<bool> placed = FixturesPlaced(s);
  if (!s.LayoutCurrent()) placed.assign(placed.size(), true);
  const TRect clip = Canvas.ClipRect();
  for (size_t i = 0; i < placed.size(); ++i) {
    const TFixture& f = s.Fixtures()[i];
    const TSlabRect b = FixtureBox(s, f);
    const int32_t x1 = MmToPixels(b.Left, ppm), y1 = MmToPixels(b.Top, ppm);
    const int32_t x2 = MmToPixels(b.Right, ppm) + 1, y2 = MmToPixels(b.Bottom, ppm) + 1;
    if (x2 <= clip.Left || x1 >= clip.Right || y2 <= clip.Top || y1 >= clip.Bottom) continue;
    const TFixtureType* type = FixtureTypeNamed(s.FixtureTypes(), f.Type);
    const TFixtureStyle style = type ? type->Screen : TFixtureStyle{};
    Canvas.Pen().SetMode(TPenMode::pmCopy);
    Canvas.Pen().SetStyle(TPenStyle::psSolid);
    Canvas.Pen().SetWidth(1);
    Canvas.Pen().SetColor(style.Line);
    Canvas.Brush().SetColor(style.Fill);
    Canvas.Brush().SetStyle(style.Hatch);
    Canvas.Rectangle(x1, y1, x2, y2);
    const int32_t dx = (x2 - x1) / (type && type->Cells == 2 && !f.Across ? 12 : 6);
    const int32_t dy = (y2 - y1) / (type && type->Cells == 2 && f.Across ? 12 : 6);
    if (dx > 1 && dy > 1) {
      Canvas.Brush().SetStyle(TBrushStyle::bsClear);
      Canvas.Rectangle(x1 + dx, y1 + dy, x2 - dx, y2 - dy);
    }
    if (placed[i]) continue;
    Canvas.Pen().SetColor(clRed);
    Canvas.Pen().SetWidth(2);
    Canvas.MoveTo(x1, y1);
    Canvas.LineTo(x2 - 1, y2 - 1);
    Canvas.MoveTo(x2 - 1, y1);
    Canvas.LineTo(x1, y2 - 1);
  }
}
