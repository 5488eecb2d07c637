// SPDX-License-Identifier: GPL-3.0-or-later
// Report pages on paper and in PDF files: painted as vectors, or as one image per sheet.
#include "platform/qt/QtPrinter.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

#include "platform/Translate.h"

// Turns a run of drawn sheets into a document on a paged Qt device. BeginDoc opens the painter,
// the caller draws on Canvas, and NewPage and EndDoc flush the sheet just drawn. In Vector the
// figures go to the device's painter; in Raster they go into an image that FlushSheet lays over
// the page. The PDF printer wraps the same class round a memory buffer and writes its file once
// the document has ended.
QString DocumentCreator() {
  return QString::fromStdString(Tr("TQtPrinter", "Кавелунд ")) + KAVELUND_VERSION;
}

TQtPrinter::TQtPrinter(QPagedPaintDevice* Device, TPrintPath Path) : FDevice(Device), FPath(Path) {}

TQtPrinter::~TQtPrinter() {
  if (Printing()) EndDoc();
}

int32_t TQtPrinter::PageWidth() const {
  return FPath == TPrintPath::Vector ? FDevice->width() : FSheet.width();
}

TCanvas& TQtPrinter::Canvas() {
  if (FPath == TPrintPath::Vector) return FVector;
  return FCanvas;
}

void TQtPrinter::StartSheet() {
  if (FPath == TPrintPath::Vector) return;
  // The printable area in device pixels, drawn at no more than MaxDpi to keep the image small.
  const int dpi = std::max(1, FDevice->logicalDpiX());
  // A 600 dpi device gives 0.5, so an area 4960 pixels wide becomes an image 2480 wide; up to 300
  // dpi the factor is 1.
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
  if (FPath == TPrintPath::Vector) {
    FVector.Flush();
  } else {
    FCanvas.Release();
    FPainter.drawImage(QRect(0, 0, FDevice->width(), FDevice->height()), FSheet);
  }
  ++FSheets;
}

void TQtPrinter::ApplyPaper() {
  if (FPaper == FApplied) return;
  FApplied = FPaper;
  // Paper is told in tenths of a millimetre: 2100 by 2970 is 210 by 297 mm.
  FDevice->setPageSize(
      QPageSize(QSizeF(FPaper.first / 10.0, FPaper.second / 10.0), QPageSize::Millimeter));
}

void TQtPrinter::BeginDoc() {
  if (Printing()) return;
  FSheets = 0;
  const QString title = QString::fromStdString(FTitle);
  if (auto* pdf = dynamic_cast<QPdfWriter*>(FDevice)) {
    pdf->setTitle(title);
    pdf->setCreator(DocumentCreator());
  } else if (auto* printer = dynamic_cast<QPrinter*>(FDevice)) {
    printer->setDocName(title);
    printer->setCreator(DocumentCreator());
  }
  ApplyPaper();
  // If the device cannot be opened the painter stays inactive, so Printing is false and NewPage
  // and EndDoc do nothing.
  if (!FPainter.begin(FDevice)) return;
  if (FPath == TPrintPath::Vector) FVector.SetPainter(&FPainter);
  StartSheet();
}

void TQtPrinter::NewPage() {
  if (!Printing()) return;
  FlushSheet();
  ApplyPaper(); // before the device's new page, which takes the paper then
  FDevice->newPage();
  // After newPage, as the image's size follows the paper the new page has taken.
  StartSheet();
}

void TQtPrinter::EndDoc() {
  if (!Printing()) return;
  FlushSheet();
  FCanvas.SetImage(nullptr);
  FVector.SetPainter(nullptr);
  FPainter.end();
}

TQtPdfPrinter::TQtPdfPrinter(const QString& FileName, TPrintPath Path) : FFileName(FileName) {
  FBuffer.open(QIODevice::WriteOnly);
  auto* writer = new QPdfWriter(&FBuffer);
  FWriter.reset(writer);
  writer->setResolution(Dpi);
  writer->setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  writer->setCreator(DocumentCreator());
  FPrinter = std::make_unique<TQtPrinter>(writer, Path);
}

TQtPdfPrinter::~TQtPdfPrinter() {
  EndDoc(); // an open document is finished and written before the writer goes
  // It holds a bare pointer to the writer, so it goes first.
  FPrinter.reset();
}

bool TQtPdfPrinter::Ok() const {
  return FPrinter->Sheets() > 0 && !FError;
}

void TQtPdfPrinter::BeginDoc() {
  if (FPrinter->Printing()) return;
  FError.reset();
  // QBuffer accepts new data only while closed.
  FBuffer.close();
  FBuffer.setData(QByteArray());
  FBuffer.open(QIODevice::WriteOnly);
  FPrinter->BeginDoc();
}

void TQtPdfPrinter::EndDoc() {
  if (!FPrinter->Printing()) return;
  // Ending the painter completes the PDF in the buffer, so the bytes are read after it.
  FPrinter->EndDoc();
  try {
    TFileWriter file(FFileName.toStdString());
    file.WriteBytes(FBuffer.data().constData(), static_cast<size_t>(FBuffer.data().size()));
    file.Commit();
  } catch (const EInOutError& e) {
    // Kept instead of passed on, since the destructor ends documents too; Ok is then false.
    FError = e;
  }
}
