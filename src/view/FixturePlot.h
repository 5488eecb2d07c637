// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's fixtures on the plan view: each in its type's screen style, conflicts crossed out.
#pragma once

#include <cstdint>

#include "platform/Canvas.h"

class TStorage;

// A fixture fills its tiles and carries a frame inside them; one whose tiles the last layout did
// not find whole tiles of its room is crossed out in red, so that it is seen and moved, never lost.
void DrawFixtures(TCanvas& Canvas, const TStorage& Storage, int32_t PixPerMetre);
