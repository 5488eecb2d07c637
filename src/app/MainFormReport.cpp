// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's report command: measure the area, build the pages, show the report window.
#include <QFileInfo>
#include <QLocale>

#include "app/FullRprt.h"
#include "app/MainForm.h"
#include "report/Estimate.h"
#include "report/FullReport.h"

void TMainForm::DoReport() {
  TContours& c = Storage1.Contours();
  TKeepCurrentContour keep(c);
  c.SelectContour(0);
  if (c.PointCount() > 0) {
    // The report shows the layout of the plan as it is now, even without "Подсчет" first.
    Session1.LayOutIfStale();
    Session1.MeasureArea();
    TRprtForm form(this);
    form.Hooks = &FHooks;
    if (!PlanPath().isEmpty()) form.ReportBox1.PlanName = CurrentFileName.toStdString();
    const QString folder = DialogFolder();
    form.PdfSuggestion = (folder.isEmpty() ? "" : folder + "/") + BesidePlan("pdf");
    Session1.BuildReport(form.ReportBox1, QLocale::system().decimalPoint().toStdString());
    form.ReportBox1.ShowCurrentPage();
    form.ReportView1->SetVerticalScroll(50);
    AsDialog([&] {
      if (FHooks.ReportForm)
        FHooks.ReportForm(form);
      else
        form.exec();
    });
    if (!form.PdfChosen.isEmpty()) FLastFolder = QFileInfo(form.PdfChosen).absolutePath();
  } else {
    Note(tr("Отчет не построен: на плане нет ни одного контура"));
  }
}

// The estimate as a spreadsheet, XLSX unless the file chosen ends in ".csv"; the figures are the
// report's, laid out and measured afresh.
void TMainForm::DoExportEstimate() {
  TContours& c = Storage1.Contours();
  TKeepCurrentContour keep(c);
  c.SelectContour(0);
  if (c.PointCount() == 0) return;
  SlabGrid1.LayOutIfStale();
  SlabGrid1.MeasureArea();
  const TFileDialog dialog{"xlsx", QFileInfo(CurrentFileName).completeBaseName() + ".xlsx",
                           "Смета Excel|*.xlsx|Смета CSV|*.csv"};
  const QString path = AskPath(dialog, true);
  if (path.isEmpty()) return;
  const std::string name = path.toStdString();
  FileCommand([&] {
    if (path.endsWith(".csv", Qt::CaseInsensitive))
      ExportEstimateCsv(Storage1, name);
    else
      ExportEstimateXlsx(Storage1, name);
  });
  Redraw();
}
