// SPDX-License-Identifier: GPL-3.0-or-later
// TFixtureTool: the tool "Светильники": a click on a whole tile places a fixture, on one removes
// it.
#pragma once

#include <functional>
#include <string>

#include "view/ToolItem.h"

class TFixtureTool : public TToolItem {
public:
  TFixtureTool();

  // The type a click places.
  std::string Type;
  // Lays the plan out when its layout is stale: a click is judged on the whole tiles.
  std::function<void()> OnLayOut;
  // What the click did, or why it did nothing, for the status bar.
  std::function<void(const std::string& Note)> OnNote;

  void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                 int32_t& Y) override;
  // The click at X, Y in plan millimetres; returns its note.
  std::string Click(int32_t X, int32_t Y);
};
