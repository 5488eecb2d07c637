// SPDX-License-Identifier: GPL-3.0-or-later
// TTypedCntrForm: the dialog that takes a contour by its sizes, and TypedCntrDlg that runs it.
#pragma once

#include <QDialog>
#include <QMap>
#include <vector>

#include "tools/TypedCntr.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

class TTypedCntrForm : public QDialog {
  Q_OBJECT
public:
  explicit TTypedCntrForm(const TTypedLimits& Limits, QWidget* Parent = nullptr);

  // The contour the page on view describes, or why it cannot be one.
  TTypedContour Contour() const;

  // Pages, in order: rectangle, ellipse, corners, survey.
  QTabWidget* Pages;
  QSpinBox *RectLeft, *RectTop, *RectWidth, *RectHeight;
  QSpinBox *ElpsX, *ElpsY, *ElpsDX, *ElpsDY;
  QTableWidget* CornerTable; // X, Y in mm
  QSpinBox *StartX, *StartY;
  QDoubleSpinBox* Direction;
  QTableWidget* SurveyTable; // length in mm, turn in degrees
  QLabel* Refusal;           // why Ok did not close the dialog
  QPushButton* Button1;      // Ok
  QPushButton* Button2;      // Отмена

  // Ok: closes only with a contour the plan takes; otherwise the reason shows and the field
  // at fault gets the focus.
  void TryAccept();

private:
  void Focus(const std::string& Field);

  TTypedLimits FLimits;
  QMap<QString, QWidget*> FFields;
};

// Shows the dialog modally; the closed points of the contour, or none when cancelled.
std::vector<TPlanPoint> TypedCntrDlg(const TTypedLimits& Limits, QWidget* Parent = nullptr);
