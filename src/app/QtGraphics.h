// Conversions of the platform's colour and brush values into Qt's, for the app's own widgets.
#pragma once

#include <QBrush>
#include <QColor>

#include "platform/Graphics.h"

// Turns platform colours and brushes into Qt's, and Qt colours back into platform ones. ToQBrush
// builds on the colour and the style conversion; none of the functions keeps state. A colour
// travels as its red, green and blue parts alone, so the alpha of a QColor is dropped.
inline QColor ToQColor(TColor c) {
  return QColor(int(GetRValue(c)), int(GetGValue(c)), int(GetBValue(c)));
}

inline TColor FromQColor(const QColor& c) {
  return RGB(uint32_t(c.red()), uint32_t(c.green()), uint32_t(c.blue()));
}

inline Qt::BrushStyle ToQtBrushStyle(TBrushStyle s) {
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
  // Reached only by a value outside the cases above, which then paints as solid.
  return Qt::SolidPattern;
}

inline QBrush ToQBrush(const TBrush& b) {
  return QBrush(ToQColor(b.Color()), ToQtBrushStyle(b.Style()));
}
