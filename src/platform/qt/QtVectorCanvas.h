// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas over an open QPainter on a printer or PDF device: figures as paths, text as text.
#pragma once

#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Canvas.h"
#include "platform/qt/QtCanvas.h"

// Keeps the canvas conventions in device pixels, pixel x centred on x: a rectangle's thin frame
// runs through its edge pixels X1 and X2 - 1, a thin line is the device's thinnest, and a hatch
// has the screen's 8-pixel period, drawn as lines. Nothing is rasterised, so the device gets
// vectors and searchable text with its fonts embedded.
//
// Paper needs no inverting: figures in pen mode pmNot are left out.
//
// A page of thousands of tiles and runner marks stays small because figures of one pen and brush
// are held back and drawn together, a few such groups at a time. A figure joins a group only
// where that cannot change the picture: it overlaps nothing drawn after the group, and a
// rectangle overlaps no inside of the group's others, as their frames go over all fills.
// Call Flush before the painter is used by anything else or a page ends.
class TQtVectorCanvas : public TCanvas {
public:
  explicit TQtVectorCanvas(QPainter* Painter = nullptr);
  ~TQtVectorCanvas() override;

  void SetPainter(QPainter* Painter);
  void Flush();

  void Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override;
  void Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override;
  int32_t TextWidth(const std::string& Text) override;
  int32_t TextHeight(const std::string& Text) override;
  TRect ClipRect() const override;

protected:
  void DrawLine(TPoint From, TPoint To) override;
  void DrawText(int32_t X, int32_t Y, const std::string& Text) override;

private:
  // The attributes a group's figures share.
  struct TState {
    bool Lines = true; // lines, else rectangles
    TColor PenColor = clBlack;
    TPenStyle PenStyle = TPenStyle::psSolid;
    int PenWidth = 1;
    TColor BrushColor = clWhite;
    TBrushStyle BrushStyle = TBrushStyle::bsSolid;
    friend bool operator==(const TState&, const TState&) = default;
  };
  struct TGroup {
    TState State;
    std::vector<QLineF> Lines;
    std::vector<QRectF> Fills, Frames;
    QRegion Hatched;
    // The pixels each figure may reach and, for rectangles, its inside; found through a grid.
    std::vector<QRect> Boxes, Insides;
    std::unordered_map<int64_t, std::vector<uint32_t>> Cells;
    bool Overlaps(const QRect& Box) const;
    bool CoversInside(const QRect& Box, const QRect& Inside) const;
    void Add(const QRect& Box, const QRect& Inside);
  };

  TState Current(bool Lines) const;
  // The group a figure of state S with these pixels joins, a new one if none may take it.
  TGroup& GroupFor(const TState& S, const QRect& Box, const QRect& Inside);
  void Paint(const TGroup& Group);
  bool Usable() const { return FPainter && FPainter->isActive(); }
  bool ThinPen() const { return Pen().Width() <= 1; }
  bool PenVisible() const { return Pen().Style() != TPenStyle::psClear; }
  static QPen MakePen(const TState& State);
  const QFont& CurrentFont();

  QPainter* FPainter = nullptr;
  TQtFontCache FQtFont;
  std::vector<TGroup> FGroups;
};
