// SPDX-License-Identifier: GPL-3.0-or-later
// Test doubles for the plan view: a host over one QImage, a status bar in memory, and helpers
// for pixel tests.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/PlanBoxHost.h"
#include "platform/StatusBar.h"
#include "platform/qt/QtCanvas.h"
#include "view/ToolItem.h"

// Fonts and widgets need the application object; one serves the whole test program.
inline void EnsureApp() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "test_view";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

constexpr QRgb kWhite = 0xFFFFFFFFu;

inline QRgb Rgb(TColor c) {
  return qRgb(static_cast<int>(GetRValue(c)), static_cast<int>(GetGValue(c)),
              static_cast<int>(GetBValue(c)));
}

// Writes the image beside the test's output when the running test has failed (or always, with
// KAVELUND_KEEP_IMAGES set), so the pixels can be looked at.
inline void KeepIfFailed(const QImage& image, const std::string& what = "actual") {
  if (!::testing::Test::HasFailure() && !std::getenv("KAVELUND_KEEP_IMAGES")) return;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name() + "." + what;
  std::replace(name.begin(), name.end(), '/', '_');
  image.save(QString::fromStdString(name + ".png"));
}

// The smallest rectangle holding every pixel of the colour; empty when there is none.
inline QRect PixelsOf(const QImage& image, QRgb colour) {
  QRect r;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == colour) r |= QRect(x, y, 1, 1);
  return r;
}

inline int CountOf(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      n += image.pixel(x, y) == colour;
  return n;
}

// A host whose image holds the whole surface from its pixel (0, 0), scroll positions limited
// to the range a scroll box would have, and a cursor the test places.
class FakeHost : public TPlanBoxHost {
public:
  explicit FakeHost(int imageWidth = 1100, int imageHeight = 1100)
      : image(imageWidth, imageHeight, QImage::Format_RGB32) {
    image.fill(Qt::gray);
    canvas.SetImage(&image);
  }
  ~FakeHost() override {
    if (client) client->HostDestroyed();
  }

  void SetClient(TPlanBoxClient* c) override { client = c; }
  TCanvas& SurfaceCanvas() override { return canvas; }
  void SetSurfaceBounds(int32_t l, int32_t t, int32_t w, int32_t h) override {
    left = l;
    top = t;
    surfaceWidth = w;
    surfaceHeight = h;
    canvas.SetClip({origin.X, origin.Y, origin.X + w, origin.Y + h});
    for (auto k : {TScrollBarKind::sbHorizontal, TScrollBarKind::sbVertical})
      SetScrollPos(k, ScrollPos(k));
  }
  void SetRoomAfter(int32_t r, int32_t b) override {
    roomRight = r;
    roomBottom = b;
  }
  // The image starts at the surface's top-left, whatever model pixel that is.
  void SetModelOrigin(TPoint p) override {
    origin = p;
    canvas.SetOrigin(QPoint(-p.X, -p.Y));
    canvas.SetClip({p.X, p.Y, p.X + surfaceWidth, p.Y + surfaceHeight});
  }
  void Invalidate() override { ++invalidations; }
  int32_t ScrollPos(TScrollBarKind k) const override {
    return k == TScrollBarKind::sbHorizontal ? hpos : vpos;
  }
  void SetScrollPos(TScrollBarKind k, int32_t pos) override {
    const bool h = k == TScrollBarKind::sbHorizontal;
    const int32_t range = h ? left + surfaceWidth + roomRight - clientRect.Right
                            : top + surfaceHeight + roomBottom - clientRect.Bottom;
    (h ? hpos : vpos) = std::clamp(pos, 0, std::max(range, 0));
  }
  int32_t Width() const override { return width; }
  int32_t Height() const override { return height; }
  TRect ClientRect() const override { return clientRect; }
  TPoint CursorPos() const override { return cursor; }
  TPoint ClientToScreen(TPoint p) const override {
    return {p.X + screenOrigin.X, p.Y + screenOrigin.Y};
  }
  TPoint ScreenToClient(TPoint p) const override {
    return {p.X - screenOrigin.X, p.Y - screenOrigin.Y};
  }

  // Puts the cursor on a client point.
  void CursorAtClient(int32_t x, int32_t y) { cursor = ClientToScreen({x, y}); }
  QImage Snapshot() {
    canvas.Release();
    return image;
  }

  // Mouse events in surface pixels, as the window reports them.
  void Down(int32_t x, int32_t y, TMouseButton b = TMouseButton::mbLeft) {
    client->HostMouseDown(b, 0, x, y);
  }
  void Up(int32_t x, int32_t y, TMouseButton b = TMouseButton::mbLeft) {
    client->HostMouseUp(b, 0, x, y);
  }
  void Move(int32_t x, int32_t y, TShiftState s = 0) { client->HostMouseMove(s, x, y); }

  QImage image;
  TQtCanvas canvas;
  TPlanBoxClient* client = nullptr;
  int32_t left = 0, top = 0, surfaceWidth = 0, surfaceHeight = 0;
  TPoint origin{0, 0}; // the model pixel at the surface's top-left
  int32_t roomRight = 0, roomBottom = 0;
  int32_t hpos = 0, vpos = 0;
  int invalidations = 0;
  int32_t width = 700, height = 400;
  TRect clientRect{0, 0, 683, 383};
  TPoint screenOrigin{200, 100};
  TPoint cursor;
};

// A status bar in memory; a text is 7 pixels a character.
class FakeStatusBar : public TStatusBar {
public:
  struct Panel {
    int32_t width = 0;
    std::string text;
  };
  int32_t PanelCount() const override { return static_cast<int32_t>(panels.size()); }
  void AddPanel() override { panels.emplace_back(); }
  void DeletePanel(int32_t i) override {
    if (i >= 0 && i < PanelCount()) panels.erase(panels.begin() + i);
  }
  int32_t PanelWidth(int32_t i) const override { return panels.at(i).width; }
  void SetPanelWidth(int32_t i, int32_t w) override { panels.at(i).width = w; }
  std::string PanelText(int32_t i) const override { return panels.at(i).text; }
  void SetPanelText(int32_t i, const std::string& t) override { panels.at(i).text = t; }
  int32_t TextWidth(const std::string& t) const override {
    return 7 * static_cast<int32_t>(QString::fromStdString(t).size());
  }
  std::vector<Panel> panels;
};

// Notes every event it sees; moves X by `shift` mm for the handlers after it.
class Recorder : public TToolItem {
public:
  Recorder(std::string name, std::vector<std::string>& log, bool top = false)
      : FName(std::move(name)), FLog(log) {
    FHooks = 0x3F;
    FTopMethods = top;
  }
  void MouseDown(TObject* s, TMouseButton b, TShiftState sh, int32_t& x, int32_t& y) override {
    TToolItem::MouseDown(s, b, sh, x, y);
    Note("down", x, y);
  }
  void MouseUp(TObject* s, TMouseButton b, TShiftState sh, int32_t& x, int32_t& y) override {
    TToolItem::MouseUp(s, b, sh, x, y);
    Note("up", x, y);
  }
  void MouseMove(TObject* s, TShiftState sh, int32_t& x, int32_t& y) override {
    TToolItem::MouseMove(s, sh, x, y);
    Note("move", x, y);
  }
  void MouseEnter(TObject* s, int32_t& x, int32_t& y) override {
    TToolItem::MouseEnter(s, x, y);
    sender = s;
    Note("enter", x, y);
  }
  void Paint(TObject* s, TCanvas& c) override {
    TToolItem::Paint(s, c);
    FLog.push_back(FName + " paint");
  }
  int32_t shift = 0;
  TObject* sender = nullptr;

private:
  void Note(const char* what, int32_t& x, int32_t y) {
    FLog.push_back(FName + " " + what + " " + std::to_string(x) + "," + std::to_string(y));
    x += shift;
  }
  std::string FName;
  std::vector<std::string>& FLog;
};
