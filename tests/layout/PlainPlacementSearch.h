// SPDX-License-Identifier: GPL-3.0-or-later
// The placement search done the straightforward way: every offset laid out from scratch by the
// program's layout engine, on one thread. The reference the program's search must match.
#pragma once

#include <cstdint>

#include "layout/PlacementCost.h"

class TStorage;

// The cheapest placement over all offsets of the document's plan that the border rule allows,
// in both directions of the mains when the plan asks for it; the document's offsets and
// results are left as they were. Every offset when Rows is 0, otherwise the first Rows values
// of YOffset only (for timing a part of the search).
TPlacement PlainPlacementSearch(TStorage& Storage, int32_t Rows = 0);
