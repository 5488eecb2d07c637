// SPDX-License-Identifier: GPL-3.0-or-later
// Page sizes and zoom rules, page navigation and centring, print marks and element recording.
#include <gtest/gtest.h>

#include "ReportFakes.h"
#include "report/ReportBox.h"

// Drives TPageBox and TReportBox through their public calls and checks the numbers they yield,
// with no window or real printer. The PageBox tests set zoom, size and pixel density on a lone
// page, then read its size or the figures it draws on a RecordingCanvas. The ReportBox tests add
// pages first, because elements go to the current page and are dropped when there is none; then
// they show, place or print them. Print results come back through a FakePrinter, whose sheet
// records start anew with each BeginDoc.
TEST(PageBox, SizeFollowsZoomWithHalvesToEven) {
  TPageBox p;
  EXPECT_EQ(p.Width(), 210);
  EXPECT_EQ(p.Height(), 297);
  p.SetZoom(250);
  EXPECT_EQ(p.Width(), 525);
  EXPECT_EQ(p.Height(), 742); // 742.5
  // 297 * 1.6 = 475.2 goes down to 475, an ordinary rounding beside the tie above.
  p.SetZoom(160);
  EXPECT_EQ(p.Width(), 336);
  EXPECT_EQ(p.Height(), 475);
}

// Each case takes a fresh page at zoom 100, so a result of 100 means the value was refused. The
// lower limit depends on the page width: zoom times width must exceed 50000, and 2100 units give
// 48300 at 23 but 50400 at 24. The upper limit is 500 itself.
TEST(PageBox, ZoomLimits) {
  const struct {
    int32_t Value, Result;
  } cases[] = {{23, 100}, {24, 24}, {501, 100}, {500, 500}, {9, 100}};
  for (const auto& c : cases) {
    TPageBox p;
    p.SetZoom(c.Value);
    EXPECT_EQ(p.Zoom(), c.Result) << c.Value;
  }
}

// A refused zoom keeps the one before it, here 24, while a new width that makes the present zoom
// too small resets it to 100.
TEST(PageBox, NarrowPageRaisesTheZoom) {
  TPageBox p;
  p.SetZoom(24);
  p.SetZoom(10); // too small for A4: ignored
  EXPECT_EQ(p.Zoom(), 24);
  // Height has no part in the rule: 10 * 2100 = 21000 is too small however tall the page is.
  p.SetPageHeight(12000);
  p.SetZoom(10); // still too narrow
  EXPECT_EQ(p.Zoom(), 24);
  TPageBox q;
  q.SetZoom(24);
  q.SetPageWidth(500); // 24 * 500 <= 50000
  EXPECT_EQ(q.Zoom(), 100);
  EXPECT_EQ(q.Width(), 50);
  q.SetPageWidth(499); // out of range
  EXPECT_EQ(q.PageWidth(), 500);
  // Pixel density is clamped to 1..10, where a bad zoom or width is ignored. At 10 the 50 pixels
  // of this page become 500.
  q.SetPixPerMM(0);
  EXPECT_EQ(q.PixPerMM(), 1);
  q.SetPixPerMM(40);
  EXPECT_EQ(q.PixPerMM(), 10);
  EXPECT_EQ(q.Width(), 500);
}

// The order of the figures matters: margins come after the elements to hide whatever overhangs
// them, and the frame comes last so that the margins cannot cover it.
TEST(PageBox, PaintCoversTheMarginsAndFramesThePage) {
  TPageBox p;
  TLineRec into{0, 0, 2100, 2970, clRed, 1, TPenStyle::psSolid};
  p.Elements().AddLine(into);
  EXPECT_TRUE(p.NeedRefresh());
  RecordingCanvas c;
  p.Paint(c);
  EXPECT_FALSE(p.NeedRefresh());
  std::string kinds;
  for (const TFigure& f : c.Figures)
    kinds += f.Kind;
  EXPECT_EQ(kinds, "RLRRRRR");     // background, the line, four margins, frame
  // At zoom 100 a margin of 100 units is 10 pixels, so the right one starts at 210 - 10 = 200 and
  // the bottom one at 297 - 10 = 287.
  EXPECT_EQ(c.Figures[2].Y2, 10);  // top margin
  EXPECT_EQ(c.Figures[3].X1, 200); // right margin
  EXPECT_EQ(c.Figures[4].Y1, 287); // bottom margin
  EXPECT_EQ(c.Figures[6].X2, 210); // frame
  EXPECT_EQ(c.Brush().Style(), TBrushStyle::bsClear);
}

TEST(PageBox, PrintFillsThePrintableWidth) {
  TPageBox p;
  p.Elements().AddLine({1000, 1000, 2000, 1000, clBlack, 1, TPenStyle::psSolid});
  FakePrinter printer;
  printer.Width = 4960; // 600 dpi A4
  printer.BeginDoc();
  p.PrintPage(printer);
  // Taken while the document is still open, since EndDoc empties the surface's figures.
  const auto figures = printer.Surface.Figures;
  ASSERT_EQ(figures.size(), 5u);  // no background, no frame
  EXPECT_EQ(figures[0].X1, 2362); // scale round(4960 / 2100 * 1000) = 2362
  // The pen grows with the paper too: a recorded width of 1 would be a hairline at this
  // resolution.
  EXPECT_EQ(figures[0].PenWidth, 12);
  EXPECT_EQ(figures[1].Kind, 'R');
}

namespace {

// A box of six pages, each with its number as a text.
void SixPages(TReportBox& box) {
  // The text identifies the page once printed, as SheetTexts holds only texts. The box is left
  // with page 6 current.
  for (int i = 1; i <= 6; ++i) {
    box.NewPage();
    box.AddText(0, 0, "page " + std::to_string(i));
  }
}

} // namespace

TEST(ReportBox, NewPagesAreAppendedHiddenAndBecomeCurrent) {
  TReportBox box;
  EXPECT_EQ(box.PageNumber(), 0);
  EXPECT_EQ(box.CurrentPage(), nullptr);
  box.AddLine(0, 0, 1, 1); // no page: nothing
  box.NewPage();
  box.NewPage();
  EXPECT_EQ(box.PageNumber(), 2);
  EXPECT_EQ(box.CurrentPage(), box.Page(2));
  EXPECT_FALSE(box.Page(2)->Visible());
  // The line added before there was a page was dropped, not kept for the first one.
  EXPECT_EQ(box.Page(1)->Elements().PaintOrder.Count(), 0);
  box.ShowCurrentPage();
  EXPECT_TRUE(box.Page(2)->Visible());
  // 302 pages are asked for in all; those past the limit of 255 are silently not added.
  for (int i = 0; i < 300; ++i)
    box.NewPage();
  EXPECT_EQ(box.PageCount(), 255);
}

TEST(ReportBox, NavigationStopsAtTheEndsAndShowsOnePage) {
  TReportBox box;
  SixPages(box);
  box.SetPageNumber(1);
  box.ShowCurrentPage();
  box.PrevPage();
  EXPECT_EQ(box.PageNumber(), 1);
  for (int i = 0; i < 8; ++i)
    box.NextPage();
  EXPECT_EQ(box.PageNumber(), 6);
  // Counts the visible pages, so a page left showing after a step would fail the test even though
  // page 6 is shown.
  int visible = 0;
  for (int n = 1; n <= 6; ++n)
    visible += box.Page(n)->Visible();
  EXPECT_EQ(visible, 1);
  EXPECT_TRUE(box.Page(6)->Visible());
  // Numbers outside 1..6 are ignored, not clamped: the current page stays 6 even after 0.
  box.SetPageNumber(0);
  box.SetPageNumber(7);
  EXPECT_EQ(box.PageNumber(), 6);
  box.SetPageNumber(3); // changes the current page, not what is shown
  EXPECT_EQ(box.CurrentPage(), box.Page(3));
  EXPECT_TRUE(box.Page(6)->Visible());
}

TEST(ReportBox, CentresThePageOrKeepsItNearTheCorner) {
  TReportBox box;
  box.NewPage();
  box.CurrentPage()->SetZoom(250); // 525 x 742
  box.SetClientSize(600, 800);
  // Spare space is halved and rounded down: (600 - 525) / 2 = 37.5 gives 37, and (800 - 742) / 2 =
  // 29.
  EXPECT_EQ(box.CurrentPage()->Left, 37);
  EXPECT_EQ(box.CurrentPage()->Top, 29);
  box.SetClientSize(600, 500);
  box.SetScroll(0, 50);
  // 742 pixels do not fit in 500, so the page starts 5 pixels from the edge, less the scroll.
  EXPECT_EQ(box.CurrentPage()->Top, 5 - 50);
  box.CurrentPage()->SetZoom(400); // 840 wide: re-centred by its size change
  box.SetScroll(20, 0);
  EXPECT_EQ(box.CurrentPage()->Left, 5 - 20);
}

TEST(ReportBox, PrintsTheMarkedPagesOneSheetEach) {
  TReportBox box;
  SixPages(box);
  box.SetPageNumber(5);
  FakePrinter printer;
  box.PrintSelected(); // no printer: nothing
  box.Printer = &printer;
  box.SetPrintMark(2, false);
  box.SetPrintMark(4, false);
  EXPECT_TRUE(box.PrintMark(1));
  EXPECT_FALSE(box.PrintMark(2));
  box.PrintDate = "21.12.2026";
  box.PrintSelected();
  // One document also proves that the call made without a printer started nothing.
  EXPECT_EQ(printer.Docs, 1);
  EXPECT_EQ(printer.Sheets, 4);
  EXPECT_EQ(printer.Title, "Кавелунд — Без имени");
  // Each sheet ends with its title block, counting the sheets of the document.
  const std::vector<std::vector<std::string>> sheets = {
      {"page 1", "Без имени", "21.12.2026", "Страница 1 из 4"},
      {"page 3", "Без имени", "21.12.2026", "Страница 2 из 4"},
      {"page 5", "Без имени", "21.12.2026", "Страница 3 из 4"},
      {"page 6", "Без имени", "21.12.2026", "Страница 4 из 4"}};
  EXPECT_EQ(printer.SheetTexts, sheets);
  // Printing goes through other pages, yet page 5 must still be current, as PrintCurrentPage below
  // relies on it.
  EXPECT_EQ(box.PageNumber(), 5);
  EXPECT_FALSE(printer.Printing());

  box.PlanName = "Офис 2.kdf";
  box.PrintCurrentPage();
  EXPECT_EQ(printer.Title, "Кавелунд — Офис 2.kdf");
  const std::vector<std::vector<std::string>> one = {
      {"page 5", "Офис 2.kdf", "21.12.2026", "Страница 1 из 1"}};
  EXPECT_EQ(printer.SheetTexts, one);

  for (int n = 1; n <= 6; ++n)
    box.SetPrintMark(n, false);
  box.PrintSelected(); // nothing marked: no job, no blank sheet
  EXPECT_EQ(printer.Docs, 2);
}

TEST(ReportBox, ElementsRecordTheCurrentAttributes) {
  TReportBox box;
  box.NewPage();
  box.Pen().SetColor(clRed);
  box.Pen().SetWidth(3);
  box.Pen().SetStyle(TPenStyle::psDot);
  box.Brush().SetColor(clBlue);
  box.Brush().SetStyle(TBrushStyle::bsDiagCross);
  box.Font().SetName(std::string(40, 'F'));
  box.Font().SetHeight(7);
  box.Font().SetStyle(fsUnderline);
  box.Font().SetColor(clRed);
  box.AddLine(1, 2, 3, 4);
  box.AddRectangle(5, 6, 7, 8);
  box.AddText(9, 10, "Плитка");
  box.AddRuler(11, 12, 1300, 1, 165);
  const TPageElements& e = box.CurrentPage()->Elements();
  // Each kind has its own list, indexed from 0, while PaintOrder has one entry for every element
  // of any kind.
  EXPECT_EQ(e.PaintOrder.Count(), 4);
  const TLineRec l = e.Lines.Get(0);
  EXPECT_EQ(l.PenColor, clRed);
  EXPECT_EQ(l.PenWidth, 3);
  EXPECT_EQ(l.PenStyle, TPenStyle::psDot);
  const TRectRec r = e.Rectangles.Get(0);
  EXPECT_EQ(r.BrushColor, clBlue);
  EXPECT_EQ(r.BrushStyle, TBrushStyle::bsDiagCross);
  const TTextRec t = e.Texts.Get(0);
  EXPECT_EQ(t.FontName, std::string(31, 'F'));
  EXPECT_EQ(t.FontHeight, 7);
  EXPECT_EQ(t.FontStyle, fsUnderline);
  EXPECT_EQ(t.Text, "Плитка");
  box.Font().SetName("Шрифт с очень длинным русским именем для отчета");
  box.AddText(0, 0, "x");
  EXPECT_EQ(e.Texts.Get(1).FontName, "Шрифт с очень длинным русским и"); // 31 letters, not bytes
  const TRulerRec u = e.Rulers.Get(0);
  EXPECT_EQ(u.Length, 1300);
  EXPECT_EQ(u.Orientation, 1);
  EXPECT_EQ(u.MetreLength, 165);
  EXPECT_EQ(u.BrushStyle, TBrushStyle::bsDiagCross);
}
