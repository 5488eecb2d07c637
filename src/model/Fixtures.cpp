// SPDX-License-Identifier: GPL-3.0-or-later
// The default fixture types and the look-ups by name.
#include "model/Fixtures.h"

const TFixtureTypes& DefaultFixtureTypes() {
  // The names are the keys of the plan file, the bill and the JSON, the same in every language.
  // A panel of two cells hangs on two sets of its own; a single cell rests on the grid.
  static const TFixtureTypes types{
      {"Светильник 600×600",
       1,
       0,
       0,
       {clBlack, RGB(255, 255, 160), TBrushStyle::bsSolid},
       {clBlack, clWhite, TBrushStyle::bsDiagCross}},
      {"Светильник 1200×600",
       2,
       0,
       2,
       {clBlack, RGB(255, 230, 120), TBrushStyle::bsSolid},
       {clBlack, clWhite, TBrushStyle::bsCross}},
      {"Решётка вентиляции",
       1,
       0,
       0,
       {clBlack, RGB(170, 210, 255), TBrushStyle::bsHorizontal},
       {clBlack, clWhite, TBrushStyle::bsHorizontal}},
      {"Люк",
       1,
       0,
       0,
       {clBlack, RGB(200, 200, 200), TBrushStyle::bsSolid},
       {clBlack, clWhite, TBrushStyle::bsBDiagonal}},
  };
  return types;
}

const TFixtureType* FixtureTypeNamed(const TFixtureTypes& Types, const std::string& Name) {
  for (const TFixtureType& t : Types)
    if (t.Name == Name) return &t;
  return nullptr;
}

int32_t FixtureCells(const TFixtureTypes& Types, const std::string& Name) {
  const TFixtureType* t = FixtureTypeNamed(Types, Name);
  return t ? t->Cells : 1;
}
