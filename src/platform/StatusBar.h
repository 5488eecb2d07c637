// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar as the tools see it: a row of panels, each with a width and a text.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"

// A component, so that whoever adds panels can hear of the bar's end and forget it.
class TStatusBar : public TComponent {
public:
  virtual int32_t PanelCount() const = 0;
  // Appends one empty panel at the end.
  virtual void AddPanel() = 0;
  // Deletes the panel at Index; the panels after it move up. Out-of-range indices do nothing.
  virtual void DeletePanel(int32_t Index) = 0;
  virtual int32_t PanelWidth(int32_t Index) const = 0;
  virtual void SetPanelWidth(int32_t Index, int32_t Width) = 0;
  virtual std::string PanelText(int32_t Index) const = 0;
  virtual void SetPanelText(int32_t Index, const std::string& Text) = 0;
  // Width in pixels of Text in the bar's font (UTF-8).
  virtual int32_t TextWidth(const std::string& Text) const = 0;
};
