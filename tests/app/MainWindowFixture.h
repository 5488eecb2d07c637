// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted user of the main window tests: answers, file dialog paths, and what was shown.
#pragma once

#include <QApplication>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

#include "QtPrinters.h"
#include "TestFiles.h"
#include "app/MainForm.h"
#include "app/WarnForm.h"

inline void AddRect(TStorage& s, int32_t n, int32_t l, int32_t t, int32_t r, int32_t b) {
  s.Contours().SelectContour(n);
  for (TPlanPoint p : {TPlanPoint{l, t}, {r, t}, {r, b}, {l, b}, {l, t}})
    s.Contours().AddPoint(p);
}

// A plan file with rectangles in the contours given.
inline void WritePlan(const std::string& path, std::initializer_list<int32_t> contours) {
  TStorage s;
  for (int32_t n : contours)
    AddRect(s, n, 1000, 1000, 3000 + 100 * n, 2500);
  s.SaveToFile(path);
}

// Waits for a placement search to end, the window's events running meanwhile.
inline void WaitForSearch(TMainForm& w) {
  for (int i = 0; i < 6000 && w.PlacementRun(); ++i)
    QTest::qWait(10);
  ASSERT_EQ(w.PlacementRun(), nullptr);
}

// Scripts the user: answers to questions, paths for the file dialogs, and records what the
// window asked and showed.
class MainWindow : public testing::Test {
protected:
  MainWindow() {
    // The user's settings of the run stay out of the tests, and the tests out of them.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir / "config"));
    dialogHooks.Question = [this](const QString& caption, const QString& text) -> uint8_t {
      asked << caption + "|" + text;
      if (answers.empty()) {
        ADD_FAILURE() << "unexpected question " << text.toStdString();
        return wrCancel;
      }
      uint8_t a = answers.front();
      answers.pop_front();
      return a;
    };
  }

  std::unique_ptr<TMainForm> Open(const QStringList& args = {}, const QString& programDir = {}) {
    TMainFormHooks hooks;
    // The layout is read straight after each command.
    hooks.LayoutWait = -1;
    static_cast<TDialogHooks&>(hooks) = dialogHooks;
    hooks.FileDialog = [this](const TFileDialog& d, bool save) {
      dialogs << (save ? "save:" : "open:") + d.FileName;
      dialogFolders << d.Folder;
      if (paths.empty()) return QString();
      QString p = paths.front();
      paths.pop_front();
      return p;
    };
    hooks.ErrorBox = [this](const QString& m) { errors << m; };
    auto w = std::make_unique<TMainForm>(
        args, programDir.isEmpty() ? QString::fromStdString(dir.path.string()) : programDir, hooks);
    w->show();
    return w;
  }

  // Makes the plan of w unsaved, with one contour.
  static void Modify(TMainForm& w) {
    AddRect(w.Storage1, 1, 0, 0, 1000, 1000);
    ASSERT_FALSE(w.Storage1.Saved);
  }

  TempDir dir;
  // What every window Open makes is handed for its dialogs.
  TDialogHooks dialogHooks;
  std::deque<uint8_t> answers;
  std::deque<QString> paths; // an empty string cancels the dialog
  QStringList asked, dialogs, errors;
  QStringList dialogFolders; // where each file dialog opened
};
