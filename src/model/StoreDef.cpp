// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting of runner pieces, and stock lengths as labels write them.
#include "model/StoreDef.h"

#include <algorithm>

#include "platform/Translate.h"

void TBinds::SortByLength() {
  std::stable_sort(FItems.begin(), FItems.end(),
                   [](const TBind& a, const TBind& b) { return a.Length < b.Length; });
}

std::string MetresLabel(int32_t mm) {
  std::string text = std::to_string(mm / 1000);
  std::string fraction = std::to_string(1000 + mm % 1000).substr(1);
  while (!fraction.empty() && fraction.back() == '0')
    fraction.pop_back();
  return fraction.empty() ? text : text + LabelDecimalSeparator() + fraction;
}
