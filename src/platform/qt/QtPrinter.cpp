// SPDX-License-Identifier: GPL-3.0-or-later
// Report pages on paper and in PDF files: one image per sheet laid over the printable area.
#include "platform/qt/QtPrinter.h"

#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <algorithm>

TQtPrinter::TQtPrinter(QPagedPaintDevice* Device) : FDevice(Device) {}

TQtPrinter::~TQtPrinter() {
  if (Printing()) EndDoc();
}

void TQtPrinter::StartSheet() {
  // The printable area in device pixels, drawn at no more than MaxDpi to keep the image small.
  const int dpi = std::max(1, FDevice->logicalDpiX());
  const double factor = dpi > MaxDpi ? double(MaxDpi) / dpi : 1.0;
  const int w = std::max(1, int(FDevice->width() * factor));
  const int h = std::max(1, int(FDevice->height() * factor));
  if (FSheet.width() != w || FSheet.height() != h) {
    FCanvas.SetImage(nullptr);
    FSheet = QImage(w, h, QImage::Format_RGB32);
  }
  FSheet.fill(Qt::white);
  FCanvas.SetImage(&FSheet);
}

void TQtPrinter::FlushSheet() {
  FCanvas.Release();
  FPainter.drawImage(QRect(0, 0, FDevice->width(), FDevice->height()), FSheet);
  ++FSheets;
}

void TQtPrinter::BeginDoc() {
  if (Printing()) return;
  FSheets = 0;
  if (!FPainter.begin(FDevice)) return;
  StartSheet();
}

void TQtPrinter::NewPage() {
  if (!Printing()) return;
  FlushSheet();
  FDevice->newPage();
  StartSheet();
}

void TQtPrinter::EndDoc() {
  if (!Printing()) return;
  FlushSheet();
  FCanvas.SetImage(nullptr);
  FPainter.end();
}

TQtPdfPrinter::TQtPdfPrinter(const QString& FileName) {
  auto* writer = new QPdfWriter(FileName);
  FWriter.reset(writer);
  writer->setResolution(TQtPrinter::MaxDpi);
  writer->setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  writer->setCreator("Kavelund");
  FPrinter = std::make_unique<TQtPrinter>(writer);
}

TQtPdfPrinter::~TQtPdfPrinter() {
  FPrinter.reset(); // ends an open document before the writer goes
}

bool TQtPdfPrinter::Ok() const {
  return FPrinter->Sheets() > 0;
}
