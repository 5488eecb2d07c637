// SPDX-License-Identifier: GPL-3.0-or-later
// TUndoChngs: the undo journal, an ordered list of copied contour change records.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Contours.h"
#include "platform/Component.h"

class TUndoChngs : public TObject {
public:
  TUndoChngs() = default;

  int32_t EntryCount() const { return static_cast<int32_t>(FEntries.size()); }

  void ClearEntries() { FEntries.clear(); }
  void AppendEntry(const TContourChange& R) { FEntries.push_back(R); }
  // A copy of entry I; an index outside the journal gives a record of no kind the replay acts
  // on, so a caller's slip cannot reach the contours.
  TContourChange GetEntry(int32_t I) const;
  // Removes entry I; an index outside the journal does nothing.
  void DeleteEntry(int32_t I);

private:
  std::vector<TContourChange> FEntries; // oldest first
};
