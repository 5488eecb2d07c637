// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the plan file: load, save, load the saved file again, lay out, build the table.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "layout/ReportTable.h"
#include "layout/SlabGrid.h"
#include "model/Storage.h"
#include "platform/BinaryFile.h"

namespace {

// The layout's work grows with the cells of the grid and the 5 mm strips of the area; plans that
// would take longer than a fuzzer's input should are read and saved but not laid out.
constexpr int64_t MaxCells = 8192;
constexpr int32_t MaxAreaHeight = 100000;

void ExpectSamePlan(TStorage& a, TStorage& b) {
  if (a.XOffset() != b.XOffset() || a.YOffset() != b.YOffset()) Finding("offsets changed");
  for (int32_t n = 0; n <= TContours::MaxContour; ++n)
    if (a.Contours().ContourCount(n) != b.Contours().ContourCount(n)) Finding("counts changed");
  if (a.Contours().Points() != b.Contours().Points()) Finding("points changed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static const std::string in = ScratchPath("in.kdf"), out = ScratchPath("out.kdf");
  WriteScratch(in, Data, Size);
  TStorage s;
  bool loaded = true;
  try {
    s.LoadFromFile(in);
  } catch (const EInOutError&) {
    loaded = false; // what was read so far stays, as the window kept it
  }
  if (loaded != s.Saved && s.Contours().ContourCount(0) > 0) Finding("Saved after the load");

  // Whatever was read saves, and the saved plan loads back unchanged and saves the same bytes.
  try {
    s.SaveToFile(out);
    const std::vector<uint8_t> first = ReadScratch(out);
    TStorage again;
    again.LoadFromFile(out);
    ExpectSamePlan(s, again);
    again.SaveToFile(out);
    if (ReadScratch(out) != first) Finding("a second save wrote other bytes");
  } catch (const EInOutError& e) {
    Finding(e.what());
  }

  TContours& c = s.Contours();
  const TBounds b = c.Bounds();
  TSlabGrid grid;
  grid.SetStorage(&s);
  grid.OnError = [](const std::string&) { Finding("the layout ran out of memory"); };
  // The snap modes of the window, chosen by the input's length.
  grid.SetSnapCorner(Size % 3 == 1);
  grid.SetSnapSides(Size % 3 == 2);
  if (!CoordinatesInRange(c)) {
    // Refused by every way a plan comes in; the layout itself leaves it alone, too.
    grid.LayTiles();
    grid.LayRunners();
    grid.MeasureArea();
    if (s.FullSlabs().Count() || s.CutSlabs().Count() || s.Binds1().Count() || s.Results().RealArea)
      Finding("a plan beyond the coordinate range was laid out");
    return 0;
  }
  const int64_t columns = (int64_t(b.MaxX) - b.MinX) / s.GridWidth() + 3;
  const int64_t rows = (int64_t(b.MaxY) - b.MinY) / s.GridHeight() + 3;
  if (c.ContourCount(0) > 0 && columns * rows > MaxCells) return 0;

  grid.SetPlanWidth(SmallestPlanSize(b.MaxX));
  grid.LayTiles();
  grid.LayRunners();
  if (int64_t(b.MaxY) - b.MinY <= MaxAreaHeight) grid.MeasureArea();
  const TResultStorage& r = s.Results();
  if (r.SlabCount < s.FullSlabs().Count() ||
      r.SlabCount > s.FullSlabs().Count() + s.CutSlabs().Count())
    Finding("tile count outside whole .. whole + cut");
  for (int32_t i = 1; i <= 3; ++i)
    if (r.BindCount(i) < 0) Finding("negative runner count");
  const TReportTable t = ReportTable(s);
  ReportRows(t, ",");
  return 0;
}
