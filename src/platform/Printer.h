// SPDX-License-Identifier: GPL-3.0-or-later
// The printer a report prints on: one document of pages drawn on the printer's canvas.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Canvas.h"

class TPrinter : public TObject {
public:
  // The name of the next document: the job's name on a printer, the title of a file.
  virtual void SetTitle(const std::string& Title) { (void)Title; }
  // The paper of the next sheet (the first of a document when told before BeginDoc), in tenths
  // of a millimetre, portrait; A4 until told otherwise.
  virtual void SetPaper(int32_t Width, int32_t Height) {
    (void)Width;
    (void)Height;
  }
  virtual void BeginDoc() = 0;
  // Sends the job; the pages drawn so far go to the printer.
  virtual void EndDoc() = 0;
  virtual void NewPage() = 0;
  virtual bool Printing() const = 0;
  // The printable width in pixels of the printer's canvas.
  virtual int32_t PageWidth() const = 0;
  virtual TCanvas& Canvas() = 0;
};
