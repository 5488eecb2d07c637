// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the layout: a plan file laid out by the program and by the plain reference,
// which tests every edge for every tile, line and strip; every record and total must agree.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "layout/ReferenceSlabGrid.h"
#include "layout/SlabGrid.h"
#include "model/Storage.h"
#include "platform/BinaryFile.h"

namespace {

// The reference costs cells times edges times the contour number (it finds a contour's points
// by counting the ones before); larger plans are the plan target's. A few points may span a
// larger plan: the steep and flat edges whose line crossings passed 32 bits need 46 m.
constexpr int64_t MaxCellsTimesPoints = 80000;
constexpr int64_t MaxCells = 8192;
constexpr int32_t MaxPoints = 64;
constexpr int32_t MaxContour = 16;

void Load(TStorage& s, const std::string& path) {
  try {
    s.LoadFromFile(path);
  } catch (const EInOutError&) {
  }
  s.Saved = true;
}

template <class T> void Same(const T& a, const T& b, const char* what) {
  if (!(a == b)) Finding(what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static const std::string in = ScratchPath("in.kdf");
  WriteScratch(in, Data, Size);
  TStorage program, reference;
  Load(program, in);
  Load(reference, in);
  TContours& c = program.Contours();
  if (c.ContourCount(0) > MaxPoints || !CoordinatesInRange(c)) return 0;
  for (int32_t n = MaxContour + 1; n <= TContours::MaxContour; ++n)
    if (c.ContourCount(n) > 0) return 0;
  const TBounds b = c.Bounds();
  const int64_t columns = (int64_t(b.MaxX) - b.MinX) / program.GridWidth() + 3;
  const int64_t rows = (int64_t(b.MaxY) - b.MinY) / program.GridHeight() + 3;
  if (c.ContourCount(0) > 0 &&
      (columns * rows > MaxCells || columns * rows * (c.ContourCount(0) + 1) > MaxCellsTimesPoints))
    return 0;

  // Snap modes, the order of the tile-offset tool and the plan width from the input's length.
  const bool corner = Size % 3 == 1, sides = Size % 3 == 2, toolOrder = Size % 2 == 1;
  const int32_t planWidth = 500 + static_cast<int32_t>(Size * 37 % 29501);
  TSlabGrid grid;
  grid.SetStorage(&program);
  grid.SetSnapCorner(corner);
  grid.SetSnapSides(sides);
  grid.SetPlanWidth(planWidth);
  TReferenceSlabGrid ref;
  ref.Storage = &reference;
  ref.SnapCorner = corner;
  ref.SnapSides = sides;
  ref.PlanWidth = grid.PlanWidth();
  if (toolOrder) {
    grid.LayRunners();
    grid.LayTiles();
    ref.LayRunners();
    ref.LayTiles();
  } else {
    grid.LayTiles();
    grid.LayRunners();
    ref.LayTiles();
    ref.LayRunners();
  }
  if (int64_t(b.MaxY) - b.MinY <= 50000) {
    grid.MeasureArea();
    ref.MeasureArea();
  }
  Same(program.FullSlabs().Items(), reference.FullSlabs().Items(), "whole tiles differ");
  Same(program.CutSlabs().Items(), reference.CutSlabs().Items(), "cut tiles differ");
  Same(program.Binds1().Items(), reference.Binds1().Items(), "runners 1 differ");
  Same(program.Binds2().Items(), reference.Binds2().Items(), "runners 2 differ");
  Same(program.Binds3().Items(), reference.Binds3().Items(), "runners 3 differ");
  const TResultStorage &p = program.Results(), &r = reference.Results();
  Same(p.SlabCount, r.SlabCount, "tile count differs");
  Same(p.RealArea, r.RealArea, "real area differs");
  Same(p.PerimeterLength, r.PerimeterLength, "perimeter differs");
  for (int32_t i = 1; i <= 3; ++i)
    Same(p.BindCount(i), r.BindCount(i), "runner count differs");
  Same(program.XOffset(), reference.XOffset(), "X offset differs");
  Same(program.YOffset(), reference.YOffset(), "Y offset differs");
  Same(c.CurrentContour(), reference.Contours().CurrentContour(), "current contour differs");
  return 0;
}
