// SPDX-License-Identifier: GPL-3.0-or-later
// The layer dialog of the DXF import.
#include "app/DxfLayersDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Lets the user tick the layers to import and correct the drawing's units, then hands both back
// through DxfLayersDlg. The form fills its list and units box from the drawing and reads the
// answers back by position, so the order of the rows matters. When this hook is set, it gets the
// form instead of the modal run and has to finish it to give a result.
std::function<void(TDxfLayersForm& Form)> DxfLayersHook;

namespace {

// Picks the Russian plural by the last digit, except for 11 to 14: 21 gives "контур", 3 "контура",
// and 112 "контуров", since 112 % 100 is 12.
QString Outlines(int32_t n) {
  const int32_t tens = n % 100, units = n % 10;
  const char* word = "контуров";
  if (tens < 11 || tens > 14) {
    if (units == 1)
      word = "контур";
    else if (units >= 2 && units <= 4)
      word = "контура";
  }
  return QString::number(n) + " " + word;
}

// The units box's items, in TDxfUnits order.
const char* const UnitNames[] = {"миллиметры", "сантиметры", "метры", "дюймы", "футы"};

} // namespace

TDxfLayersForm::TDxfLayersForm(const TDxfDrawing& drawing, QWidget* parent)
    : QDialog(parent), FDrawing(drawing) {
  setWindowTitle("Слои чертежа");
  auto* layout = new QVBoxLayout(this);
  auto* units = new QHBoxLayout;
  units->addWidget(new QLabel(
      drawing.UnitsAssumed ? "Единицы чертежа (в нем не указаны):" : "Единицы чертежа:", this));
  UnitsBox = new QComboBox(this);
  for (const char* name : UnitNames)
    UnitsBox->addItem(name);
  // The enum value serves as the index, so UnitNames has to follow the order of TDxfUnits; Units()
  // casts it back the same way.
  UnitsBox->setCurrentIndex(static_cast<int>(drawing.Units));
  units->addWidget(UnitsBox);
  units->addStretch();
  layout->addLayout(units);
  layout->addWidget(new QLabel("Слои, замкнутые контуры которых станут контурами плана:", this));
  LayerList = new QListWidget(this);
  for (const TDxfLayer& l : drawing.Layers) {
    auto* item = new QListWidgetItem(QString::fromStdString(l.Name) + " — " + Outlines(l.Outlines),
                                     LayerList);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Layers without closed outlines start unticked but can still be ticked.
    item->setCheckState(l.Outlines > 0 ? Qt::Checked : Qt::Unchecked);
  }
  layout->addWidget(LayerList);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  OkButton = new QPushButton("Ok", this);
  OkButton->setDefault(true);
  CancelButton = new QPushButton("Отмена", this);
  buttons->addWidget(OkButton);
  buttons->addWidget(CancelButton);
  layout->addLayout(buttons);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // Nothing chosen, nothing to import.
  auto update = [this] { OkButton->setEnabled(!Chosen().empty()); };
  // Connected only after the list is filled, so that adding items does not trigger it; the direct
  // call below sets the button's first state.
  connect(LayerList, &QListWidget::itemChanged, this, update);
  update();
  resize(360, 300);
}

// Row i stands for layer i of the drawing, so the list must not be sorted or filtered. The name
// comes from the drawing because the item's text also holds the outline count.
std::vector<std::string> TDxfLayersForm::Chosen() const {
  std::vector<std::string> names;
  for (int i = 0; i < LayerList->count(); ++i)
    if (LayerList->item(i)->checkState() == Qt::Checked)
      names.push_back(FDrawing.Layers[static_cast<size_t>(i)].Name);
  return names;
}

TDxfUnits TDxfLayersForm::Units() const {
  return static_cast<TDxfUnits>(UnitsBox->currentIndex());
}

bool DxfLayersDlg(QWidget* parent, const TDxfDrawing& drawing, std::vector<std::string>& layers,
                  TDxfUnits& units) {
  TDxfLayersForm form(drawing, parent);
  // Starts as rejected, so a hook that returns without finishing the form counts as a cancel.
  int result = QDialog::Rejected;
  if (DxfLayersHook) {
    QObject::connect(&form, &QDialog::finished, &form, [&](int r) { result = r; });
    DxfLayersHook(form);
  } else {
    result = form.exec();
  }
  // On a cancel the caller's layers and units keep their old values.
  if (result != QDialog::Accepted) return false;
  layers = form.Chosen();
  units = form.Units();
  return true;
}
