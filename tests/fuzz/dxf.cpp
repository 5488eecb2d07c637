// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the DXF import: read, place the chosen layers, lay the plan out, export it and
// import the export again, which must give the same contours back up to the placement.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "cad/DxfDrawing.h"
#include "cad/DxfExport.h"
#include "cad/DxfPlan.h"
#include "layout/SlabGrid.h"
#include "model/Storage.h"

namespace {

// As in the plan target: the layout's work grows with the grid's cells and the area's strips.
constexpr int64_t MaxCells = 8192;
constexpr int32_t MaxAreaHeight = 100000;

const TDxfUnits AllUnits[] = {TDxfUnits::Millimetres, TDxfUnits::Centimetres, TDxfUnits::Metres,
                              TDxfUnits::Inches, TDxfUnits::Feet};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view bytes(reinterpret_cast<const char*>(Data), Size);
  // The dialog's choices, from the input's length: the drawing's own units or one forced, every
  // layer or only the first that holds outlines.
  TDxfReadOptions options;
  if (Size % 7 < 5) options.Units = AllUnits[Size % 7];
  TDxfPlan plan;
  try {
    const TDxfDrawing d = ReadDxf(bytes, options);
    std::vector<std::string> layers;
    if (Size % 2 == 1) {
      const std::vector<std::string> withOutlines = LayersWithOutlines(d);
      if (!withOutlines.empty()) layers.push_back(withOutlines.front());
    }
    plan = PlaceDxf(d, layers);
  } catch (const EInOutError&) {
    return 0; // a refusal, as the window shows it
  }
  if (plan.Contours.empty()) Finding("a drawing placed with no contour");

  TStorage s;
  PutContours(plan, s.Contours());
  TContours& c = s.Contours();
  if (!CoordinatesInRange(c)) Finding("a placed drawing beyond the coordinate range");
  const TBounds b = c.Bounds();
  const int64_t columns = (int64_t(b.MaxX) - b.MinX) / s.GridWidth() + 3;
  const int64_t rows = (int64_t(b.MaxY) - b.MinY) / s.GridHeight() + 3;
  if (columns * rows <= MaxCells) {
    TSlabGrid grid;
    grid.SetStorage(&s);
    grid.OnError = [](const std::string&) { Finding("the layout ran out of memory"); };
    grid.SetPlanWidth(SmallestPlanSize(b.MaxX));
    grid.LayTiles();
    grid.LayRunners();
    if (int64_t(b.MaxY) - b.MinY <= MaxAreaHeight) grid.MeasureArea();
  }

  // The export's contour layer imports as the same contours point for point.
  TDxfPlan back;
  try {
    back = PlaceDxf(ReadDxf(DxfOfPlan(s, TDxfColours{})), {DxfContourLayer});
  } catch (const EInOutError& e) {
    Finding(e.what());
  }
  if (back.Contours.size() != plan.Contours.size()) Finding("contours lost in the export");
  const int32_t dx = DxfMargin - b.MinX, dy = DxfMargin - b.MinY;
  for (size_t i = 0; i < plan.Contours.size(); ++i) {
    std::vector<TPlanPoint> expected = plan.Contours[i];
    for (TPlanPoint& p : expected)
      p = {p.X + dx, p.Y + dy};
    if (back.Contours[i] != expected) Finding("a contour changed in the export");
  }
  return 0;
}
