// SPDX-License-Identifier: GPL-3.0-or-later
// The estimate as spreadsheets: the report table, the purchase list and the cutting list.
#pragma once

#include <string>

class TStorage;

// Both throw EInOutError when the file cannot be written. The document's layout must be current
// (the report's figures are taken as they are). XLSX holds two sheets, "Смета" and "Раскрой",
// and a third, "Светильники", for a plan with fixtures; CSV holds the same one after the other,
// UTF-8 with ";" between the cells and a decimal comma.
void ExportEstimateXlsx(TStorage& Storage, const std::string& Path);
void ExportEstimateCsv(TStorage& Storage, const std::string& Path);
