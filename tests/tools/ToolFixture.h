// SPDX-License-Identifier: GPL-3.0-or-later
// A plan box on a fake host with a plan document and a status bar, and mouse calls in mm that
// go through the plan box's handler lists as its dispatch would send them.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "model/Storage.h"
#include "view/PlanBox.h"
#include "view/ViewFakes.h"

struct ToolFixture : ::testing::Test {
  FakeHost host;
  TPlanBox box;
  TStorage storage;
  FakeStatusBar bar;
  int paints = 0;
  TPaintRecord counter{[this](TObject*, TCanvas&) { ++paints; }};

  ToolFixture() {
    box.SetHost(&host);
    box.SetPlanLeft(0);
    box.SetPlanTop(0);
    box.AddPaintHandler(&counter, false);
    host.CursorAtClient(100, 100);
    bar.AddPanel(); // someone else's panel, before the tool's
  }

  template <class Tool> void Attach(Tool& tool) {
    tool.SetPlanBox(&box);
    tool.SetStorage(&storage);
    tool.SetStatusBar(&bar);
  }

  // The handlers get copies of X and Y, as from the plan box's own variables.
  void Down(int32_t x, int32_t y, TMouseButton b = TMouseButton::mbLeft) {
    for (TMouseRecord* r : std::vector(box.MouseDownHandlers()))
      r->Handler(&box.PaintBox(), b, 0, x, y);
  }
  void Up(int32_t x, int32_t y, TMouseButton b = TMouseButton::mbLeft) {
    for (TMouseRecord* r : std::vector(box.MouseUpHandlers()))
      r->Handler(&box.PaintBox(), b, 0, x, y);
  }
  void Move(int32_t x, int32_t y) {
    for (TMouseMoveRecord* r : std::vector(box.MouseMoveHandlers()))
      r->Handler(&box.PaintBox(), 0, x, y);
  }
  void Click(int32_t x, int32_t y) {
    Down(x, y);
    Up(x, y);
  }
  // A left drag from one point to the other, with one move on the way and one at the end.
  void Drag(TPlanPoint from, TPlanPoint to, TMouseButton release = TMouseButton::mbLeft) {
    Down(from.X, from.Y);
    Move((from.X + to.X) / 2, (from.Y + to.Y) / 2);
    Move(to.X, to.Y);
    Up(to.X, to.Y, release);
  }

  // A closed rectangle in contour n; the current contour stays.
  void AddRect(int32_t n, int32_t l, int32_t t, int32_t r, int32_t b) {
    TContours& c = storage.Contours();
    const int32_t remembered = c.CurrentContour();
    c.SelectContour(n);
    for (TPlanPoint p : {TPlanPoint{l, t}, {r, t}, {r, b}, {l, b}, {l, t}})
      c.AddPoint(p);
    c.SelectContour(remembered);
  }
  std::vector<TPlanPoint> PointsOf(int32_t n) {
    TContours& c = storage.Contours();
    const int32_t remembered = c.CurrentContour();
    c.SelectContour(n);
    std::vector<TPlanPoint> points(static_cast<size_t>(c.PointCount()));
    for (int32_t i = 0; i < c.PointCount(); ++i)
      c.GetPoint(i, points[static_cast<size_t>(i)]);
    c.SelectContour(remembered);
    return points;
  }
  // Fills every contour number with one point, so none is free.
  void FillAllContours() {
    TContours& c = storage.Contours();
    for (int32_t n = 1; n <= TContours::MaxContour; ++n) {
      c.SelectContour(n);
      c.AddPoint({100 + n, 100});
    }
    c.SelectContour(7);
  }
  std::string Panel(int32_t i) const { return bar.PanelText(1 + i); }
};

// The smallest rectangle holding every pixel in which the two pictures differ.
inline QRect Changed(const QImage& a, const QImage& b) {
  QRect r;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
  return r;
}

inline void PrintTo(const TPlanPoint& p, std::ostream* os) {
  *os << "(" << p.X << ", " << p.Y << ")";
}

inline std::vector<TPlanPoint> Points(std::initializer_list<TPlanPoint> l) {
  return l;
}
