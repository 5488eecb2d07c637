// SPDX-License-Identifier: GPL-3.0-or-later
// Window places in the user's settings.
#include "app/WindowPlace.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

// A window's geometry is stored as one value per key and put back when it opens; without an
// organisation name nothing is read or written, and the default placing applies.
bool Kept() {
  return !QCoreApplication::organizationName().isEmpty();
}

} // namespace

void PlaceWindow(QWidget& Window, const QString& Key, QSize DefaultSize) {
  if (Kept()) {
    const QSettings settings(QCoreApplication::organizationName(), "kavelund");
    const QByteArray place = settings.value(Key + "/geometry").toByteArray();
    // A missing or rejected value falls through to the default placing.
    if (!place.isEmpty() && Window.restoreGeometry(place)) return;
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) {
    Window.resize(DefaultSize);
    return;
  }
  const QRect free = screen->availableGeometry();
  // With 1920 by 1040 available, the window gets at most 1880 by 980. The size is set first
  // because centring uses it.
  Window.resize(DefaultSize.boundedTo(free.size() - QSize(40, 60)));
  QRect r({0, 0}, Window.size());
  r.moveCenter(free.center());
  Window.move(r.topLeft());
}

void KeepWindowPlace(const QWidget& Window, const QString& Key) {
  if (!Kept()) return;
  QSettings settings(QCoreApplication::organizationName(), "kavelund");
  settings.setValue(Key + "/geometry", Window.saveGeometry());
}
