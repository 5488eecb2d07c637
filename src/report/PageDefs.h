// SPDX-License-Identifier: GPL-3.0-or-later
// Report page display lists in paper units (0.1 mm) and their renderers onto any canvas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Canvas.h"

struct TLineRec {
  int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  TColor PenColor = clBlack;
  int32_t PenWidth = 1; // half millimetres of paper
  TPenStyle PenStyle = TPenStyle::psSolid;
};

struct TRectRec {
  int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; // both corners inside the rectangle
  TColor PenColor = clBlack;
  int32_t PenWidth = 1;
  TPenStyle PenStyle = TPenStyle::psSolid;
  TColor BrushColor = clWhite;
  TBrushStyle BrushStyle = TBrushStyle::bsSolid;
};

struct TTextRec {
  int32_t X = 0, Y = 0;
  int32_t FontHeight = 0; // millimetres of paper
  TFontPitch FontPitch = TFontPitch::fpDefault;
  uint8_t FontStyle = 0;
  uint8_t FontCharset = DEFAULT_CHARSET;
  std::string FontName; // at most MaxFontName characters
  std::string Text;
  static constexpr size_t MaxFontName = 31;
};

struct TRulerRec {
  int32_t X = 0, Y = 0;
  int32_t Length = 0;
  int32_t Orientation = 0; // 0 horizontal, 1 vertical
  TColor BrushColor = clWhite;
  TBrushStyle BrushStyle = TBrushStyle::bsSolid;
  int32_t MetreLength = 0; // page units one metre of plan takes
};

enum TPageElementKind : uint8_t { ekLine = 0, ekRectangle = 1, ekText = 2, ekRuler = 3 };

// One list of element records; each holds its own copies.
template <class R> class TPageList {
public:
  void Add(const R& Record) { FItems.push_back(Record); }
  R Get(int32_t Index) const { return FItems[Index]; }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }

private:
  std::vector<R> FItems;
};

using TPageLines = TPageList<TLineRec>;
using TPageRectangles = TPageList<TRectRec>;
using TPageTexts = TPageList<TTextRec>;
using TPageRulers = TPageList<TRulerRec>;

class TPaintOrder : public TObject {
public:
  void Add(TPageElementKind Kind) {
    FKinds.push_back(Kind);
    Fire(OnNeedRefresh, this);
  }
  TPageElementKind Kind(int32_t Index) const { return FKinds[Index]; }
  int32_t Count() const { return static_cast<int32_t>(FKinds.size()); }
  TNotifyEvent OnNeedRefresh;

private:
  std::vector<TPageElementKind> FKinds;
};

// The lists of one page: each element is its record in its list plus its kind in the order.
struct TPageElements {
  TPaintOrder PaintOrder;
  TPageLines Lines;
  TPageRectangles Rectangles;
  TPageTexts Texts;
  TPageRulers Rulers;

  void AddLine(const TLineRec& r) { Add(Lines, ekLine, r); }
  void AddRectangle(const TRectRec& r) { Add(Rectangles, ekRectangle, r); }
  void AddText(const TTextRec& r) { Add(Texts, ekText, r); }
  void AddRuler(const TRulerRec& r) { Add(Rulers, ekRuler, r); }
  // Replays the elements in the order they were added; PageScale is pixels per 1000 page units.
  void DrawElements(TCanvas& Canvas, int32_t PageScale) const;

private:
  // The record first, then its kind: the n-th kind of a sort is the n-th record of its list.
  template <class R> void Add(TPageList<R>& List, TPageElementKind Kind, const R& Record) {
    List.Add(Record);
    PaintOrder.Add(Kind);
  }
};

// Page units to pixels at the given scale, half to even.
int32_t PagePixels(int32_t PageScale, int32_t Value);

void DrawLineRec(TCanvas& Canvas, const TLineRec& Rec, int32_t PageScale);
void DrawRectRec(TCanvas& Canvas, const TRectRec& Rec, int32_t PageScale);
void DrawTextRec(TCanvas& Canvas, const TTextRec& Rec, int32_t PageScale);
// Gives the canvas the record's font scaled to the page, as DrawTextRec writes with it.
void SetTextFont(TCanvas& Canvas, const TTextRec& Rec, int32_t PageScale);
void DrawRulerRec(TCanvas& Canvas, const TRulerRec& Rec, int32_t PageScale);
