// SPDX-License-Identifier: GPL-3.0-or-later
// Contours typed by their sizes: the records they leave beside those of the drawing tools, the
// refusals that name their field, and the survey's walk.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "ToolFixture.h"
#include "tools/ElpsCntr.h"
#include "tools/PolyCntr.h"
#include "tools/RectCntr.h"
#include "tools/TypedCntr.h"

namespace {

// Every change record of the contour set, as text.
struct Records {
  std::vector<std::string> log;
  TContours& contours;
  explicit Records(TContours& c) : contours(c) {
    c.OnPointChange = [this](TObject*, const TContourChange& r) {
      std::ostringstream s;
      // The active contour goes into the text as well as the point, so two logs are equal only if
      // the changes came in the same order and with the same contour active each time.
      s << int(r.Kind) << " c" << r.Contour << " a" << r.ActiveContour << " i" << r.PointIndex
        << " (" << r.NewPoint.X << "," << r.NewPoint.Y << ")";
      log.push_back(s.str());
    };
  }
  // The handler holds this object's address, so it must be taken off before the log dies; the next
  // change would otherwise write into a dead object. The contours must outlive this object.
  ~Records() { contours.OnPointChange = nullptr; }
};

// Two plans with equal contents: the tools draw into the fixture's storage, the typed points go
// into the second one, and ExpectSame compares the two.
struct TypedContours : ToolFixture {
  TStorage typed;
  TypedContours() {
    // The same plan on both sides: contour 1 taken, contour 3 taken, so 2 is the free one.
    for (TStorage* s : {&storage, &typed}) {
      TContours& c = s->Contours();
      for (int32_t n : {1, 3}) {
        c.SelectContour(n);
        for (TPlanPoint p : {TPlanPoint{100, 100}, {400, 100}, {400, 400}, {100, 100}})
          c.AddPoint(p);
      }
      // Both sides start with contour 1 active and selected, so the first comparison finds contour
      // 2 current only if the adding code went there itself.
      c.SetActiveContour(1);
      c.SelectContour(1);
    }
  }
  // What the tool stores for the gesture beside what the typed contour stores.
  void ExpectSame(const std::function<void()>& gesture, const TTypedContour& t) {
    // A refusal ends only this helper, before the gesture runs; the calling test goes on.
    ASSERT_TRUE(t.Ok()) << t.Error;
    // The logs are attached just for this call, so the clearing a test does between two
    // comparisons is in neither of them.
    Records drawn(storage.Contours()), kept(typed.Contours());
    gesture();
    ASSERT_TRUE(AddTypedContour(typed.Contours(), t.Points));
    // A gesture that stored nothing would otherwise pass whenever the typed side stored nothing
    // too.
    EXPECT_FALSE(drawn.log.empty());
    EXPECT_EQ(kept.log, drawn.log);
    EXPECT_EQ(typed.Contours().ActiveContour(), storage.Contours().ActiveContour());
    EXPECT_EQ(typed.Contours().CurrentContour(), 2);
    EXPECT_EQ(typed.Contours().ContourCount(2), storage.Contours().ContourCount(2));
  }
};

TEST_F(TypedContours, StoreWhatTheDrawingToolsStore) {
  box.SetPlanWidth(10000);
  box.SetPlanHeight(10000);
  // The same plan size as the box has, so that both sides work within equal bounds.
  const TTypedLimits limits{10000, 10000, 20};
  {
    TRectCntr rect;
    Attach(rect);
    rect.Activate();
    ExpectSame(
        [&] {
          Drag({1000, 1500}, {5000, 4500});
        },
        TypedRectangle(limits, 1000, 1500, 4000, 3000));
    rect.Deactivate();
  }
  // The odd width shows the rounding: 3001 / 2 is 1500, so the drag runs from 3500 to 6501, one
  // more to the right of the centre than to the left.
  for (auto [dx, dy] : {std::pair{3001, 2000}, std::pair{8000, 9000}}) {
    // Contour 2 is emptied on both sides to be the free one again; with 1, 2 and 3 all taken, the
    // new contour could not land in it.
    storage.Contours().SelectContour(2);
    storage.Contours().ClearContour();
    typed.Contours().SelectContour(2);
    typed.Contours().ClearContour();
    TElpsCntr ellipse;
    Attach(ellipse);
    ellipse.Activate();
    const TPlanPoint s{5000 - dx / 2, 5000 - dy / 2};
    ExpectSame([&] { Drag(s, {s.X + dx, s.Y + dy}); }, TypedEllipse(limits, 5000, 5000, dx, dy));
    ellipse.Deactivate();
  }
  storage.Contours().SelectContour(2);
  storage.Contours().ClearContour();
  typed.Contours().SelectContour(2);
  typed.Contours().ClearContour();
  const std::vector<TPlanPoint> corners{{1000, 1000}, {6000, 1000}, {6000, 4000}, {3000, 5000}};
  TPolyCntr poly;
  Attach(poly);
  ExpectSame(
      [&] {
        // Unlike the other two tools, this one is also left inside the gesture: the closing point
        // is stored on leaving and has to reach the log.
        poly.Activate();
        for (TPlanPoint p : corners)
          Click(p.X, p.Y);
        poly.Deactivate(); // closes the contour
      },
      TypedCorners(limits, corners));
}

// Each refusal names its field first, so the dialog can show where the fault is.
TEST(TypedContour, RefusalsNameTheField) {
  const TTypedLimits l{10000, 10000, 20};
  const std::vector<TSurveyLeg> square{{4000, 90}, {3000, 90}, {4000, 90}};
  const struct {
    const char* what;
    TTypedContour got;
    // The label expected in Field. Corners and sides count from 1. The margin of 20 holds at the
    // far edge too: left 5000 and width 4981 end at 9981, one past 10000 - 20, and the width is
    // blamed.
    const char* field;
  } cases[] = {
      {"negative left", TypedRectangle(l, -1, 100, 1000, 1000), "Слева"},
      {"beyond the largest plan", TypedRectangle(l, 100, 100, 1000, 30001), "Высота"},
      {"too narrow", TypedRectangle(l, 100, 100, 9, 1000), "Ширина"},
      {"in the margin", TypedRectangle(l, 100, 19, 1000, 1000), "Сверху"},
      {"past the plan size", TypedRectangle(l, 5000, 100, 4981, 1000), "Ширина"},
      {"small diameter", TypedEllipse(l, 5000, 5000, 5, 1000), "Диаметр X"},
      {"centre off", TypedEllipse(l, 5000, 12000, 1000, 1000), "Центр Y"},
      {"ellipse over the edge", TypedEllipse(l, 500, 5000, 1000, 1000), "Диаметр X"},
      {"its box in the margin", TypedEllipse(l, 519, 5000, 1000, 1000), "Диаметр X"},
      {"two corners", TypedCorners(l, {{100, 100}, {2000, 100}}), "Угол 3"},
      {"closing corner only", TypedCorners(l, {{100, 100}, {2000, 100}, {105, 100}}), "Угол 3"},
      {"corner off", TypedCorners(l, {{100, 100}, {10001, 100}, {500, 900}}), "Угол 2, X"},
      {"short side", TypedCorners(l, {{100, 100}, {2000, 100}, {2009, 100}, {100, 900}}), "Угол 3"},
      {"bow tie", TypedCorners(l, {{100, 100}, {2000, 2000}, {2000, 100}, {100, 2000}}), "Угол 4"},
      {"folded back", TypedCorners(l, {{100, 100}, {3000, 100}, {2000, 100}, {2000, 900}}),
       "Угол 2"},
      {"a corner on a side", TypedCorners(l, {{100, 100}, {3000, 100}, {3000, 900}, {1500, 100}}),
       "Угол 4"},
      {"start off", TypedSurvey(l, {5, 100}, 0, square), "Начало X"},
      {"short leg", TypedSurvey(l, {100, 100}, 0, {{4000, 90}, {5, 90}, {4000, 90}}), "Сторона 2"},
      {"turn past half round", TypedSurvey(l, {100, 100}, 0, {{4000, 90}, {3000, 181}}),
       "Сторона 2"},
      {"walks off the plan", TypedSurvey(l, {100, 100}, 0, {{4000, 90}, {9950, 90}}), "Сторона 2"},
      {"crossing walk", TypedSurvey(l, {1000, 1000}, 0, {{4000, 135}, {4000, 135}, {4000, 0}}),
       "Сторона 3"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(c.got.Ok()) << c.what;
    // A refused contour carries no points, not even those before the fault.
    EXPECT_TRUE(c.got.Points.empty()) << c.what;
    EXPECT_EQ(c.got.Field, c.field) << c.what << ": " << c.got.Error;
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix.
    EXPECT_EQ(c.got.Error.rfind(std::string("«") + c.field + "»: ", 0), 0u) << c.got.Error;
  }
  // The drawing area's edges themselves are in.
  EXPECT_TRUE(TypedRectangle(l, 20, 20, 9960, 9960).Ok());
  // The box touches both limits exactly: 520 - 500 = 20 and 9480 + 500 = 9980.
  EXPECT_TRUE(TypedEllipse(l, 520, 9480, 1000, 1000).Ok());
}

TEST(TypedContour, SurveyWalksSideBySide) {
  const TTypedLimits l{10000, 10000, 20};
  const std::vector<TPlanPoint> room{
      {1000, 1000}, {5000, 1000}, {5000, 4000}, {1000, 4000}, {1000, 1000}};
  // Walked all round, or with the last side left for the closing.
  EXPECT_EQ(
      TypedSurvey(l, {1000, 1000}, 0, {{4000, 90}, {3000, 90}, {4000, 90}, {3000, 90}}).Points,
      room);
  // A leg is a length and the turn made after it, so the last turn here moves nothing. The walk
  // stops at (1000, 4000) and the start is added; in the full round above it is not added twice.
  EXPECT_EQ(TypedSurvey(l, {1000, 1000}, 0, {{4000, 90}, {3000, 90}, {4000, 90}}).Points, room);
  // Down the plan first, turning left, with a chamfered corner of 45 degrees.
  const TTypedContour chamfer = TypedSurvey(
      l, {1000, 1000}, 90, {{3000, -90}, {3000, -45}, {1414, -45}, {2000, -90}, {4000, -90}});
  ASSERT_TRUE(chamfer.Ok()) << chamfer.Error;
  // The headings run 90, 0, -45, -90, -180. The chamfer of 1414 moves 999.85 each way, which is
  // stored as 1000 and leads from (4000, 4000) to (5000, 3000).
  EXPECT_EQ(
      chamfer.Points,
      (std::vector<TPlanPoint>{
          {1000, 1000}, {1000, 4000}, {4000, 4000}, {5000, 3000}, {5000, 1000}, {1000, 1000}}));
}

TEST(TypedContour, NoFreeContourChangesNothing) {
  TContours c;
  // One point is enough to make a contour taken.
  for (int32_t n = 1; n <= TContours::MaxContour; ++n) {
    c.SelectContour(n);
    c.AddPoint({100, 100});
  }
  // Neither the first contour nor the last one filled, so a search that moved the selection would
  // show.
  c.SelectContour(7);
  int records = 0;
  // Attached after the filling, so only changes made by the refused call are counted.
  c.OnPointChange = [&](TObject*, const TContourChange&) { ++records; };
  EXPECT_FALSE(AddTypedContour(c, TypedRectangle({}, 100, 100, 1000, 1000).Points));
  EXPECT_EQ(records, 0);
  EXPECT_EQ(c.CurrentContour(), 7);
}

} // namespace
