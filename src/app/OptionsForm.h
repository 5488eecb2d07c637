// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog: screen and print styles, the background grid and the report's prices.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "app/DialogParts.h"
#include "model/ParamsFile.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;
class TStorage;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QTreeWidget;
class TEditBox;

class TOptionsForm : public QDialog {
  Q_OBJECT
public:
  // Targets: the styles, grid and prices the dialog edits; they are written only on "Ok".
  // Plan: the plan whose tile system the grid page sets; without one the choice is disabled.
  explicit TOptionsForm(const TParamsTargets& Targets, TStorage* Plan = nullptr,
                        QWidget* parent = nullptr);

  // Copies the targets into the form, and the form back into the targets.
  void Load();
  void Apply();
  // What a double-click does: the selected item's style dialog, if it has one.
  void TreeDblClick(QTreeWidget* Tree);

  QTabWidget* PageControl1;
  QWidget *ContourSheet, *SlabSheet, *BindSheet, *GridSheet, *PriceSheet;
  QPushButton* KitButton; // on the price page, opens KitSheet
  QDialog* KitSheet;
  QPushButton* FixturesButton; // on the tile page, opens FixturesSheet
  class TFixtureTypesSheet* FixturesSheet;
  // The working copy of the fixture types; written back only with a place to keep them.
  TFixtureTypes FixtureTypes;
  QTreeWidget *ContourTree, *SlabTree, *BindTree;
  TSLabel* SLabel2; // the grid size as text
  QSlider* TrackBar1;
  QCheckBox* CheckBox1;
  QRadioButton *NoSnapBtn, *SoftSnapBtn, *HardSnapBtn;
  TSLabel* SLabel1;         // the grid colour
  QComboBox* TileSystemBox; // a row of the tile systems each
  QComboBox* MainsBox;      // "вдоль X", "вдоль Y"
  QSpinBox* MinBorderEdit;  // the border rule's minimum, mm; 0 "нет"
  QCheckBox* MainsAutoBox;  // "Оптимально" picks the direction of the mains
  QSpinBox* MarginEdit;     // spare tiles, percent
  QSpinBox* HangerEdit;     // hanger spacing, mm
  // The kit: prices a piece in roubles (0: not listed), the drop, the dowel spacing, box sizes.
  QDoubleSpinBox *HangerPriceEdit, *RodPriceEdit, *AnchorPriceEdit, *DowelPriceEdit;
  QSpinBox *DropHeightEdit, *DowelSpacingEdit, *TilesPerBoxEdit, *RunnersPerBoxEdit;
  TEditBox *CeilRub, *CeilKop, *BindRub, *BindKop, *CornRub, *CornKop, *BindInt, *BindDec;
  QPushButton* Button1;
  QPushButton* Button2;
  TColorDialog ColorDialog1;
  // Handed on to the style dialogs.
  const TDialogHooks* Hooks = nullptr;

  // The working copies, in the order of the parameters file.
  TContourStyle ScreenContour, PrintContour;
  TSlabStyle ScreenSlab1, ScreenSlab2, ScreenSlab3, PrintSlab1, PrintSlab2;
  TBindStyle ScreenBind1, ScreenBind2, ScreenBind3, PrintBind1, PrintBind2, PrintBind3;
  bool InvisibleGrid = false;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // One item of a tree: its depth, its text and what a double-click on it opens.
  struct TTreeEntry {
    int Level;
    const char* Text;
    std::function<void(const QString& Caption)> Open;
  };
  QTreeWidget* NewTree(QWidget* Sheet, const std::vector<TTreeEntry>& Entries);
  void BuildFixturesPage();
  void BuildStylePages();
  void BuildGridPage();
  void BuildPricePage();
  void BuildKitPage();
  void CopyStyles(bool Back);
  TParamsTargets FTargets;
  TStorage* FPlan;
  std::vector<std::pair<QTreeWidget*, std::vector<TTreeEntry>>> FTrees;
};

// Shows the options dialog on Page (1..5) for Targets and returns once it is gone.
void OptionsDlg(const TParamsTargets& Targets, int Page, TStorage* Plan = nullptr,
                const TDialogHooks* Hooks = nullptr);
