// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog of contours typed by their sizes: four pages, the checks on Ok and the refusal.
#include "app/TypedCntrForm.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/DialogParts.h"

namespace {

// The dialog fills its four pages from a TTypedValues, and Contour turns the page on view into
// points or a refusal. Ok runs TryAccept, which calls Contour, shows any refusal and passes its
// field name to Focus, and accepts only a contour that is not already on the plan. Field names tie
// the two ends together: Focus finds a spin box by its untranslated label and a table row by the
// numbered name Contour gave it. TypedCntrDlg runs the dialog and asks for the contour once more
// after acceptance.
QSpinBox* Millimetres(int value) {
  auto* box = new QSpinBox;
  // Wider than the plan, so that a value beyond it is refused by name rather than kept out.
  box->setRange(-999999, 999999);
  box->setSuffix(QCoreApplication::translate("TTypedCntrForm", " мм"));
  box->setValue(value);
  box->setAlignment(Qt::AlignRight);
  return box;
}

QTableWidget* Table(const QStringList& heads,
                    const std::vector<std::pair<QString, QString>>& rows) {
  auto* t = new QTableWidget(int(rows.size()), 2);
  t->setHorizontalHeaderLabels(heads);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  for (int r = 0; r < int(rows.size()); ++r) {
    t->setItem(r, 0, new QTableWidgetItem(rows[size_t(r)].first));
    t->setItem(r, 1, new QTableWidgetItem(rows[size_t(r)].second));
  }
  return t;
}

// A page of one table with buttons that add a row after the current one and remove it.
QWidget* TablePage(QWidget* head, QTableWidget* table, const QString& add, const QString& remove) {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  if (head) column->addWidget(head);
  column->addWidget(table, 1);
  auto* line = new QHBoxLayout;
  auto* more = new QPushButton(add);
  auto* less = new QPushButton(remove);
  line->addWidget(more);
  line->addWidget(less);
  line->addStretch();
  column->addLayout(line);
  QObject::connect(more, &QPushButton::clicked, table, [table] {
    // With no current row the new one goes to the end: in a table of four rows it becomes row 4,
    // while with row 1 current it becomes row 2.
    const int at = table->currentRow() < 0 ? table->rowCount() : table->currentRow() + 1;
    table->insertRow(at);
    table->setItem(at, 0, new QTableWidgetItem);
    table->setItem(at, 1, new QTableWidgetItem);
    table->setCurrentCell(at, 0);
  });
  QObject::connect(less, &QPushButton::clicked, table, [table] {
    if (table->currentRow() >= 0) table->removeRow(table->currentRow());
  });
  return page;
}

QString Cell(const QTableWidget* t, int row, int column) {
  const QTableWidgetItem* item = t->item(row, column);
  return item ? item->text().trimmed() : QString();
}

// A number as the user types it: the locale's decimal separator or a point, spaces between
// thousands left out.
bool Number(QString text, double& value) {
  text.remove(' ').remove(QChar(0x00A0));
  bool ok = false;
  // The system locale is tried first, so its reading wins where both would succeed. Text it
  // rejects is read again with commas as points: "12,5" becomes "12.5", which the C locale
  // accepts.
  value = QLocale::system().toDouble(text, &ok);
  if (!ok) value = QLocale::c().toDouble(text.replace(',', '.'), &ok);
  return ok;
}

// A fraction is refused, not rounded: 4000.5 differs from its cast 4000 and fails, while "4000.0"
// passes. The caller's value is written only on success.
bool Whole(const QString& text, int32_t& value) {
  double v = 0;
  if (!Number(text, v) || v != static_cast<int32_t>(v)) return false;
  value = static_cast<int32_t>(v);
  return true;
}

// Makes a refusal for a cell that cannot be read, before any geometry is tried. Field stays
// untranslated because Focus matches it, while the reason is translated here, so callers pass it
// marked with QT_TRANSLATE_NOOP.
TTypedContour NotANumber(const QString& field, const char* what) {
  TTypedContour r;
  r.Field = field.toStdString();
  r.Error = "«" + TypedFieldText(r.Field) + "»: " +
            QCoreApplication::translate("TTypedCntrForm", what).toStdString();
  return r;
}

// A row with only one cell filled is not blank. Contour and Focus both skip rows by this test,
// which keeps their numbering of corners and sides in step.
bool Empty(const QTableWidget* t, int row) {
  return Cell(t, row, 0).isEmpty() && Cell(t, row, 1).isEmpty();
}

} // namespace

TTypedCntrForm::TTypedCntrForm(const TTypedLimits& Limits, QWidget* Parent,
                               const TTypedValues& Values)
    : QDialog(Parent), FLimits(Limits) {
  SetUpDialog(*this, 0, 0, tr("Контур по размерам"));
  auto* column = new QVBoxLayout(this);
  Pages = new QTabWidget;
  column->addWidget(Pages);

  auto form = [this](std::initializer_list<std::pair<const char*, QWidget*>> rows) {
    auto* page = new QWidget;
    auto* f = new QFormLayout(page);
    for (auto [label, field] : rows) {
      f->addRow(tr(label), field);
      // The key is the source label, not its translation, so that Focus finds the field whatever
      // language the page is shown in.
      FFields[QString::fromUtf8(label)] = field;
    }
    return page;
  };
  RectLeft = Millimetres(Values.Rect[0]);
  RectTop = Millimetres(Values.Rect[1]);
  RectWidth = Millimetres(Values.Rect[2]);
  RectHeight = Millimetres(Values.Rect[3]);
  Pages->addTab(form({{QT_TR_NOOP("Слева"), RectLeft},
                      {QT_TR_NOOP("Сверху"), RectTop},
                      {QT_TR_NOOP("Ширина"), RectWidth},
                      {QT_TR_NOOP("Высота"), RectHeight}}),
                tr("Прямоугольник"));
  ElpsX = Millimetres(Values.Ellipse[0]);
  ElpsY = Millimetres(Values.Ellipse[1]);
  ElpsDX = Millimetres(Values.Ellipse[2]);
  ElpsDY = Millimetres(Values.Ellipse[3]);
  Pages->addTab(
      form({{QT_TR_NOOP("Центр X"), ElpsX}, {QT_TR_NOOP("Центр Y"), ElpsY}, {QT_TR_NOOP("Диаметр X"), ElpsDX}, {QT_TR_NOOP("Диаметр Y"), ElpsDY}}),
      tr("Эллипс"));

  CornerTable = Table({tr("X, мм"), tr("Y, мм")}, Values.Corners);
  Pages->addTab(TablePage(nullptr, CornerTable, tr("Добавить угол"), tr("Удалить угол")), tr("По углам"));

  StartX = Millimetres(Values.Start[0]);
  StartY = Millimetres(Values.Start[1]);
  Direction = new QDoubleSpinBox;
  Direction->setRange(-360, 360);
  Direction->setDecimals(1);
  Direction->setSuffix("°");
  Direction->setValue(Values.Direction);
  auto* head = form({{QT_TR_NOOP("Начало X"), StartX}, {QT_TR_NOOP("Начало Y"), StartY}, {QT_TR_NOOP("Направление"), Direction}});
  auto* hint = new QLabel(tr("Направление первой стороны: 0° вправо, 90° вниз по плану. Поворот в "
                          "конце стороны: вправо со знаком плюс, влево со знаком минус. "
                          "Последняя сторона, ведущая к началу, может быть опущена."));
  hint->setWordWrap(true);
  // The cast holds because the form lambda gives its page a QFormLayout.
  static_cast<QFormLayout*>(head->layout())->addRow(hint);
  SurveyTable = Table({tr("Длина, мм"), tr("Поворот, °")}, Values.Survey);
  Pages->addTab(TablePage(head, SurveyTable, tr("Добавить сторону"), tr("Удалить сторону")), tr("По обмеру"));

  Refusal = new QLabel;
  Refusal->setWordWrap(true);
  Refusal->setStyleSheet("color: #b00000;");
  column->addWidget(Refusal);
  auto* line = new QHBoxLayout;
  Button1 = new QPushButton("Ok");
  Button2 = new QPushButton(tr("Отмена"));
  Button1->setDefault(true);
  line->addStretch();
  line->addWidget(Button1);
  line->addWidget(Button2);
  column->addLayout(line);
  connect(Button1, &QPushButton::clicked, this, &TTypedCntrForm::TryAccept);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
  // A refusal speaks of the page it was raised on, so it goes when another page comes up.
  connect(Pages, &QTabWidget::currentChanged, Refusal, &QLabel::clear);
  // This has to follow the addTab calls, since a tab widget ignores an index it has no page for.
  Pages->setCurrentIndex(Values.Page);
  resize(420, 420);
}

namespace {

// Blank rows are copied too, so a dialog opened from these values shows the same rows.
std::vector<std::pair<QString, QString>> Rows(const QTableWidget* t) {
  std::vector<std::pair<QString, QString>> rows;
  rows.reserve(static_cast<size_t>(t->rowCount()));
  for (int r = 0; r < t->rowCount(); ++r)
    rows.emplace_back(Cell(t, r, 0), Cell(t, r, 1));
  return rows;
}

} // namespace

TTypedValues TTypedCntrForm::Values() const {
  TTypedValues v;
  v.Page = Pages->currentIndex();
  const QSpinBox* rect[] = {RectLeft, RectTop, RectWidth, RectHeight};
  const QSpinBox* ellipse[] = {ElpsX, ElpsY, ElpsDX, ElpsDY};
  for (int i = 0; i < 4; ++i) {
    v.Rect[i] = rect[i]->value();
    v.Ellipse[i] = ellipse[i]->value();
  }
  v.Corners = Rows(CornerTable);
  v.Start[0] = StartX->value();
  v.Start[1] = StartY->value();
  v.Direction = Direction->value();
  v.Survey = Rows(SurveyTable);
  return v;
}

// Reads the widgets afresh on each call and changes nothing. On the table pages the first
// unreadable cell ends the reading, so one refusal is reported at a time.
TTypedContour TTypedCntrForm::Contour() const {
  switch (Pages->currentIndex()) {
  case 0:
    return TypedRectangle(FLimits, RectLeft->value(), RectTop->value(), RectWidth->value(),
                          RectHeight->value());
  case 1:
    return TypedEllipse(FLimits, ElpsX->value(), ElpsY->value(), ElpsDX->value(), ElpsDY->value());
  case 2: {
    std::vector<TPlanPoint> corners;
    for (int r = 0; r < CornerTable->rowCount(); ++r) {
      if (Empty(CornerTable, r)) continue; // a row added and left blank
      // Numbers count the corners taken so far, not table rows: with row 1 blank, row 2 is "Угол
      // 2". The word is not translated, because the pattern in Focus expects it as written.
      const QString name = "Угол " + QString::number(corners.size() + 1);
      TPlanPoint p;
      if (!Whole(Cell(CornerTable, r, 0), p.X))
        return NotANumber(name + ", X", QT_TRANSLATE_NOOP("TTypedCntrForm", "не целое число мм"));
      if (!Whole(Cell(CornerTable, r, 1), p.Y))
        return NotANumber(name + ", Y", QT_TRANSLATE_NOOP("TTypedCntrForm", "не целое число мм"));
      corners.push_back(p);
    }
    return TypedCorners(FLimits, corners);
  }
  default: {
    std::vector<TSurveyLeg> legs;
    for (int r = 0; r < SurveyTable->rowCount(); ++r) {
      if (Empty(SurveyTable, r)) continue;
      const QString name = "Сторона " + QString::number(legs.size() + 1);
      TSurveyLeg leg;
      if (!Whole(Cell(SurveyTable, r, 0), leg.Length))
        return NotANumber(name, QT_TRANSLATE_NOOP("TTypedCntrForm", "длина не целое число мм"));
      const QString turn = Cell(SurveyTable, r, 1);
      // A blank turn is allowed and leaves leg.Turn at its initial value; the length has no such
      // allowance, so a row holding only a turn is refused for its length.
      if (!turn.isEmpty() && !Number(turn, leg.Turn)) return NotANumber(name, QT_TRANSLATE_NOOP("TTypedCntrForm", "поворот не число"));
      legs.push_back(leg);
    }
    return TypedSurvey(FLimits, {StartX->value(), StartY->value()}, Direction->value(), legs);
  }
  }
}

void TTypedCntrForm::TryAccept() {
  const TTypedContour c = Contour();
  if (!c.Ok()) {
    // The text must be set before Focus runs, which reads it to choose the column of a side.
    Refusal->setText(QString::fromStdString(c.Error));
    Focus(c.Field);
    return;
  }
  // The same outline twice would count its ceiling twice.
  if (const int32_t same = FLimits.Plan ? SameContour(*FLimits.Plan, c.Points) : 0) {
    // No field gets the focus here, as no single one is at fault. Without a plan the comparison is
    // skipped.
    Refusal->setText(tr("Такой контур уже есть на плане (контур %1).").arg(same));
    return;
  }
  accept();
}

// The field named, or the table cell of the corner or side named.
void TTypedCntrForm::Focus(const std::string& Field) {
  const QString name = QString::fromStdString(Field);
  // A name that is no label gives a null pointer, and the search goes on to the tables.
  if (QWidget* w = FFields.value(name)) {
    w->setFocus();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) spin->selectAll();
    return;
  }
  // "Угол 2, Y" gives "Угол" in group 1, "2" in group 2 and "Y" in group 4; for "Сторона 3" group
  // 4 stays empty.
  static const QRegularExpression numbered("^(Угол|Сторона) (\\d+)(, ([XY]))?$");
  const QRegularExpressionMatch m = numbered.match(name);
  if (!m.hasMatch()) return;
  QTableWidget* table = m.captured(1) == "Угол" ? CornerTable : SurveyTable;
  // The n-th row that is not blank.
  int wanted = m.captured(2).toInt(), row = -1;
  // For corner 2 with row 1 blank, row 0 lowers wanted to 1, row 1 is passed over, and row 2
  // brings it to 0 and is chosen.
  for (int r = 0; r < table->rowCount() && wanted > 0; ++r)
    if (!Empty(table, r) && --wanted == 0) row = r;
  if (row < 0) row = table->rowCount() - 1;
  // A corner's name carries its axis but a side's does not, so the refusal text decides between
  // length and turn. The translation of "поворот" must therefore appear within the translated
  // refusals about turns.
  const bool second =
      m.captured(4) == "Y" || (table == SurveyTable && Refusal->text().contains(tr("поворот")));
  table->setFocus();
  table->setCurrentCell(row, second ? 1 : 0);
}

std::vector<TPlanPoint> TypedCntrDlg(const TTypedLimits& Limits, QWidget* Parent,
                                     TTypedValues* Last) {
  TTypedCntrForm form(Limits, Parent, Last ? *Last : TTypedValues{});
  // Leaving here keeps Last untouched when the dialog is cancelled.
  if (RunModal(form) != QDialog::Accepted) return {};
  if (Last) *Last = form.Values();
  // The fields have not changed since TryAccept checked them, so this reading yields the contour
  // that was accepted.
  return form.Contour().Points;
}
