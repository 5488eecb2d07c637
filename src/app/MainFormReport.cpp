// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's report command: measure the area, build the pages, show the report window.
#include <QFileInfo>

#include "app/RprtForm.h"
#include "app/MainForm.h"
#include "report/Estimate.h"
#include "report/FullReport.h"
#include "platform/qt/QtTranslations.h"
#include "report/ReportSheets.h"

void TMainForm::DoReport() {
  TContours& c = Storage1.Contours();
  TKeepCurrentContour keep(c);
  c.SelectContour(0);
  if (c.PointCount() > 0) {
    // The report shows the layout of the plan as it is now, even without "Подсчет" first.
    FinishLayout();
    Session1.LayOutIfStale();
    Session1.MeasureArea();
    TRprtForm form(this);
    form.Hooks = &FHooks;
    if (!PlanPath().isEmpty()) form.ReportBox1.PlanName = CurrentFileName.toStdString();
    const QString folder = DialogFolder();
    form.PdfSuggestion = (folder.isEmpty() ? "" : folder + "/") + BesidePlan("pdf");
    const std::string sep = ProgramDecimalSeparator();
    form.OnBuild = [this, &form, sep](const TReportLayout& layout) {
      const int64_t sheets = DrawingSheets(Storage1, layout);
      if (sheets > MaxDrawingSheets) {
        ShowError(tr("В масштабе 1:%1 чертеж занял бы %2 листов, а можно не "
                     "больше %3. Выберите масштаб мельче.")
                      .arg(layout.Scale)
                      .arg(sheets)
                      .arg(MaxDrawingSheets));
        return false;
      }
      Session1.BuildReport(form.ReportBox1, sep, layout);
      ReportLayout = layout;
      return true;
    };
    // The scale and paper chosen last in this run; one too large for this plan is not kept.
    if (DrawingSheets(Storage1, ReportLayout) > MaxDrawingSheets) ReportLayout = {};
    form.SetLayout(ReportLayout);
    Session1.BuildReport(form.ReportBox1, sep, ReportLayout);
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
  FinishLayout();
  SlabGrid1.LayOutIfStale();
  SlabGrid1.MeasureArea();
  const TFileDialog dialog{"xlsx", QFileInfo(CurrentFileName).completeBaseName() + ".xlsx",
                           "Смета Excel|*.xlsx|Смета CSV|*.csv"};
  const QString path = AskPath(dialog, true);
  if (path.isEmpty()) return;
  const std::string name = path.toStdString();
  // The rooms' part only where some room has a grid of its own.
  std::vector<TRoomSummary> rooms;
  if (!Storage1.RoomGrids().empty()) rooms = Session1.RoomSummaries();
  const std::vector<TRoomSummary>* shown = rooms.empty() ? nullptr : &rooms;
  FileCommand([&] {
    if (path.endsWith(".csv", Qt::CaseInsensitive))
      ExportEstimateCsv(Storage1, name, shown);
    else
      ExportEstimateXlsx(Storage1, name, shown);
  });
  Redraw();
}
