// SPDX-License-Identifier: GPL-3.0-or-later
// TRoomPick: the tool "Комната по стенам": a left click inside a room of the background asks for it.
#pragma once

#include <functional>

#include "view/ToolItem.h"

class TRoomPick : public TToolItem {
public:
  TRoomPick();
  // Called with the clicked point in plan millimetres; the main window finds the room there.
  std::function<void(int32_t X, int32_t Y)> OnPick;

  void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                 int32_t& Y) override;
};
