// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing attributes as plain values: colours, pens, brushes and fonts with change events.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"

// 24-bit RGB, red in the lowest byte.
using TColor = uint32_t;

// Masks each channel to eight bits, so 256 becomes 0 instead of spilling into the next one.
// RGB(255, 128, 0) gives 0x0080FF, red being the low byte.
constexpr TColor RGB(uint32_t r, uint32_t g, uint32_t b) {
  return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
constexpr uint32_t GetRValue(TColor c) {
  return c & 0xFF;
}
constexpr uint32_t GetGValue(TColor c) {
  return (c >> 8) & 0xFF;
}
// The mask drops the top byte, so stray bits above the 24 of the colour do not reach the result.
constexpr uint32_t GetBValue(TColor c) {
  return (c >> 16) & 0xFF;
}

// Pixel positions and rectangles of the screen and the canvases.
struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Right and bottom lie just outside, as the toolkit's rectangles do.
struct TRect {
  // Left 2 and Right 5 cover the pixels 2, 3 and 4, so Width is 3 with no correction. The corners
  // are not put in order: with Right below Left the width is negative.
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clPurple = RGB(128, 0, 128);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clMaroon = RGB(128, 0, 0);

// With pmNot the canvas inverts what lies under a figure and ignores the pen's and brush's
// colours.
enum class TPenMode : uint8_t { pmCopy, pmNot };
// The Qt canvas draws the dashed styles with thin pens and makes wide ones solid; psInsideFrame
// keeps a wide outline within its box.
enum class TPenStyle : uint8_t {
  psSolid,
  psDash,
  psDot,
  psDashDot,
  psDashDotDot,
  psClear,
  psInsideFrame
};
enum class TBrushStyle : uint8_t {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross
};

// Common part of pens, brushes and fonts: OnChange after any attribute changed.
class TGraphicsObject : public TObject {
public:
  // Sender is the pen, brush or font itself. Setting a value it already has does not fire.
  TNotifyEvent OnChange;

protected:
  // The field is written before the event, so a handler reads the new value. The early return also
  // ends the recursion when a handler sets the same value again.
  template <class V> void Assign(V& field, V value) {
    if (field == value) return;
    field = value;
    Fire(OnChange, this);
  }
};

class TPen : public TGraphicsObject {
public:
  TColor Color() const { return FColor; }
  TPenMode Mode() const { return FMode; }
  TPenStyle Style() const { return FStyle; }
  int Width() const { return FWidth; }
  void SetColor(TColor v) { Assign(FColor, v); }
  void SetMode(TPenMode v) { Assign(FMode, v); }
  void SetStyle(TPenStyle v) { Assign(FStyle, v); }
  // Clamped before the comparison: -5 on a pen of width 0 changes nothing and fires nothing.
  void SetWidth(int v) { Assign(FWidth, v < 0 ? 0 : v); }

private:
  TColor FColor = clBlack;
  TPenMode FMode = TPenMode::pmCopy;
  TPenStyle FStyle = TPenStyle::psSolid;
  int FWidth = 1;
};

class TBrush : public TGraphicsObject {
public:
  TColor Color() const { return FColor; }
  TBrushStyle Style() const { return FStyle; }
  void SetColor(TColor v) { Assign(FColor, v); }
  void SetStyle(TBrushStyle v) { Assign(FStyle, v); }

private:
  // A new brush fills with solid white; figures meant to be see-through need bsClear first.
  TColor FColor = clWhite;
  TBrushStyle FStyle = TBrushStyle::bsSolid;
};

// One bit each, to be joined in the font's style byte: bold and underlined is 1 + 4 = 5.
enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
enum class TFontPitch : uint8_t { fpDefault, fpVariable, fpFixed };
enum TFontCharset : uint8_t { DEFAULT_CHARSET = 1, ANSI_CHARSET = 0, RUSSIAN_CHARSET = 204 };

class TFont : public TGraphicsObject {
public:
  const std::string& Name() const { return FName; }
  // Negative heights are character heights in pixels, positive ones cell heights.
  int Height() const { return FHeight; }
  uint8_t Style() const { return FStyle; }
  TFontPitch Pitch() const { return FPitch; }
  uint8_t Charset() const { return FCharset; }
  TColor Color() const { return FColor; }
  void SetName(const std::string& v) { Assign(FName, v); }
  void SetHeight(int v) { Assign(FHeight, v); }
  void SetStyle(uint8_t v) { Assign(FStyle, v); }
  void SetPitch(TFontPitch v) { Assign(FPitch, v); }
  void SetCharset(uint8_t v) { Assign(FCharset, v); }
  void SetColor(TColor v) { Assign(FColor, v); }

private:
  std::string FName = "MS Sans Serif";
  // Negative, so 11 pixels of character height; ToQFont falls back to the same value for a height
  // of 0.
  int FHeight = -11;
  uint8_t FStyle = 0;
  TFontPitch FPitch = TFontPitch::fpDefault;
  uint8_t FCharset = DEFAULT_CHARSET;
  TColor FColor = clBlack;
};
