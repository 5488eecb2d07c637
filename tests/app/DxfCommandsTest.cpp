// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's DXF commands: import through the layer dialog, errors, export.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <fstream>

#include "ContourPoints.h"
#include "MainWindowFixture.h"
#include "app/DxfLayersForm.h"
#include "app/ToolBtn.h"
#include "cad/DxfDrawing.h"
#include "cad/DxfPlan.h"
#include "platform/qt/QtTranslations.h"

namespace {

std::string Rect(const char* layer, int x, int y, int w, int h) {
  const std::string X = std::to_string(x), Y = std::to_string(y), R = std::to_string(x + w),
                    B = std::to_string(y + h);
  return std::string("0\nLWPOLYLINE\n8\n") + layer + "\n90\n4\n70\n1\n10\n" + X + "\n20\n" + Y +
         "\n10\n" + R + "\n20\n" + Y + "\n10\n" + R + "\n20\n" + B + "\n10\n" + X + "\n20\n" + B +
         "\n";
}

// Two rooms and a loose wall on ROOMS, a note on NOTES, in millimetres.
std::string WriteDrawing(const TempDir& dir, const std::string& name, std::string entities = "",
                         const char* header = "9\n$INSUNITS\n70\n4\n") {
  if (entities.empty())
    entities = Rect("ROOMS", 0, 0, 3000, 2000) + Rect("ROOMS", 4000, 0, 2000, 2000) +
               "0\nLINE\n8\nROOMS\n10\n0\n20\n5000\n11\n1000\n21\n5000\n"
               "0\nTEXT\n8\nNOTES\n10\n0\n20\n0\n40\n100\n1\nПлан\n";
  const std::string file = dir / name;
  std::ofstream(file, std::ios::binary) << "0\nSECTION\n2\nHEADER\n"
                                        << header << "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
                                        << entities << "0\nENDSEC\n0\nEOF\n";
  return file;
}

struct DxfCommands : MainWindow {
  DxfCommands() {
    dialogHooks.DxfLayers = [this](TDxfLayersForm& f) {
      QStringList items;
      for (int i = 0; i < f.LayerList->count(); ++i)
        items << f.LayerList->item(i)->text() +
                     (f.LayerList->item(i)->checkState() == Qt::Checked ? " [x]" : " [ ]");
      layerDialogs << f.UnitsBox->currentText() + ": " + items.join("; ");
      if (units >= 0) f.UnitsBox->setCurrentIndex(units);
      if (cancelLayers)
        f.CancelButton->click();
      else
        f.OkButton->click();
    };
    dialogHooks.DxfSummary = [this](const QString& m) { summaries << m; };
  }
  static void Import(TMainForm& w) { w.ImportDxfItem->trigger(); }

  bool cancelLayers = false;
  int units = -1; // the units box's item to choose
  QStringList layerDialogs, summaries;
};

} // namespace

// The drawing becomes a new plan after the usual question, laid out, not yet in a plan file.
TEST_F(DxfCommands, ImportOpensTheDrawingAsANewPlan) {
  const std::string drawing = WriteDrawing(dir, "office.dxf");
  auto w = Open();
  Modify(*w);
  answers = {wrNo};
  paths = {QString::fromStdString(drawing)};
  w->PolyCntrBtn->SetDown(true);
  Import(*w);
  EXPECT_EQ(asked, QStringList{"Предупреждение|Сохранить изменения в файле «Plan.kdf»?"});
  EXPECT_FALSE(w->PolyCntrBtn->Down()); // a one-shot command of the tools' group
  EXPECT_EQ(layerDialogs, QStringList{"миллиметры: ROOMS — 2 контура [x]; NOTES — 0 контуров [ ]"});
  EXPECT_EQ(
      PointsOf(w->Storage1.Contours(), 1),
      (std::vector<TPlanPoint>{{610, 2610}, {3610, 2610}, {3610, 610}, {610, 610}, {610, 2610}}));
  EXPECT_EQ(w->Storage1.Contours().ContourCount(2), 5);
  EXPECT_EQ(w->Storage1.Contours().ContourCount(3), 0);
  EXPECT_EQ(w->Storage1.Contours().ActiveContour(), 1);
  EXPECT_GT(w->Storage1.FullSlabs().Count(), 0);
  EXPECT_FALSE(w->Storage1.Saved);
  EXPECT_TRUE(w->windowTitle().endsWith(" - *office.kdf")) << "not in a plan file yet";
  EXPECT_EQ(summaries, QStringList{"Взято 2 контура, 6 × 2 м. Пропущено: 1 незамкнутая линия "
                                   "на слое «ROOMS»."});
  EXPECT_TRUE(errors.isEmpty());
  // The imported plan is where undo stops.
  const std::vector<TPlanPoint> imported = w->Storage1.Contours().Points();
  EXPECT_FALSE(w->UndoBtn->isEnabled());
  w->UndoBtn->SetDown(true);
  EXPECT_EQ(w->Storage1.Contours().Points(), imported);
}

// In English the counts take English plurals, not the Russian forms translated one by one
// (21 is "one" in Russian), and the sizes a decimal point.
TEST_F(DxfCommands, ImportSpeaksEnglishPlurals) {
  struct English {
    English() { Load("en"); }
    ~English() { Load("ru"); }
    static void Load(const QString& language) {
      LoadProgramTexts(language);
      InstallProgramTexts(*QCoreApplication::instance());
    }
  } english;
  std::string lines;
  for (int i = 0; i < 21; ++i)
    lines += "0\nLINE\n8\nROOMS\n10\n0\n20\n5000\n11\n1000\n21\n5000\n";
  const std::string drawing =
      WriteDrawing(dir, "office.dxf",
                   Rect("ROOMS", 0, 0, 3500, 2000) + lines +
                       "0\nTEXT\n8\nROOMS\n10\n0\n20\n0\n40\n100\n1\nA\n"
                       "0\nTEXT\n8\nROOMS\n10\n0\n20\n0\n40\n100\n1\nB\n"
                       "0\nTEXT\n8\nNOTES\n10\n0\n20\n0\n40\n100\n1\nC\n");
  auto w = Open();
  paths = {QString::fromStdString(drawing)};
  Import(*w);
  EXPECT_EQ(layerDialogs, QStringList{"millimetres: ROOMS — 1 contour [x]; NOTES — 0 contours [ ]"});
  EXPECT_EQ(summaries, QStringList{"Taken 1 contour, 3.5 × 2 m. Skipped: 21 open lines, 2 texts "
                                   "on layer «ROOMS»."});
}

// A large drawing is shown whole, as an opened plan is; saving and exporting propose its folder
// and name, and the export never the drawing itself.
TEST_F(DxfCommands, ImportShowsThePlanWholeAndProposesItsFolder) {
  fs::create_directories(dir / "drawings");
  const std::string drawing =
      WriteDrawing(dir, "drawings/office.dxf", Rect("ROOMS", 0, 0, 24000, 18000));
  auto w = Open();
  w->resize(700, 600);
  QApplication::processEvents();
  paths = {QString::fromStdString(drawing)};
  Import(*w);
  ASSERT_EQ(w->Storage1.Contours().ContourCount(1), 5);
  const TBounds b = w->Storage1.Contours().Bounds();
  const TRect view = w->PlanBox1.ClientRect();
  const int32_t ppm = w->PlanBox1.PixPerMetre();
  EXPECT_LT(ppm, 100);
  EXPECT_LE(MmToPixels(b.MaxX, ppm) - w->PlanBox1.HorzScrollPos(), view.Width());
  EXPECT_LE(MmToPixels(b.MaxY, ppm) - w->PlanBox1.VertScrollPos(), view.Height());

  paths = {""};
  w->ExportDxfItem->trigger();
  w->SaveBtn->SetDown(true);
  const QString folder = QString::fromStdString(dir / "drawings");
  EXPECT_EQ(dialogs, (QStringList{"open:", "save:office (раскладка).dxf", "save:office.kdf"}));
  EXPECT_EQ(dialogFolders.mid(1), (QStringList{folder, folder}));
  // Saved beside the drawing, the plan still does not propose the drawing under it.
  paths = {folder + "/office.kdf", ""};
  w->SaveAsItem->trigger();
  w->ExportDxfItem->trigger();
  EXPECT_EQ(dialogs.back(), "save:office (раскладка).dxf");
}

// Drawings open through Open and the command line too.
TEST_F(DxfCommands, OpenAndTheCommandLineTakeDrawings) {
  const std::string drawing = WriteDrawing(dir, "office.dxf", Rect("0", 0, 0, 3000, 2000));
  EXPECT_NE(Open()->OpenDialog1.Filter.indexOf("Чертежи DXF|*.dxf"), -1);
  auto w = Open();
  paths = {QString::fromStdString(drawing)};
  w->LoadBtn->SetDown(true);
  EXPECT_EQ(w->Storage1.Contours().ContourCount(1), 5);
  EXPECT_TRUE(layerDialogs.isEmpty()); // one layer: nothing to choose
  auto started = Open({QString::fromStdString(drawing)});
  EXPECT_EQ(started->Storage1.Contours().ContourCount(1), 5);
  EXPECT_GT(started->Storage1.FullSlabs().Count(), 0);
}

// A drawing without units asks for them even with one layer; the choice is read anew.
TEST_F(DxfCommands, UnitsOfADrawingWithoutThem) {
  const std::string drawing = WriteDrawing(dir, "metres.dxf", Rect("0", 0, 0, 3, 2), "");
  auto w = Open();
  units = 2;
  paths = {QString::fromStdString(drawing)};
  Import(*w);
  EXPECT_EQ(layerDialogs, QStringList{"миллиметры: 0 — 1 контур [x]"});
  EXPECT_EQ(
      PointsOf(w->Storage1.Contours(), 1),
      (std::vector<TPlanPoint>{{610, 2610}, {3610, 2610}, {3610, 610}, {610, 610}, {610, 2610}}));
  EXPECT_EQ(summaries, QStringList{"Взято 1 контур, 3 × 2 м. Чертеж взят в метрах."});
}

// A cancelled layer choice and every refused drawing leave the current plan as it was.
TEST_F(DxfCommands, RefusedDrawingsLeaveThePlanUntouched) {
  WritePlan(dir / "plan.kdf", {1, 2});
  // Beyond the coordinate range.
  const std::string tooFar = WriteDrawing(dir, "far.dxf", Rect("0", 0, 0, 1500000, 500));
  const std::string damaged = dir / "damaged.dxf";
  std::ofstream(damaged) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n";
  auto w = Open({QString::fromStdString(dir / "plan.kdf")});
  const auto before = w->Storage1.Contours().Points();

  cancelLayers = true;
  paths = {QString::fromStdString(WriteDrawing(dir, "office.dxf"))};
  Import(*w);
  EXPECT_EQ(layerDialogs.size(), 1);
  paths = {QString::fromStdString(damaged), QString::fromStdString(tooFar)};
  Import(*w);
  Import(*w);
  EXPECT_EQ(errors,
            (QStringList{
                QString::fromStdString(damaged + ": файл обрывается: нет завершающей строки EOF"),
                QString::fromStdString(tooFar + ": чертеж 1500 × 0,5 м больше плана 1000 × 1000 м "
                                                "(с полем 0,61 м)")}));
  EXPECT_EQ(w->Storage1.Contours().Points(), before);
  EXPECT_TRUE(w->Storage1.Saved);
  EXPECT_TRUE(w->windowTitle().endsWith(" - plan.kdf"));
}

// Read off the window's thread, the drawing gives the plan it gives read in place; Esc while it
// is read leaves the plan as it was.
TEST_F(DxfCommands, ImportOffTheWindowsThreadAndCancelled) {
  // Big enough that reading it takes a while.
  std::string rooms;
  for (int i = 0; i < 400; ++i)
    rooms += Rect("ROOMS", (i % 20) * 3000, (i / 20) * 3000, 2500, 2500);
  const QString drawing = QString::fromStdString(WriteDrawing(dir, "floor.dxf", rooms));
  std::vector<TPlanPoint> inPlace;
  {
    auto w = Open();
    paths = {drawing};
    Import(*w);
    inPlace = w->Storage1.Contours().Points();
  }
  ASSERT_EQ(inPlace.size(), 400u * 5);

  auto w = Open();
  int busy = 0;
  w->Hooks().LayoutWait = 0;
  w->Hooks().DxfBusy = [&] { ++busy; };
  paths = {drawing};
  Import(*w);
  EXPECT_EQ(w->Storage1.Contours().Points(), inPlace);
  EXPECT_EQ(busy, 2); // reading and placing

  WritePlan(dir / "plan.kdf", {1, 2});
  w = Open({QString::fromStdString(dir / "plan.kdf")});
  const auto before = w->Storage1.Contours().Points();
  w->Hooks().LayoutWait = 0;
  w->Hooks().DxfBusy = [&] {
    ++busy;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w->windowHandle(), &esc);
  };
  paths = {drawing};
  Import(*w);
  EXPECT_EQ(busy, 3); // cancelled as it reads
  EXPECT_EQ(w->Storage1.Contours().Points(), before);
  EXPECT_TRUE(w->Storage1.Saved);
  EXPECT_TRUE(w->windowTitle().endsWith(" - plan.kdf"));
  EXPECT_TRUE(errors.isEmpty());
}

// The export lays out an edited plan first and writes what imports back to the same contours.
TEST_F(DxfCommands, ExportWritesTheLaidOutPlan) {
  WritePlan(dir / "room.kdf", {1});
  auto w = Open({QString::fromStdString(dir / "room.kdf")});
  AddRect(w->Storage1, 2, 5000, 1000, 7000, 3000);
  ASSERT_EQ(w->Storage1.FullSlabs().Count(), 0);
  const std::string file = dir / "room.dxf";
  paths = {QString::fromStdString(file)};
  w->ExportDxfItem->trigger();
  EXPECT_EQ(dialogs, QStringList{"save:room.dxf"});
  EXPECT_GT(w->Storage1.FullSlabs().Count(), 0);
  const TDxfPlan back = PlaceDxf(ReadDxfFile(file), {"CONTOURS"});
  ASSERT_EQ(back.Contours.size(), 2u);
  // Both rooms start at x 1000, y 1000: the import moves them by 610 - 1000.
  std::vector<TPlanPoint> second = PointsOf(w->Storage1.Contours(), 2);
  for (TPlanPoint& p : second)
    p = {p.X - 390, p.Y - 390};
  EXPECT_EQ(back.Contours[1], second);

  paths = {QString::fromStdString(dir / "missing/room.dxf")};
  w->ExportDxfItem->trigger();
  EXPECT_EQ(errors.size(), 1);
}

// "Экспорт сметы…" writes the estimate of the plan as it is now: XLSX, or CSV by the name chosen.
TEST_F(DxfCommands, EstimateExportWritesTheSpreadsheetChosen) {
  WritePlan(dir / "room.kdf", {1});
  auto w = Open({QString::fromStdString(dir / "room.kdf")});
  AddRect(w->Storage1, 2, 5000, 1000, 7000, 3000);
  const std::string xlsx = dir / "смета.xlsx", csv = dir / "смета.csv";
  paths = {QString::fromStdString(xlsx), QString::fromStdString(csv)};
  w->ExportEstimateItem->trigger();
  w->ExportEstimateItem->trigger();
  EXPECT_EQ(dialogs, QStringList({"save:room.xlsx", "save:room.xlsx"}));
  EXPECT_TRUE(w->Storage1.LayoutCurrent()); // the edit was laid out for it
  EXPECT_EQ(ReadText(xlsx).substr(0, 2), "PK"); // a zip, as XLSX is
  const std::string text = ReadText(csv);
  EXPECT_NE(text.find("Количество направляющих L-3,65 шт.;;" +
                      std::to_string(w->Storage1.Results().BindCount(1)) + "\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Раскрой направляющих\r\n"), std::string::npos);
  paths = {QString::fromStdString(dir / "missing/смета.xlsx")};
  w->ExportEstimateItem->trigger();
  EXPECT_EQ(errors.size(), 1);
}
