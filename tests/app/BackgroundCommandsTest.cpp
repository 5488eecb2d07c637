// SPDX-License-Identifier: GPL-3.0-or-later
// The background drawing in the main window: opened under the plan, rooms taken by a click or
// from the list, snapping, hiding, and kept with the plan file.
#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QLocale>
#include <QListWidget>
#include <QMouseEvent>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <fstream>

#include "ContourPoints.h"
#include "MainWindowFixture.h"
#include "app/DxfLayersForm.h"
#include "app/DxfRoomsForm.h"
#include "app/ToolBtn.h"
#include "cad/DxfPlan.h"
#include "model/TypesDef.h"

namespace {

std::string Line(const char* layer, int x1, int y1, int x2, int y2) {
  return std::string("0\nLINE\n8\n") + layer + "\n10\n" + std::to_string(x1) + "\n20\n" +
         std::to_string(y1) + "\n11\n" + std::to_string(x2) + "\n21\n" + std::to_string(y2) +
         "\n";
}

// Two rooms of single wall lines, 5 x 5 m and 3 x 5 m, a table in the first on a layer of its
// own and notes on a layer switched off.
std::string WriteWalls(const TempDir& dir) {
  const std::string tables = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n"
                             "0\nLAYER\n2\nWALLS\n70\n0\n62\n7\n"
                             "0\nLAYER\n2\nFURNITURE\n70\n0\n62\n7\n"
                             "0\nLAYER\n2\nNOTES\n70\n0\n62\n-7\n0\nENDTAB\n0\nENDSEC\n";
  const std::string entities =
      Line("WALLS", 0, 0, 8000, 0) + Line("WALLS", 8000, 0, 8000, 5000) +
      Line("WALLS", 8000, 5000, 0, 5000) + Line("WALLS", 0, 5000, 0, 0) +
      Line("WALLS", 5000, 0, 5000, 5000) + Line("FURNITURE", 2000, 2000, 2800, 2000) +
      Line("FURNITURE", 2800, 2000, 2800, 2800) + Line("FURNITURE", 2800, 2800, 2000, 2800) +
      Line("FURNITURE", 2000, 2800, 2000, 2000) + Line("NOTES", 100, 100, 4000, 4000);
  const std::string file = dir / "walls.dxf";
  std::ofstream(file, std::ios::binary)
      << "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n"
      << tables << "0\nSECTION\n2\nENTITIES\n"
      << entities << "0\nENDSEC\n0\nEOF\n";
  return file;
}

double Area(const std::vector<TPlanPoint>& points) {
  double a = 0;
  for (size_t i = 0; i + 1 < points.size(); ++i)
    a += double(points[i].X) * points[i + 1].Y - double(points[i + 1].X) * points[i].Y;
  return std::fabs(a) / 2e6;
}

struct BackgroundCommands : MainWindow {
  BackgroundCommands() {
    dialogHooks.DxfLayers = [this](TDxfLayersForm& f) {
      QStringList ticked;
      for (int i = 0; i < f.LayerList->count(); ++i)
        if (f.LayerList->item(i)->checkState() == Qt::Checked) ticked << f.LayerList->item(i)->text();
      layerDialogs << ticked.join("; ");
      f.OkButton->click();
    };
    dialogHooks.DxfRooms = [this](TDxfRoomsForm& f) {
      for (int i = 0; i < f.RoomList->count(); ++i)
        roomList << f.RoomList->item(i)->text();
      f.OkButton->click();
    };
  }

  // Presses and releases the left button on the plan at X, Y mm.
  void Click(TMainForm& w, int32_t x, int32_t y) {
    const int32_t ppm = w.PlanBox1.PixPerMetre();
    const QPoint at(MmToPixels(x, ppm) + w.PlanBox1.PaintBox().Left(),
                    MmToPixels(y, ppm) + w.PlanBox1.PaintBox().Top());
    QWidget* viewport = w.PlanView1->viewport();
    QCursor::setPos(viewport->mapToGlobal(at));
    for (auto [type, button, held] :
         {std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton},
          std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton}}) {
      QMouseEvent e(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), button, held,
                    Qt::NoModifier);
      QCoreApplication::sendEvent(viewport, &e);
    }
  }

  std::unique_ptr<TMainForm> WithBackground() {
    auto w = Open();
    paths = {QString::fromStdString(WriteWalls(dir))};
    w->BackgroundItem->trigger();
    return w;
  }

  QStringList layerDialogs, roomList;
};

} // namespace

// The drawing lies under the plan at its own extent one tile from the corner, its shown layers
// only; the plan is changed, its contours are not.
TEST_F(BackgroundCommands, ADrawingOpensUnderThePlan) {
  auto w = WithBackground();
  EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
  // The layer switched off in the drawing starts unticked.
  EXPECT_EQ(layerDialogs, QStringList{"WALLS — 1 контур; FURNITURE — 1 контур"});
  const TPlanBackground& b = w->Storage1.Background;
  EXPECT_EQ(b.Layers, (std::vector<std::string>{"WALLS", "FURNITURE"}));
  EXPECT_EQ(b.DX, 610);
  EXPECT_EQ(b.DY, 5610);
  EXPECT_FALSE(w->Storage1.Saved);
  EXPECT_EQ(w->Storage1.Contours().ContourCount(1), 0);
  EXPECT_EQ(w->Backdrop1.Lines().size(), 9u);
  EXPECT_EQ(w->Backdrop1.Lines()[0], (std::vector<TPlanPoint>{{610, 5610}, {8610, 5610}}));
  EXPECT_TRUE(w->ShowBackgroundItem->isEnabled());
  EXPECT_TRUE(w->ShowBackgroundItem->isChecked());
  // Hidden and shown again; removed.
  w->ShowBackgroundItem->trigger();
  EXPECT_TRUE(w->Backdrop1.Hidden());
  EXPECT_TRUE(w->Storage1.Background.Hidden);
  w->ShowBackgroundItem->trigger();
  EXPECT_FALSE(w->Backdrop1.Hidden());
  w->RemoveBackgroundItem->trigger();
  EXPECT_TRUE(w->Storage1.Background.Empty());
  EXPECT_TRUE(w->Backdrop1.Empty());
}

// A click in a room takes it, walls to walls, the table left out; the same room once only; a
// click outside takes nothing. Another tool switches the room tool off.
TEST_F(BackgroundCommands, RoomsByClicking) {
  auto w = WithBackground();
  w->RoomPickItem->trigger();
  ASSERT_TRUE(w->RoomPickItem->isChecked());
  Click(*w, 2000, 3000); // plan mm: the 5 x 5 m room spans 610..5610
  Click(*w, 7000, 3000);
  Click(*w, 7000, 3000);
  Click(*w, 9000, 3000); // outside the building
  const auto first = PointsOf(w->Storage1.Contours(), 1);
  const auto second = PointsOf(w->Storage1.Contours(), 2);
  EXPECT_NEAR(Area(first), 25, 0.01);
  EXPECT_NEAR(Area(second), 15, 0.01);
  EXPECT_EQ(w->Storage1.Contours().ContourCount(3), 0);
  EXPECT_EQ(first.front(), first.back());
  w->PolyCntrBtn->SetDown(true);
  EXPECT_FALSE(w->RoomPickItem->isChecked());
  // The polygon tool snaps to the drawing's corners.
  EXPECT_TRUE(w->Backdrop1.Snapping);
  int32_t x = 5615, y = 5605;
  EXPECT_TRUE(w->Backdrop1.SnapPoint(x, y));
  EXPECT_EQ(TPlanPoint(x, y), (TPlanPoint{5610, 5610}));
  w->PolyCntrBtn->SetDown(false);
  EXPECT_FALSE(w->Backdrop1.Snapping);
}

// "Все комнаты" lists every room with its area, and the ticked ones become contours.
TEST_F(BackgroundCommands, AllRoomsAtOnce) {
  auto w = WithBackground();
  w->AllRoomsItem->trigger();
  const QLocale l;
  EXPECT_EQ(roomList, (QStringList{"Комната 1 — " + l.toString(25.0, 'f', 2) + " м²",
                                   "Комната 2 — " + l.toString(15.0, 'f', 2) + " м²"}));
  EXPECT_GT(w->Storage1.Contours().ContourCount(1), 0);
  EXPECT_GT(w->Storage1.Contours().ContourCount(2), 0);
  EXPECT_EQ(w->Storage1.Contours().ContourCount(3), 0);
}

// A door narrower than the gap closed joins the rooms once the gap is set narrower: the wall
// between the two rooms stops 900 mm short of the outer wall.
TEST_F(BackgroundCommands, RoomSearchSettings) {
  auto w = Open();
  const std::string file = dir / "door.dxf";
  std::ofstream(file, std::ios::binary)
      << "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
      << Line("W", 0, 0, 8000, 0) << Line("W", 8000, 0, 8000, 5000) << Line("W", 8000, 5000, 0, 5000)
      << Line("W", 0, 5000, 0, 0) << Line("W", 5000, 0, 5000, 4100) << "0\nENDSEC\n0\nEOF\n";
  paths = {QString::fromStdString(file)};
  w->BackgroundItem->trigger();
  w->AllRoomsItem->trigger();
  EXPECT_EQ(roomList.size(), 2);
  w->Hooks().RoomOptions = [](TRoomOptionsForm& f) {
    EXPECT_EQ(f.DoorGapBox->value(), 1000);
    EXPECT_DOUBLE_EQ(f.IslandBox->value(), 1.0);
    f.DoorGapBox->setValue(800);
    f.OkButton->click();
  };
  w->RoomOptionsItem->trigger();
  w->Hooks().RoomOptions = nullptr;
  EXPECT_EQ(w->RoomOptions.DoorGap, 800);
  roomList.clear();
  w->AllRoomsItem->trigger();
  EXPECT_EQ(roomList.size(), 1);
}

// Saved with the plan and opened with it again, where it was.
TEST_F(BackgroundCommands, KeptWithThePlan) {
  auto w = WithBackground();
  w->AllRoomsItem->trigger();
  const TPlanBackground b = w->Storage1.Background;
  paths = {QString::fromStdString(dir / "plan.kdf")};
  w->SaveBtn->SetDown(true);
  ASSERT_TRUE(w->Storage1.Saved);
  auto again = Open({QString::fromStdString(dir / "plan.kdf")});
  EXPECT_EQ(again->Storage1.Background, b);
  EXPECT_EQ(again->Backdrop1.Lines().size(), 9u);
  EXPECT_TRUE(again->Storage1.Saved);
  // A drawing gone since is named, and the plan opens all the same with its record.
  std::filesystem::remove(dir / "walls.dxf");
  errors.clear();
  auto gone = Open({QString::fromStdString(dir / "plan.kdf")});
  EXPECT_EQ(gone->Storage1.Background, b);
  EXPECT_TRUE(gone->Backdrop1.Empty());
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].startsWith("Чертеж подложки не открыт: ")) << errors[0].toStdString();
}

// The layer dialog's choices: this layer alone, all, none; the preview tells what they give.
TEST_F(BackgroundCommands, LayerDialogChoices) {
  TempDir d;
  const TDxfDrawing drawing = ReadDxfFile(WriteWalls(d));
  TDxfLayersForm form(drawing, VisibleLayers(drawing));
  auto ticked = [&] { return form.Chosen(); };
  EXPECT_EQ(ticked(), (std::vector<std::string>{"WALLS", "FURNITURE"}));
  const QLocale l;
  EXPECT_EQ(form.PreviewText->text(), "Выбрано: 2 контура из 65535 возможных, " +
                                          l.toString(8.0, 'f', 2) + " × " +
                                          l.toString(5.0, 'f', 2) + " м (план до 1000 × 1000 м).");
  form.LayerList->setCurrentRow(2);
  form.OnlyButton->click();
  EXPECT_EQ(ticked(), std::vector<std::string>{"NOTES"});
  EXPECT_EQ(form.PreviewText->text(), "На выбранных слоях нет замкнутых контуров.");
  form.NoneButton->click();
  EXPECT_TRUE(ticked().empty());
  EXPECT_FALSE(form.OkButton->isEnabled());
  form.AllButton->click();
  EXPECT_EQ(ticked().size(), 3u);
  EXPECT_TRUE(form.LayerList->item(2)->text().endsWith("(выключен)"));
}

// A choice too large for the plan is told before the import refuses it.
TEST_F(BackgroundCommands, LayerDialogTellsWhatDoesNotFit) {
  const TDxfDrawing drawing =
      ReadDxf("0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n6\n0\nENDSEC\n0\nSECTION\n2\n"
              "ENTITIES\n0\nLWPOLYLINE\n8\nA\n90\n4\n70\n1\n10\n0\n20\n0\n10\n1500\n20\n0\n"
              "10\n1500\n20\n3\n10\n0\n20\n3\n0\nENDSEC\n0\nEOF\n");
  TDxfLayersForm form(drawing);
  EXPECT_TRUE(form.PreviewText->text().contains(
      " Не поместится: чертеж 1500 × 3 м больше плана 1000 × 1000 м (с полем 0,61 м)."))
      << form.PreviewText->text().toStdString();
}
