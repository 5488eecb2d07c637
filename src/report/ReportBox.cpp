// SPDX-License-Identifier: GPL-3.0-or-later
// Page navigation, centring, printing of marked pages and the element-adding operations.
#include "report/ReportBox.h"

#include <algorithm>
#include <ctime>

#include "platform/Translate.h"

namespace {

std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The text takes ten characters and a terminator. When strftime returns 0 the buffer's contents
  // are unspecified, hence the empty string.
  char text[16];
  return std::strftime(text, sizeof text, "%d.%m.%Y", &local) ? text : "";
}

std::string ShownName(const std::string& name) {
  return name.empty() ? Tr("TReportBox", "Без имени") : name;
}

// The first Count characters of a UTF-8 text, never cutting one in two.
std::string FirstCharacters(const std::string& text, size_t count) {
  // Each round takes a lead byte and then its continuation bytes (10xxxxxx). The limit counts
  // characters, so 31 two-byte letters keep all 62 bytes.
  size_t i = 0;
  for (size_t n = 0; i < text.size() && n < count; ++n)
    for (++i; i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; ++i) {
    }
  return text.substr(0, i);
}

} // namespace

TReportBox::TReportBox() = default;

TReportBox::~TReportBox() = default;

// Ignores numbers out of range and leaves both pages' visibility alone, unlike TurnTo;
// PrintSelected relies on this to walk the pages.
void TReportBox::SetPageNumber(int32_t N) {
  if (N == FPageNumber || N <= 0 || N > PageCount()) return;
  FPageNumber = N;
  FCurrentPage = Page(N);
  CenterPage();
}

void TReportBox::SetClientSize(int32_t Width, int32_t Height) {
  FClientWidth = Width;
  FClientHeight = Height;
  CenterPage();
}

void TReportBox::SetScroll(int32_t X, int32_t Y) {
  FScrollX = X;
  FScrollY = Y;
  CenterPage();
}

void TReportBox::CenterPage() {
  TPageBox* p = FCurrentPage;
  if (!p) return;
  // Each axis is settled apart: a 600 pixel page in an 800 pixel client area starts at 100, a
  // larger page starts 5 pixels in. The scroll position then shifts either result.
  p->Left = (FClientWidth >= p->Width() ? (FClientWidth - p->Width()) / 2 : 5) - FScrollX;
  p->Top = (FClientHeight >= p->Height() ? (FClientHeight - p->Height()) / 2 : 5) - FScrollY;
  Layout();
}

void TReportBox::NewPage() {
  // A PageLimit below MaxPages does not lower the limit. At the limit nothing is made and the
  // current page stays, so elements added afterwards land on it.
  if (PageCount() >= std::max(PageLimit, MaxPages)) return;
  FPages.push_back(std::make_unique<TPageBox>());
  TPageBox* page = FPages.back().get();
  page->SetPageWidth(NewPageWidth);
  page->SetPageHeight(NewPageHeight);
  // SetPrintMark may have stored a mark for this page before it existed; that one is kept.
  if (static_cast<int32_t>(FPrintMarks.size()) < PageCount()) FPrintMarks.push_back(true);
  FPageNumber = PageCount();
  // The new page starts hidden as well, until ShowCurrentPage or a page turn shows it.
  if (FCurrentPage) FCurrentPage->SetVisible(false);
  FCurrentPage = page;
  // Attached only after the paper size is set and the page is current, so a later size update
  // centres the right page.
  page->OnChange = [this](TObject*) { CenterPage(); };
  Layout();
}

void TReportBox::Clear() {
  // FCurrentPage points into FPages without owning, so it is dropped before the pages are
  // destroyed. Pointers obtained earlier from Page or CurrentPage dangle after this.
  FCurrentPage = nullptr;
  FPageNumber = 0;
  FPages.clear();
  FPrintMarks.clear();
  Layout();
}

// N is not checked here and a current page must exist; NextPage and PrevPage ensure both, as with
// no pages neither of their conditions holds. The page is centred while still hidden, then shown
// in its final place.
void TReportBox::TurnTo(int32_t N) {
  FPageNumber = N;
  FCurrentPage->SetVisible(false);
  FCurrentPage = Page(N);
  CenterPage();
  FCurrentPage->SetVisible(true);
  Layout();
}

void TReportBox::NextPage() {
  if (FPageNumber < PageCount()) TurnTo(FPageNumber + 1);
}

void TReportBox::PrevPage() {
  if (FPageNumber >= 2) TurnTo(FPageNumber - 1);
}

void TReportBox::ShowCurrentPage() {
  if (!FCurrentPage) return;
  FCurrentPage->SetVisible(true);
  if (FCurrentPage->NeedRefresh()) Fire(FCurrentPage->OnInvalidate, FCurrentPage);
  Layout();
}

bool TReportBox::PrintMark(int32_t N) const {
  if (N < 1 || N > std::max(PageLimit, MaxPages)) return false;
  return N > static_cast<int32_t>(FPrintMarks.size()) || FPrintMarks[N - 1];
}

void TReportBox::SetPrintMark(int32_t N, bool Flag) {
  if (N < 1 || N > std::max(PageLimit, MaxPages)) return;
  // Pages skipped over keep the default: with two marks stored, unmarking page 5 fills in 3 and 4
  // as marked.
  if (N > static_cast<int32_t>(FPrintMarks.size())) FPrintMarks.resize(N, true);
  FPrintMarks[N - 1] = Flag;
}

std::string TReportBox::DocumentTitle() const {
  return Tr("TReportBox", "Кавелунд — ") + ShownName(PlanName);
}

TSheetFoot TReportBox::Foot(int32_t Sheet, int32_t Sheets) const {
  return {ShownName(PlanName), PrintDate.empty() ? Today() : PrintDate, Sheet, Sheets};
}

void TReportBox::PrintSelected() {
  if (!FCurrentPage || !Printer) return;
  // With every page unmarked a job would only feed a blank sheet.
  int32_t sheets = 0;
  // Counted ahead because every foot carries the total. With pages 1, 3 and 4 marked, the sheets
  // read 1 to 3 of 3, not the page numbers.
  for (int32_t n = 1; n <= PageCount(); ++n)
    sheets += PrintMark(n) ? 1 : 0;
  if (sheets == 0) return;
  const int32_t remembered = FPageNumber;
  Printer->SetTitle(DocumentTitle());
  int32_t sheet = 0;
  for (int32_t n = 1; n <= PageCount(); ++n) {
    if (!PrintMark(n)) continue;
    // Each sheet on its page's paper, told before the sheet begins.
    Printer->SetPaper(Page(n)->PageWidth(), Page(n)->PageHeight());
    // sheet still counts the sheets before this one, so the first marked page opens the document,
    // whatever its number.
    if (sheet > 0)
      Printer->NewPage();
    else
      Printer->BeginDoc();
    SetPageNumber(n);
    const TSheetFoot foot = Foot(++sheet, sheets);
    FCurrentPage->PrintPage(*Printer, &foot);
  }
  Printer->EndDoc();
  // Returns to the page that was current before printing, so later additions go where they would
  // have gone.
  SetPageNumber(remembered);
}

void TReportBox::PrintCurrentPage() {
  // Print marks play no part here: the current page prints even when unmarked, as sheet 1 of 1.
  if (!FCurrentPage || !Printer || Printer->Printing()) return;
  Printer->SetTitle(DocumentTitle());
  Printer->SetPaper(FCurrentPage->PageWidth(), FCurrentPage->PageHeight());
  Printer->BeginDoc();
  const TSheetFoot foot = Foot(1, 1);
  FCurrentPage->PrintPage(*Printer, &foot);
  Printer->EndDoc();
}

void TReportBox::AddLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  if (!FCurrentPage) return;
  // The pen's values are copied into the record, so changing the pen later affects only elements
  // added after that.
  FCurrentPage->Elements().AddLine({X1, Y1, X2, Y2, FPen.Color(), FPen.Width(), FPen.Style()});
}

void TReportBox::AddRectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  if (!FCurrentPage) return;
  FCurrentPage->Elements().AddRectangle(
      {X1, Y1, X2, Y2, FPen.Color(), FPen.Width(), FPen.Style(), FBrush.Color(), FBrush.Style()});
}

void TReportBox::AddText(int32_t X, int32_t Y, const std::string& Text) {
  if (!FCurrentPage) return;
  TTextRec r;
  r.X = X;
  r.Y = Y;
  // Stored in millimetres and unscaled; SetTextFont scales it at each drawing, so one record
  // serves both screen and printer.
  r.FontHeight = FFont.Height();
  r.FontPitch = FFont.Pitch();
  r.FontStyle = FFont.Style();
  r.FontCharset = FFont.Charset();
  r.FontName = FirstCharacters(FFont.Name(), TTextRec::MaxFontName);
  r.Text = Text;
  FCurrentPage->Elements().AddText(r);
}

void TReportBox::AddRuler(int32_t X, int32_t Y, int32_t Length, int32_t Orientation,
                          int32_t MetreLength) {
  if (!FCurrentPage) return;
  // Only the brush is taken from the box, since DrawRulerRec draws with its own black pen and
  // font.
  FCurrentPage->Elements().AddRuler(
      {X, Y, Length, Orientation, FBrush.Color(), FBrush.Style(), MetreLength});
}
