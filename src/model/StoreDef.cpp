// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting of runner pieces.
#include "model/StoreDef.h"

#include <algorithm>

void TBinds::SortByLength() {
  std::stable_sort(FItems.begin(), FItems.end(),
                   [](const TBind& a, const TBind& b) { return a.Length < b.Length; });
}
