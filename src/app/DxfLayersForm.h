// SPDX-License-Identifier: GPL-3.0-or-later
// The layer dialog of the DXF import: which layers of a drawing hold the rooms.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "app/DialogHooks.h"
#include "cad/DxfDrawing.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// The ticked layers' line work, fitted into the widget.
class TDxfPreview : public QWidget {
public:
  TDxfPreview(const TDxfDrawing& Drawing, QWidget* parent);
  void SetLayers(std::vector<bool> Layers);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  const TDxfDrawing& FDrawing;
  std::vector<bool> FLayers;
};

class TDxfLayersForm : public QDialog {
  Q_OBJECT
public:
  // Lists the layers with their count of closed outlines, those switched off or frozen in the
  // drawing marked; the Ticked ones (by default those LayersWithOutlines gives) are checked.
  // The units start at those the drawing was read in.
  TDxfLayersForm(const TDxfDrawing& Drawing, QWidget* parent = nullptr);
  TDxfLayersForm(const TDxfDrawing& Drawing, const std::vector<std::string>& Ticked,
                 QWidget* parent = nullptr);
  std::vector<std::string> Chosen() const;
  TDxfUnits Units() const;

  QComboBox* UnitsBox;
  QListWidget* LayerList;
  // "только этот слой": the current layer alone; "все", "ни одного".
  QPushButton *OnlyButton, *AllButton, *NoneButton;
  // What the ticked layers give: outlines and size against the plan's limits.
  QLabel* PreviewText;
  TDxfPreview* Preview;
  QPushButton* OkButton;
  QPushButton* CancelButton;

private:
  void Update();
  const TDxfDrawing& FDrawing;
};

// Asks for the layers and the units, starting from the Layers given; false when the user
// cancelled. The hooks' DxfLayers, when set, is called with the form instead of running it.
bool DxfLayersForm(QWidget* Parent, const TDxfDrawing& Drawing, std::vector<std::string>& Layers,
                  TDxfUnits& Units, const TDialogHooks* Hooks = nullptr);
