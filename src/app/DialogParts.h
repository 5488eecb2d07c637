// SPDX-License-Identifier: GPL-3.0-or-later
// What the option and style dialogs share: the colour dialog, the modal run, swatches and rows.
#pragma once

#include <QDialog>
#include <functional>
#include <span>
#include <utility>

#include "app/DialogHooks.h"
#include "platform/Graphics.h"

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class TSLabel;

// Opens with the colour it last returned (black the first time), not with the swatch's. The
// hooks' Color, when set, answers instead of the system's dialog.
class TColorDialog {
public:
  TColor Color = clBlack;
  const TDialogHooks* Hooks = nullptr;
  bool Execute(QWidget* Parent);
};

// Runs Form modally; with Hook set, hands the shown form to it instead, and the form's result is
// what the hook's answer gave.
template <class Form> int RunOrHook(Form& F, const std::function<void(Form&)>& Hook) {
  if (!Hook) return F.exec();
  int result = QDialog::Rejected;
  QObject::connect(&F, &QDialog::finished, &F, [&result](int r) { result = r; });
  Hook(F);
  return result;
}

// Shows Dialog modally on a loop of its own, so that it may hide itself around a nested
// dialog without ending its run. Returns the dialog's result code.
int RunModal(QDialog& Dialog);

// Runs Body with Dialog hidden, then shows Dialog again.
void WhileHidden(QDialog& Dialog, const std::function<void()>& Body);

// A swatch click: the colour dialog in place of Dialog; a confirmed colour goes to Swatch.
void PickSwatchColor(QDialog& Dialog, TColorDialog& ColorDialog, TSLabel& Swatch);

// The dialogs' fixed frame and the program's dialog font.
void SetUpDialog(QDialog& Dialog, int Width, int Height, const QString& Caption);
// The dialogs' face at a given pixel height.
QFont DialogFont(int PixelSize);

// A colour swatch: a lowered label filled with the colour; a click picks a new one.
TSLabel* NewSwatch(QDialog& Dialog, TColorDialog& ColorDialog);

// A style dialog's body: one row per label and control, and the two buttons below them.
// The dialog takes the size its rows need.
QGridLayout* StyleRows(QDialog& Dialog);
void AddRow(QGridLayout* Rows, const char* Label, QWidget* Control);
// A line of Ok and Отмена at its right for Dialog: Ok accepts and Отмена rejects.
QHBoxLayout* OkCancelLine(QDialog& Dialog, QPushButton*& Ok, QPushButton*& Cancel);
// Ok accepts and Отмена rejects; returns both.
std::pair<QPushButton*, QPushButton*> AddButtons(QDialog& Dialog, QGridLayout* Rows,
                                                 const char* OkText);

// Drop-down lists of brush styles: the item of Style in Items, none (-1) when it is not there.
void ShowBrushStyle(QComboBox* Box, std::span<const TBrushStyle> Items, TBrushStyle Style);
// The chosen item's style into Brush; without an item the brush keeps its style.
void TakeBrushStyle(const QComboBox* Box, std::span<const TBrushStyle> Items, TBrush& Brush);
