// SPDX-License-Identifier: GPL-3.0-or-later
// Printing report pages on a Qt paged device: the system's printer or a PDF file.
#pragma once

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <memory>

#include "platform/Printer.h"
#include "platform/qt/QtCanvas.h"

// Each sheet is drawn into an image of at most MaxDpi and then laid over the device's whole
// printable area, so the canvas conventions hold on paper as they do on screen.
class TQtPrinter : public TPrinter {
public:
  static constexpr int MaxDpi = 300;

  // The device stays the caller's and must outlive the document.
  explicit TQtPrinter(QPagedPaintDevice* Device);
  ~TQtPrinter() override;

  void BeginDoc() override;
  void EndDoc() override;
  void NewPage() override;
  bool Printing() const override { return FPainter.isActive(); }
  int32_t PageWidth() const override { return FSheet.width(); }
  TCanvas& Canvas() override { return FCanvas; }

  // Sheets sent to the device in the current or last document.
  int Sheets() const { return FSheets; }

private:
  void StartSheet();
  void FlushSheet();

  QPagedPaintDevice* FDevice;
  QPainter FPainter;
  QImage FSheet;
  TQtCanvas FCanvas;
  int FSheets = 0;
};

// Writes pages to a PDF file of A4 sheets; false when the file cannot be written.
class TQtPdfPrinter : public TPrinter {
public:
  explicit TQtPdfPrinter(const QString& FileName);
  ~TQtPdfPrinter() override;
  bool Ok() const;

  void BeginDoc() override { FPrinter->BeginDoc(); }
  void EndDoc() override { FPrinter->EndDoc(); }
  void NewPage() override { FPrinter->NewPage(); }
  bool Printing() const override { return FPrinter->Printing(); }
  int32_t PageWidth() const override { return FPrinter->PageWidth(); }
  TCanvas& Canvas() override { return FPrinter->Canvas(); }

private:
  std::unique_ptr<QPagedPaintDevice> FWriter;
  std::unique_ptr<TQtPrinter> FPrinter;
};
