// SPDX-License-Identifier: GPL-3.0-or-later
// TPageBox: one report page on screen and on paper, with its zoom, size, margins and elements.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Printer.h"
#include "report/PageDefs.h"

// The title block at the foot of a printed sheet, in the bottom margin below the drawing.
struct TSheetFoot {
  std::string PlanName; // the plan's file name, or what stands for a plan never saved
  std::string Date;
  int32_t Sheet = 1, Sheets = 1; // of the printed document
};

class TPageBox : public TComponent {
public:
  TPageBox();

  int32_t LeftMargin = 100, TopMargin = 100, RightMargin = 100, BottomMargin = 100;

  int32_t Zoom() const { return FZoom; }
  void SetZoom(int32_t v);
  int32_t PageHeight() const { return FPageHeight; }
  void SetPageHeight(int32_t v);
  int32_t PageWidth() const { return FPageWidth; }
  void SetPageWidth(int32_t v);
  int32_t PixPerMM() const { return FPixPerMM; }
  void SetPixPerMM(int32_t v);
  int32_t PageScale() const { return FZoom * FPixPerMM; }

  // Where the page lies in its report box's client area, in pixels.
  int32_t Left = 0, Top = 0;
  int32_t Width() const { return FWidth; }
  int32_t Height() const { return FHeight; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool v);

  TNotifyEvent OnChange; // after every size update
  // Asks the window system to repaint the page now (visibility and content changes).
  TNotifyEvent OnInvalidate;

  TPageElements& Elements() { return FElements; }
  const TPageElements& Elements() const { return FElements; }
  bool NeedRefresh() const { return FNeedRefresh; }

  void UpdateSize();
  void DrawElements(TCanvas& Canvas, int32_t Scale) const { FElements.DrawElements(Canvas, Scale); }
  // Paints the page on a canvas of its own size: background, elements, margins, frame.
  void Paint(TCanvas& Canvas);
  // Draws the page across the printer's width, with the title block when one is given; the
  // printer's document must be open.
  void PrintPage(TPrinter& Printer, const TSheetFoot* Foot = nullptr) const;

private:
  void PaintMargins(TCanvas& Canvas, int32_t Scale) const;
  void PaintFoot(TCanvas& Canvas, int32_t Scale, const TSheetFoot& Foot) const;
  void SetSide(int32_t& Side, int32_t Value);

  TPageElements FElements;
  int32_t FZoom = 100;
  int32_t FPageHeight = 2970;
  int32_t FPageWidth = 2100;
  int32_t FPixPerMM = 1;
  int32_t FWidth = 0, FHeight = 0;
  bool FVisible = false;
  bool FNeedRefresh = false;
};
