// SPDX-License-Identifier: GPL-3.0-or-later
// TRprtForm: the report window with its page buttons, and the scrolling view of the report box.
#pragma once

#include <QAbstractScrollArea>
#include <QDialog>
#include <QImage>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/DialogHooks.h"
#include "report/ReportBox.h"
#include "report/ReportSheets.h"

class QComboBox;
class QFrame;
class QLabel;
class QPrinter;
class TToolBtn;
class TQtPrinter;
class TQtPdfPrinter;

// Shows the report box's current page where the box places it and passes the client size and
// the scroll positions back to it.
class TReportBoxView : public QAbstractScrollArea {
  Q_OBJECT
public:
  explicit TReportBoxView(TReportBox& Box, QWidget* parent = nullptr);
  ~TReportBoxView() override;
  void SetVerticalScroll(int Value);
  // Lets go of the page drawn last, before the report box drops its pages.
  void Forget();
  // The view's new outer width (scroll bars coming and going leave it alone), before the
  // report box hears of the new client size.
  std::function<void(int Width)> OnResized;

protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

private:
  void Relayout();

  TReportBox& FBox;
  QImage FImage;
  const TPageBox* FImagePage = nullptr; // the page FImage shows
  QTimer FRefine;      // draws the page afresh after a pause in zooming
  bool FExact = false; // the next paint draws the page at its size
  bool FInLayout = false;
};

class TRprtForm : public QDialog {
  Q_OBJECT
public:
  explicit TRprtForm(QWidget* parent = nullptr);
  ~TRprtForm() override;

  TReportBox ReportBox1;
  // Answers the PDF file question and takes the error messages when set.
  const TDialogHooks* Hooks = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* PageLabel = nullptr; // "N / M": the page on view of all
  TReportBoxView* ReportView1 = nullptr;
  TToolBtn *PrevBtn, *NextBtn, *ZoomInBtn, *ZoomOutBtn, *PrnSelectBtn, *AddSelectBtn, *PrnActiveBtn,
      *CloseBtn;
  // The drawings' scale ("По размеру листа", "1:50" ... "1:500") and the paper ("A4", "A3").
  QComboBox *ScaleBox = nullptr, *PaperBox = nullptr;

  // What the two lists show; setting it leaves the pages alone.
  TReportLayout Layout() const;
  void SetLayout(const TReportLayout& Layout);
  // Writes the pages afresh into the emptied report box for a layout the user chose; false
  // refuses the layout (the lists go back to the one before). Without it the lists do nothing.
  std::function<bool(const TReportLayout& Layout)> OnBuild;

  // The printer a job goes to: the one given here, else the system's current printer, else
  // (no printer installed) a PDF file the user names; null when the user declines.
  TPrinter* Printer = nullptr;
  TPrinter* JobPrinter();
  // What the PDF dialog proposes (the plan's name, in the plan's folder), and what the user
  // chose last.
  QString PdfSuggestion = "Report.pdf";
  QString PdfChosen;
  // What the window does when it becomes active: page 1 and the buttons' first states.
  void Activated();

  // Every page's zoom follows the view's width, so the page grows and shrinks with the window;
  // at the window's first size the pages keep the zoom the report gave them.
  void FollowWidth(int Width);

protected:
  void showEvent(QShowEvent* event) override;
  void done(int Result) override;

private:
  TToolBtn* AddButton(int x, const char* picture, const char* hint, bool disabledFace);
  void ZoomButtonsFromPage();
  void ShowPageNumber();
  // Tells the user when the PDF file a job went to could not be written.
  void CheckPdf(TPrinter* Printer);
  void WireButtons();
  // The user chose another scale or paper: the pages are built afresh, page 1 on view.
  void Rebuild();

  std::unique_ptr<QPrinter> FQPrinter;
  std::unique_ptr<TQtPrinter> FPrinter;
  std::unique_ptr<TQtPdfPrinter> FPdf;
  bool FActivated = false;
  int FZoomWidth = 0;  // the view's width at which the pages have their zoom
  int FBuiltWidth = 0; // the view's width the report builder's zooms are meant for
  TReportLayout FLayout;
};

