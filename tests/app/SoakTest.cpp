// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random session with the real main window: every contour tool driven through the plan
// view with presses, moves and releases, mixed with undo, redo, tool switches, a dialog, Delete,
// New, Open, a DXF import and Save; Open and the import are followed by an undo, and polygons
// are closed on their first point and drawn on after it. After every step the journal must walk back to where it began and forward
// to where it ended exactly, and no contour may be left open or hold two gestures' points.
// A failing seed prints its steps; KAVELUND_SOAK_SEEDS="s1 s2 ..." and KAVELUND_SOAK_STEPS
// replay chosen seeds.
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "app/DxfLayersForm.h"
#include "app/MainForm.h"
#include "app/ToolBtn.h"
#include "app/WarnForm.h"

namespace {

using Plan = std::vector<std::vector<TPlanPoint>>; // contours 1 .. 255

Plan PlanOf(const TContours& c) {
  Plan plan(TContours::MaxContour);
  size_t at = 0;
  for (int32_t n = 1; n <= TContours::MaxContour; ++n) {
    const auto count = static_cast<size_t>(c.ContourCount(n));
    plan[n - 1].assign(c.Points().begin() + at, c.Points().begin() + at + count);
    at += count;
  }
  return plan;
}

std::string Describe(const Plan& plan) {
  std::ostringstream out;
  for (size_t n = 0; n < plan.size(); ++n) {
    if (plan[n].empty()) continue;
    out << "  " << n + 1 << ":";
    for (const TPlanPoint& p : plan[n])
      out << " (" << p.X << "," << p.Y << ")";
    out << "\n";
  }
  return out.str();
}

// A small generator of our own, so a seed means the same steps with every library.
class Random {
public:
  explicit Random(uint32_t seed) : FState(seed * 2654435761u + 1) {}
  uint32_t Next() {
    FState ^= FState << 13;
    FState ^= FState >> 17;
    FState ^= FState << 5;
    return FState;
  }
  int32_t Below(int32_t n) { return static_cast<int32_t>(Next() % static_cast<uint32_t>(n)); }
  int32_t Between(int32_t low, int32_t high) { return low + Below(high - low + 1); }

private:
  uint32_t FState;
};

class Session {
public:
  Session(uint32_t seed, const TempDir& dir) : FRandom(seed), FSeed(seed), FDir(dir) {
    TMainFormHooks hooks;
    // The layout is read straight after each command.
    hooks.LayoutWait = -1;
    hooks.Question = [this](const QString&, const QString& text) -> uint8_t {
      Dialog();
      const uint8_t answer = static_cast<uint8_t>(FRandom.Below(4)); // closed, Да, Нет, Отмена
      Note("  asked \"" + text.toStdString() + "\": " + std::to_string(answer));
      return answer;
    };
    hooks.FileDialog = [this](const TFileDialog& d, bool save) {
      return !save && d.DefaultExt == "dxf" ? DrawingPath() : FilePath(save);
    };
    hooks.DxfSummary = [this](const QString& m) {
      Dialog();
      Note("  summary: " + m.toStdString());
    };
    hooks.ErrorBox = [this](const QString& m) {
      Dialog();
      Note("  error: " + m.toStdString());
    };
    W = std::make_unique<TMainForm>(QStringList{}, QString::fromStdString(dir.path.string()),
                                    hooks);
    W->resize(700, 800); // the whole plan of 5 x 5 m in view
    W->show();
    W->PlanBox1.SetPlanWidth(5000);
    W->PlanBox1.SetPlanHeight(5000);
    QApplication::processEvents();
    FBase = FEnd = PlanOf(C());
  }
  ~Session() { W.reset(); }

  // Runs the steps; false, with the failure reported, at the first broken rule.
  bool Run(int steps) {
    for (int i = 0; i < steps; ++i) {
      FDialogSeen = false;
      const std::vector<TContourChange> journal = Journal();
      Step();
      QApplication::processEvents();
      // After a dialog every entry is new, even one that reads as the one before it did.
      Follow(FDialogSeen || Recorded(journal));
      if (!Check()) return false;
    }
    if (std::getenv("KAVELUND_SOAK_VERBOSE")) {
      std::ostringstream out;
      for (const std::string& s : FLog)
        out << s << "\n";
      std::cout << "seed " << FSeed << ":\n" << out.str() << Describe(PlanOf(C()));
    }
    return true;
  }

private:
  TContours& C() { return W->Storage1.Contours(); }

  void Note(const std::string& s) { FLog.push_back(s); }

  bool Fail(const std::string& what) {
    std::ostringstream out;
    out << "seed " << FSeed << ": " << what << "\nsteps:\n";
    for (const std::string& s : FLog)
      out << s << "\n";
    out << "plan now:\n" << Describe(PlanOf(C()));
    ADD_FAILURE() << out.str();
    return false;
  }

  // A dialog empties the journal: it begins again with the plan as it is now.
  void Dialog() {
    FDialogSeen = true;
    FDialogPlan = PlanOf(C());
  }

  QString FilePath(bool save) {
    Dialog();
    const int32_t pick = FRandom.Below(6);
    std::string path;
    if (save) {
      if (pick > 0) path = FDir / ("soak" + std::to_string(pick % 3) + ".kdf");
    } else if (pick == 1) {
      path = FDir / "damaged.kdf";
    } else if (pick == 2) {
      path = FDir / "missing.kdf";
    } else if (pick >= 3) {
      path = FDir / ("soak" + std::to_string(pick % 3) + ".kdf");
    }
    Note("  " + std::string(save ? "save" : "open") +
         " dialog: " + (path.empty() ? "cancelled" : fs::path(path).filename().string()));
    return QString::fromStdString(path);
  }

  QString DrawingPath() {
    Dialog();
    const bool cancel = FRandom.Below(4) == 0;
    Note(std::string("  import dialog: ") + (cancel ? "cancelled" : "room.dxf"));
    return cancel ? QString() : QString::fromStdString(FDir / "room.dxf");
  }

  TPlanPoint Somewhere() {
    // Near a point of the current contour, so there is something to grab, or anywhere,
    // margins included; never exactly on a point, which only a deliberate close does.
    const std::vector<TPlanPoint> current = PlanOf(C())[std::max(C().CurrentContour(), 1) - 1];
    if (!current.empty() && FRandom.Below(5) < 3) {
      const TPlanPoint p = current[static_cast<size_t>(FRandom.Below(int32_t(current.size())))];
      const int32_t dx = FRandom.Between(1, 30) * (FRandom.Below(2) ? 1 : -1);
      return {p.X + dx, p.Y + FRandom.Between(-30, 30)};
    }
    return {FRandom.Between(0, 5000), FRandom.Between(0, 5000)};
  }

  void Mouse(QEvent::Type type, TPlanPoint mm, Qt::MouseButtons held,
             Qt::MouseButton button = Qt::LeftButton) {
    QWidget* view = W->PlanView1->viewport();
    const QPoint at(5 + mm.X / 10, 5 + mm.Y / 10); // 100 px/m, the plan 5 px in
    QCursor::setPos(view->mapToGlobal(at));
    QMouseEvent e(type, QPointF(at), QPointF(view->mapToGlobal(at)),
                  type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &e);
  }

  std::string At(TPlanPoint p) { return std::to_string(p.X) + " " + std::to_string(p.Y); }

  TToolBtn* ToolButton(int32_t i) {
    TToolBtn* const tools[] = {W->PolyCntrBtn, W->RectCntrBtn, W->ElpsCntrBtn, W->SlctCntrBtn,
                               W->MoveCntrBtn, W->RottCntrBtn, W->AddPntBtn,   W->ChngPntsBtn,
                               W->DelPntBtn,   W->CalcBtn};
    return tools[i];
  }

  void Press() {
    FPress = Somewhere();
    // Now and then the polygon is closed by a click on its first point, as the help says, or
    // a few pixels beside it; then it is switched off, or more clicks follow.
    if (W->PolyCntrBtn->Down() && FRandom.Below(3) == 0) {
      C().SelectContour(W->PolyCntr1.NewContour());
      if (C().PointCount() >= 3) {
        C().GetPoint(0, FPress);
        if (FRandom.Below(2)) FPress = {FPress.X + FRandom.Between(-30, 30), FPress.Y + 20};
        FCloseNext = true;
      }
    }
    Note("press " + At(FPress));
    FHeld = true;
    Mouse(QEvent::MouseButtonPress, FPress, Qt::LeftButton);
  }
  void MoveTo(TPlanPoint p) {
    Note("move " + At(p));
    Mouse(QEvent::MouseMove, p, FHeld ? Qt::LeftButton : Qt::NoButton);
  }
  void Release() {
    const TPlanPoint p = FCloseNext ? FPress : (FRandom.Below(3) ? Somewhere() : FPress);
    const bool right = FRandom.Below(10) == 0;
    Note(std::string(right ? "right " : "") + "release " + At(p));
    FHeld = false;
    Mouse(QEvent::MouseButtonRelease, p, Qt::NoButton, right ? Qt::RightButton : Qt::LeftButton);
  }

  void Undo() {
    const bool key = FRandom.Below(2);
    Note(key ? "Ctrl+Z" : "undo button");
    if (key)
      QTest::keyClick(W.get(), Qt::Key_Z, Qt::ControlModifier);
    else
      W->UndoBtn->SetDown(true);
  }
  void Redo() {
    const bool key = FRandom.Below(2);
    Note(key ? "Ctrl+Y" : "redo button");
    if (key)
      QTest::keyClick(W.get(), Qt::Key_Y, Qt::ControlModifier);
    else
      W->RedoBtn->SetDown(true);
  }
  void AboutBox() {
    Note("about box");
    QTimer::singleShot(0, W.get(), [this] {
      Dialog();
      W->AboutBox()->accept();
    });
    W->AboutItem->trigger();
  }
  // The polygon, whose drawing spans many steps, more often than the others.
  void SwitchTool() {
    const int32_t i = FRandom.Below(3) == 0 ? 0 : FRandom.Below(10);
    Note("tool " + ToolButton(i)->toolTip().toStdString());
    ToolButton(i)->SetDown(true);
  }

  // Undo, redo, the Delete key, a dialog or another tool while the button is held.
  void Interrupt() {
    switch (FRandom.Below(6)) {
    case 0:
    case 1:
      Undo();
      break;
    case 2:
      Redo();
      break;
    case 3:
      Note("Delete key");
      QTest::keyClick(W->windowHandle(), Qt::Key_Delete);
      break;
    case 4:
      AboutBox();
      break;
    default: {
      SwitchTool();
    }
    }
  }

  // One step of the user.
  void Step() {
    if (FCloseNext) {
      FCloseNext = false;
      if (FRandom.Below(2)) {
        Note("polygon off");
        W->PolyCntrBtn->SetDown(false);
        return;
      }
    }
    const int32_t roll = FRandom.Below(100);
    if (roll < 14) {
      SwitchTool();
    } else if (roll < 15) {
      Note("tool off");
      for (int32_t i = 0; i < 10; ++i)
        ToolButton(i)->SetDown(false);
    } else if (roll < 57) {
      // A whole gesture: a press, a few moves, a release; a click when there are none.
      Press();
      for (int32_t moves = FCloseNext ? 0 : FRandom.Below(4); moves > 0; --moves)
        MoveTo(Somewhere());
      // Now and then something comes in between while the button is held.
      if (!FCloseNext && FRandom.Below(2) == 0) {
        Interrupt();
        MoveTo(Somewhere());
      }
      Release();
    } else if (roll < 61) {
      Press();
    } else if (roll < 64) {
      MoveTo(FCloseNext ? FPress : Somewhere());
    } else if (roll < 68) {
      Release();
    } else if (roll < 78) {
      Undo();
    } else if (roll < 85) {
      Redo();
    } else if (roll < 88) {
      AboutBox();
    } else if (roll < 91) {
      Note("Delete key");
      QTest::keyClick(W->windowHandle(), Qt::Key_Delete);
    } else if (roll < 94) {
      Note(FRandom.Below(2) ? "turn left" : "turn right");
      (FLog.back() == "turn left" ? W->LeftRtBtn : W->RightRtBtn)->SetDown(true);
    } else if (roll < 96) {
      Note("new");
      W->NewBtn->SetDown(true);
    } else if (roll < 97) {
      Note("open");
      W->LoadBtn->SetDown(true);
      Undo(); // the opened plan is where undo stops
    } else if (roll < 98) {
      Note("import DXF");
      W->ImportDxfItem->trigger();
      Undo();
    } else {
      Note("save");
      W->SaveBtn->SetDown(true);
    }
  }

  std::vector<TContourChange> Journal() const {
    std::vector<TContourChange> entries;
    const TUndoChngs& j = W->UndoChanges1.Journal();
    for (int32_t i = 0; i < j.EntryCount(); ++i)
      entries.push_back(j.GetEntry(i));
    return entries;
  }
  // Whether the journal took new records since it was Before.
  bool Recorded(const std::vector<TContourChange>& before) const {
    const std::vector<TContourChange> now = Journal();
    if (now.size() > before.size()) return true;
    auto same = [](const TContourChange& a, const TContourChange& b) {
      return a.Contour == b.Contour && a.PointIndex == b.PointIndex && a.OldPoint == b.OldPoint &&
             a.NewPoint == b.NewPoint && a.Step == b.Step && a.Kind == b.Kind;
    };
    for (size_t i = 0; i < now.size(); ++i)
      if (!same(now[i], before[i])) return true;
    return false;
  }

  // Where the journal begins and ends after the step.
  void Follow(bool recorded) {
    const Plan now = PlanOf(C());
    if (W->UndoChanges1.Journal().EntryCount() == 0) {
      FBase = FEnd = now;
      return;
    }
    // An opened or imported plan starts a fresh journal, which the branch above took.
    if (FDialogSeen) FBase = FDialogPlan;
    if (recorded && !W->UndoChanges1.RedoEnabled()) FEnd = now;
  }

  bool Check() {
    const Plan now = PlanOf(C());
    const int32_t drawn = W->PolyCntrBtn->Down() ? W->PolyCntr1.NewContour() : 0;
    for (int32_t n = 1; n <= TContours::MaxContour; ++n) {
      const std::vector<TPlanPoint>& p = now[n - 1];
      if (n == drawn || p.size() < 2) continue;
      if (p.back() != p.front()) return Fail("contour " + std::to_string(n) + " is open");
      // Two closed outlines one after the other: the first point comes back before the end.
      for (size_t k = 1; k + 2 < p.size(); ++k)
        if (p[k] == p.front() && p[k + 1] != p.front())
          return Fail("contour " + std::to_string(n) + " holds two gestures' points");
      // A corner twice in a row, as a polygon closed twice would leave it (a one-click polygon
      // is a point repeated, and stays one whatever is inserted in it).
      const bool point = std::count(p.begin(), p.end(), p.front()) == std::ssize(p);
      for (size_t k = 0; !point && k + 1 < p.size(); ++k)
        if (p[k] == p[k + 1]) return Fail("contour " + std::to_string(n) + " repeats a corner");
    }
    if (!W->UndoChanges1.RedoEnabled() && now != FEnd)
      return Fail("the end of the journal is not the plan on screen\nend:\n" + Describe(FEnd));
    // The walk through the journal needs the hands off the mouse and no polygon being drawn,
    // whose points undo would take one at a time.
    if (FHeld || W->PolyCntrBtn->Down()) return true;
    return Walk(now);
  }

  bool Walk(const Plan& now) {
    TStorage& s = W->Storage1;
    const bool saved = s.Saved;
    const int32_t active = C().ActiveContour(), current = C().CurrentContour();
    int32_t back = 0, forth = 0;
    for (; W->UndoChanges1.UndoEnabled() && back < 10000; ++back)
      W->UndoBtn->SetDown(true);
    if (PlanOf(C()) != FBase)
      return Fail("undo back to the start does not give the start\nstart:\n" + Describe(FBase));
    for (int32_t i = 0; i < back; ++i)
      W->RedoBtn->SetDown(true);
    if (PlanOf(C()) != now) return Fail("redo after undo does not give the plan back");
    for (; W->UndoChanges1.RedoEnabled() && forth < 10000; ++forth)
      W->RedoBtn->SetDown(true);
    if (PlanOf(C()) != FEnd)
      return Fail("redo to the end does not give the end\nend:\n" + Describe(FEnd));
    for (int32_t i = 0; i < forth; ++i)
      W->UndoBtn->SetDown(true);
    if (PlanOf(C()) != now) return Fail("undo after redo does not give the plan back");
    s.Saved = saved;
    C().SetActiveContour(active);
    C().SelectContour(current);
    return true;
  }

  Random FRandom;
  uint32_t FSeed;
  const TempDir& FDir;
  std::unique_ptr<TMainForm> W;
  std::vector<std::string> FLog;
  Plan FBase, FEnd, FDialogPlan;
  TPlanPoint FPress;
  bool FHeld = false;
  bool FCloseNext = false;
  bool FDialogSeen = false;

public:
  std::unique_ptr<TMainForm>& Window() { return W; }
};

std::vector<uint32_t> Seeds() {
  if (const char* chosen = std::getenv("KAVELUND_SOAK_SEEDS")) {
    std::vector<uint32_t> seeds;
    std::istringstream in(chosen);
    for (uint32_t s; in >> s;)
      seeds.push_back(s);
    return seeds;
  }
  std::vector<uint32_t> seeds;
  for (uint32_t s = 1; s <= 16; ++s)
    seeds.push_back(s);
  return seeds;
}

int Steps() {
  const char* chosen = std::getenv("KAVELUND_SOAK_STEPS");
  return chosen ? std::atoi(chosen) : 250;
}

// Every seed runs whole; a machine so slow that the seeds would take minutes starts no new one
// after 45 seconds, so the suite stays bounded.
TEST(Soak, RandomSessionsLoseNothing) {
  TempDir dir;
  WriteBytes(dir / "damaged.kdf", std::vector<uint8_t>(100, 7));
  std::ofstream(dir / "room.dxf", std::ios::binary)
      << "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
         "0\nLWPOLYLINE\n8\nROOMS\n90\n4\n70\n1\n10\n0\n20\n0\n10\n2500\n20\n0\n10\n2500\n"
         "20\n1800\n10\n0\n20\n1800\n0\nENDSEC\n0\nEOF\n";
  const auto start = std::chrono::steady_clock::now();
  for (uint32_t seed : Seeds()) {
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(45)) {
      std::cout << "soak: time is up before seed " << seed << "\n";
      break;
    }
    Session session(seed, dir);
    if (!session.Run(Steps())) break;
  }
}

} // namespace
