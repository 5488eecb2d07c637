// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse buttons and the shift state, as the windows pass them to the program.
#pragma once

#include <cstdint>

enum class TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };

// A set of keys and buttons held down with a mouse event, one bit each.
enum TShiftFlag : uint8_t {
  ssShift = 1 << 0,
  ssAlt = 1 << 1,
  ssCtrl = 1 << 2,
  ssLeft = 1 << 3,
  ssRight = 1 << 4,
  ssMiddle = 1 << 5,
  ssDouble = 1 << 6,
};
using TShiftState = uint8_t;
