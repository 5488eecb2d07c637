// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fixture commands: the tool placing on whole tiles and refusing cut ones, the grid
// moving them, undo and redo bringing them back, and "Равномерно…" in the active room.
#include <QAction>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "MainWindowFixture.h"
#include "app/EvenFixturesForm.h"
#include "app/ToolBtn.h"
#include "layout/FixtureCells.h"

namespace {

struct FixtureCommands : MainWindow {
  // Presses and releases the left button on the plan at X, Y mm.
  void Click(TMainForm& w, int32_t x, int32_t y) {
    const int32_t ppm = w.PlanBox1.PixPerMetre();
    const QPoint at(MmToPixels(x, ppm) + w.PlanBox1.PaintBox().Left(),
                    MmToPixels(y, ppm) + w.PlanBox1.PaintBox().Top());
    QWidget* viewport = w.PlanView1->viewport();
    for (auto [type, held] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                              std::pair{QEvent::MouseButtonRelease, Qt::NoButton}}) {
      QMouseEvent e(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::LeftButton, held,
                    Qt::NoModifier);
      QCoreApplication::sendEvent(viewport, &e);
    }
    w.PlanBox1.Redraw(); // a step of the journal ends with the repaint
  }
  // A room of 10 × 6 whole tiles of 610 from (610, 610), and a cut column to its right.
  std::unique_ptr<TMainForm> WithRoom() {
    auto w = Open();
    w->GridBtn->SetDown(false); // clicks where they are, not on the background grid's points
    AddRect(w->Storage1, 1, 610, 610, 6900, 4270);
    w->Storage1.Contours().SetActiveContour(1);
    w->PlanBox1.Redraw();
    return w;
  }
};

TEST_F(FixtureCommands, PlaceMoveTheGridUndoRedoAndNoFixtureIsLost) {
  auto w = WithRoom();
  w->FixtureItem->trigger();
  ASSERT_TRUE(w->FixtureItem->isChecked());
  EXPECT_TRUE(w->Storage1.LayoutCurrent());
  Click(*w, 915, 915);
  Click(*w, 2135, 1525);
  ASSERT_EQ(w->Storage1.Fixtures().size(), 2u);
  EXPECT_EQ(w->StatusBar1->Note(), "Поставлен: Светильник 600×600");
  Click(*w, 6800, 915); // the cut column
  EXPECT_EQ(w->Storage1.Fixtures().size(), 2u);
  EXPECT_EQ(w->StatusBar1->Note(),
            "Плитка здесь не целая: светильник ставится только на целую плитку");
  // Another type for the tool, from its menu item.
  w->Hooks().FixtureType = [](const QStringList& types, QString& type) {
    EXPECT_EQ(types.size(), 4);
    EXPECT_EQ(type, "Светильник 600×600");
    type = "Люк";
    return true;
  };
  w->FixtureTypeItem->trigger();
  Click(*w, 3355, 2745);
  ASSERT_EQ(w->Storage1.Fixtures().size(), 3u);
  EXPECT_EQ(w->Storage1.Fixtures()[2].Type, "Люк");
  const TFixtures placed = w->Storage1.Fixtures();
  const TSlabRect before = FixtureTiles(w->Storage1, placed[0])[0];

  // The grid moves and the fixtures with it; a tool of the second group puts the fixture tool off.
  w->MenuOf(w->SnapCenterBtn)->trigger();
  EXPECT_NE(w->Storage1.XOffset(), 0);
  EXPECT_EQ(w->Storage1.Fixtures(), placed);
  const TSlabRect after = FixtureTiles(w->Storage1, placed[0])[0];
  EXPECT_EQ(after.Left - before.Left, w->Storage1.XOffset());
  w->RectCntrBtn->SetDown(true);
  EXPECT_FALSE(w->FixtureItem->isChecked());
  w->RectCntrBtn->SetDown(false);

  w->MenuOf(w->UndoBtn)->trigger();
  EXPECT_EQ(w->Storage1.Fixtures(), TFixtures(placed.begin(), placed.begin() + 2));
  w->MenuOf(w->UndoBtn)->trigger();
  w->MenuOf(w->UndoBtn)->trigger();
  EXPECT_TRUE(w->Storage1.Fixtures().empty());
  for (int i = 0; i < 3; ++i)
    w->MenuOf(w->RedoBtn)->trigger();
  EXPECT_EQ(w->Storage1.Fixtures(), placed);
  EXPECT_FALSE(w->RedoBtn->isEnabled());

  // Saved and opened again, the fixtures come back on their cells.
  const std::string path = dir / "fixtures.kdf";
  paths = {QString::fromStdString(path)};
  w->MenuOf(w->SaveBtn)->trigger();
  TStorage loaded;
  loaded.LoadFromFile(path);
  EXPECT_EQ(loaded.Fixtures(), placed);
}

TEST_F(FixtureCommands, EvenlyInTheActiveRoomThenUndone) {
  auto w = WithRoom();
  w->FixtureItem->trigger();
  Click(*w, 915, 915);
  dialogHooks.EvenFixtures = [](TEvenFixturesForm& f) {
    f.RowsBox->setValue(2);
    f.ColumnsBox->setValue(3);
    f.TypeBox->setCurrentIndex(1); // the panel of two tiles
    f.OkButton->click();
  };
  w->Hooks().EvenFixtures = dialogHooks.EvenFixtures;
  w->EvenFixturesItem->trigger();
  w->PlanBox1.Redraw();
  ASSERT_EQ(w->Storage1.Fixtures().size(), 6u);
  EXPECT_EQ(w->StatusBar1->Note(), "Поставлено светильников: 6 из 6");
  for (const TFixture& f : w->Storage1.Fixtures())
    EXPECT_EQ(f.Type, "Светильник 1200×600");
  const auto in = FixturesPlaced(w->Storage1);
  EXPECT_EQ(std::count(in.begin(), in.end(), true), 6);
  EXPECT_EQ(w->Fixture1.Type, "Светильник 1200×600"); // the tool places the type chosen last
  w->MenuOf(w->UndoBtn)->trigger();
  EXPECT_EQ(w->Storage1.Fixtures().size(), 1u);
}

} // namespace
