// SPDX-License-Identifier: GPL-3.0-or-later
// The laid-out plan as a DXF drawing: contours, tiles and runners on layers of their own.
#pragma once

#include <array>
#include <string>

#include "model/Storage.h"
#include "platform/Graphics.h"

// The colours the plan is drawn with on screen, one per layer.
struct TDxfColours {
  TColor Contours = clBlack;
  TColor FullSlabs = clRed;
  TColor CutSlabs = clGreen;
  std::array<TColor, 3> Binds{RGB(0, 128, 255), clRed, RGB(0, 128, 64)};
};

// The layer names; the runner layers carry their nominal lengths, "RUNNERS_3650" and so on.
inline constexpr const char* DxfContourLayer = "CONTOURS";
inline constexpr const char* DxfFullSlabLayer = "TILES_WHOLE";
// Fixtures as inserts of a block per type; those not on whole tiles on a layer of their own.
inline constexpr const char* DxfFixtureLayer = "FIXTURES";
inline constexpr const char* DxfFixtureConflictLayer = "FIXTURES_CONFLICTS";
inline constexpr const char* DxfCutSlabLayer = "TILES_CUT";
std::string DxfRunnerLayer(int32_t Length);

// The plan in millimetres ($INSUNITS 4) with Y mirrored so it looks as on screen: contours as
// closed polylines, whole and cut tiles as closed rectangles on their grid lines, runner pieces
// as lines, each kind on its layer in its colour.
std::string DxfOfPlan(TStorage& Storage, const TDxfColours& Colours);
// Writes it to a file, replacing the file only once all was written (EInOutError on failure).
void ExportDxf(TStorage& Storage, const std::string& FileName, const TDxfColours& Colours);
