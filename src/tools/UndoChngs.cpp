// SPDX-License-Identifier: GPL-3.0-or-later
// The undo journal's list operations.
#include "tools/UndoChngs.h"

// Reads and removes journal entries by checked index: outside the list a read returns step -1 and
// ckClearAll, which UndoEntry and RedoEntry have no case for.
TContourChange TUndoChngs::GetEntry(int32_t I) const {
  if (I < 0 || I >= EntryCount()) {
    TContourChange none;
    none.Step = -1;
    none.Kind = TChangeKind::ckClearAll;
    return none;
  }
  return FEntries[static_cast<size_t>(I)];
}

void TUndoChngs::DeleteEntry(int32_t I) {
  if (I < 0 || I >= EntryCount()) return;
  FEntries.erase(FEntries.begin() + I);
}
