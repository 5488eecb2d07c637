// SPDX-License-Identifier: GPL-3.0-or-later
// The layer dialog of the DXF import: which layers of a drawing hold the rooms.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "cad/DxfDrawing.h"

class QComboBox;
class QListWidget;
class QPushButton;

class TDxfLayersForm : public QDialog {
  Q_OBJECT
public:
  // Lists the layers with their count of closed outlines; those with any are checked. The
  // units start at those the drawing was read in.
  TDxfLayersForm(const TDxfDrawing& Drawing, QWidget* parent = nullptr);
  std::vector<std::string> Chosen() const;
  TDxfUnits Units() const;

  QComboBox* UnitsBox;
  QListWidget* LayerList;
  QPushButton* OkButton;
  QPushButton* CancelButton;

private:
  const TDxfDrawing& FDrawing;
};

// When set, DxfLayersDlg calls this with the shown form instead of running it; tests tick
// layers and press a button here.
extern std::function<void(TDxfLayersForm& Form)> DxfLayersHook;

// When set, the import's summary (assumed units, what was left out) goes here instead of a
// message box.
extern std::function<void(const QString& Message)> DxfSummaryHook;

// Asks for the layers and the units; false when the user cancelled.
bool DxfLayersDlg(QWidget* Parent, const TDxfDrawing& Drawing, std::vector<std::string>& Layers,
                  TDxfUnits& Units);
