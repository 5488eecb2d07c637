// SPDX-License-Identifier: GPL-3.0-or-later
// The bench of the contour editing tools: the plan of 10 x 10 m drawn by the plotter, and a
// log of the point changes and paints in the order they happen.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "ToolFixture.h"
#include "view/Plotter.h"

struct EditFixture : ToolFixture {
  EditFixture() {
    box.SetPlanWidth(10000);
    box.SetPlanHeight(10000);
    plotter.SetPlanBox(&box);
    plotter.SetStorage(&storage);
    plotter.SetObjects(poContours);
    plotter.Activate();
    box.AddPaintHandler(&paintLog, false);
    C().OnPointChange = [this](TObject*, const TContourChange& c) {
      log.push_back(std::string(KindName(c.Kind)) + " " + std::to_string(c.PointIndex));
    };
  }
  ~EditFixture() override { box.RemovePaintHandler(&paintLog); }

  TContours& C() { return storage.Contours(); }

  // Contour n gets the points; the current contour stays.
  void AddContour(int32_t n, std::initializer_list<TPlanPoint> points) {
    const int32_t keep = C().CurrentContour();
    C().SelectContour(n);
    for (TPlanPoint p : points)
      C().AddPoint(p);
    C().SelectContour(keep);
  }
  // Makes contour n the current and the active one, the plan drawn, the log empty.
  void Work(int32_t n) {
    C().SetActiveContour(n);
    C().SelectContour(n);
    box.Redraw();
    log.clear();
  }

  static const char* KindName(TChangeKind k) {
    static const char* const names[] = {"append", "insert", "move", "delete", "clear", "clearall"};
    return names[static_cast<int>(k)];
  }

  TPlotter plotter;
  std::vector<std::string> log;
  TPaintRecord paintLog{[this](TObject*, TCanvas&) { log.push_back("paint"); }};
};
