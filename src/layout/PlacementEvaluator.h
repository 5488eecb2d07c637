// SPDX-License-Identifier: GPL-3.0-or-later
// The totals of laying a plan out at any grid offset, from tables of the plan built once: what
// the placement search evaluates for each of its offsets instead of a whole layout run.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "layout/EdgeIndex.h"
#include "layout/GridPlacement.h"
#include "layout/OffcutCount.h"
#include "layout/PackedTetris.h"
#include "layout/PlacementCost.h"
#include "layout/ReportTable.h"
#include "model/Contours.h"
#include "model/Storage.h"

// What laying out a plan reads of its document, copied so that other threads can work on it
// while the document goes on changing.
struct TPlanCopy {
  std::vector<std::vector<TPlanPoint>> Contours; // contours 1, 2, ... at 0, 1, ...
  // The tile system and tile size with what the bill prices the layouts with.
  TPricing Pricing;
  int32_t Intervals = 10, ScrapLength = 10;
  int32_t XOffset = 0, YOffset = 0;
  TMainsDirection Mains = TMainsDirection::mdAlongX;
  int32_t MinBorder = 0;
  bool MainsAuto = false;
  int32_t CornerFactor = 0;

  static TPlanCopy Of(const TStorage& Storage);
  // Fills a new document with the plan.
  void Into(TStorage& Storage) const;
  // Fills an empty contour set with the plan's contours; contour 0 is left selected.
  void ContoursInto(TContours& Contours) const;
  friend bool operator==(const TPlanCopy&, const TPlanCopy&) = default;
};

// The layout's totals at one offset.
struct TLayoutTotals {
  int32_t SlabCount = 0, WholeTiles = 0, CutTiles = 0;
  std::array<int32_t, 3> BindCounts{};
  friend bool operator==(const TLayoutTotals&, const TLayoutTotals&) = default;
};

// Built once per plan, then only read, by any number of threads at once.
class TPlacementTables {
public:
  // The plan must be one the layout lays out (LayoutPossible). Stop, asked now and then while
  // the tables are built, ends the building early when it answers true: the tables are then
  // incomplete and good for nothing.
  explicit TPlacementTables(const TPlanCopy& Plan, const std::function<bool()>& Stop = {});

  const TPlanCopy& Plan() const { return FPlan; }
  const TBounds& Bounds() const { return FBounds; }
  int32_t Perimeter() const { return FPerimeter; }

private:
  friend class TPlacementEvaluator;
  struct TEdgeBox {
    TEdge E;
    int32_t MinX, MaxX, MinY, MaxY;
    double Slope; // X per Y, for edges that are not horizontal
  };
  // Ranges [Start[i], Start[i + 1]) of Data, for the lines From, From + 1, ...
  struct TLines {
    int32_t From = 0;
    std::vector<int32_t> Start, Data;
    const int32_t* Begin(int32_t at) const;
    const int32_t* End(int32_t at) const;
  };

  bool Inside(int32_t X, int32_t Y) const;

  TPlanCopy FPlan;
  TBounds FBounds;
  int32_t FPerimeter = 0;
  std::vector<TEdgeBox> FEdges;
  TLines FCrossings; // per horizontal line: the abscissas that count for the even-odd rule
  std::vector<int32_t> FZeroAt; // per horizontal line: its first crossing, where the ray starts
  TLines FRows, FColumns; // runner stretches of the horizontal and vertical lines, two ends each
};

// One per thread; keeps its working lists and the packing steps it has seen.
class TPlacementEvaluator {
public:
  explicit TPlacementEvaluator(const TPlacementTables& Tables);

  TLayoutTotals Totals(int32_t XOffset, int32_t YOffset);
  // The same, unless the layout surely costs more than Worst kopecks: then false, and Totals
  // holds only what was found before that was clear.
  bool Totals(int32_t XOffset, int32_t YOffset, int64_t Worst, TLayoutTotals& Totals);
  TPlacementCost Cost(int32_t XOffset, int32_t YOffset);
  // The cost of given totals, as the bill prices them.
  TPlacementCost CostOf(const TLayoutTotals& Totals);

private:
  // What a row of tiles adds: its whole tiles and its cut tiles' pieces, normalised.
  // Per column: no tile (0), a whole tile (1) or a cut tile (2) with its pattern.
  struct TRowState {
    int32_t Whole = 0;
    std::vector<TBitSheet> Pieces;
    int64_t Cells = 0; // in all its pieces
    int32_t Big = 0;   // pieces of more than half a tile
    std::vector<uint8_t> Kind;
    std::vector<TBitSheet> Pattern;
    std::vector<int32_t> PatternCells;
  };
  // An edge that reaches a row band, with the abscissas of its path across the band.
  struct TBandEdge {
    int32_t XLo, XHi, Edge;
  };
  // What a row of tiles needs of the edges for grids of one Top, wherever their Left.
  struct TRowBand {
    std::vector<TBandEdge> Short, Long;               // paths up to a tile wide, and wider; by XLo
    std::vector<int32_t> Features;                    // abscissas of axis-parallel edges, ascending
    std::vector<std::pair<int32_t, int32_t>> Slanted; // where slanted edges matter, merged
    // The features and every abscissa of the short slanted spans by their residue modulo the
    // tile: ByResidue[ResidueStart[m]] up to ByResidue[ResidueStart[m + 1]] for m, each as its
    // tile; the other spans in LongSlanted. Sorted on the first step along the row.
    bool ByResidueReady = false;
    std::vector<int32_t> ResidueStart;
    std::vector<int32_t> ByResidue; // each one's abscissa divided by the tile, rounded down
    std::vector<std::pair<int32_t, int32_t>> LongSlanted;
  };
  void PrepareRows(const TGridExtent& g);
  void SlantedFeatures(const TGridExtent& g, int32_t Row, int32_t Edge);
  void HotColumns(int32_t Row, int32_t Left, int32_t Columns, std::vector<int32_t>& Out);
  void SortFeaturesByResidue(TRowBand& Band);
  // Both for the given columns of the row only, ascending.
  void MarkCutColumns(const TGridExtent& g, int32_t Row, const std::vector<int32_t>& Columns);
  void ClassifyColumns(const TGridExtent& g, int32_t Row, const std::vector<int32_t>& Columns,
                       TRowState& State);
  void MarkWholeColumns(const TGridExtent& g, int32_t Row, const std::vector<int32_t>& Columns,
                        TRowState& State) const;
  // For the columns in FCutColumns: their cells into FRowMasks, then into the row's pieces.
  void CutCellMasks(const TGridExtent& g, int32_t Row);
  void PiecesOfMasks(TRowState& State);
  // What the rows of a grid add up to besides their pieces.
  struct TTileSums {
    int32_t Whole = 0, Big = 0;
    int64_t Cells = 0;
  };
  bool LayRow(const TGridExtent& g, int32_t Row, const std::vector<int32_t>& Columns,
              TRowState& State);
  TTileSums LayRows(const TGridExtent& g);
  std::array<int32_t, 3> CountRunners(const TGridExtent& g);
  // Whether no packing of the pieces brings the bill to Worst kopecks or below.
  bool SurelyDearer(const TLayoutTotals& Totals, const TTileSums& Sums, int64_t Worst) const;
  bool NegativeInside(int32_t Y, int32_t X) const;
  void CutStretches(const TPlacementTables::TLines& Lines, int32_t At, int32_t Length,
                    int32_t Anchor, bool Main, int32_t& Whole);

  const TPlacementTables& T;
  TPricing FPricing;
  TBindsLength FLengths; // of the plan's tile system
  TPackedTetris FTetris;
  TOffcutCount FOffcuts;
  std::vector<uint8_t> FCut;
  std::vector<TBitSheet> FPieces, FOldPieces;
  std::vector<int32_t> FRowSizes;     // pieces per row of FPieces
  std::vector<uint8_t> FRowsRepacked; // per row: its pieces are as the last packing had them
  std::vector<int32_t> FXs;
  std::vector<uint16_t> FRowMasks; // per cut tile of a row, per cell row: the cells inside
  std::vector<int32_t> FCutColumns;
  // The last offset's grid and rows, for the next offset a millimetre to the right.
  TGridExtent FLast;
  bool FHaveLast = false;
  int32_t FLastUsed = -1; // tiles its packing used, -1 when not packed
  std::vector<TRowState> FRowStates;
  std::vector<TRowBand> FBands;
  std::vector<int32_t> FAllColumns, FHotColumns, FSpanColumns, FMerged;
  std::array<std::vector<uint8_t>, 2> FHot; // by X0's parity, from X0 to X0 + FHotReach - 1
  int32_t FHotReach = 0;
  std::array<std::vector<int32_t>, 2> FHotBelow;    // hot abscissas below each one
  std::array<std::vector<int32_t>, 2> FHotResidues; // by Left's parity, below two tiles
  std::vector<int32_t> FSpanPoints, FSpanFill;      // working lists of the sorting by residue
  std::vector<uint8_t> FChained; // per edge and one more: its start continues the edge before
};
