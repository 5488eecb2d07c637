// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's colours and brush styles in Qt's terms, for the canvas and the widgets.
#pragma once

#include <QBrush>
#include <QColor>

#include "platform/Graphics.h"

// Translates colours channel by channel between the platform's packed value and Qt's, and brushes
// from the platform to Qt. ToQBrush joins the colour and style conversions. FromQColor reads red,
// green and blue alone, so a colour's alpha is lost on the way back.
inline QColor ToQColor(TColor c) {
  return QColor(static_cast<int>(GetRValue(c)), static_cast<int>(GetGValue(c)),
                static_cast<int>(GetBValue(c)));
}

inline TColor FromQColor(const QColor& c) {
  return RGB(static_cast<uint32_t>(c.red()), static_cast<uint32_t>(c.green()),
             static_cast<uint32_t>(c.blue()));
}

inline Qt::BrushStyle ToQBrushStyle(TBrushStyle s) {
  switch (s) {
  case TBrushStyle::bsSolid:
    return Qt::SolidPattern;
  case TBrushStyle::bsClear:
    return Qt::NoBrush;
  case TBrushStyle::bsHorizontal:
    return Qt::HorPattern;
  case TBrushStyle::bsVertical:
    return Qt::VerPattern;
  case TBrushStyle::bsFDiagonal:
    return Qt::FDiagPattern;
  case TBrushStyle::bsBDiagonal:
    return Qt::BDiagPattern;
  case TBrushStyle::bsCross:
    return Qt::CrossPattern;
  case TBrushStyle::bsDiagCross:
    return Qt::DiagCrossPattern;
  }
  // Reached by a style value outside the cases above, which then fills solid.
  return Qt::SolidPattern;
}

inline QBrush ToQBrush(const TBrush& b) {
  return QBrush(ToQColor(b.Color()), ToQBrushStyle(b.Style()));
}
