// SPDX-License-Identifier: GPL-3.0-or-later
// The colour dialog behind the swatches, the modal run and the common parts of the dialogs.
#include "app/DialogParts.h"

#include <QCoreApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/SLabel.h"
#include "platform/qt/QtColors.h"

// Gives the dialogs a colour choice, a modal run that survives hiding, and helpers that build
// their rows, buttons and swatches. A click on a swatch goes through PickSwatchColor, which hides
// the dialog, runs this method and passes a confirmed colour to the swatch's brush. Color doubles
// as the starting value and the result, so it carries over from one call to the next. A hook works
// on Color directly, while cancelling the system dialog leaves it as it was.
bool TColorDialog::Execute(QWidget* Parent) {
  if (Hooks && Hooks->Color) return Hooks->Color(Color);
  const QColor chosen = QColorDialog::getColor(ToQColor(Color), Parent);
  if (!chosen.isValid()) return false;
  Color = FromQColor(chosen);
  return true;
}

// QDialog::exec would return as soon as the dialog is hidden, which WhileHidden does on purpose.
// This loop ends on the finished signal instead, so hiding and showing again keeps the run going.
int RunModal(QDialog& Dialog) {
  QEventLoop loop;
  QObject::connect(&Dialog, &QDialog::finished, &loop, &QEventLoop::quit);
  Dialog.setWindowModality(Qt::ApplicationModal);
  Dialog.show();
  loop.exec(QEventLoop::DialogExec);
  return Dialog.result();
}

// Body runs synchronously and has to be over before the dialog comes back; activateWindow then
// asks for the focus that the nested dialog had taken.
void WhileHidden(QDialog& Dialog, const std::function<void()>& Body) {
  Dialog.hide();
  Body();
  Dialog.show();
  Dialog.activateWindow();
}

void PickSwatchColor(QDialog& Dialog, TColorDialog& ColorDialog, TSLabel& Swatch) {
  WhileHidden(Dialog, [&] {
    if (ColorDialog.Execute(&Dialog)) Swatch.BkGrBrush().SetColor(ColorDialog.Color);
  });
}

void SetUpDialog(QDialog& Dialog, int Width, int Height, const QString& Caption) {
  Dialog.setWindowTitle(Caption);
  Dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                        Qt::WindowTitleHint);
  // A width of 0 leaves the size to the layout, as StyleRows needs; Height is then ignored.
  if (Width > 0) Dialog.setFixedSize(Width, Height);
  Dialog.setFont(DialogFont(11));
}

// Where the system has no "MS Sans Serif", its metric neighbour rather than a wider face.
QFont DialogFont(int PixelSize) {
  QFont f;
  f.setFamilies({"MS Sans Serif", "Liberation Sans", "Arial"});
  f.setPixelSize(PixelSize);
  return f;
}

TSLabel* NewSwatch(QDialog& Dialog, TColorDialog& ColorDialog) {
  auto* swatch = new TSLabel(&Dialog);
  // The font is copied now, so the dialog's font has to be set before its swatches are created.
  swatch->setFont(Dialog.font()); // one face in the whole dialog
  swatch->SetBorderStyle(TLabelBorder::bsLowered);
  swatch->setFixedSize(61, 21);
  swatch->setCursor(Qt::PointingHandCursor);
  // The handler holds references to both objects, so ColorDialog has to live as long as the swatch
  // can be clicked.
  swatch->OnClick = [&Dialog, &ColorDialog](TSLabel* s) {
    PickSwatchColor(Dialog, ColorDialog, *s);
  };
  return swatch;
}

QGridLayout* StyleRows(QDialog& Dialog) {
  auto* rows = new QGridLayout(&Dialog);
  rows->setSizeConstraint(QLayout::SetFixedSize);
  rows->setHorizontalSpacing(12);
  rows->setVerticalSpacing(6);
  return rows;
}

void AddRow(QGridLayout* Rows, const char* Label, QWidget* Control) {
  // An empty QGridLayout already counts one row, so the first call fills row 1 and the next one
  // row 2; row 0 stays empty.
  const int row = Rows->rowCount();
  auto* label = new QLabel(QCoreApplication::translate("TStyleDialogs", Label));
  label->setBuddy(Control);
  Rows->addWidget(label, row, 0);
  Rows->addWidget(Control, row, 1, Qt::AlignLeft);
}

// The buttons get Dialog as parent at once because the line is not in any layout yet; the caller
// has to add the returned line to one.
QHBoxLayout* OkCancelLine(QDialog& Dialog, QPushButton*& Ok, QPushButton*& Cancel) {
  auto* line = new QHBoxLayout;
  line->addStretch();
  Ok = new QPushButton("Ok", &Dialog);
  Ok->setDefault(true);
  Cancel = new QPushButton(QCoreApplication::translate("TStyleDialogs", "Отмена"), &Dialog);
  line->addWidget(Ok);
  line->addWidget(Cancel);
  QObject::connect(Ok, &QPushButton::clicked, &Dialog, &QDialog::accept);
  QObject::connect(Cancel, &QPushButton::clicked, &Dialog, &QDialog::reject);
  return line;
}

// Call it after the last AddRow: the line goes into the next row at that moment, across both
// columns, and the stretches at its ends centre the buttons.
std::pair<QPushButton*, QPushButton*> AddButtons(QDialog& Dialog, QGridLayout* Rows,
                                                 const char* OkText) {
  auto* ok = new QPushButton(QCoreApplication::translate("TStyleDialogs", OkText));
  auto* cancel = new QPushButton(QCoreApplication::translate("TStyleDialogs", "Отмена"));
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &Dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &Dialog, &QDialog::reject);
  auto* line = new QHBoxLayout;
  line->addStretch();
  line->addWidget(ok);
  line->addWidget(cancel);
  line->addStretch();
  Rows->addLayout(line, Rows->rowCount(), 0, 1, 2);
  return {ok, cancel};
}

void ShowBrushStyle(QComboBox* Box, std::span<const TBrushStyle> Items, TBrushStyle Style) {
  // Stays -1 without a match, which clears the box's selection; if a style occurs twice in Items,
  // the last one is shown.
  int index = -1;
  for (size_t i = 0; i < Items.size(); ++i)
    if (Items[i] == Style) index = int(i);
  Box->setCurrentIndex(index);
}

// Items has to be in the order of the box's entries, since the index is all that links them.
void TakeBrushStyle(const QComboBox* Box, std::span<const TBrushStyle> Items, TBrush& Brush) {
  const int index = Box->currentIndex();
  if (index >= 0 && index < int(Items.size())) Brush.SetStyle(Items[size_t(index)]);
}
