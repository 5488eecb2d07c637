// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's tool and view commands, the tile-offset tool and the parameters file.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTest>
#include <climits>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "app/ToolBtn.h"
#include "model/ParamsFile.h"
#include "view/ZoomFit.h"

namespace {

using Commands = MainWindow;

// How many tools listen to mouse presses: each tool on adds one.
size_t PressListeners(TMainForm& w) {
  return w.PlanBox1.MouseDownHandlers().size();
}

TEST_F(Commands, OneToolOfGroupTwoAtATime) {
  auto w = Open();
  const size_t none = PressListeners(*w);
  w->ZoomInBtn->SetDown(true);
  EXPECT_GT(PressListeners(*w), none);
  EXPECT_TRUE(w->MenuOf(w->ZoomInBtn)->isChecked());
  w->MenuOf(w->ZoomOutBtn)->trigger();
  w->CalcBtn->SetDown(true);
  EXPECT_FALSE(w->ZoomInBtn->Down());
  EXPECT_FALSE(w->ZoomOutBtn->Down());
  EXPECT_FALSE(w->MenuOf(w->ZoomInBtn)->isChecked());
  EXPECT_FALSE(w->MenuOf(w->ZoomOutBtn)->isChecked());
  EXPECT_EQ(PressListeners(*w), none + 1); // the tile-offset tool alone
  // The grid is a switch of its own group and stays on beside a tool.
  w->GridBtn->SetDown(true);
  EXPECT_TRUE(w->CalcBtn->Down());
  EXPECT_TRUE(w->MenuOf(w->GridBtn)->isChecked());
}

TEST_F(Commands, OneShotCommandSwitchesTheToolOff) {
  auto w = Open();
  const size_t none = PressListeners(*w);
  const int panels = w->StatusBar1->PanelCount();
  w->CalcBtn->SetDown(true);
  EXPECT_EQ(w->StatusBar1->PanelCount(), panels + 4);
  w->SaveBtn->SetDown(true); // the save dialog is cancelled; the tool is off all the same
  EXPECT_FALSE(w->CalcBtn->Down());
  EXPECT_FALSE(w->MenuOf(w->CalcBtn)->isChecked());
  EXPECT_EQ(PressListeners(*w), none);
  EXPECT_EQ(w->StatusBar1->PanelCount(), panels);
}

TEST_F(Commands, DisplaySwitchesChangeThePlotterObjects) {
  auto w = Open();
  const std::pair<TToolBtn*, TPlotterObjects> switches[] = {
      {w->ShowCntrBtn, poContours},      {w->ShowCutSlabBtn, poCutSlabs},
      {w->ShowFullSlabBtn, poFullSlabs}, {w->ShowBind1Btn, poBind1},
      {w->ShowBind2Btn, poBind2},        {w->ShowBind3Btn, poBind3},
      {w->ShowFullBindBtn, poFullBind}};
  EXPECT_EQ(w->Plotter1.Objects(), poContours | poFullSlabs | poFullBind);
  for (auto [button, bit] : switches) {
    const TPlotterObjects before = w->Plotter1.Objects();
    w->MenuOf(button)->trigger();
    EXPECT_EQ(w->Plotter1.Objects(), before ^ bit);
    EXPECT_EQ(button->Down(), (before & bit) == 0);
    EXPECT_EQ(w->MenuOf(button)->isChecked(), button->Down());
    button->SetDown(!button->Down());
    EXPECT_EQ(w->Plotter1.Objects(), before);
  }
}

TEST_F(Commands, ZoomItemsAreClampedByThePlanBox) {
  auto w = Open();
  const struct {
    int32_t from;
    bool in;
    int32_t to;
  } cases[] = {{100, true, 200}, {300, true, 500}, {15, false, 10}, {101, false, 50}};
  for (const auto& c : cases) {
    w->PlanBox1.SetPixPerMetre(c.from);
    (c.in ? w->ZoomInItem : w->ZoomOutItem)->trigger();
    EXPECT_EQ(w->PlanBox1.PixPerMetre(), c.to) << c.from;
  }
}

TEST_F(Commands, PlanSizeListSetsBothSides) {
  auto w = Open();
  w->PlanSizeBox->setCurrentIndex(3);
  w->PlanSizeBox->activated(3);
  EXPECT_EQ(w->PlanBox1.PlanWidth(), 20000);
  EXPECT_EQ(w->PlanBox1.PlanHeight(), 20000);
}

// Opening a plan beyond the plan size takes the smallest size that holds it; a floor beyond
// them all gets "по размеру плана".
TEST_F(Commands, OpenFitsThePlanSizeToThePlan) {
  const struct {
    int32_t extent;
    int index;
    int32_t size;
  } cases[] = {{9000, 1, 10000},  {12000, 2, 15000},    {30000, 5, 30000},
               {45000, 7, 50000}, {200000, 12, 200000}, {250300, 13, 251000}};
  for (const auto& c : cases) {
    TStorage s;
    AddRect(s, 1, 100, 100, c.extent, 600);
    s.SaveToFile(dir / "wide.kdf");
    auto w = Open();
    paths = {QString::fromStdString(dir / "wide.kdf")};
    w->LoadBtn->SetDown(true);
    EXPECT_EQ(w->PlanSizeBox->currentIndex(), c.index) << c.extent;
    EXPECT_EQ(w->PlanBox1.PlanWidth(), c.size) << c.extent;
    EXPECT_EQ(w->PlanBox1.PlanHeight(), c.size) << c.extent;
  }
}

// Chosen from the list, the last item fits the plan box to the outlines.
TEST_F(Commands, PlanSizeOfThePlanFitsTheOutlines) {
  auto w = Open();
  TContours& c = w->Storage1.Contours();
  c.SelectContour(1);
  for (TPlanPoint p : {TPlanPoint{0, 0}, {41200, 0}, {41200, 8000}, {0, 0}})
    c.AddPoint(p);
  w->PlanSizeBox->setCurrentIndex(13);
  w->PlanSizeBox->activated(13);
  EXPECT_EQ(w->PlanSizeBox->itemText(13), "по размеру плана");
  EXPECT_EQ(w->PlanBox1.PlanWidth(), 42000);
  EXPECT_EQ(w->PlanBox1.PlanHeight(), 42000);
}

// The client point of the plan view that shows the model point (X, Y).
TPoint ClientOf(TMainForm& w, int32_t X, int32_t Y) {
  TPlanBox& b = w.PlanBox1;
  return {MmToPixels(X, b.PixPerMetre()) - b.OriginPixels().X + b.PaintBox().Left(),
          MmToPixels(Y, b.PixPerMetre()) - b.OriginPixels().Y + b.PaintBox().Top()};
}

// Whether the model rectangle lies wholly in the client area of the plan view.
bool InView(TMainForm& w, int32_t l, int32_t t, int32_t r, int32_t b) {
  const TRect c = w.PlanBox1.ClientRect();
  const TPoint a = ClientOf(w, l, t), z = ClientOf(w, r, b);
  return a.X >= 0 && a.Y >= 0 && z.X <= c.Width() && z.Y <= c.Height();
}

// A plan drawn far from the origin opens in view, from the command line and by Open, filling
// the view; so does a small one; "Показать весь план" brings it back after the user has
// wandered off.
TEST_F(Commands, PlansOpenWholeInView) {
  TStorage far;
  AddRect(far, 1, 15000, 20000, 26500, 27000);
  AddRect(far, 2, 27000, 26000, 28000, 27500);
  far.SaveToFile(dir / "far.kdf");
  WritePlan(dir / "small.kdf", {1});

  auto w = Open({QString::fromStdString(dir / "far.kdf")});
  EXPECT_TRUE(InView(*w, 15000, 20000, 28000, 27500));
  const TRect view = w->PlanBox1.ClientRect();
  EXPECT_EQ(w->PlanBox1.PixPerMetre(), FitScale(13000, 7500, view.Width(), view.Height()));

  paths = {QString::fromStdString(dir / "small.kdf")};
  w->LoadBtn->SetDown(true);
  EXPECT_GT(w->PlanBox1.PixPerMetre(), 100) << "a small plan fills the view";
  EXPECT_TRUE(InView(*w, 1000, 1000, 3100, 2500));

  paths = {QString::fromStdString(dir / "far.kdf")};
  w->LoadBtn->SetDown(true);
  const int32_t fitted = w->PlanBox1.PixPerMetre();
  EXPECT_TRUE(InView(*w, 15000, 20000, 28000, 27500));
  w->PlanBox1.SetPixPerMetre(300);
  w->PlanBox1.SetHorzScrollPos(0);
  ASSERT_FALSE(InView(*w, 15000, 20000, 28000, 27500));
  w->RectCntrBtn->SetDown(true);
  QTest::keySequence(w->windowHandle(), QKeySequence("Ctrl+0"));
  EXPECT_EQ(w->PlanBox1.PixPerMetre(), fitted);
  EXPECT_TRUE(InView(*w, 15000, 20000, 28000, 27500));
  EXPECT_TRUE(w->RectCntrBtn->Down()) << "looking around leaves the tool on";
  w->FitPlanBtn->SetDown(true);
  EXPECT_FALSE(w->FitPlanBtn->Down());
}

// A plan centred on the origin, or far left of and above it, opens in view and drawn, and the
// mouse over it reaches its points.
TEST_F(Commands, PlansLeftOfAndAboveTheOriginOpenInView) {
  for (const int32_t shift : {0, -500000}) {
    const int32_t l = shift - 6000, t = shift - 4000, r = shift + 6000, b = shift + 4000;
    TStorage plan;
    AddRect(plan, 1, l, t, r, b);
    const std::string path = dir / ("plan" + std::to_string(-shift) + ".kdf");
    plan.SaveToFile(path);
    auto w = Open({QString::fromStdString(path)});
    EXPECT_TRUE(InView(*w, l, t, r, b)) << shift;
    // The outline's top edge is drawn where the plan box says it is.
    const QImage shot = w->PlanView1->VisibleImage();
    const TPoint a = ClientOf(*w, l, t), z = ClientOf(*w, r, b);
    const TColor line = w->Plotter1.ContourStyle().SelectedStyle().Color(); // it is active
    EXPECT_EQ(shot.pixel((a.X + z.X) / 2, a.Y),
              qRgb(int(GetRValue(line)), int(GetGValue(line)), int(GetBValue(line))))
        << shift;
    // In the middle of the view, though the plan box ends close beside it.
    const TPoint middle = ClientOf(*w, shift, shift);
    const TRect view = w->PlanBox1.ClientRect();
    EXPECT_NEAR(middle.X, view.Width() / 2, 1) << shift;
    EXPECT_NEAR(middle.Y, view.Height() / 2, 1) << shift;
    // The position panel names the point under the mouse: the plan's middle.
    QTest::mouseMove(w->PlanView1->viewport(), QPoint(middle.X + 1, middle.Y + 1));
    QTest::mouseMove(w->PlanView1->viewport(), QPoint(middle.X, middle.Y));
    const int32_t cm = shift / 10;
    EXPECT_EQ(w->StatusBar1->PanelText(w->PlanBox1.StatusPanelIndex()),
              QString("X: %1 см., Y: %1 см.").arg(cm).toStdString())
        << shift;
  }
}

// Ctrl+I and Ctrl+U keep what was in the middle of the view there.
TEST_F(Commands, ZoomItemsKeepTheCentre) {
  auto w = Open();
  TPlanBox& b = w->PlanBox1;
  b.SetHorzScrollPos(300);
  b.SetVertScrollPos(250);
  const TRect c = b.ClientRect();
  auto middle = [&] {
    return TPlanPoint{PixelsToMm(c.Width() / 2 - b.PaintBox().Left(), b.PixPerMetre()),
                      PixelsToMm(c.Height() / 2 - b.PaintBox().Top(), b.PixPerMetre())};
  };
  const TPlanPoint before = middle();
  QTest::keySequence(w->windowHandle(), QKeySequence("Ctrl+I"));
  EXPECT_EQ(b.PixPerMetre(), 200);
  EXPECT_NEAR(middle().X, before.X, 10);
  EXPECT_NEAR(middle().Y, before.Y, 10);
  QTest::keySequence(w->windowHandle(), QKeySequence("Ctrl+U"));
  EXPECT_EQ(b.PixPerMetre(), 100);
  EXPECT_NEAR(middle().X, before.X, 10);
  EXPECT_NEAR(middle().Y, before.Y, 10);
}

// The scale bar in the view's bottom-right corner follows the zoom.
TEST_F(Commands, ScaleBarShowsARoundLengthAtTheZoom) {
  auto w = Open();
  QWidget* view = w->PlanView1->viewport();
  for (auto [ppm, text] : {std::pair{100, "1 м"}, std::pair{25, "5 м"}, std::pair{400, "20 см"}}) {
    w->PlanBox1.SetPixPerMetre(ppm);
    const QImage shot = view->grab().toImage();
    EXPECT_EQ(w->ScaleBarShown.Text, text);
    const int row = shot.height() - 10, bar = w->ScaleBarShown.Pixels;
    int black = 0;
    for (int x = shot.width() / 2; x < shot.width(); ++x)
      black += shot.pixel(x, row) == qRgb(0, 0, 0);
    EXPECT_GE(black, bar) << text;
    EXPECT_LE(black, bar + 3) << text;
  }
}

// The active contour's sides are drawn two pixels wide on screen, the others one.
TEST_F(Commands, ActiveContourStandsOut) {
  auto w = Open();
  AddRect(w->Storage1, 1, 1000, 1000, 3000, 2000);
  AddRect(w->Storage1, 2, 4000, 1000, 6000, 2000);
  w->Storage1.Contours().SetActiveContour(1);
  w->PlanBox1.Redraw();
  const QImage shot = w->PlanView1->VisibleImage();
  auto across = [&](int x) { // pixels that are not white across a left side, at mid height
    int n = 0;
    for (int dx = -4; dx <= 4; ++dx)
      n += shot.pixel(x + dx, 155) != qRgb(255, 255, 255);
    return n;
  };
  EXPECT_EQ(across(105), 2);
  EXPECT_EQ(across(405), 1);
}

TEST_F(Commands, OpenLaysThePlanOut) {
  WritePlan(dir / "room.kdf", {1});
  auto w = Open();
  paths = {QString::fromStdString(dir / "room.kdf")};
  w->LoadBtn->SetDown(true);
  EXPECT_GT(w->Storage1.FullSlabs().Count(), 0);
  EXPECT_GT(w->Storage1.Results().PerimeterLength, 0);
  EXPECT_TRUE(w->Storage1.Saved);
}

// A metric plan opens in its system; a damaged system record opens as 610 with a warning.
TEST_F(Commands, OpenTakesThePlansTileSystem) {
  TStorage s;
  AddRect(s, 1, 0, 0, 2400, 2400);
  s.SetTileSystem(TTileSystem::ts600);
  s.SaveToFile(dir / "metric.kdf");
  auto w = Open();
  paths = {QString::fromStdString(dir / "metric.kdf")};
  w->LoadBtn->SetDown(true);
  EXPECT_EQ(w->Storage1.TileSystem(), TTileSystem::ts600);
  EXPECT_EQ(w->Storage1.FullSlabs().Count(), 16);
  EXPECT_EQ(w->ShowBind2Btn->toolTip(), "Отрисовка обрезков от 1,2 м.");
  EXPECT_TRUE(errors.isEmpty());

  auto bytes = ReadAll(dir / "metric.kdf");
  bytes.resize(bytes.size() - 2);
  WriteBytes(dir / "cut.kdf", bytes);
  paths = {QString::fromStdString(dir / "cut.kdf")};
  w->LoadBtn->SetDown(true);
  EXPECT_EQ(w->Storage1.TileSystem(), TTileSystem::ts610);
  EXPECT_EQ(w->Storage1.Contours().ContourCount(1), 5);
  EXPECT_GT(w->Storage1.CutSlabs().Count(), 0); // laid out all the same
  EXPECT_TRUE(w->Storage1.Saved);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("610"));
}

// The tile-offset tool, driven in millimetres as the plan box hands the mouse on.
struct TileOffset : MainWindow {
  void SetUp() override {
    w = Open();
    w->SlabGrid1.DecimalSeparator = ",";
    w->CalcBtn->SetDown(true);
  }
  void Press(TMouseButton b, int32_t x, int32_t y) { w->SlabGrid1.MouseDown(nullptr, b, 0, x, y); }
  void Move(int32_t x, int32_t y) { w->SlabGrid1.MouseMove(nullptr, 0, x, y); }
  void Release(TMouseButton b, int32_t x, int32_t y) { w->SlabGrid1.MouseUp(nullptr, b, 0, x, y); }
  std::string Panel(int i) { return w->StatusBar1->PanelText(w->SlabGrid1.FirstPanel() + i); }
  std::unique_ptr<TMainForm> w;
};

TEST_F(TileOffset, DragKeepsTheOffsetsInsideOneTile) {
  const struct {
    int32_t dx, dy, x, y;
  } cases[] = {{700, 0, 90, 0}, {-100, 0, 510, 0}, {0, 1300, 0, 80}, {-610, -611, 0, 609}};
  for (const auto& c : cases) {
    w->Storage1.SetXOffset(0);
    w->Storage1.SetYOffset(0);
    w->Storage1.Saved = true;
    Press(TMouseButton::mbLeft, 2000, 2000);
    Move(2000 + c.dx / 2, 2000 + c.dy / 2);
    Move(2000 + c.dx, 2000 + c.dy);
    EXPECT_EQ(w->Storage1.XOffset(), c.x) << c.dx;
    EXPECT_EQ(w->Storage1.YOffset(), c.y) << c.dy;
    EXPECT_EQ(w->Storage1.Saved, c.x == 0 && c.y == 0);
    EXPECT_EQ(Panel(0), "Отступ слева: " + std::to_string(c.x / 10) + " см.");
    Release(TMouseButton::mbLeft, 2000 + c.dx, 2000 + c.dy);
  }
}

// Offsets near the ends of the 32-bit range, as a hand-edited file may hold them.
TEST_F(TileOffset, DragFromOffsetsAtTheEndsOfTheRange) {
  const struct {
    int32_t from, delta, to;
  } cases[] = {{INT32_MAX, 700, (INT32_MAX % 610 + 700) % 610},
               {INT32_MAX - 10, 30000, int32_t((int64_t(INT32_MAX) - 10 + 30000) % 610)},
               {INT32_MIN, -700, int32_t(((int64_t(INT32_MIN) - 700) % 610 + 610) % 610)}};
  for (const auto& c : cases) {
    w->Storage1.SetXOffset(c.from);
    w->Storage1.SetYOffset(c.from);
    Press(TMouseButton::mbLeft, 2000, 2000);
    Move(2000 + c.delta, 2000 - c.delta);
    EXPECT_EQ(w->Storage1.XOffset(), c.to) << c.from;
    EXPECT_GE(w->Storage1.YOffset(), 0);
    EXPECT_LT(w->Storage1.YOffset(), 610);
    Release(TMouseButton::mbLeft, 2000 + c.delta, 2000 - c.delta);
  }
}

TEST_F(TileOffset, PressDropsTheLayoutAndAnyReleaseLaysItOut) {
  AddRect(w->Storage1, 1, 500, 500, 4000, 3000);
  w->SlabGrid1.LayTiles();
  w->SlabGrid1.LayRunners();
  const int32_t slabs = w->Storage1.Results().SlabCount;
  ASSERT_GT(slabs, 0);
  Press(TMouseButton::mbRight, 1000, 1000); // the right button does nothing
  EXPECT_FALSE(w->SlabGrid1.Dragging());
  EXPECT_EQ(w->Storage1.Results().SlabCount, slabs);
  Press(TMouseButton::mbLeft, 1000, 1000);
  EXPECT_TRUE(w->SlabGrid1.Dragging());
  EXPECT_EQ(w->Storage1.Results().SlabCount, 0);
  EXPECT_EQ(w->Storage1.FullSlabs().Count(), 0);
  Release(TMouseButton::mbRight, 1000, 1000);
  EXPECT_FALSE(w->SlabGrid1.Dragging());
  EXPECT_EQ(w->Storage1.Results().SlabCount, slabs);
  EXPECT_EQ(Panel(2).rfind("Плиток: ", 0), 0u);

  // Switched off mid-drag (Delete, say): the drag ends as a release would, and when the tool is
  // back on, mere moves shift nothing.
  Press(TMouseButton::mbLeft, 1000, 1000);
  Move(1100, 1000);
  answers = {wrNo};
  w->DelCntrBtn->SetDown(true);
  EXPECT_FALSE(w->CalcBtn->Down());
  EXPECT_FALSE(w->SlabGrid1.Dragging());
  EXPECT_GT(w->Storage1.Results().SlabCount, 0);
  const int32_t offset = w->Storage1.XOffset();
  w->CalcBtn->SetDown(true);
  Move(1400, 1000);
  EXPECT_EQ(w->Storage1.XOffset(), offset);
}

TEST_F(TileOffset, PanelsShowOffsetsAreaAndRunnerLength) {
  EXPECT_EQ(w->SlabGrid1.FirstPanel(), 1); // after the plan box's position panel
  EXPECT_EQ(w->StatusBar1->PanelCount(), 5);
  Release(TMouseButton::mbLeft, 0, 0); // no drag: nothing happens
  Press(TMouseButton::mbLeft, 0, 0);
  Release(TMouseButton::mbLeft, 0, 0); // a plan without contours lays out nothing
  EXPECT_EQ(Panel(2), "Плиток: 0 м2.");
  EXPECT_EQ(Panel(3), "Направляющих: 0 м/п.");
  w->Storage1.SetXOffset(1234);
  w->Storage1.SetYOffset(99);
  w->Storage1.Results().SlabCount = 4;
  w->Storage1.Results().SetBindCount(2, 9);
  w->Storage1.Results().SetBindCount(3, 6);
  EXPECT_EQ(w->SlabGrid1.LeftText(), "Отступ слева: 123 см.");
  EXPECT_EQ(w->SlabGrid1.TopText(), "Отступ сверху: 9 см.");
  EXPECT_EQ(w->SlabGrid1.SlabText(), "Плиток: 1,48 м2.");
  EXPECT_EQ(w->SlabGrid1.BindText(), "Направляющих: 14,6 м/п.");
  w->CalcBtn->SetDown(false);
  EXPECT_EQ(w->StatusBar1->PanelCount(), 1);
}

TEST_F(TileOffset, DeactivatingRestoresTheCurrentContour) {
  AddRect(w->Storage1, 1, 500, 500, 4000, 3000);
  w->CalcBtn->SetDown(false);
  w->Storage1.Contours().SelectContour(7);
  w->CalcBtn->SetDown(true);
  Press(TMouseButton::mbLeft, 0, 0);
  Release(TMouseButton::mbLeft, 0, 0); // the layout walks the contours
  w->CalcBtn->SetDown(false);
  EXPECT_EQ(w->Storage1.Contours().CurrentContour(), 7);
}

TEST_F(Commands, SnapCornerLaysOutAtOnceAndSnapSidesReleasesIt) {
  auto w = Open();
  AddRect(w->Storage1, 1, 1300, 700, 5000, 4000);
  w->ZoomInBtn->SetDown(true);
  w->SnapCornerBtn->SetDown(true);
  EXPECT_FALSE(w->ZoomInBtn->Down());
  EXPECT_FALSE(w->CalcBtn->Down());
  EXPECT_EQ(w->StatusBar1->PanelCount(), 1); // the tool is off again
  EXPECT_TRUE(w->SlabGrid1.SnapCorner());
  EXPECT_TRUE(w->MenuOf(w->SnapCornerBtn)->isChecked());
  EXPECT_EQ(w->Storage1.XOffset(), 80);
  EXPECT_EQ(w->Storage1.YOffset(), 90);
  const int32_t slabs = w->Storage1.Results().SlabCount;
  EXPECT_GT(slabs, 0);

  w->Storage1.Results().SlabCount = -1; // a marker: nothing may lay out now
  w->MenuOf(w->SnapSidesBtn)->trigger();
  EXPECT_FALSE(w->SnapCornerBtn->Down());
  EXPECT_FALSE(w->SlabGrid1.SnapCorner());
  EXPECT_FALSE(w->MenuOf(w->SnapCornerBtn)->isChecked());
  EXPECT_TRUE(w->SlabGrid1.SnapSides());
  EXPECT_EQ(w->Storage1.Results().SlabCount, -1);
}

TEST_F(Commands, ParametersFileRoundTripAndGridClamping) {
  auto w = Open();
  w->StepGrid1.SetGridSize(450);
  w->Plotter1.Slab1Style().Brush().SetColor(RGB(1, 2, 3));
  w->Storage1.Prices().SetPrice(4, 2500);
  paths = {QString::fromStdString(dir / "p.kpm")};
  w->SaveParamsItem->trigger();
  EXPECT_EQ(dialogs, QStringList{"save:Default"});
  auto bytes = ReadAll(dir / "p.kpm");
  ASSERT_EQ(bytes.size(), 791u + 12u);

  const struct { int32_t stored, read; } sizes[] = {{5, 10}, {5000, 1000}, {450, 450}};
  for (const auto& c : sizes) {
    for (int i = 0; i < 4; ++i)
      bytes[764 + i] = uint8_t(uint32_t(c.stored) >> (8 * i));
    WriteBytes(dir / "q.kpm", bytes);
    auto fresh = Open();
    AddRect(fresh->Storage1, 2, 0, 0, 700, 700);
    fresh->Storage1.SetXOffset(33);
    fresh->Storage1.Prices().CornerFactor = 123;
    paths = {QString::fromStdString(dir / "q.kpm")};
    fresh->LoadParamsItem->trigger();
    EXPECT_EQ(fresh->StepGrid1.GridSize(), c.read) << c.stored;
    EXPECT_EQ(fresh->Plotter1.Slab1Style().Brush().Color(), RGB(1, 2, 3));
    EXPECT_EQ(fresh->Storage1.Prices().Price(4), 2500);
    // Neither the plan, nor the offsets, nor the corner factor are in the file.
    EXPECT_EQ(fresh->Storage1.Contours().ContourCount(2), 5);
    EXPECT_EQ(fresh->Storage1.XOffset(), 33);
    EXPECT_EQ(fresh->Storage1.Prices().CornerFactor, 123);
  }
  // The two sizes out of range are held to it, each file with one warning that names the field.
  ASSERT_EQ(errors.size(), 2) << errors.join("\n").toStdString();
  EXPECT_TRUE(errors[0].contains("q.kpm") && errors[0].contains("Сетка › размер, мм (5)"))
      << errors[0].toStdString();
  EXPECT_TRUE(errors[1].contains("Сетка › размер, мм (5000)")) << errors[1].toStdString();
}

TEST_F(Commands, DefaultParametersAreReadAtStart) {
  {
    auto w = Open();
    w->Storage1.Prices().CeilingCost = 7777;
    w->WriteParamsFile(QString::fromStdString(dir / "Default.kpm"));
  }
  auto w = Open();
  EXPECT_EQ(w->Storage1.Prices().CeilingCost, 7777);
  EXPECT_TRUE(errors.isEmpty());
}

// "Сохранить как умолчание" writes the user's copy, which comes before the one beside the
// program; a damaged copy is named once and none of it is taken.
TEST_F(Commands, UserDefaultsComeFirstAndADamagedOneIsPassedOver) {
  const std::string user = dir / "config/kavelund/Default.kpm";
  {
    auto w = Open();
    w->Storage1.Prices().CeilingCost = 1111;
    w->Plotter1.ContourStyle().LineStyle().SetColor(RGB(1, 2, 3));
    w->WriteParamsFile(QString::fromStdString(dir / "Default.kpm"));
    w->Storage1.Prices().CeilingCost = 2222;
    w->SaveDefaultsItem->trigger(); // the folder does not exist yet
  }
  EXPECT_EQ(ReadAll(user).size(), size_t(ParamsFileSize + ParamsTailSize));
  EXPECT_EQ(Open()->Storage1.Prices().CeilingCost, 2222);
  EXPECT_TRUE(errors.isEmpty());

  WriteBytes(user, std::vector<uint8_t>(100, 0x55));
  auto w = Open();
  EXPECT_EQ(errors, QStringList{QString::fromStdString(user) + ": Read beyond end of file"});
  EXPECT_EQ(w->Storage1.Prices().CeilingCost, 1111);
  EXPECT_EQ(w->Plotter1.ContourStyle().LineStyle().Color(), RGB(1, 2, 3));
}

} // namespace

namespace {

// The grid preview is drawn inverting over the picture and taken away by the release.
TEST_F(TileOffset, PreviewInvertsTheGridLines) {
  w->resize(900, 700);
  QApplication::processEvents();
  const QImage before = w->PlanView1->VisibleImage();
  const QPoint onLine(5 + 61, 5 + 150), offLine(5 + 90, 5 + 150); // 610 mm at 100 px/m
  ASSERT_EQ(before.pixel(onLine), qRgb(255, 255, 255));
  Press(TMouseButton::mbLeft, 1000, 1500);
  const QImage dragged = w->PlanView1->VisibleImage();
  EXPECT_EQ(dragged.pixel(onLine), qRgb(0, 0, 0));
  EXPECT_EQ(dragged.pixel(offLine), qRgb(255, 255, 255));
  Move(1300, 1500); // 300 mm to the right: the line moves 30 pixels
  const QImage moved = w->PlanView1->VisibleImage();
  EXPECT_EQ(moved.pixel(onLine), qRgb(255, 255, 255));
  EXPECT_EQ(moved.pixel(onLine + QPoint(30, 0)), qRgb(0, 0, 0));
  Release(TMouseButton::mbLeft, 1300, 1500);
  EXPECT_EQ(w->PlanView1->VisibleImage().pixel(onLine + QPoint(30, 0)), qRgb(255, 255, 255));
}

} // namespace
