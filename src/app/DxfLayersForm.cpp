// SPDX-License-Identifier: GPL-3.0-or-later
// The layer dialog of the DXF import.
#include "app/DxfLayersForm.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/DialogParts.h"
#include "cad/DxfPlan.h"
#include "platform/Translate.h"


namespace {

// Lets the user tick layers of a drawing and pick its units, showing at once what the ticks would
// give. The check marks in the list are the only record of the choice. Each change of an item runs
// Update, which reads the marks, enables or disables OK, hands the flags to the preview widget and
// rewrites the text on size and limits. List rows, the flags and the drawing's layers share one
// index, so the list must stay in drawing order. Both widgets keep a reference to the drawing,
// which must outlive them.
QString Outlines(int32_t n) {
  static const TCountedNoun noun{"контур", "контура", "контуров",
                                 KV_TRANSLATE_N_NOOP("TDxfLayersForm", "%n контуров")};
  return QString::fromStdString(TrCount("TDxfLayersForm", noun, n));
}

// The units box's items, in TDxfUnits order.
const char* const UnitNames[] = {QT_TRANSLATE_NOOP("TDxfLayersForm", "миллиметры"),
                                 QT_TRANSLATE_NOOP("TDxfLayersForm", "сантиметры"),
                                 QT_TRANSLATE_NOOP("TDxfLayersForm", "метры"),
                                 QT_TRANSLATE_NOOP("TDxfLayersForm", "дюймы"),
                                 QT_TRANSLATE_NOOP("TDxfLayersForm", "футы")};

} // namespace

TDxfPreview::TDxfPreview(const TDxfDrawing& drawing, QWidget* parent)
    : QWidget(parent), FDrawing(drawing) {
  setMinimumSize(200, 150);
}

// Takes one flag per layer, in the order of the drawing's layers, and schedules a repaint.
void TDxfPreview::SetLayers(std::vector<bool> layers) {
  FLayers = std::move(layers);
  update();
}

// Works in two passes over the shown paths: the first finds their bounding box, the second maps
// the points into the widget with the scale taken from that box.
void TDxfPreview::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setPen(QColor(160, 160, 160));
  // A one-pixel outline falls just past the right and bottom edges of its rectangle, so without
  // the adjustment those two sides would be clipped.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
  // The bounds test hides every path while FLayers is still empty, before the first SetLayers. A
  // negative Layer turns into a huge size_t and is hidden too.
  auto shown = [this](const TDxfPath& path) {
    return static_cast<size_t>(path.Layer) < FLayers.size() &&
           FLayers[static_cast<size_t>(path.Layer)];
  };
  for (const TDxfPath& path : FDrawing.Paths)
    if (shown(path))
      for (const TDxfPoint& q : path.Points) {
        minX = std::min(minX, q.X), maxX = std::max(maxX, q.X);
        minY = std::min(minY, q.Y), maxY = std::max(maxY, q.Y);
      }
  // With no points shown the box is still inverted (+infinity to -infinity), so only the white
  // background and the frame are painted.
  if (!(minX <= maxX)) return;
  // Leaves 4 pixels free on each side, matching the offset of 4 in the mapping below.
  const double w = width() - 8, h = height() - 8;
  // The smaller ratio keeps the proportions and fits both directions: 10000 × 5000 in a free area
  // of 200 × 150 gives min(0.02, 0.03) = 0.02. The 1e-9 floor avoids dividing by zero when the
  // shown lines have no width or no height.
  const double scale = std::min(w / std::max(maxX - minX, 1e-9), h / std::max(maxY - minY, 1e-9));
  // Drawings grow upward, the widget downward.
  auto at = [&](const TDxfPoint& q) {
    return QPointF(4 + (q.X - minX) * scale, 4 + (maxY - q.Y) * scale);
  };
  QPainterPath lines;
  for (const TDxfPath& path : FDrawing.Paths) {
    if (!shown(path) || path.Points.empty()) continue;
    lines.moveTo(at(path.Points[0]));
    for (size_t i = 1; i < path.Points.size(); ++i)
      lines.lineTo(at(path.Points[i]));
    // The closing edge comes from the flag, so a closed path need not repeat its first point.
    if (path.Closed) lines.lineTo(at(path.Points[0]));
  }
  p.setRenderHint(QPainter::Antialiasing);
  // Width 0 is a cosmetic pen, one pixel wide at any scale.
  p.setPen(QPen(Qt::black, 0));
  p.drawPath(lines);
}

TDxfLayersForm::TDxfLayersForm(const TDxfDrawing& drawing, QWidget* parent)
    : TDxfLayersForm(drawing, LayersWithOutlines(drawing), parent) {}

// Ticks layers by name; a ticked name that the drawing lacks is ignored. An empty list ticks
// nothing, with no fallback to LayersWithOutlines.
TDxfLayersForm::TDxfLayersForm(const TDxfDrawing& drawing, const std::vector<std::string>& ticked,
                               QWidget* parent)
    : QDialog(parent), FDrawing(drawing) {
  setWindowTitle(tr("Слои чертежа"));
  auto* layout = new QVBoxLayout(this);
  auto* units = new QHBoxLayout;
  units->addWidget(new QLabel(
      drawing.UnitsAssumed ? tr("Единицы чертежа (в нем не указаны):") : tr("Единицы чертежа:"), this));
  UnitsBox = new QComboBox(this);
  for (const char* name : UnitNames)
    UnitsBox->addItem(tr(name));
  // Relies on UnitNames following the order of TDxfUnits; Units() casts the index back the same
  // way.
  UnitsBox->setCurrentIndex(static_cast<int>(drawing.Units));
  units->addWidget(UnitsBox);
  units->addStretch();
  layout->addLayout(units);
  layout->addWidget(new QLabel(tr("Слои, замкнутые контуры которых станут контурами плана:"), this));
  auto* lists = new QHBoxLayout;
  LayerList = new QListWidget(this);
  for (const TDxfLayer& l : drawing.Layers) {
    QString text = QString::fromStdString(l.Name) + " — " + Outlines(l.Outlines);
    if (l.Frozen)
      text += tr(" (заморожен)");
    else if (l.Off)
      text += tr(" (выключен)");
    auto* item = new QListWidgetItem(text, LayerList);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    const bool on = std::find(ticked.begin(), ticked.end(), l.Name) != ticked.end();
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
  if (LayerList->count() > 0) LayerList->setCurrentRow(0);
  lists->addWidget(LayerList, 1);
  Preview = new TDxfPreview(drawing, this);
  lists->addWidget(Preview, 1);
  layout->addLayout(lists, 1);
  auto* choice = new QHBoxLayout;
  OnlyButton = new QPushButton(tr("только этот слой"), this);
  AllButton = new QPushButton(tr("все"), this);
  NoneButton = new QPushButton(tr("ни одного"), this);
  for (QPushButton* b : {OnlyButton, AllButton, NoneButton}) {
    // Push buttons in a dialog are auto-default, so without this Enter could change the ticks
    // instead of accepting the dialog.
    b->setAutoDefault(false);
    choice->addWidget(b);
  }
  choice->addStretch();
  layout->addLayout(choice);
  PreviewText = new QLabel(this);
  PreviewText->setWordWrap(true);
  layout->addWidget(PreviewText);
  layout->addLayout(OkCancelLine(*this, OkButton, CancelButton));
  // With on set, ticks every row; otherwise ticks just the row numbered only. Passing -1 matches
  // no row, which is also what currentRow() gives when there is no current item.
  auto tickAll = [this](bool on, int only) {
    for (int i = 0; i < LayerList->count(); ++i)
      LayerList->item(i)->setCheckState(on || i == only ? Qt::Checked : Qt::Unchecked);
  };
  connect(AllButton, &QPushButton::clicked, this, [tickAll] { tickAll(true, -1); });
  connect(NoneButton, &QPushButton::clicked, this, [tickAll] { tickAll(false, -1); });
  connect(OnlyButton, &QPushButton::clicked, this,
          [this, tickAll] { tickAll(false, LayerList->currentRow()); });
  // Connected after the list is filled, so building the rows does not call Update while the
  // preview and buttons do not exist yet. The call below sets the first state.
  connect(LayerList, &QListWidget::itemChanged, this, [this] { Update(); });
  Update();
  resize(560, 420);
}

// Needs the list, the preview, its text and the OK button to exist already.
void TDxfLayersForm::Update() {
  const std::vector<std::string> chosen = Chosen();
  // Nothing chosen, nothing to import.
  OkButton->setEnabled(!chosen.empty());
  std::vector<bool> flags(FDrawing.Layers.size(), false);
  for (int i = 0; i < LayerList->count(); ++i)
    flags[static_cast<size_t>(i)] = LayerList->item(i)->checkState() == Qt::Checked;
  Preview->SetLayers(flags);
  size_t count = 0;
  double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
  for (const TDxfOutline& o : FDrawing.Outlines) {
    // Unlike the preview's test, this has no bounds check: an outline's Layer must be a valid
    // index into the drawing's layers.
    if (!flags[static_cast<size_t>(o.Layer)]) continue;
    ++count;
    for (const TDxfPoint& q : o.Points) {
      minX = std::min(minX, q.X), maxX = std::max(maxX, q.X);
      minY = std::min(minY, q.Y), maxY = std::max(maxY, q.Y);
    }
  }
  // Returns before the size text, as the box is still inverted and its width would be minus
  // infinity. OK stays enabled if a layer is ticked.
  if (count == 0) {
    PreviewText->setText(tr("На выбранных слоях нет замкнутых контуров."));
    return;
  }
  // Lengths are in millimetres: 12500 shows as 12.50, with the decimal sign of the user's locale.
  auto metres = [](double mm) { return QLocale().toString(mm / 1000, 'f', 2); };
  QString text = tr("Выбрано: ") + Outlines(static_cast<int32_t>(count)) + tr(" из ") +
                 QString::number(DxfMaxOutlines) + tr(" возможных, ") + metres(maxX - minX) + " × " +
                 metres(maxY - minY) + tr(" м (план до ") + QString::number(DxfPlanLimit / 1000) +
                 " × " + QString::number(DxfPlanLimit / 1000) + tr(" м).");
  // An empty result means the outlines fit. A fault is only added to the text; OK depends on the
  // ticks alone.
  const std::string fault =
      PlanLimitFault(count, maxX - minX, maxY - minY, DxfMargin,
                     Tr("TDxfPlan", "на выбранных слоях"), FDrawing);
  if (!fault.empty()) text += tr(" Не поместится: ") + QString::fromStdString(fault) + ".";
  PreviewText->setText(text);
}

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

// On entry layers holds the names to tick, while units is not read, since the box starts from the
// drawing's own units. Both are written only on acceptance, so cancelling leaves the caller's
// values untouched.
bool DxfLayersForm(QWidget* parent, const TDxfDrawing& drawing, std::vector<std::string>& layers,
                  TDxfUnits& units, const TDialogHooks* hooks) {
  TDxfLayersForm form(drawing, layers, parent);
  if (RunOrHook(form, hooks ? hooks->DxfLayers : nullptr) != QDialog::Accepted) return false;
  layers = form.Chosen();
  units = form.Units();
  return true;
}
