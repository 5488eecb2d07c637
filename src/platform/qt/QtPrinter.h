// SPDX-License-Identifier: GPL-3.0-or-later
// Printing report pages on a Qt paged device: the system's printer or a PDF file.
#pragma once

#include <QBuffer>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

#include "platform/BinaryFile.h"

#include "platform/Printer.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtVectorCanvas.h"

// How the sheets reach the device.
enum class TPrintPath {
  Vector, // figures and text painted straight onto the device
  Raster, // each sheet drawn into an image of at most MaxDpi, laid over the printable area
};

class TQtPrinter : public TPrinter {
public:
  static constexpr int MaxDpi = 300;

  // The device stays the caller's and must outlive the document.
  explicit TQtPrinter(QPagedPaintDevice* Device, TPrintPath Path = TPrintPath::Vector);
  ~TQtPrinter() override;

  // Given to the device as the document's title (a printer's job name) when a document begins.
  void SetTitle(const std::string& Title) override { FTitle = Title; }
  const std::string& Title() const { return FTitle; }
  void SetPaper(int32_t Width, int32_t Height) override { FPaper = {Width, Height}; }
  void BeginDoc() override;
  void EndDoc() override;
  void NewPage() override;
  bool Printing() const override { return FPainter.isActive(); }
  int32_t PageWidth() const override;
  TCanvas& Canvas() override;

  // Sheets sent to the device in the current or last document.
  int Sheets() const { return FSheets; }

private:
  void StartSheet();
  void FlushSheet();
  // Gives the device the paper told, when it is not the one it has from us: A4 sheets leave the
  // device's own paper alone, as they always did.
  void ApplyPaper();

  QPagedPaintDevice* FDevice;
  TPrintPath FPath;
  std::string FTitle;
  std::pair<int32_t, int32_t> FPaper{2100, 2970}, FApplied{2100, 2970};
  QPainter FPainter;
  QImage FSheet;
  TQtCanvas FCanvas;
  TQtVectorCanvas FVector;
  int FSheets = 0;
};

// Writes pages to a PDF file of A4 sheets, or of the paper its pages are told to be. The document is made in memory and written when it
// ends, through a temporary file that then replaces the target, as plans are: a full disk or a
// kill never leaves a torn report, and an old one stays until the new one is whole. Not Ok
// when the file could not be written; Error then says why.
class TQtPdfPrinter : public TPrinter {
public:
  // The device's resolution: the page's pixels, so its thin lines and hatches, are those of the
  // same page on a 300 dpi printer.
  static constexpr int Dpi = 300;

  explicit TQtPdfPrinter(const QString& FileName, TPrintPath Path = TPrintPath::Vector);
  ~TQtPdfPrinter() override;
  bool Ok() const;
  const QString& FileName() const { return FFileName; }
  // The file error of the last document's writing, if it failed there.
  const std::optional<EInOutError>& Error() const { return FError; }

  void SetTitle(const std::string& Title) override { FPrinter->SetTitle(Title); }
  void SetPaper(int32_t Width, int32_t Height) override { FPrinter->SetPaper(Width, Height); }
  void BeginDoc() override;
  void EndDoc() override;
  void NewPage() override { FPrinter->NewPage(); }
  bool Printing() const override { return FPrinter->Printing(); }
  int32_t PageWidth() const override { return FPrinter->PageWidth(); }
  TCanvas& Canvas() override { return FPrinter->Canvas(); }

private:
  QString FFileName;
  QBuffer FBuffer;
  std::optional<EInOutError> FError;
  std::unique_ptr<QPagedPaintDevice> FWriter;
  std::unique_ptr<TQtPrinter> FPrinter;
};

// What a document says made it: "Кавелунд <version>".
QString DocumentCreator();
