// SPDX-License-Identifier: GPL-3.0-or-later
// The plan box: clamping setters, millimetre positions by reference, the position panel, the
// order of the handler lists, painting and the free notification.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ViewFakes.h"
#include "model/Contours.h"
#include "view/PlanBox.h"
#include "view/ToolItem.h"

namespace {

// Checks a TPlanBox from both ends: a FakeHost feeds it mouse positions and takes its painting,
// while tools listed on it write the calls they get into a shared log. A pixel position sent by
// the host is turned into millimetres, shown on the position panel and then passed along the
// handler lists, and the tests compare the log, the panel text or the snapshot. Other tests
// destroy the host, status bar, tool or plan box first and check that the survivors drop their
// references. The starting scale is 100 pixels a metre, so one pixel is 10 mm unless a test
// changes it.
struct PlanBoxTest : ::testing::Test {
  FakeHost host;
  TPlanBox box;
  std::vector<std::string> log;
  PlanBoxTest() { box.SetHost(&host); }
  // The tool is bound to the box but not yet listed; a test calls Activate itself, because the
  // order of those calls is what decides the order of the lists.
  std::unique_ptr<Recorder> Tool(const std::string& name, bool top = false) {
    auto t = std::make_unique<Recorder>(name, log, top);
    t->SetPlanBox(&box);
    return t;
  }
};

TEST_F(PlanBoxTest, SettersClampAndResizeTheSurface) {
  struct Case {
    void (TPlanBox::*set)(int32_t);
    int32_t (TPlanBox::*get)() const;
    int32_t value, expected;
  };
  const Case cases[] = {
      {&TPlanBox::SetPixPerMetre, &TPlanBox::PixPerMetre, 5, 10},
      {&TPlanBox::SetPixPerMetre, &TPlanBox::PixPerMetre, 1000, 500},
      {&TPlanBox::SetPlanWidth, &TPlanBox::PlanWidth, 100, 500},
      {&TPlanBox::SetPlanWidth, &TPlanBox::PlanWidth, 3000000, MaxPlanSize},
      {&TPlanBox::SetPlanHeight, &TPlanBox::PlanHeight, 100, 500},
      {&TPlanBox::SetPlanLeft, &TPlanBox::PlanLeft, -3, 0},
      {&TPlanBox::SetPlanTop, &TPlanBox::PlanTop, -1, 0},
  };
  for (const Case& c : cases) {
    // A new box without a host for each case, so no value carries over and clamping is shown not
    // to need a surface.
    TPlanBox b;
    (b.*c.set)(c.value);
    EXPECT_EQ((b.*c.get)(), c.expected) << c.value;
  }
  box.SetPixPerMetre(400);
  // 400 doubled is 800, so a zoom step that overshoots stops at the limit of 500.
  box.SetPixPerMetre(box.PixPerMetre() * 2);
  EXPECT_EQ(box.PixPerMetre(), 500);
  box.SetPixPerMetre(100);
  box.SetPlanWidth(10000);
  // 10000 mm at 100 pixels a metre is 1000 pixels. The height was never set here, so 500 pixels
  // stands for an initial 5000 mm.
  EXPECT_EQ(host.surfaceWidth, 1000);
  EXPECT_EQ(host.surfaceHeight, 500);
  EXPECT_EQ(box.PaintBox().Width(), 1000);
  const int before = host.invalidations;
  box.SetPlanWidth(10000);
  EXPECT_EQ(host.invalidations, before) << "an unchanged value does nothing";
}

TEST_F(PlanBoxTest, PixelsReachHandlersAsMillimetres) {
  auto t = Tool("t");
  t->Activate();
  host.Down(15, 4);
  box.SetPixPerMetre(30);
  // At 30 pixels a metre one pixel is 33.3 mm, which arrives as 33.
  host.Down(1, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"t down 150,40", "t down 33,33"}));
}

TEST_F(PlanBoxTest, PositionPanelCutsTheTenthsOffBeforeAnyHandler) {
  FakeStatusBar bar;
  box.SetStatusBar(&bar);
  auto t = Tool("t");
  // The tool moves the position by 5000 for later handlers; the panel must not show that shift.
  t->shift = 5000;
  t->Activate();
  box.SetPixPerMetre(197);
  host.Move(244, 5); // 1239 mm, 25 mm
  // 244 pixels at 197 a metre is 1238.6 mm, rounded to 1239 and then cut to 123 cm; rounding again
  // would give 124.
  EXPECT_EQ(bar.PanelText(0), "X: 123 см., Y: 2 см.");
  host.Move(-3, 5); // -15 mm
  // The cut goes towards zero: -15 mm becomes -1 cm, not -2.
  EXPECT_EQ(bar.PanelText(0), "X: -1 см., Y: 2 см.");
}

TEST_F(PlanBoxTest, StatusBarPanelFollowsTheBar) {
  FakeStatusBar first, second;
  first.AddPanel();
  first.AddPanel();
  box.SetStatusBar(&first);
  ASSERT_EQ(first.PanelCount(), 3);
  // The box appends its panel after the two already there and remembers its index, which is valid
  // for this bar only.
  EXPECT_EQ(box.StatusPanelIndex(), 2);
  EXPECT_EQ(first.PanelWidth(2), first.TextWidth("X: 3000 см., Y: 3000 см.+++"));
  EXPECT_EQ(first.PanelText(2), "X: 0 см., Y: 0 см.");
  box.SetStatusBar(&second);
  // Changing bars takes the box's own panel out of the old one and leaves the other two.
  EXPECT_EQ(first.PanelCount(), 2);
  EXPECT_EQ(second.PanelCount(), 1);
  EXPECT_EQ(box.StatusPanelIndex(), 0);
}

// Earlier handlers see the position first and may change it for the later ones.
TEST_F(PlanBoxTest, OrderOfTheListsAndTopMethods) {
  auto a = Tool("a"), b = Tool("b"), top = Tool("top", true);
  a->shift = 10;
  a->Activate();
  b->Activate();
  top->Activate();
  host.Down(1, 1);
  // The top tool comes first although it was activated last. Tool a logs 10 before adding its
  // shift of 10, so b receives 20.
  EXPECT_EQ(log, (std::vector<std::string>{"top down 10,10", "a down 10,10", "b down 20,10"}));
  log.clear();
  a->Deactivate();
  a->Activate();
  box.Redraw();
  // Activating again appends, so a now follows b.
  EXPECT_EQ(log, (std::vector<std::string>{"top paint", "b paint", "a paint"}));
}

TEST_F(PlanBoxTest, RemovalIsByIdentityAndFirstEntryOnly) {
  auto a = Tool("a"), b = Tool("b");
  a->Activate();
  a->Activate();   // unpaired: entered twice
  b->Deactivate(); // not listed: nothing happens
  // Takes out one of the two entries, so a single paint is left.
  a->Deactivate();
  box.Redraw();
  EXPECT_EQ(log, (std::vector<std::string>{"a paint"}));
}

TEST_F(PlanBoxTest, PaintWithoutHandlersGivesTheWhiteFramedPlan) {
  box.SetPlanWidth(600);
  box.SetPlanHeight(500);
  box.Canvas().Pen().SetMode(TPenMode::pmNot); // what a tool may have left behind
  box.Redraw();
  const QImage shot = host.Snapshot();
  // 600 by 500 mm is 60 by 50 pixels. The black frame is one pixel wide, which leaves 58 by 48
  // white; the count below proves that area has no holes.
  EXPECT_EQ(PixelsOf(shot, qRgb(0, 0, 0)), QRect(0, 0, 60, 50));
  EXPECT_EQ(PixelsOf(shot, kWhite), QRect(1, 1, 58, 48));
  EXPECT_EQ(CountOf(shot, kWhite), 58 * 48);
  EXPECT_EQ(shot.pixel(60, 10), qRgb(160, 160, 164)) << "nothing beyond the surface";
  KeepIfFailed(shot);
  host.Down(5, 5); // no handler anywhere: nothing to call
}

TEST_F(PlanBoxTest, EnterAndScrollEventsComeFromThePlanBox) {
  auto t = Tool("t");
  t->Activate();
  // The enter event carries no position, so the box has to ask the host for the cursor: pixel
  // 300,200 is 3000,2000 mm.
  host.cursor = {300, 200};
  host.client->HostMouseEnter();
  EXPECT_EQ(t->sender, &box);
  EXPECT_EQ(log.back(), "t enter 3000,2000");
  TObject* scrolled = nullptr;
  box.OnVertScroll = [&](TObject* s) { scrolled = s; };
  host.client->HostScrolled(TScrollBarKind::sbVertical);
  EXPECT_EQ(scrolled, &box);
}

TEST_F(PlanBoxTest, DeadReferencesAreForgotten) {
  auto t = Tool("t");
  auto bar = std::make_unique<FakeStatusBar>();
  {
    // This box dies at the end of the block while the tool is still active on it and the bar still
    // attached; both outlive it.
    TPlanBox other;
    other.SetStatusBar(bar.get());
    t->SetPlanBox(&other);
    t->Activate();
  }
  EXPECT_EQ(t->PlanBox(), nullptr);
  t->Activate(); // does nothing without a plan box
  t->Deactivate();
  box.SetStatusBar(bar.get());
  bar.reset();
  EXPECT_EQ(box.StatusBar(), nullptr);
  host.Move(3, 3); // no panel to write to any more
}

// A tool that dies while it is still active leaves no dangling entry behind.
TEST_F(PlanBoxTest, DestroyedToolLeavesTheLists) {
  auto t = Tool("t");
  t->Activate();
  // Two entries in each list, so destruction must clear more than the one entry that a Deactivate
  // removes.
  t->Activate();
  t.reset();
  EXPECT_TRUE(box.PaintHandlers().empty());
  EXPECT_TRUE(box.MouseDownHandlers().empty());
  box.Redraw();
  host.Down(1, 1);
}

TEST_F(PlanBoxTest, HostGoingFirstLeavesACanvasThatDrawsNothing) {
  {
    // On the heap, so that the host can be destroyed while the box still refers to it.
    auto h = std::make_unique<FakeHost>(10, 10);
    TPlanBox b;
    b.SetHost(h.get());
    h.reset();
    EXPECT_EQ(b.Host(), nullptr);
    b.Redraw();
    EXPECT_EQ(b.HorzScrollPos(), 0);
  }
}

} // namespace
