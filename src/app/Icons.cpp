// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering the SVG pictures into pixmaps.
#include "app/Icons.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// Resources of a static library need registering once by name, outside any namespace.
static void InitIconResources() {
  Q_INIT_RESOURCE(icons);
}

namespace {

QPixmap Render(const QString& name, int size) {
  static const bool registered = (InitIconResources(), true);
  (void)registered;
  const QString path = ":/icons/" + name + ".svg";
  if (!QFile::exists(path)) return {};
  QSvgRenderer renderer(path);
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  renderer.render(&p);
  p.end();
  return QPixmap::fromImage(image);
}

} // namespace

QPixmap ButtonFace(const QString& Name, int Size) {
  return Render(Name, Size);
}

QPixmap ProgramIcon(int Size) {
  return Render("kavelund", Size);
}

QPixmap DisabledFace(const QPixmap& Face) {
  QImage image = Face.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int grey = qGray(line[x]);
      const int pale = 128 + grey / 2; // lighter than any enabled picture's dark parts
      line[x] = qRgba(pale, pale, pale, qAlpha(line[x]));
    }
  }
  return QPixmap::fromImage(image);
}
