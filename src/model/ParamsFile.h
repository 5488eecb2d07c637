// SPDX-License-Identifier: GPL-3.0-or-later
// The parameters file: screen and print styles, grid settings and prices as a 791-byte image.
#pragma once

#include <cstdint>
#include <string>

#include "model/Fixtures.h"
#include "model/PlotDef.h"
#include "model/StoreDef.h"

// The background grid's settings as the parameters file sees them; the grid tool's own
// setters do the clamping and the redraws.
class TGridParams {
public:
  virtual ~TGridParams() = default;
  virtual int32_t GridSize() const = 0;
  virtual bool Invisible() const = 0;
  virtual bool SnapToGrid() const = 0;
  virtual bool SoftSnap() const = 0;
  virtual TColor GridColor() const = 0;
  virtual void SetGridSize(int32_t v) = 0;
  virtual void SetInvisible(bool v) = 0;
  virtual void SetSnapToGrid(bool v) = 0;
  virtual void SetSoftSnap(bool v) = 0;
  virtual void SetGridColor(TColor v) = 0;
};

// Everything the file stores, in file order.
struct TParamsTargets {
  TContourStyle& ScreenContour;
  TContourStyle& PrintContour;
  TSlabStyle& ScreenSlab1; // whole tile
  TSlabStyle& ScreenSlab2; // cut-tile cells inside the contour
  TSlabStyle& ScreenSlab3; // cut-tile cells outside the contour
  TSlabStyle& PrintSlab1;  // cut tile
  TSlabStyle& PrintSlab2;  // whole tile
  TBindStyle& ScreenBind1;
  TBindStyle& ScreenBind2;
  TBindStyle& ScreenBind3;
  TBindStyle& PrintBind1;
  TBindStyle& PrintBind2;
  TBindStyle& PrintBind3;
  TGridParams& Grid;
  TPrices& Prices;
  TPurchaseSettings& Purchase; // kept after the 791 bytes
  // Kept after the purchase settings when not at their defaults; nullptr leaves them out.
  TPlacementSettings* Placement = nullptr;
  // Kept, «KVFT», only when they differ from the default four; nullptr leaves them out.
  TFixtureTypes* FixtureTypes = nullptr;
};

constexpr int32_t ParamsFileSize = 791;
// The first record after them (model/Records.h), from before records had lengths: a tag, the
// spare margin and the hanger spacing.
constexpr int32_t ParamsTailSize = 12;
constexpr uint32_t ParamsTailTag = 0x5350564B; // "KVPS"
// Then, only when not at their defaults, the placement settings, «KVPL»: the border rule's
// minimum and whether "Оптимально" picks the direction of the mains.

// Both throw EInOutError. Reading applies every field as soon as it is read, so a short file
// leaves the fields before the failure applied and the ones after it untouched. A file that
// ends after the 791 bytes, or whose purchase record is damaged, gives the purchase settings'
// defaults. Reading returns the warnings of skipped records, one line each, empty without any.
// A value outside what the dialogs allow becomes the field's default (node and grid sizes are
// held to their ranges), and one more line names the file and every such field.
void WriteParamsFile(const std::string& Path, const TParamsTargets& Targets);
std::string ReadParamsFile(const std::string& Path, const TParamsTargets& Targets);
