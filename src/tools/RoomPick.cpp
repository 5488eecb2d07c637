// SPDX-License-Identifier: GPL-3.0-or-later
// The room tool: one click, one question to the main window.
#include "tools/RoomPick.h"

TRoomPick::TRoomPick() {
  FHooks = HookBit(TToolHook::thMouseDown);
}

void TRoomPick::MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                          int32_t& Y) {
  TToolItem::MouseDown(Sender, Button, Shift, X, Y);
  if (Button == TMouseButton::mbLeft && OnPick) OnPick(X, Y);
}
