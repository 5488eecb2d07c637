// SPDX-License-Identifier: GPL-3.0-or-later
// TSLabel, a label with background, bevelled border and optional shadow (TTextShadow).
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "platform/Graphics.h"

// Declares a label widget that paints its own background, caption, shadow and border, together
// with the settings of that shadow. Setters compare first and ask for a repaint only when the
// value changes. The brush, pen and shadow are handed out by reference and report their changes
// through callbacks that the label's constructor sets. The shadow keeps a table of shades, which
// painting reads by a copy's distance from the caption.
enum class TShadowDirection : uint8_t {
  sdLeft,
  sdLeftUp,
  sdUp,
  sdRightUp,
  sdRight,
  sdRightDown,
  sdDown,
  sdLeftDown
};

// The shadow of a label's text: Depth copies, one colour or shading from StartColor to
// EndColor. OnChange tells the label.
class TTextShadow {
public:
  TTextShadow();
  virtual ~TTextShadow() = default;

  int Depth() const { return FDepth; }
  void SetDepth(int v); // held to 1..10
  TColor SolidColor() const { return FSolidColor; }
  void SetSolidColor(TColor v);
  bool Gradient() const { return FGradient; }
  void SetGradient(bool v);
  TColor StartColor() const { return FStartColor; }
  void SetStartColor(TColor v);
  TColor EndColor() const { return FEndColor; }
  void SetEndColor(TColor v);
  TShadowDirection Direction() const { return FDirection; }
  void SetDirection(TShadowDirection v);
  // Entry 1..10 of the gradient table.
  TColor GradientColor(int Index) const { return FGradientTable[Index - 1]; }
  // The offset of the copy at distance d.
  QPoint Offset(int d) const;

  // Holds one listener, and TSLabel's constructor puts its own here; replacing it on a label's
  // shadow stops the repaints.
  std::function<void()> OnChange;

private:
  // Called by the setters after the new value is stored, since the table is worked out from the
  // fields.
  void Changed();
  void MakeGradient();

  // At least 1, as MakeGradient divides by it, and at most 10, the size of the table.
  int FDepth = 1;
  TColor FSolidColor = clBlack;
  bool FGradient = false;
  TColor FStartColor = clBlue;
  TColor FEndColor = clBlack;
  TShadowDirection FDirection = TShadowDirection::sdRightDown;
  // Index 0 belongs to distance 1. Kept up to date only while FGradient is set.
  std::array<TColor, 10> FGradientTable{};
};

// bsSingle is one line in the border pen's colour; bsRaised and bsLowered are two lines deep in
// fixed colours.
enum class TLabelBorder : uint8_t { bsNone, bsSingle, bsRaised, bsLowered };
enum class TLabelText : uint8_t { tsNone, tsShadowed };
enum class THorizAlign : uint8_t { haLeft, haCenter, haRight };
enum class TVertAlign : uint8_t { vaTop, vaCenter, vaBottom };

class TSLabel : public QWidget {
  Q_OBJECT
public:
  explicit TSLabel(QWidget* parent = nullptr);

  TBrush& BkGrBrush() { return FBkGrBrush; }
  // Painting reads only the pen's colour, and only for bsSingle.
  TPen& BorderPen() { return FBorderPen; }
  TTextShadow& ShadowStyle() { return FShadowStyle; }
  TLabelBorder BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TLabelBorder v) { Set(FBorderStyle, v); }
  TLabelText TextStyle() const { return FTextStyle; }
  void SetTextStyle(TLabelText v) { Set(FTextStyle, v); }
  THorizAlign HorizAlign() const { return FHorizAlign; }
  void SetHorizAlign(THorizAlign v) { Set(FHorizAlign, v); }
  TVertAlign VertAlign() const { return FVertAlign; }
  void SetVertAlign(TVertAlign v) { Set(FVertAlign, v); }
  int LeftMargin() const { return FLeftMargin; }
  void SetLeftMargin(int v) { Set(FLeftMargin, v); }
  int TopMargin() const { return FTopMargin; }
  void SetTopMargin(int v) { Set(FTopMargin, v); }
  bool Transparent() const { return FTransparent; }
  // Does not go through Set, because a widget attribute has to change along with the field.
  void SetTransparent(bool v);
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& v) { Set(FCaption, v); }
  TColor FontColor() const { return FFontColor; }
  void SetFontColor(TColor v) { Set(FFontColor, v); }

  // Where the caption's top-left corner goes, margins included.
  QPoint TextPosition() const;

  // Called when the left button is released inside the label; may be left empty.
  std::function<void(TSLabel* Sender)> OnClick;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  // For fields whose change needs nothing but a repaint. An equal value returns early, so setting
  // the same caption over and over costs no painting.
  template <class V> void Set(V& field, const V& value) {
    if (field == value) return;
    field = value;
    update();
  }

  TBrush FBkGrBrush;
  TPen FBorderPen;
  TTextShadow FShadowStyle;
  TLabelBorder FBorderStyle = TLabelBorder::bsNone;
  TLabelText FTextStyle = TLabelText::tsNone;
  THorizAlign FHorizAlign = THorizAlign::haLeft;
  TVertAlign FVertAlign = TVertAlign::vaTop;
  int FLeftMargin = 2;
  int FTopMargin = 0;
  bool FTransparent = false;
  QString FCaption;
  TColor FFontColor = clBlack;
};
