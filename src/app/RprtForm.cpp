// SPDX-License-Identifier: GPL-3.0-or-later
// The report window: paging, zooming and print marks over the report box, and its printing.
#include "app/RprtForm.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/Icons.h"
#include "app/ToolBtn.h"
#include "app/WindowPlace.h"
#include "model/TypesDef.h"
#include "platform/FileFailure.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPrinter.h"


// Runs the report window: a scrolling view draws the report box's current page, and the form's
// buttons turn, zoom, mark and print pages. The view tells the box its client size and scroll
// positions, and the box calls the view back when the layout is to be worked out again. The page
// drawn last is kept as an image, so a plain repaint only copies it. A new scale or paper goes
// through Rebuild, which empties the box and has OnBuild fill it; a new width goes through
// OnResized to FollowWidth, which rescales the zoom of every page.
TReportBoxView::TReportBoxView(TReportBox& Box, QWidget* parent)
    : QAbstractScrollArea(parent), FBox(Box) {
  viewport()->setAutoFillBackground(true);
  // Zoom steps in a row show the page scaled; the page is drawn afresh once, after them.
  FRefine.setSingleShot(true);
  FRefine.setInterval(250);
  // FExact makes the next paint pass by the scaled shortcut, so the page is drawn at its new size.
  connect(&FRefine, &QTimer::timeout, this, [this] {
    FExact = true;
    viewport()->update();
  });
  FBox.OnLayout = [this](TObject*) { Relayout(); };
}

TReportBoxView::~TReportBoxView() {
  FBox.OnLayout = nullptr;
}

// The view knows a page by its address only. A new page placed where a dropped one stood could
// pass for the page in FImage, so both are let go before the box is emptied.
void TReportBoxView::Forget() {
  FImagePage = nullptr;
  FImage = QImage();
}

void TReportBoxView::SetVerticalScroll(int Value) {
  verticalScrollBar()->setValue(Value);
}

// The scroll range lets the page be seen whole with its 5-pixel border when it is larger than
// the client area.
void TReportBoxView::Relayout() {
  // Setting a range can move a scroll bar, which comes back through scrollContentsBy to the box;
  // should the box answer with OnLayout, the flag ends the nested call here.
  if (FInLayout) return;
  FInLayout = true;
  const TPageBox* p = FBox.CurrentPage();
  // The 10 is 5 pixels on each side. A page 800 wide in a client area 600 wide gives a range of
  // 0..210; without a page both ranges are 0.
  const int w = p ? p->Width() + 10 : 0, h = p ? p->Height() + 10 : 0;
  const QSize client = viewport()->size();
  horizontalScrollBar()->setRange(0, std::max(0, w - client.width()));
  horizontalScrollBar()->setPageStep(client.width());
  verticalScrollBar()->setRange(0, std::max(0, h - client.height()));
  verticalScrollBar()->setPageStep(client.height());
  // A wheel notch and an arrow key move by lines of text, not by single pixels.
  const int line = fontMetrics().lineSpacing();
  horizontalScrollBar()->setSingleStep(line);
  verticalScrollBar()->setSingleStep(line);
  // Read after the ranges are set, since a smaller range pulls the values in.
  FBox.SetScroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
  FInLayout = false;
  viewport()->update();
}

void TReportBoxView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The owner rescales the pages first, so the client size that follows meets pages that already
  // have their new zoom.
  if (OnResized) OnResized(width());
  FBox.SetClientSize(viewport()->width(), viewport()->height());
  Relayout();
}

// The distances are not needed: the box takes the absolute positions and places the page by them.
void TReportBoxView::scrollContentsBy(int, int) {
  FBox.SetScroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void TReportBoxView::paintEvent(QPaintEvent*) {
  TPageBox* p = FBox.CurrentPage();
  if (!p || !p->Visible()) return;
  const QSize size(p->Width(), p->Height());
  QPainter painter(viewport());
  // The shortcut is for the same page with unchanged elements and another size. A different page,
  // or one that asks for a refresh, is drawn in full at once.
  if (p == FImagePage && !p->NeedRefresh() && FImage.size() != size && !FImage.isNull() &&
      !FExact) {
    // A zoom step: the page drawn before, scaled, at once; drawn afresh once the zooming pauses.
    painter.drawImage(QRect(QPoint(p->Left, p->Top), size), FImage);
    // Starting a running timer begins its 250 ms anew, so a row of zoom steps ends in one fresh
    // drawing after the last of them.
    FRefine.start();
    return;
  }
  FExact = false;
  // Drawn again only when the page, its size or its elements changed.
  if (p != FImagePage || FImage.size() != size || p->NeedRefresh()) {
    // This full drawing does the work the timer was waiting to do.
    FRefine.stop();
    if (FImage.size() != size) FImage = QImage(size, QImage::Format_RGB32);
    TQtCanvas canvas(&FImage);
    p->Paint(canvas);
    canvas.Release();
    FImagePage = p;
  }
  painter.drawImage(p->Left, p->Top, FImage);
}

// The order of steps counts here: the window is laid out at 600 by 500 first, the box and the two
// widths take their values from that, and only then is the resize callback set and the window put
// in its place.
TRprtForm::TRprtForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Отчет"));
  resize(600, 500);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  Panel1 = new QFrame;
  Panel1->setFixedHeight(33);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  column->addWidget(Panel1);
  ReportView1 = new TReportBoxView(ReportBox1);
  column->addWidget(ReportView1, 1);

  ReportBox1.RptOffsetX = ReportBox1.RptOffsetY = 50;
  ReportBox1.Font().SetName("Arial");
  ReportBox1.Font().SetHeight(10);
  ReportBox1.Font().SetStyle(fsBold | fsItalic);

  // The left edges step by 32 pixels, a button of 30 and a gap of 2.
  PrevBtn = AddButton(2, "prevpage", QT_TR_NOOP("Предыдущая страница"), true);
  NextBtn = AddButton(34, "nextpage", QT_TR_NOOP("Следующая страница"), true);
  ZoomInBtn = AddButton(66, "zoomin", QT_TR_NOOP("Увеличение"), true);
  ZoomOutBtn = AddButton(98, "zoomout", QT_TR_NOOP("Уменьшение"), true);
  PrnSelectBtn = AddButton(130, "printsel", QT_TR_NOOP("Печать выделенных страниц"), true);
  AddSelectBtn = AddButton(162, "markpage", QT_TR_NOOP("Выделение для печати"), false);
  PrnActiveBtn = AddButton(194, "printpage", QT_TR_NOOP("Печать текущей страницы"), true);
  CloseBtn = AddButton(226, "close", QT_TR_NOOP("Выход"), false);
  PageLabel = new QLabel(Panel1);
  PageLabel->setGeometry(266, 2, 80, 30);
  ScaleBox = new QComboBox(Panel1);
  ScaleBox->setGeometry(350, 4, 150, 26);
  ScaleBox->setToolTip(tr("Масштаб чертежей"));
  // The scale travels as the item's data, not its text, and 0 stands for fitting the sheet; Layout
  // reads it back.
  ScaleBox->addItem(tr("По размеру листа"), 0);
  for (int32_t scale : ReportScales)
    ScaleBox->addItem(QString("1:%1").arg(scale), scale);
  PaperBox = new QComboBox(Panel1);
  PaperBox->setGeometry(505, 4, 60, 26);
  PaperBox->setToolTip(tr("Формат листа"));
  PaperBox->addItem("A4", int(TPaper::A4));
  PaperBox->addItem("A3", int(TPaper::A3));
  // QComboBox sends activated only when the user picks an item, so SetLayout can move the lists
  // without starting a rebuild.
  for (QComboBox* b : {ScaleBox, PaperBox})
    connect(b, &QComboBox::activated, this, [this] { Rebuild(); });
  WireButtons();
  // Lays the widgets out now instead of at the first show; the sizes read below would otherwise
  // not be the final ones.
  layout()->activate();
  ReportBox1.SetClientSize(ReportView1->viewport()->width(), ReportView1->viewport()->height());
  FZoomWidth = FBuiltWidth = ReportView1->width();
  ReportView1->OnResized = [this](int width) { FollowWidth(width); };
  // Comes after OnResized is set: if the window gets another size here, FZoomWidth follows it
  // while FBuiltWidth keeps the width the builder's zooms are meant for.
  PlaceWindow(*this, "ReportWindow", {600, 500});
}

// Scales each zoom by the ratio of the new width to the last one: zoom 100 at width 600 becomes
// 150 at 900. Pages are numbered from 1. With no pages only the width is noted, so pages added
// later count as made for it.
void TRprtForm::FollowWidth(int Width) {
  if (FZoomWidth <= 0 || Width <= 0 || Width == FZoomWidth) return;
  for (int32_t n = 1; n <= ReportBox1.PageCount(); ++n) {
    TPageBox* page = ReportBox1.Page(n);
    page->SetZoom(RoundHalfEven(double(page->Zoom()) * Width / FZoomWidth));
  }
  FZoomWidth = Width;
  if (const TPageBox* page = ReportBox1.CurrentPage()) {
    ZoomInBtn->setEnabled(page->Zoom() < 500);
    ZoomOutBtn->setEnabled(page->Zoom() > 25);
  }
}

TReportLayout TRprtForm::Layout() const {
  return {ScaleBox->currentData().toInt(), static_cast<TPaper>(PaperBox->currentData().toInt())};
}

void TRprtForm::SetLayout(const TReportLayout& Layout) {
  FLayout = Layout;
  // findData gives -1 for a value that is not in the list; the first item is then shown.
  ScaleBox->setCurrentIndex(std::max(0, ScaleBox->findData(Layout.Scale)));
  PaperBox->setCurrentIndex(std::max(0, PaperBox->findData(int(Layout.Paper))));
}

void TRprtForm::Rebuild() {
  const TReportLayout chosen = Layout();
  // Picking the item already on show ends here, as does a form without a builder.
  if (chosen == FLayout || !OnBuild) return;
  // Has to come before Clear, while the page the view remembers still exists.
  ReportView1->Forget();
  ReportBox1.Clear();
  if (!OnBuild(chosen)) {
    // On a refusal the lists go back, whatever the refused build left is cleared, and the pages of
    // the former layout are built again.
    SetLayout(FLayout);
    ReportBox1.Clear();
    OnBuild(FLayout);
  } else {
    FLayout = chosen;
  }
  // The new pages have the builder's zooms; they follow the view's width as the old ones did.
  const int width = ReportView1->width();
  // Going back to the builder's width lets FollowWidth bring the new pages to the present one in a
  // single step: pages built for 600 and shown at 900 get one and a half times their zoom.
  FZoomWidth = FBuiltWidth;
  FollowWidth(width);
  ReportBox1.ShowCurrentPage();
  // Activated can disable this button but does not enable it, so it is enabled here first when
  // there is a second page.
  NextBtn->setEnabled(ReportBox1.PageCount() > 1);
  FActivated = false;
  Activated();
  // FollowWidth leaves the zoom buttons alone when the width is the same, and page 1 is chosen
  // only after it, so the limits are looked at once more.
  if (const TPageBox* page = ReportBox1.CurrentPage()) {
    ZoomInBtn->setEnabled(page->Zoom() < 500);
    ZoomOutBtn->setEnabled(page->Zoom() > 25);
  }
}

// The place is noted before QDialog::done hides the window.
void TRprtForm::done(int Result) {
  KeepWindowPlace(*this, "ReportWindow");
  QDialog::done(Result);
}

TRprtForm::~TRprtForm() {
  // The printers are declared after ReportBox1 and so are destroyed before it; the box must not
  // hold a pointer to one of them by then.
  ReportBox1.Printer = nullptr;
}

// The hint arrives marked with QT_TR_NOOP and is translated here. The buttons made without a
// disabled face are ones the form does not disable.
TToolBtn* TRprtForm::AddButton(int x, const char* picture, const char* hint, bool disabledFace) {
  auto* b = new TToolBtn(Panel1);
  b->setGeometry(x, 2, 30, 30);
  b->SetFlat(false);
  b->setToolTip(tr(hint));
  const QPixmap face = ButtonFace(picture, 24);
  b->SetFaceEnable(face);
  if (disabledFace) b->SetFaceDisable(DisabledFace(face));
  return b;
}

TPrinter* TRprtForm::JobPrinter() {
  if (Printer) return Printer;
  if (!QPrinterInfo::defaultPrinter().isNull()) {
    // Made at the first job and kept for later ones. FPrinter works on the QPrinter by plain
    // pointer, so FQPrinter is declared first and destroyed after it.
    if (!FPrinter) {
      FQPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
      FPrinter = std::make_unique<TQtPrinter>(FQPrinter.get());
    }
    return FPrinter.get();
  }
  // Without a printer the pages can still be kept: as a PDF file of A4 sheets.
  const QString path =
      Hooks && Hooks->ReportPdfPath
          ? Hooks->ReportPdfPath(PdfSuggestion)
          : QFileDialog::getSaveFileName(this, tr("Сохранить отчет в PDF"),
                                         PdfSuggestion, tr("Отчеты PDF (*.pdf)"));
  if (path.isEmpty()) return nullptr;
  PdfChosen = path;
  // The box may still point to the PDF printer of an earlier job, which the assignment below
  // destroys.
  ReportBox1.Printer = nullptr;
  FPdf = std::make_unique<TQtPdfPrinter>(path);
  return FPdf.get();
}

void TRprtForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A window can be shown more than once; only the first show goes to page 1, later ones keep the
  // page on view.
  if (!FActivated) Activated();
}

void TRprtForm::Activated() {
  FActivated = true;
  ReportBox1.SetPageNumber(1);
  PrevBtn->setEnabled(false);
  if (ReportBox1.PageCount() <= 1) NextBtn->setEnabled(false);
  // The page number is set before this, because the button's OnChange writes its state to the page
  // the box is on.
  AddSelectBtn->SetDown(ReportBox1.PrintMark(1));
  ShowPageNumber();
}

void TRprtForm::ShowPageNumber() {
  PageLabel->setText(QString("%1 / %2").arg(ReportBox1.PageNumber()).arg(ReportBox1.PageCount()));
}

void TRprtForm::CheckPdf(TPrinter* printer) {
  // Only a job that went to the PDF printer is looked at; a declined question or another printer
  // passes without a message.
  if (!printer || printer != FPdf.get() || FPdf->Ok()) return;
  const QString message =
      FPdf->Error() ? QString::fromStdString(FileFailureText(
                          TFileAction::WriteReport, FPdf->FileName().toStdString(), &*FPdf->Error()))
                    : tr("Не удалось записать отчет «%1».").arg(FPdf->FileName());
  if (Hooks && Hooks->ReportError)
    Hooks->ReportError(message);
  else
    QMessageBox::critical(this, QApplication::applicationName(), message);
}

// Needs a current page, which it uses without a test; its callers come here only after turning to
// a page within the count.
void TRprtForm::ZoomButtonsFromPage() {
  ShowPageNumber();
  AddSelectBtn->SetDown(ReportBox1.PrintMark(ReportBox1.PageNumber()));
  const int32_t zoom = ReportBox1.CurrentPage()->Zoom();
  ZoomInBtn->setEnabled(zoom < 500);
  ZoomOutBtn->setEnabled(zoom > 25);
}

void TRprtForm::WireButtons() {
  // A one-shot button acts on the way down and puts itself up again.
  auto oneShot = [](TToolBtn* b, const std::function<void()>& work) {
    // The work is copied into the handler, as the parameter refers to a temporary that is gone
    // once the wiring is done.
    b->OnChange = [work](TToolBtn* s) {
      if (!s->Down()) return;
      work();
      s->SetDown(false);
    };
  };
  TReportBox& box = ReportBox1;
  oneShot(PrevBtn, [this, &box] {
    if (box.PageNumber() > 1) {
      box.PrevPage();
      ZoomButtonsFromPage();
    }
    if (box.PageNumber() == 1) PrevBtn->setEnabled(false);
    if (box.PageNumber() < box.PageCount()) NextBtn->setEnabled(true);
  });
  oneShot(NextBtn, [this, &box] {
    if (box.PageNumber() < box.PageCount()) {
      box.NextPage();
      ZoomButtonsFromPage();
    }
    if (box.PageNumber() == box.PageCount()) NextBtn->setEnabled(false);
    if (box.PageNumber() > 1) PrevBtn->setEnabled(true);
  });
  oneShot(ZoomInBtn, [this, &box] {
    TPageBox* page = box.CurrentPage();
    if (!page) return;
    // Each step is half as much again, held to 500: 100 goes to 150 and then 225, while 400 would
    // give 600 and stops at 500. At the limit the button disables itself.
    int32_t v = RoundHalfEven(page->Zoom() * 1.5);
    if (v >= 500) {
      ZoomInBtn->setEnabled(false);
      v = 500;
    }
    page->SetZoom(v);
    ZoomOutBtn->setEnabled(true);
  });
  oneShot(ZoomOutBtn, [this, &box] {
    TPageBox* page = box.CurrentPage();
    if (!page) return;
    // The way back divides by 1.5 and is held to 25: 150 goes to 100, while 30 would give 20 and
    // stops at 25.
    int32_t v = RoundHalfEven(page->Zoom() / 1.5);
    if (v <= 25) {
      ZoomOutBtn->setEnabled(false);
      v = 25;
    }
    page->SetZoom(v);
    ZoomInBtn->setEnabled(true);
  });
  // Not a one-shot: the button stays down or up, and its state is the print mark of the page on
  // view.
  AddSelectBtn->OnChange = [&box](TToolBtn* b) { box.SetPrintMark(box.PageNumber(), b->Down()); };
  oneShot(PrnSelectBtn, [this, &box] {
    if (!box.CurrentPage()) return;
    box.Printer = JobPrinter();
    box.PrintSelected();
    CheckPdf(box.Printer);
  });
  oneShot(PrnActiveBtn, [this, &box] {
    if (!box.CurrentPage()) return;
    TPrinter* printer = JobPrinter();
    // Tested before the box is given the printer, so a declined question or a job still running
    // leaves the box's printer as it was.
    if (!printer || printer->Printing()) return;
    box.Printer = printer;
    box.PrintCurrentPage();
    CheckPdf(printer);
  });
  CloseBtn->OnChange = [this](TToolBtn* b) {
    if (!b->Down()) return;
    // The button goes up before the window closes, so the handler touches nothing after close().
    b->SetDown(false);
    close();
  };
}
