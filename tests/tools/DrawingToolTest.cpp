// SPDX-License-Identifier: GPL-3.0-or-later
// What the three contour drawing tools share: their status panels, the scrolling while a drag
// is outside the view, and previews that leave the picture as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ToolFixture.h"
#include "tools/ElpsCntr.h"
#include "tools/PolyCntr.h"
#include "tools/RectCntr.h"

namespace {

struct ToolCase {
  const char* name;
  std::function<std::unique_ptr<TDrawingTool>()> make;
  const char* templates[2];
  const char* idle[2];
};

const ToolCase Tools[] = {
    {"Poly",
     [] { return std::make_unique<TPolyCntr>(); },
     {"Угол: 359°59'+++", "Длина: 3000 см.+++"},
     {"Угол: 0°0'", "Длина: 0 см."}},
    {"Rect",
     [] { return std::make_unique<TRectCntr>(); },
     {"Длина: 3000 см.+++", "Ширина: 3000 см.+++"},
     {"Длина: 0 см.", "Ширина: 0 см."}},
    {"Elps",
     [] { return std::make_unique<TElpsCntr>(); },
     {"X-Диаметр: 3000 см.+++", "Y-Диаметр: 3000 см.+++"},
     {"X-Диаметр: 0 см.", "Y-Диаметр: 0 см."}},
};

class DrawingTool : public ToolFixture, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(DrawingTool, PanelsAfterTheOthersSizedToTheirTemplates) {
  const ToolCase& c = GetParam();
  auto tool = c.make();
  Attach(*tool);
  bar.SetPanelText(0, "mine");
  EXPECT_EQ(tool->ScrollTimer().Interval(), 50);
  EXPECT_FALSE(tool->ScrollTimer().Enabled());
  tool->Activate();
  ASSERT_EQ(bar.PanelCount(), 3);
  EXPECT_EQ(tool->FirstPanel(), 1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(bar.PanelWidth(1 + i), bar.TextWidth(c.templates[i]));
    EXPECT_EQ(Panel(i), c.idle[i]);
  }
  tool->Deactivate();
  ASSERT_EQ(bar.PanelCount(), 1);
  EXPECT_EQ(bar.PanelText(0), "mine");
  EXPECT_TRUE(box.MouseDownHandlers().empty());
  EXPECT_TRUE(box.PaintHandlers().size() == 1) << "only the test's own paint counter";
}

// The bar may die while the tool is on; the tool must not touch it afterwards.
TEST_P(DrawingTool, ForgetsADeadStatusBar) {
  auto tool = GetParam().make();
  Attach(*tool);
  auto own = std::make_unique<FakeStatusBar>();
  tool->SetStatusBar(own.get());
  tool->Activate();
  EXPECT_EQ(own->PanelCount(), 2);
  own.reset();
  EXPECT_EQ(tool->StatusBar(), nullptr);
  Drag({1000, 1000}, {3000, 2500});
  tool->Deactivate();
}

// Press, preview, then a move into the margin: the preview is erased and nothing is drawn
// instead, so the picture is as before the press; the release then creates nothing.
TEST_P(DrawingTool, PreviewErasedWhenThePointerLeavesTheDrawingArea) {
  const ToolCase& c = GetParam();
  auto tool = c.make();
  Attach(*tool);
  tool->Activate();
  if (std::string(c.name) == "Poly") Click(1000, 1000); // so a band is drawn, not only a marker
  const size_t stored = storage.Contours().Points().size();
  box.Redraw();
  const QImage before = host.Snapshot();
  Down(1500, 1200);
  Move(2000, 1800);
  Move(2500, 2200);
  const QImage during = host.Snapshot();
  EXPECT_NE(during, before);
  EXPECT_TRUE(tool->Shown());
  Move(10, 2200);
  EXPECT_FALSE(tool->Valid());
  EXPECT_EQ(host.Snapshot(), before);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(Panel(i), c.idle[i]);
  Up(10, 2200);
  EXPECT_EQ(storage.Contours().Points().size(), stored);
  KeepIfFailed(during, "during");
}

INSTANTIATE_TEST_SUITE_P(Tools, DrawingTool, ::testing::ValuesIn(Tools),
                         [](const auto& info) { return std::string(info.param.name); });

// The view is 683 x 383 client pixels at screen (200, 100); the plan is far larger.
struct AutoScroll : ToolFixture {
  TRectCntr tool;
  AutoScroll() {
    box.SetPlanWidth(30000);
    box.SetPlanHeight(30000);
    Attach(tool);
    tool.Activate();
    Down(1000, 1000);
  }
};

TEST_F(AutoScroll, ScrollsTwiceThePointersDistancePastTheEdgeUntilItReturns) {
  host.CursorAtClient(683 + 7, 100);
  Move(7000, 1000);
  EXPECT_TRUE(tool.ScrollTimer().Enabled());
  EXPECT_FALSE(tool.Valid()) << "outside the view no corner may be placed";
  tool.ScrollTimer().Tick();
  EXPECT_EQ(box.HorzScrollPos(), 14);
  tool.ScrollTimer().Tick();
  EXPECT_EQ(box.HorzScrollPos(), 28);
  EXPECT_EQ(box.VertScrollPos(), 0);

  box.SetVertScrollPos(100);
  host.CursorAtClient(-5, -3);
  tool.ScrollTimer().Tick();
  EXPECT_EQ(box.HorzScrollPos(), 18);
  EXPECT_EQ(box.VertScrollPos(), 94);

  const int before = paints;
  host.CursorAtClient(683, 383); // the edges count as inside
  tool.ScrollTimer().Tick();
  EXPECT_FALSE(tool.ScrollTimer().Enabled());
  EXPECT_EQ(paints, before + 1) << "one repaint when the pointer is back";
  EXPECT_EQ(box.HorzScrollPos(), 18);
}

TEST_F(AutoScroll, WithoutScrollingTheTimerRunsOnButTheViewStays) {
  tool.SetScrolling(false);
  host.CursorAtClient(700, 100);
  Move(7000, 1000);
  tool.ScrollTimer().Tick();
  EXPECT_EQ(box.HorzScrollPos(), 0);
  EXPECT_TRUE(tool.ScrollTimer().Enabled());
  Up(7000, 1000);
  EXPECT_FALSE(tool.ScrollTimer().Enabled()) << "the release stops it";
}

TEST_F(AutoScroll, EdgeOfTheViewIsInside) {
  host.CursorAtClient(683, 0);
  Move(3000, 2000);
  EXPECT_FALSE(tool.ScrollTimer().Enabled());
  EXPECT_TRUE(tool.Valid());
}

TEST_F(AutoScroll, SwitchingOffMidDragStopsTheTimer) {
  host.CursorAtClient(700, 100);
  Move(7000, 1000);
  tool.Deactivate();
  EXPECT_FALSE(tool.ScrollTimer().Enabled());
}

} // namespace
