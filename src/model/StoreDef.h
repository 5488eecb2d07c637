// SPDX-License-Identifier: GPL-3.0-or-later
// The stores of layout results, the nominal runner lengths and the prices.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/TileSystems.h"
#include "platform/Component.h"

// The plan's tile system and the direction of its main runners: the row of the systems table
// that the layout, the bill and the drawings read, and its stock lengths, in mm.
class TBindsLength : public TObject {
public:
  TTileSystem System() const { return FSystem; }
  void SetSystem(TTileSystem v) { FSystem = TileSystemRow(v).System; }
  TMainsDirection Mains() const { return FMains; }
  void SetMains(TMainsDirection v) { FMains = v; }
  const TTileSystemRow& Row() const { return TileSystemRow(FSystem); }
  // The cell of the grid as the mains lie.
  int32_t CellWidth() const { return Row().CellWidth(FMains); }
  int32_t CellHeight() const { return Row().CellHeight(FMains); }
  // Main runner.
  int32_t Bind1() const { return Row().Stock[0]; }
  // Long cross runner.
  int32_t Bind2() const { return Row().Stock[1]; }
  // Short cross runner.
  int32_t Bind3() const { return Row().Stock[2]; }
  // One piece of wall angle.
  int32_t WallAngle() const { return Row().WallAngle; }

private:
  TTileSystem FSystem = TTileSystem::ts610;
  TMainsDirection FMains = TMainsDirection::mdAlongX;
};

// A length in metres as labels write it: "3,65", "3,6", "3"; "3.65" in English.
std::string MetresLabel(int32_t Millimetres);

// A tile rectangle, 1 mm inside its grid lines.
struct TSlabRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  friend bool operator==(const TSlabRect&, const TSlabRect&) = default;
};

struct TCutSlab {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  // [column][row]; 1 when the cell centre lies inside the contours.
  uint8_t Cells[10][10] = {};
  friend bool operator==(const TCutSlab&, const TCutSlab&) = default;
};

struct TBind {
  int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int32_t Length = 0;
  bool Full = false;
  friend bool operator==(const TBind&, const TBind&) = default;
};

// One piece of the cutting list: its length and the runner line it lies on (horizontal at
// Y = At, or vertical at X = At).
struct TCutPiece {
  int32_t Length = 0;
  bool Vertical = false;
  int32_t At = 0;
  friend bool operator==(const TCutPiece&, const TCutPiece&) = default;
};

// One stock runner bought, with the pieces cut from it and what is left of it.
struct TCutStock {
  int32_t Stock = 0; // its nominal length, mm
  std::vector<TCutPiece> Pieces;
  int32_t Left = 0;
  friend bool operator==(const TCutStock&, const TCutStock&) = default;
};

// An ordered list that owns copies of its records.
template <class R> class TRecordList : public TObject {
public:
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  void Add(const R& record) { FItems.push_back(record); }
  void Clear() { FItems.clear(); }
  void Get(int32_t Index, R& record) const { record = FItems[Index]; }
  const R& operator[](int32_t Index) const { return FItems[Index]; }
  const std::vector<R>& Items() const { return FItems; }
  void Swap(TRecordList& Other) { FItems.swap(Other.FItems); }

protected:
  std::vector<R> FItems;
};

class TFullSlabs : public TRecordList<TSlabRect> {};

class TCutSlabs : public TRecordList<TCutSlab> {
public:
  void Delete(int32_t Index) { FItems.erase(FItems.begin() + Index); }
  int32_t Intervals() const { return FIntervals; }
  void SetIntervals(int32_t v) {
    if (v != FIntervals && v >= 2 && v <= 10) FIntervals = v;
  }

private:
  int32_t FIntervals = 10;
};

class TBinds : public TRecordList<TBind> {
public:
  void Delete(int32_t Index) { FItems.erase(FItems.begin() + Index); }
  void SortByLength();
};

class TResultStorage : public TObject {
public:
  int32_t SlabCount = 0;
  int64_t RealArea = 0;        // mm^2; a floor of 2 148 m² and more passes 32 bits
  int32_t PerimeterLength = 0; // mm
  int32_t BindCount(int32_t Index) const { return FBindCounts[Index - 1]; }
  void SetBindCount(int32_t Index, int32_t Value) { FBindCounts[Index - 1] = Value; }
  void Clear() {
    SlabCount = PerimeterLength = 0;
    RealArea = 0;
    FBindCounts = {};
  }

private:
  std::array<int32_t, 3> FBindCounts{};
};

// What a layout derives from the plan: the tile and runner lists, the totals and the main
// runners' stretches. Never saved; the plan document drops it on every change of the plan.
struct TLayoutResults {
  TFullSlabs FullSlabs;
  TCutSlabs CutSlabs;
  TBinds Binds1, Binds2, Binds3;
  TResultStorage Results;
  // The length of every stretch of the main runner lines of the last layout, in layout order.
  std::vector<int32_t> MainStretches;
  // Every stock runner the last layout bought, longest stock first, with its pieces.
  std::vector<TCutStock> Cutting;

  // Empties the lists and the counts and the perimeter; the real area stays.
  void ClearLayout() {
    Results.SlabCount = 0;
    Results.PerimeterLength = 0;
    for (int32_t i = 1; i <= 3; ++i)
      Results.SetBindCount(i, 0);
    CutSlabs.Clear();
    FullSlabs.Clear();
    Binds1.Clear();
    Binds2.Clear();
    Binds3.Clear();
    MainStretches.clear();
    Cutting.clear();
  }
  // Everything, the real area too.
  void Clear() {
    ClearLayout();
    Results.Clear();
  }
  // Everything From holds, which is left with what this held: a layout made on a copy of the
  // plan taken in.
  void Swap(TLayoutResults& From) {
    FullSlabs.Swap(From.FullSlabs);
    CutSlabs.Swap(From.CutSlabs);
    CutSlabs.SetIntervals(From.CutSlabs.Intervals());
    Binds1.Swap(From.Binds1);
    Binds2.Swap(From.Binds2);
    Binds3.Swap(From.Binds3);
    std::swap(Results.SlabCount, From.Results.SlabCount);
    std::swap(Results.RealArea, From.Results.RealArea);
    std::swap(Results.PerimeterLength, From.Results.PerimeterLength);
    for (int32_t i = 1; i <= 3; ++i) {
      const int32_t mine = Results.BindCount(i);
      Results.SetBindCount(i, From.Results.BindCount(i));
      From.Results.SetBindCount(i, mine);
    }
    MainStretches.swap(From.MainStretches);
    Cutting.swap(From.Cutting);
  }
};

// What the purchase list adds to the counts: a spare margin of tiles in whole percent, and the
// spacing of the hangers along the main runners.
class TPurchaseSettings : public TObject {
public:
  static constexpr int32_t DefaultMargin = 0, MinMargin = 0, MaxMargin = 100;
  static constexpr int32_t DefaultHangerSpacing = 1200, MinHangerSpacing = 100,
                           MaxHangerSpacing = 10000;
  int32_t Margin = DefaultMargin;               // percent
  int32_t HangerSpacing = DefaultHangerSpacing; // mm
  // The rest of the kit, each item listed only once it has a price (kopecks a piece): hanger
  // sets, rods of the drop height, one anchor per hanger, and wall-angle dowels DowelSpacing
  // apart on every wall piece. Boxes of tiles and of runners round the counts up when set.
  static constexpr int32_t DefaultDropHeight = 500, DefaultDowelSpacing = 500;
  static constexpr int32_t MaxKitPrice = 100000000, MaxDropHeight = 10000, MinDowelSpacing = 100,
                           MaxDowelSpacing = 3000, MaxPerBox = 10000;
  int32_t HangerPrice = 0, RodPrice = 0, AnchorPrice = 0, DowelPrice = 0;
  int32_t DropHeight = DefaultDropHeight;     // mm, the rods' length
  int32_t DowelSpacing = DefaultDowelSpacing; // mm
  int32_t TilesPerBox = 0, RunnersPerBox = 0; // 0: bought by the piece
  static bool KitPriceValid(int64_t v) { return v >= 0 && v <= MaxKitPrice; }
  static bool DropHeightValid(int64_t v) { return v >= 1 && v <= MaxDropHeight; }
  static bool DowelSpacingValid(int64_t v) {
    return v >= MinDowelSpacing && v <= MaxDowelSpacing;
  }
  static bool PerBoxValid(int64_t v) { return v >= 0 && v <= MaxPerBox; }
  static bool MarginValid(int64_t v) { return v >= MinMargin && v <= MaxMargin; }
  static bool HangerSpacingValid(int64_t v) {
    return v >= MinHangerSpacing && v <= MaxHangerSpacing;
  }
};

// How the placement commands place the grid: the border rule's minimum width of the cut strip
// along a wall (0: no rule), and whether "Оптимально" also picks the cheaper direction of the
// main runners.
class TPlacementSettings : public TObject {
public:
  static constexpr int32_t DefaultMinBorder = 0, MaxMinBorder = 2000;
  int32_t MinBorder = DefaultMinBorder; // mm
  bool MainsAuto = false;
  static bool MinBorderValid(int64_t v) { return v >= 0 && v <= MaxMinBorder; }
  bool Default() const { return MinBorder == DefaultMinBorder && !MainsAuto; }
};

// Money in kopecks; the runner norm (entry 4) in thousandths.
class TPrices : public TObject {
public:
  static constexpr int32_t PriceCount = 5;
  int32_t Price(int32_t Index) const { return FPrices[Index]; }
  void SetPrice(int32_t Index, int32_t Value) { FPrices[Index] = Value; }
  int32_t BindCost() const { return FPrices[0]; }
  void SetBindCost(int32_t v) { FPrices[0] = v; }
  int32_t CornerCost = 1000;
  int32_t CornerFactor = 800;
  int32_t CeilingCost = 5400;

private:
  std::array<int32_t, PriceCount> FPrices{1000, 730, 1285, 1285, 3070};
};
