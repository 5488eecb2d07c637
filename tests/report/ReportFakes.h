// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that records the figures it is asked for, and a printer that counts its sheets.
#pragma once

#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Printer.h"

struct TFigure {
  char Kind; // 'L' line, 'R' rectangle, 'T' text
  // A text has only its start point; its X2 and Y2 are 0.
  int32_t X1, Y1, X2, Y2;
  int PenWidth;
  int FontHeight;
  std::string Text;
};

class RecordingCanvas : public TCanvas {
public:
  std::vector<TFigure> Figures;
  int32_t CharWidth = 6, CellHeight = 9; // for labels' placement

  void Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override {
    Figures.push_back({'R', X1, Y1, X2, Y2, Pen().Width(), 0, ""});
  }
  void Ellipse(int32_t, int32_t, int32_t, int32_t) override {}
  int32_t TextWidth(const std::string& Text) override {
    // Counts bytes, so a Cyrillic letter in UTF-8 is 12 wide, not 6.
    return CharWidth * static_cast<int32_t>(Text.size());
  }
  int32_t TextHeight(const std::string&) override { return CellHeight; }
  TRect ClipRect() const override { return {0, 0, 100000, 100000}; }
  std::vector<TFigure> Of(char Kind) const {
    std::vector<TFigure> out;
    for (const TFigure& f : Figures)
      if (f.Kind == Kind) out.push_back(f);
    return out;
  }

protected:
  void DrawLine(TPoint From, TPoint To) override {
    Figures.push_back({'L', From.X, From.Y, To.X, To.Y, Pen().Width(), 0, ""});
  }
  void DrawText(int32_t X, int32_t Y, const std::string& Text) override {
    Figures.push_back({'T', X, Y, 0, 0, 0, Font().Height(), Text});
  }
};

class FakePrinter : public TPrinter {
public:
  RecordingCanvas Surface;
  int Docs = 0, Sheets = 0;
  bool Open = false;
  std::string Title;
  int32_t Width = 4960;
  // The texts of each sheet, so tests can tell which page went where.
  std::vector<std::vector<std::string>> SheetTexts;

  void SetTitle(const std::string& T) override { Title = T; }
  void BeginDoc() override {
    // Docs adds up over jobs, while the sheets and their texts restart with each one.
    ++Docs;
    Open = true;
    Sheets = 1;
    SheetTexts.assign(1, {});
    Surface.Figures.clear();
  }
  void EndDoc() override {
    // No NewPage follows the last sheet, so its texts are gathered here.
    Collect();
    Open = false;
  }
  void NewPage() override {
    // Must precede the new list, or the finished sheet's texts would land on the next one.
    Collect();
    ++Sheets;
    SheetTexts.emplace_back();
  }
  bool Printing() const override { return Open; }
  int32_t PageWidth() const override { return Width; }
  TCanvas& Canvas() override { return Surface; }

private:
  void Collect() {
    for (const TFigure& f : Surface.Figures)
      if (f.Kind == 'T') SheetTexts.back().push_back(f.Text);
    // Without this the next sheet would repeat these texts.
    Surface.Figures.clear();
  }
};
