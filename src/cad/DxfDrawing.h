// SPDX-License-Identifier: GPL-3.0-or-later
// A DXF drawing read into closed outlines per layer, in millimetres, as drawn (Y upward).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cad/DxfGeometry.h"
#include "cad/DxfText.h"
#include "platform/BinaryFile.h"

enum class TDxfUnits : uint8_t { Millimetres, Centimetres, Metres, Inches, Feet };

double MillimetresPer(TDxfUnits Units);
// "mm", "cm", "m", "in" (or "inch"), "ft" (or "foot").
std::optional<TDxfUnits> ParseDxfUnits(std::string_view Name);
// The units of a $INSUNITS value, none for unitless and for units a plan is never drawn in.
std::optional<TDxfUnits> UnitsOfInsUnits(int32_t InsUnits);

// What cannot become a contour, by kind.
enum class TDxfSkip : uint8_t {
  OpenChain,
  SelfTouching,
  Degenerate,
  Text,
  Hatch,
  Dimension,
  Other,
  RecursiveBlock, // an insert of a block inside itself
  DeepBlock       // an insert nested deeper than blocks may go
};
inline constexpr size_t DxfSkipKinds = 9;

struct TDxfLayer {
  std::string Name;
  int32_t Outlines = 0;
  std::array<int32_t, DxfSkipKinds> Skipped{};
  bool Off = false;    // switched off in the drawing (a negative colour)
  bool Frozen = false; // frozen in the drawing
};

struct TDxfOutline {
  int32_t Layer = 0;             // index into TDxfDrawing::Layers
  std::vector<TDxfPoint> Points; // closed, without the repeated first point
};

// A piece of line work as drawn, after blocks are expanded: for the background and for
// finding rooms among walls that are no closed outlines.
struct TDxfPath {
  int32_t Layer = 0;
  bool Closed = false;
  std::vector<TDxfPoint> Points;
};

struct TDxfDrawing {
  int32_t InsUnits = 0;                     // $INSUNITS as the file has it, 0 when it has none
  TDxfUnits Units = TDxfUnits::Millimetres; // what the drawing was read in
  bool UnitsAssumed = false;         // no usable $INSUNITS and no choice: taken as millimetres
  std::vector<TDxfLayer> Layers;     // the layer table's order, then layers met in entities
  std::vector<TDxfOutline> Outlines; // the drawing's order
  std::vector<TDxfPath> Paths;       // every line, arc, curve and polyline, outlines included
  std::vector<TDxfRefused> Refused;  // entities left out for a number that is none
  bool FromKavelund = false;         // exported by this program: its contours are on CONTOURS
};

struct TDxfReadOptions {
  std::optional<TDxfUnits> Units; // overrides $INSUNITS
};

// Ends of lines and arcs closer than this (mm) are joined.
inline constexpr double DxfJoinTolerance = 1.0;

// Reads a drawing from its bytes; a damaged one throws DxfError with the reason.
TDxfDrawing ReadDxf(std::string_view Data, const TDxfReadOptions& Options = {});
// The same from a file: file errors and damage alike throw EInOutError naming the file.
TDxfDrawing ReadDxfFile(const std::string& FileName, const TDxfReadOptions& Options = {});
