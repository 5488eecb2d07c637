// SPDX-License-Identifier: GPL-3.0-or-later
// Gestures cut short: a cancelled press leaves no preview and its release does nothing, and a
// tool switched off mid-gesture has forgotten it when it comes back on.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "EditFixture.h"
#include "tools/AddPnt.h"
#include "tools/ChngPnts.h"
#include "tools/DelPnt.h"
#include "tools/ElpsCntr.h"
#include "tools/MoveCntr.h"
#include "tools/PolyCntr.h"
#include "tools/RectCntr.h"
#include "tools/RottCntr.h"
#include "tools/SlctCntr.h"
#include "view/ZoomIn.h"

namespace {

struct ToolCase {
  const char* name;
  std::function<std::unique_ptr<TToolItem>()> make;
};

void PrintTo(const ToolCase& c, std::ostream* os) {
  *os << c.name;
}

template <class Tool> ToolCase Case(const char* name) {
  return {name, [] { return std::make_unique<Tool>(); }};
}

const ToolCase Tools[] = {Case<TPolyCntr>("polygon"),    Case<TRectCntr>("rectangle"),
                          Case<TElpsCntr>("ellipse"),    Case<TSlctCntr>("selection"),
                          Case<TMoveCntr>("move"),       Case<TRottCntr>("rotation"),
                          Case<TAddPnt>("point insert"), Case<TChngPnts>("point move"),
                          Case<TDelPnt>("point delete"), Case<TZoomIn>("zoom in")};

// Contour 1 is current and active; contour 2 stands to its right. Every press lands on
// contour 1's corner (3000, 2000), where each tool has something to grab.
struct Gesture : EditFixture, ::testing::WithParamInterface<ToolCase> {
  Gesture() {
    AddRect(1, 1000, 1000, 3000, 2000);
    AddRect(2, 4000, 1000, 6000, 2000);
    Work(1);
    tool = GetParam().make();
    tool->SetPlanBox(&box);
    tool->SetStorage(&storage);
  }
  ~Gesture() override { tool.reset(); }

  // What the tool could have changed: the points, the active and current contours, the scale.
  struct State {
    std::vector<std::string> edits;
    int32_t active, current, scale;
    bool operator==(const State&) const = default;
  };
  State Now() {
    std::vector<std::string> edits;
    for (const std::string& e : log)
      if (e != "paint") edits.push_back(e);
    return {edits, C().ActiveContour(), C().CurrentContour(), box.PixPerMetre()};
  }

  std::unique_ptr<TToolItem> tool;
};

TEST_P(Gesture, CancelledPressLeavesNoTraceAndItsReleaseDoesNothing) {
  tool->Activate();
  box.Redraw();
  const QImage clean = host.Snapshot();
  log.clear();
  const State before = Now();
  Down(3000, 2000);
  Move(3300, 2300);
  tool->CancelGesture();
  EXPECT_EQ(host.Snapshot(), clean) << "the preview is gone";
  Move(3600, 2600);
  Up(3600, 2600);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(host.Snapshot(), clean);
  tool->CancelGesture(); // nothing in progress: nothing to do
  EXPECT_EQ(host.Snapshot(), clean);
}

// Switched off by the Delete key, say, during a drag: back on, mere hovering and a release with
// no press before it change nothing and draw nothing.
TEST_P(Gesture, SwitchedOffMidGestureTheToolHasForgottenIt) {
  tool->Activate();
  Down(3000, 2000);
  Move(3300, 2300);
  tool->Deactivate();
  box.Redraw();
  tool->Activate();
  const QImage on = host.Snapshot();
  log.clear();
  const State before = Now();
  Move(5000, 2100); // nearest to contour 2
  Move(5500, 2200);
  EXPECT_EQ(host.Snapshot(), on) << "no ghost marker";
  Up(5500, 2200);
  EXPECT_EQ(Now(), before);
  tool->Deactivate();
}

INSTANTIATE_TEST_SUITE_P(EveryTool, Gesture, ::testing::ValuesIn(Tools),
                         [](const ::testing::TestParamInfo<ToolCase>& info) {
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

} // namespace
