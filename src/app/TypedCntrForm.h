// SPDX-License-Identifier: GPL-3.0-or-later
// TTypedCntrForm: the dialog that takes a contour by its sizes, and TypedCntrDlg that runs it.
#pragma once

#include <QDialog>
#include <QMap>
#include <utility>
#include <vector>

#include "tools/TypedCntr.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

// What the dialog shows: the page and every field, so the next use starts from the last one.
struct TTypedValues {
  int Page = 0;
  int Rect[4] = {1000, 1000, 4000, 3000};  // left, top, width, height
  int Ellipse[4] = {3000, 3000, 4000, 3000}; // centre X, Y, diameters X, Y
  std::vector<std::pair<QString, QString>> Corners = {
      {"1000", "1000"}, {"5000", "1000"}, {"5000", "4000"}, {"1000", "4000"}};
  int Start[2] = {1000, 1000};
  double Direction = 0;
  std::vector<std::pair<QString, QString>> Survey = {
      {"4000", "90"}, {"3000", "90"}, {"4000", "90"}, {"3000", "90"}};
};

class TTypedCntrForm : public QDialog {
  Q_OBJECT
public:
  explicit TTypedCntrForm(const TTypedLimits& Limits, QWidget* Parent = nullptr,
                          const TTypedValues& Values = {});
  // Every field as it stands now.
  TTypedValues Values() const;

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

// Shows the dialog modally, starting from Last when given and keeping there what was accepted;
// the closed points of the contour, or none when cancelled.
std::vector<TPlanPoint> TypedCntrDlg(const TTypedLimits& Limits, QWidget* Parent = nullptr,
                                     TTypedValues* Last = nullptr);
