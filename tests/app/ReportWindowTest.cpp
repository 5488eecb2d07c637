// SPDX-License-Identifier: GPL-3.0-or-later
// The report command of the main window and the report window's paging, zoom and printing.
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "app/RprtForm.h"
#include "app/ToolBtn.h"
#include "platform/qt/QtCanvas.h"
#include "report/FullReport.h"
#include "report/ReportFakes.h"

namespace {

using Report = MainWindow;

// A built report window: the six pages and the cutting list of a small plan, as the report
// command makes it.
struct BuiltForm {
  TStorage Storage;
  TRprtForm Form;
  FakePrinter Printer;
  BuiltForm() {
    AddRect(Storage, 1, 0, 0, 4000, 3000);
    BuildReport(Storage, Form.ReportBox1, ",");
    Form.ReportBox1.ShowCurrentPage();
    Form.Printer = &Printer;
    Form.Activated();
  }
  void Click(TToolBtn* b) { b->SetDown(!b->Down()); }
};

} // namespace

TEST_F(Report, CommandBuildsTheReportAndRestoresTheContour) {
  auto w = Open();
  AddRect(w->Storage1, 3, 1000, 1000, 5000, 4000);
  w->Storage1.Contours().SelectContour(7);
  int shown = 0;
  w->Hooks().ReportForm = [&](TRprtForm& f) {
    ++shown;
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Отчет"));
    EXPECT_EQ(f.ReportBox1.PageCount(), 7);
    EXPECT_EQ(f.ReportBox1.PageNumber(), 1);
    EXPECT_TRUE(f.ReportBox1.Page(1)->Visible());
    EXPECT_EQ(f.ReportView1->verticalScrollBar()->value(), 50);
    EXPECT_EQ(f.ReportBox1.CurrentPage()->Top, 5 - 50);
    EXPECT_EQ(w->Storage1.Results().RealArea, 12000000); // measured for the report
    // Laid out for the report, though "Подсчет" was never pressed.
    EXPECT_GT(w->Storage1.Results().SlabCount, 0);
    EXPECT_TRUE(w->Storage1.LayoutCurrent());
    EXPECT_EQ(f.ReportBox1.Placement.OriginX,
              f.ReportBox1.RptOffsetX + RoundHalfEven((2100 - 40000 * 0.04125) / 4));
  };
  EXPECT_TRUE(w->RprtBtn->isEnabled());
  w->MenuOf(w->RprtBtn)->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(w->RprtBtn->Down());
  EXPECT_EQ(w->Storage1.Contours().CurrentContour(), 7);

  w->Storage1.Contours().SelectContour(3);
  w->Storage1.Contours().ClearContour();
  w->RprtBtn->SetDown(true); // no points: no window
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(w->RprtBtn->Down());
}

// The scale and paper lists build the pages afresh, page 1 on view, and are kept for the next
// report; a scale needing too many sheets is refused with a word and the lists go back.
TEST_F(Report, ScaleAndPaperRebuildThePages) {
  auto w = Open();
  AddRect(w->Storage1, 1, 1000, 1000, 21000, 16000); // 20 x 15 m: 3 x 2 A4 sheets at 1:50
  const auto choose = [](QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
  };
  int shown = 0;
  w->Hooks().ReportForm = [&](TRprtForm& f) {
    ++shown;
    TReportBox& box = f.ReportBox1;
    if (shown == 2) {
      EXPECT_EQ(f.Layout(), (TReportLayout{50, TPaper::A3})) << "the last choice is kept";
      EXPECT_EQ(box.Page(2)->PageWidth(), 2970);
      return;
    }
    const int32_t fitted = box.PageCount();
    EXPECT_EQ(f.Layout(), TReportLayout{});
    f.NextBtn->SetDown(true);
    choose(f.ScaleBox, 1); // 1:50
    EXPECT_EQ(box.PageCount(), fitted + 5 * 5);
    EXPECT_EQ(box.PageNumber(), 1);
    EXPECT_TRUE(box.Page(1)->Visible());
    EXPECT_FALSE(f.PrevBtn->isEnabled());
    EXPECT_TRUE(f.NextBtn->isEnabled());
    EXPECT_EQ(f.PageLabel->text(), QString("1 / %1").arg(box.PageCount()));
    EXPECT_EQ(box.Page(2)->Elements().Texts.Get(1).Text, "Лист 1 из 6, масштаб 1:50");
    choose(f.PaperBox, 1); // A3: 2 x 1 sheets
    EXPECT_EQ(box.PageCount(), fitted + 5);
    EXPECT_EQ(box.Page(2)->PageWidth(), 2970);
    EXPECT_EQ(w->ReportLayout, (TReportLayout{50, TPaper::A3}));
    // A far column makes the plan 200 m across: 1:50 on A4 would take hundreds of sheets.
    AddRect(w->Storage1, 2, 200000, 200000, 201000, 201000);
    choose(f.PaperBox, 0);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("чертеж занял бы")) << errors[0].toStdString();
    EXPECT_EQ(f.Layout(), (TReportLayout{50, TPaper::A3}));
    EXPECT_GT(box.PageCount(), 0);
    w->Storage1.Contours().SelectContour(2);
    w->Storage1.Contours().ClearContour();
  };
  w->MenuOf(w->RprtBtn)->trigger();
  w->MenuOf(w->RprtBtn)->trigger();
  EXPECT_EQ(shown, 2);
  w->Hooks().ReportForm = nullptr;
}

TEST_F(Report, SheetsNameThePlanOnceItHasAFile) {
  auto w = Open();
  AddRect(w->Storage1, 1, 0, 0, 4000, 3000);
  std::vector<std::string> names;
  w->Hooks().ReportForm = [&](TRprtForm& f) { names.push_back(f.ReportBox1.PlanName); };
  w->RprtBtn->SetDown(true);
  paths.push_back(QString::fromStdString(dir / "Этаж 2.kdf"));
  w->SaveBtn->SetDown(true);
  w->RprtBtn->SetDown(true);
  w->NewBtn->SetDown(true);
  AddRect(w->Storage1, 1, 0, 0, 4000, 3000);
  w->RprtBtn->SetDown(true);
  // Empty stands for "Без имени" on the sheets.
  EXPECT_EQ(names, (std::vector<std::string>{"", "Этаж 2.kdf", ""}));
}

TEST(ReportWindow, OpensOnPageOneAndPagesToTheEnds) {
  BuiltForm b;
  TRprtForm& f = b.Form;
  EXPECT_EQ(f.PageLabel->text(), "1 / 7");
  EXPECT_FALSE(f.PrevBtn->isEnabled());
  EXPECT_TRUE(f.NextBtn->isEnabled());
  EXPECT_TRUE(f.AddSelectBtn->Down());
  for (int i = 0; i < 6; ++i)
    b.Click(f.NextBtn);
  EXPECT_EQ(f.ReportBox1.PageNumber(), 7);
  EXPECT_EQ(f.PageLabel->text(), "7 / 7");
  EXPECT_FALSE(f.NextBtn->isEnabled());
  EXPECT_TRUE(f.PrevBtn->isEnabled());
  EXPECT_FALSE(f.NextBtn->Down());
  for (int i = 0; i < 6; ++i)
    b.Click(f.PrevBtn);
  EXPECT_EQ(f.ReportBox1.PageNumber(), 1);
  EXPECT_EQ(f.PageLabel->text(), "1 / 7");
  EXPECT_FALSE(f.PrevBtn->isEnabled());
  EXPECT_TRUE(f.NextBtn->isEnabled());
}

// A zoom step shows the page drawn before, scaled, at once; after the pause the view holds the
// page drawn afresh at its new size, not the scaled picture.
TEST(ReportWindow, AZoomStepShowsTheScaledPageThenThePageDrawnAfresh) {
  BuiltForm b;
  TRprtForm& f = b.Form;
  f.resize(900, 700);
  f.show();
  QWidget* view = f.ReportView1->viewport();
  const QImage before = view->grab().toImage();
  b.Click(f.ZoomInBtn);
  const QImage scaled = view->grab().toImage();
  QTest::qWait(600);
  const QImage fresh = view->grab().toImage();
  TPageBox& page = *f.ReportBox1.CurrentPage();
  QImage drawn(page.Width(), page.Height(), QImage::Format_RGB32);
  TQtCanvas canvas(&drawn);
  page.Paint(canvas);
  canvas.Release();
  const QRect shown = QRect(page.Left, page.Top, page.Width(), page.Height()) & fresh.rect();
  ASSERT_FALSE(shown.isEmpty());
  const QImage part = fresh.copy(shown).convertToFormat(QImage::Format_RGB32);
  const QImage expected = drawn.copy(shown.translated(-page.Left, -page.Top));
  EXPECT_EQ(part, expected);
  EXPECT_NE(scaled, before);
  EXPECT_NE(scaled, fresh);
  if (qEnvironmentVariableIsSet("KAVELUND_KEEP_SHOTS")) {
    before.save("zoom-before.png");
    scaled.save("zoom-scaled.png");
    fresh.save("zoom-fresh.png");
  }
}

TEST(ReportWindow, ZoomStepsAndLimitsPerPage) {
  BuiltForm b;
  TRprtForm& f = b.Form;
  b.Click(f.ZoomInBtn);
  EXPECT_EQ(f.ReportBox1.CurrentPage()->Zoom(), 375);
  b.Click(f.ZoomInBtn);
  EXPECT_EQ(f.ReportBox1.CurrentPage()->Zoom(), 500);
  EXPECT_FALSE(f.ZoomInBtn->isEnabled());
  b.Click(f.NextBtn); // page 2 at 160: both zoom buttons on again
  EXPECT_TRUE(f.ZoomInBtn->isEnabled());
  std::vector<int32_t> zooms;
  for (int i = 0; i < 5; ++i) {
    b.Click(f.ZoomOutBtn);
    zooms.push_back(f.ReportBox1.CurrentPage()->Zoom());
  }
  EXPECT_EQ(zooms, (std::vector<int32_t>{107, 71, 47, 31, 25}));
  EXPECT_FALSE(f.ZoomOutBtn->isEnabled());
  EXPECT_EQ(f.ReportBox1.Page(3)->Zoom(), 160);
  b.Click(f.PrevBtn);
  EXPECT_FALSE(f.ZoomInBtn->isEnabled()); // page 1 is still at 500
  EXPECT_TRUE(f.ZoomOutBtn->isEnabled());
}

TEST(ReportWindow, PrintsTheMarkedPagesAndTheCurrentOne) {
  BuiltForm b;
  TRprtForm& f = b.Form;
  b.Click(f.NextBtn);
  b.Click(f.AddSelectBtn); // page 2 off
  b.Click(f.NextBtn);
  b.Click(f.AddSelectBtn); // page 3 off
  EXPECT_FALSE(f.ReportBox1.PrintMark(2));
  b.Click(f.PrevBtn);
  EXPECT_FALSE(f.AddSelectBtn->Down()); // the mark of the page reached
  b.Click(f.PrnSelectBtn);
  EXPECT_EQ(b.Printer.Sheets, 5);
  ASSERT_EQ(b.Printer.SheetTexts.size(), 5u);
  EXPECT_EQ(b.Printer.SheetTexts[0].front(), "Отчет");
  EXPECT_TRUE(b.Printer.SheetTexts[1].front().starts_with("Страница  № 4"))
      << b.Printer.SheetTexts[1].front();
  EXPECT_EQ(f.ReportBox1.PageNumber(), 2);
  EXPECT_FALSE(f.PrnSelectBtn->Down());

  b.Click(f.PrnActiveBtn);
  EXPECT_EQ(b.Printer.Docs, 2);
  EXPECT_TRUE(b.Printer.SheetTexts[0].front().starts_with("Страница  № 2"))
      << b.Printer.SheetTexts[0].front();
  b.Printer.BeginDoc(); // another job is running
  b.Click(f.PrnActiveBtn);
  EXPECT_EQ(b.Printer.Docs, 3);
}

TEST(ReportWindow, WithoutAPrinterThePagesGoToAPdfFile) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed";
  BuiltForm b;
  TRprtForm& f = b.Form;
  f.Printer = nullptr;
  TempDir dir;
  QStringList asked;
  QString answer = QString::fromStdString(dir / "report.pdf");
  TDialogHooks hooks;
  f.Hooks = &hooks;
  hooks.ReportPdfPath = [&](const QString&) {
    asked << answer;
    return answer;
  };
  b.Click(f.PrnSelectBtn);
  EXPECT_EQ(PdfPageCount(answer.toStdString()), 7);
  QStringList errors;
  hooks.ReportError = [&](const QString& m) { errors << m; };
  answer.clear(); // the user declines: nothing happens
  b.Click(f.PrnActiveBtn);
  EXPECT_EQ(asked.size(), 2);
  EXPECT_FALSE(f.PrnActiveBtn->Down());
  EXPECT_TRUE(errors.isEmpty());

  // A file that cannot be written is named, with both print buttons.
  answer = QString::fromStdString(dir / "missing/r.pdf");
  b.Click(f.PrnActiveBtn);
  b.Click(f.PrnSelectBtn);
  const QString said =
      QString::fromUtf8("Не удалось записать отчет «%1»: нет такой папки (File not found).")
          .arg(answer);
  EXPECT_EQ(errors, QStringList({said, said}));
  EXPECT_FALSE(QFileInfo::exists(answer));
}

// A notch of the wheel scrolls the usual three lines, not three pixels.
TEST(ReportWindow, WheelScrollsByLines) {
  BuiltForm b;
  b.Form.show();
  QApplication::processEvents();
  QScrollBar* bar = b.Form.ReportView1->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 200);
  bar->setValue(0);
  QWidget* view = b.Form.ReportView1->viewport();
  const QPointF at(view->width() / 2.0, view->height() / 2.0);
  QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view, &wheel);
  const int line = b.Form.ReportView1->fontMetrics().lineSpacing();
  EXPECT_GE(line, 10);
  EXPECT_EQ(bar->value(), QApplication::wheelScrollLines() * line);
  b.Form.hide();
}

// On a full disk the PDF is not written, the user is told, and an older report stays whole.
TEST(ReportWindow, FullDiskKeepsTheOldPdf) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed";
  SmallDisk disk(1 << 20);
  if (!disk.Mounted()) GTEST_SKIP() << "a small disk needs root";
  BuiltForm b;
  TRprtForm& f = b.Form;
  f.Printer = nullptr;
  const std::string pdf = disk / "report.pdf";
  const std::vector<uint8_t> old{'%', 'P', 'D', 'F', '-', 'o', 'l', 'd'};
  WriteBytes(pdf, old);
  disk.Fill(4096);
  TDialogHooks hooks;
  f.Hooks = &hooks;
  hooks.ReportPdfPath = [&](const QString&) { return QString::fromStdString(pdf); };
  QStringList errors;
  hooks.ReportError = [&](const QString& m) { errors << m; };
  b.Click(f.PrnSelectBtn);
  EXPECT_EQ(errors, QStringList(QString::fromStdString(
                        "Не удалось записать отчет «" + pdf +
                        "»: на диске не хватает места (Disk full).")));
  EXPECT_EQ(ReadAll(pdf), old);
}

namespace {

// The pages grow and shrink with the window; at its first size they keep their own zoom.
TEST(ReportWindow, PagesFollowTheWindowsWidth) {
  BuiltForm b;
  const int width = b.Form.ReportView1->width();
  b.Form.show();
  QApplication::processEvents();
  EXPECT_EQ(b.Form.ReportBox1.Page(1)->Zoom(), 250);
  EXPECT_EQ(b.Form.ReportBox1.Page(2)->Zoom(), 160);
  b.Form.resize(b.Form.width() + width, b.Form.height());
  QApplication::processEvents();
  ASSERT_EQ(b.Form.ReportView1->width(), 2 * width);
  EXPECT_EQ(b.Form.ReportBox1.Page(1)->Zoom(), 500);
  EXPECT_EQ(b.Form.ReportBox1.Page(2)->Zoom(), 320);
  EXPECT_FALSE(b.Form.ZoomInBtn->isEnabled()) << "page 1 is at the largest zoom";
  b.Form.resize(b.Form.width() - width, b.Form.height());
  QApplication::processEvents();
  EXPECT_EQ(b.Form.ReportBox1.Page(1)->Zoom(), 250);
  EXPECT_TRUE(b.Form.ZoomInBtn->isEnabled());
  b.Form.hide();
}

} // namespace
