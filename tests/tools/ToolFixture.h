// The bench the editing tools are tried on: a plan box over an image, a plan document, a
// status bar, the plotter, and a log of point changes and paints.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "model/Storage.h"
#include "view/PlanBox.h"
#include "view/Plotter.h"
#include "view/ViewFakes.h"

class ToolTest : public ::testing::Test {
protected:
  ToolTest() {
    EnsureApp();
    box.SetHost(&host);
    box.SetStatusBar(&bar);
    box.SetPlanWidth(10000);
    box.SetPlanHeight(10000);
    host.CursorAtClient(100, 100);
    plotter.SetPlanBox(&box);
    plotter.SetStorage(&storage);
    plotter.SetObjects(poContours);
    plotter.Activate();
    box.AddPaintHandler(&paintLog, false);
    C().OnPointChange = [this](TObject*, const TContourChange& c) {
      log.push_back(std::string(KindName(c.Kind)) + " " + std::to_string(c.PointIndex));
    };
  }
  ~ToolTest() override { box.RemovePaintHandler(&paintLog); }

  TContours& C() { return storage.Contours(); }

  void AddContour(int32_t n, std::initializer_list<TPlanPoint> points) {
    const int32_t keep = C().CurrentContour();
    C().SelectContour(n);
    for (TPlanPoint p : points)
      C().AddPoint(p);
    C().SelectContour(keep);
  }
  void AddRect(int32_t n, int32_t l, int32_t t, int32_t r, int32_t b) {
    AddContour(n, {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}});
  }
  // Makes contour n the current and the active one, the plan drawn, the log empty.
  void Work(int32_t n) {
    C().SelectContour(n);
    C().SetActiveContour(n);
    C().SelectContour(n);
    box.Redraw();
    log.clear();
  }
  std::vector<TPlanPoint> PointsOf(int32_t n) {
    const int32_t keep = C().CurrentContour();
    C().SelectContour(n);
    std::vector<TPlanPoint> r(static_cast<size_t>(C().PointCount()));
    for (int32_t i = 0; i < C().PointCount(); ++i)
      C().GetPoint(i, r[static_cast<size_t>(i)]);
    C().SelectContour(keep);
    return r;
  }
  std::string Panel(int32_t i) const { return bar.PanelText(i); }

  // Mouse calls in mm, as the plan box hands them on.
  void Down(TToolItem& t, int32_t x, int32_t y, TMouseButton b = TMouseButton::mbLeft) {
    t.MouseDown(&box.PaintBox(), b, 0, x, y);
  }
  void Move(TToolItem& t, int32_t x, int32_t y) { t.MouseMove(&box.PaintBox(), 0, x, y); }
  void Up(TToolItem& t, int32_t x, int32_t y, TMouseButton b = TMouseButton::mbLeft) {
    t.MouseUp(&box.PaintBox(), b, 0, x, y);
  }

  static const char* KindName(TChangeKind k) {
    static const char* const names[] = {"append", "insert", "move", "delete", "clear", "clearall"};
    return names[static_cast<int>(k)];
  }

  FakeStatusBar bar;
  FakeHost host;
  TPlanBox box;
  TStorage storage;
  TPlotter plotter;
  std::vector<std::string> log;
  TPaintRecord paintLog{[this](TObject*, TCanvas&) { log.push_back("paint"); }};
};

inline std::ostream& operator<<(std::ostream& os, const TPlanPoint& p) {
  return os << "(" << p.X << ", " << p.Y << ")";
}
