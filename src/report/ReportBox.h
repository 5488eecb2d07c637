// SPDX-License-Identifier: GPL-3.0-or-later
// TReportBox: the pages of a report, one on view and centred, print marks and element adding.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Graphics.h"
#include "platform/Printer.h"
#include "report/PageBox.h"

// Where the drawing pages put the plan: page units per 0.1 mm of the plan, and the page point of
// the plan's MinX, MinY.
struct TReportPlacement {
  double Scale = 1.0;
  int32_t OriginX = 0, OriginY = 0;
};

class TReportBox : public TComponent {
public:
  // The report builder's working values for the pages in this box.
  TReportPlacement Placement;

  static constexpr int32_t MaxPages = 255;
  // Pages a report may have at most: MaxPages unless a report split over sheets needs more.
  int32_t PageLimit = MaxPages;
  // The paper of the pages to come, in page units (0.1 mm): A4 portrait unless told.
  int32_t NewPageWidth = 2100, NewPageHeight = 2970;

  TReportBox();
  ~TReportBox() override;

  int32_t PageNumber() const { return FPageNumber; }
  void SetPageNumber(int32_t N);
  int32_t PageCount() const { return static_cast<int32_t>(FPages.size()); }
  TPageBox* CurrentPage() const { return FCurrentPage; }
  TPageBox* Page(int32_t N) const { return FPages[N - 1].get(); } // N from 1

  TPen& Pen() { return FPen; }
  TBrush& Brush() { return FBrush; }
  TFont& Font() { return FFont; }
  int32_t RptOffsetX = 100, RptOffsetY = 100;

  // The client area and scroll positions of the window the pages are shown in, in pixels.
  void SetClientSize(int32_t Width, int32_t Height);
  int32_t ClientWidth() const { return FClientWidth; }
  int32_t ClientHeight() const { return FClientHeight; }
  void SetScroll(int32_t X, int32_t Y);
  int32_t ScrollX() const { return FScrollX; }
  int32_t ScrollY() const { return FScrollY; }

  // The printer printing goes to; without one nothing prints.
  TPrinter* Printer = nullptr;
  // The plan's file name, on every printed sheet and in the document's title; empty for a plan
  // never saved. PrintDate: the date on the sheets, today's when empty.
  std::string PlanName, PrintDate;
  // "Кавелунд — " and the plan's name, or "Без имени".
  std::string DocumentTitle() const;
  // Told whenever the page on view, its place, size or visibility changed.
  TNotifyEvent OnLayout;

  void NewPage();
  // Drops every page, so that the report can be written afresh; the marks are set again.
  void Clear();
  void NextPage();
  void PrevPage();
  void ShowCurrentPage();
  void CenterPage();

  bool PrintMark(int32_t N) const;
  void SetPrintMark(int32_t N, bool Flag);
  void PrintSelected();
  // The page on view as a document of its own, unless the printer is busy with another.
  void PrintCurrentPage();

  void AddLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
  void AddRectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
  void AddText(int32_t X, int32_t Y, const std::string& Text);
  void AddRuler(int32_t X, int32_t Y, int32_t Length, int32_t Orientation, int32_t MetreLength);

private:
  void Layout() { Fire(OnLayout, this); }
  // Hides the page on view and shows page N in its place.
  void TurnTo(int32_t N);
  TSheetFoot Foot(int32_t Sheet, int32_t Sheets) const;

  std::vector<std::unique_ptr<TPageBox>> FPages;
  TPageBox* FCurrentPage = nullptr;
  int32_t FPageNumber = 0;
  std::vector<bool> FPrintMarks; // of the pages made; the others count as marked
  TPen FPen;
  TBrush FBrush;
  TFont FFont;
  int32_t FClientWidth = 0, FClientHeight = 0;
  int32_t FScrollX = 0, FScrollY = 0;
};
