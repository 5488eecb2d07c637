// SPDX-License-Identifier: GPL-3.0-or-later
// The values and rows of the report's table page, shared by the report, status bar and calculator.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "layout/FixtureCells.h"
#include "model/StoreDef.h"

class TStorage;

// The figures of one layout the bill counts.
struct TLayoutFigures {
  int32_t SlabCount = 0;
  int64_t RealArea = 0;        // mm^2
  int32_t PerimeterLength = 0; // mm
  std::array<int32_t, 3> BindCounts{};
  std::vector<int32_t> MainStretches; // for the hangers
  std::vector<int32_t> Walls;         // the length of every contour edge, for the dowels
  // The fixtures in place by type; their cells hold no tile to buy. Conflicts are not counted.
  std::vector<TFixtureCount> Fixtures;
  int32_t FixtureConflicts = 0;
};

// What the bill prices those figures with: the plan's tile system and tile size, the prices and
// the purchase settings. Plain values, so a layout can be priced without a document.
struct TPricing {
  TTileSystem TileSystem = TTileSystem::ts610;
  int32_t GridWidth = 610, GridHeight = 610;
  std::array<int32_t, TPrices::PriceCount> Prices{};
  int32_t CornerCost = 0, CeilingCost = 0;
  int32_t Margin = TPurchaseSettings::DefaultMargin;
  int32_t HangerSpacing = TPurchaseSettings::DefaultHangerSpacing;
  // The rest of the kit (TPurchaseSettings).
  int32_t HangerPrice = 0, RodPrice = 0, AnchorPrice = 0, DowelPrice = 0;
  int32_t DropHeight = TPurchaseSettings::DefaultDropHeight;
  int32_t DowelSpacing = TPurchaseSettings::DefaultDowelSpacing;
  int32_t TilesPerBox = 0, RunnersPerBox = 0;
  friend bool operator==(const TPricing&, const TPricing&) = default;
};

// The document's last layout and its pricing, as values.
TLayoutFigures LayoutFiguresOf(const TStorage& Storage);
TPricing PricingOf(const TStorage& Storage);
// The pricing written into a document: its tile system, tile size, prices and purchase settings.
void PutPricing(const TPricing& Pricing, TStorage& Storage);

// What to buy, in pieces: tiles with the spare margin, stock runners of each length, wall
// angle and hangers.
struct TPurchase {
  int64_t Tiles = 0;
  int32_t Runners[3] = {0, 0, 0};
  int32_t WallAngle = 0;
  int64_t Hangers = 0;
  // The rest of the kit: rods and anchors one per hanger, dowels along the wall pieces; boxes
  // when the settings give their sizes (0 otherwise).
  int64_t Rods = 0, Anchors = 0, Dowels = 0;
  int64_t TileBoxes = 0, RunnerBoxes[3] = {0, 0, 0};
  int32_t HangerPrice = 0, RodPrice = 0, AnchorPrice = 0, DowelPrice = 0; // kopecks a piece
  int32_t DropHeight = 0, TilesPerBox = 0, RunnersPerBox = 0;
  int64_t KitKopecks = 0; // the amounts of the kit items with a price, fixtures included
  // The fixtures by type, and the cells they take out of the tiles.
  std::vector<TFixtureCount> Fixtures;
  int64_t FixtureCells = 0, FixtureHangers = 0;
};

// Areas in square metres, lengths in metres, money in roubles; counts in pieces.
struct TReportTable {
  double A = 0;           // calculated (tiled) area
  double R = 0;           // real area
  double AreaOverrun = 0; // A - R to the hundredth, negative when the real area is larger
  double Lr = 0;          // runner length
  double O = 0;           // runner length above the norm, never negative
  int32_t B1 = 0, B2 = 0, B3 = 0;
  double La = 0; // wall angle length
  int32_t K = 0; // whole wall angle pieces
  double C = 0;  // wall angle cut-off
  double Rm = 0; // wall angle remainder
  double CeilingPrice = 0, BindPrice = 0, CornerPrice = 0;
  double Sa = 0, So = 0, Sc = 0, Total = 0;
  // The amounts in whole kopecks, as the rows show them; the total is their sum.
  int64_t SaKopecks = 0, SoKopecks = 0, ScKopecks = 0, TotalKopecks = 0;
  TPurchase Purchase;
  // The stock lengths of the plan's tile system, mm, which the labels name.
  int32_t L1 = 3650, L2 = 1220, L3 = 610, AngleLength = 3050;
};

TReportTable ReportTable(const TLayoutFigures& Figures, const TPricing& Pricing);
// The table of the document's last layout.
TReportTable ReportTable(const TStorage& Storage);

// One row as the report writes it: an empty text is a cell the row leaves blank.
struct TReportRow {
  std::string Label, Quantity, Price, Amount;
};

// The thirteen rows in report order, numbers with the given decimal separator.
std::vector<TReportRow> ReportRows(const TReportTable& Table, const std::string& DecimalSeparator);

// The purchase list "К закупке" in its order: label and count, and for the kit items with a
// price the price and the amount, with the total of the table and the kit after them.
std::vector<TReportRow> PurchaseRows(const TReportTable& Table,
                                     const std::string& DecimalSeparator = ",");
// The unit of each purchase row, for the spreadsheets: pieces, packs, or roubles for the sums,
// which have no quantity. A code, so that no translation of its name can change a result.
enum class TPurchaseUnit { Pieces, Packs, Roubles };
// "шт.", "уп." or "руб." in the program's language.
std::string UnitName(TPurchaseUnit Unit);
struct TPurchaseItem {
  std::string Item; // in the program's language
  TPurchaseUnit Unit = TPurchaseUnit::Pieces;
  int64_t Quantity = 0;
  int64_t PriceKopecks = -1, AmountKopecks = -1; // -1: none
};
std::vector<TPurchaseItem> PurchaseItems(const TReportTable& Table);
extern const char* const PurchaseTitle;

// The runner line a piece of the cutting list lies on: "Y 1220" for the horizontal line at
// Y = 1220, "X 610" for the vertical one at X = 610.
struct TCutPiece;
struct TCutStock;
std::string LineLabel(const TCutPiece& Piece);

// The cutting list as the report and the spreadsheets show it: a row for each stock runner that
// is cut, and one for the uncut runners of each line, with their number.
struct TCuttingRow {
  int32_t Count = 1;
  int32_t Stock = 0;
  std::string Pieces; // "1600 (Y 1220) + 1600 (Y 2440)", or "целая (X 610)" for uncut ones
  int32_t Left = 0;
};
std::vector<TCuttingRow> CuttingRows(const std::vector<TCutStock>& Cutting);
// "Раскрой направляющих", marked for translation: shown through Tr("TReportTable", ...).
extern const char* const CuttingTitle;

// Hangers along stretches of these lengths Spacing apart: none where a stretch's ends on the
// wall angle hold it, otherwise one less than the spans.
int64_t HangerCount(const std::vector<int32_t>& Stretches, int32_t Spacing);

// The shortest form with at most 15 significant digits, no trailing zeros, no grouping.
std::string FormatGeneral(double Value, const std::string& DecimalSeparator);
