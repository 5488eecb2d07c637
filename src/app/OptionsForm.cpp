// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog's pages, its working copies and OptionsDlg.
#include "app/FixtureTypesSheet.h"
#include "app/OptionsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/EditBox.h"
#include "app/LineStyleForm.h"
#include "app/NodeStyleForm.h"
#include "app/SLabel.h"
#include "app/SlabStyleForm.h"
#include "model/Storage.h"

namespace {

// Tabs with less room beside their captions, so that all five fit the dialog's width.
class TNarrowTabs : public QProxyStyle {
public:
  // Overrides the one metric that sets the horizontal space around a tab's caption; the rest come
  // from the base style, so the tabs keep the platform's look.
  int pixelMetric(PixelMetric Metric, const QStyleOption* Option,
                  const QWidget* Widget) const override {
    if (Metric == PM_TabBarTabHSpace) return 10;
    return QProxyStyle::pixelMetric(Metric, Option, Widget);
  }
};

constexpr int RunnerNorm = 4; // the price list entry of the runner norm

// Whole part and fraction of an amount, each box read as a decimal integer. Eight digits
// of roubles do not fit a 32-bit count of kopecks; such amounts stop at the largest one.
int32_t Amount(const TEditBox* Whole, const TEditBox* Part, int64_t Scale) {
  // The product is taken in 64 bits before clamping: 99999999 roubles at Scale 100 make 9999999900
  // kopecks, which are cut to 2147483647, that is 21474836,47.
  const int64_t v = int64_t(Whole->Read(Whole->text())) * Scale + Part->Read(Part->text());
  return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::max()));
}

// The reverse of Amount, with the same Scale: 6150 at 100 gives 61 for the whole box and 50 for
// the fraction box, whose own Format turns the remainder into digits.
void ShowAmount(TEditBox* Whole, TEditBox* Part, int32_t v, int32_t Scale) {
  Whole->setText(QString::number(v / Scale));
  Part->setText(Part->Format(v - (v / Scale) * Scale));
}

// A label with a dotted leader, fitted to its width: the dots give way first, words are never
// cut, and words too long for one line take two.
void FitLeader(QLabel* Label, const QString& Text) {
  // The label needs its font and geometry before this call, since both the measuring and the
  // two-line layout start from them.
  const QFontMetrics m(Label->font());
  const int width = Label->width();
  QString text = Text;
  // Asking for two dots at the end leaves the last one in place, so a caption that ends with an
  // abbreviation's full stop keeps it.
  while (m.horizontalAdvance(text) > width && text.endsWith('.') && text.endsWith(".."))
    text.chop(1);
  if (m.horizontalAdvance(text) > width) {
    // Without the leader, on two lines.
    while (text.endsWith('.') && text.endsWith(".."))
      text.chop(1);
    text = text.trimmed();
    // A leader that stood after a space has shrunk to " ." by now, and that remainder goes too:
    // "word ....." becomes "word ." and then "word".
    if (text.endsWith(" .")) text.chop(2);
    Label->setWordWrap(true);
    // The label moves up by 8 pixels as it grows to two lines, so that the text stays roughly
    // level with the edit boxes of its row.
    Label->setGeometry(Label->x(), Label->y() - 8, width, 2 * m.height() + 2);
  }
  Label->setText(text);
}

} // namespace

// The controls and style copies belong to the form, and the targets are not written until Ok runs
// Apply. Plan may be null: the settings kept in the plan are then disabled by Load and skipped by
// Apply.
TOptionsForm::TOptionsForm(const TParamsTargets& Targets, TStorage* Plan, QWidget* parent)
    : QDialog(parent), FTargets(Targets), FPlan(Plan) {
  // Taller than the five pages need, for the layout settings on the grid page.
  SetUpDialog(*this, 285, 325, tr("Настройка параметров"));
  PageControl1 = new QTabWidget(this);
  PageControl1->setGeometry(4, 4, 277, 286);
  // A widget does not take ownership of the style it is given, so the tab widget is made its
  // parent and deletes it along with itself.
  auto* narrow = new TNarrowTabs;
  narrow->setParent(PageControl1);
  PageControl1->tabBar()->setStyle(narrow);
  // Captions and sheets are paired by index, and their order also fixes the page numbers 1 to 5
  // that OptionsDlg accepts.
  const char* captions[] = {QT_TR_NOOP("Контур"), QT_TR_NOOP("Плитка"), QT_TR_NOOP("Направляющие"), QT_TR_NOOP("Сетка"), QT_TR_NOOP("Цены")};
  QWidget** sheets[] = {&ContourSheet, &SlabSheet, &BindSheet, &GridSheet, &PriceSheet};
  for (int i = 0; i < 5; ++i) {
    *sheets[i] = new QWidget;
    PageControl1->addTab(*sheets[i], tr(captions[i]));
  }
  // The sheets must exist by now, as each builder puts its widgets on them. The last two add no
  // tab: the kit's button sits on the price sheet and the fixtures' button on the tile sheet.
  BuildStylePages();
  BuildGridPage();
  BuildPricePage();
  BuildKitPage();
  BuildFixturesPage();

  Button1 = new QPushButton("Ok", this);
  Button1->setGeometry(122, 296, 75, 25);
  Button1->setDefault(true);
  Button2 = new QPushButton(tr("Отмена"), this);
  Button2->setGeometry(204, 296, 75, 25);
  // Apply comes before accept, so the targets already hold the new values when the modal run
  // returns. Cancelling skips Apply, and the working copies go with the form.
  connect(Button1, &QPushButton::clicked, this, [this] {
    Button1->setFocus(); // the price box being edited tidies its text on losing the focus
    Apply();
    accept();
  });
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

// Builds a tree from a flat list in which each entry gives its depth and children follow their
// parent. The list is stored beside the tree, because TreeDblClick finds an entry by its position
// in it.
QTreeWidget* TOptionsForm::NewTree(QWidget* Sheet, const std::vector<TTreeEntry>& Entries) {
  auto* tree = new QTreeWidget(Sheet);
  tree->setGeometry(2, 2, 267, 158);
  tree->setHeaderHidden(true);
  tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  std::vector<QTreeWidgetItem*> parents;
  for (const TTreeEntry& e : Entries) {
    // The vector holds the path from the root to the latest item, and cutting it to Level leaves
    // the new item's parent last. For levels 0, 1, 1 the third entry cuts two items to one, so
    // both children hang under the first. A level may exceed the one before it by at most one, or
    // the gap is filled with null parents.
    parents.resize(size_t(e.Level));
    auto* item = e.Level == 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(parents.back());
    // Texts that were translated beforehand, such as the runner names, pass through here as well;
    // tr returns a text unchanged when it has no translation for it.
    item->setText(0, tr(e.Text));
    parents.push_back(item);
  }
  tree->expandAll();
  FTrees.emplace_back(tree, Entries);
  connect(tree, &QTreeWidget::itemDoubleClicked, this, [this, tree] { TreeDblClick(tree); });
  return tree;
}

// Each editable entry carries a callback that opens the matching style dialog on one of the form's
// working copies. The callbacks hold references to those members, so the copies must be changed in
// place. Hooks is read when a callback runs, which lets OptionsDlg set it after construction.
void TOptionsForm::BuildStylePages() {
  auto line = [this](TPen& pen) {
    return [this, &pen](const QString& c) { LineStyleDlg(c, pen, Hooks); };
  };
  auto node = [this](TNodeStyle& s) {
    return [this, &s](const QString& c) { NodeStyleDlg(c, s, Hooks); };
  };
  auto slab = [this](TSlabStyle& s) {
    return [this, &s](const QString& c) { SlabStyleDlg(c, s, Hooks); };
  };

  // Headings have an empty callback, which makes a double click on them do nothing, but they still
  // count as entries when positions are matched.
  ContourTree = NewTree(ContourSheet,
                        {
                            {0, QT_TR_NOOP("Отрисовка на экране"), {}},
                            {1, QT_TR_NOOP("Сторона контура"), line(ScreenContour.LineStyle())},
                            {1, QT_TR_NOOP("Сторона активного контура"), line(ScreenContour.SelectedStyle())},
                            {1, QT_TR_NOOP("Первый узелок контура"), node(ScreenContour.FirstNode())},
                            {1, QT_TR_NOOP("Средний узелок контура"), node(ScreenContour.MidNode())},
                            {1, QT_TR_NOOP("Последний узелок контура"), node(ScreenContour.LastNode())},
                            {0, QT_TR_NOOP("Печать на принтере"), {}},
                            {1, QT_TR_NOOP("Сторона контура"), line(PrintContour.LineStyle())},
                            // On paper a node is its outline alone.
                            {1, QT_TR_NOOP("Первый узелок контура"), line(PrintContour.FirstNode().Pen())},
                            {1, QT_TR_NOOP("Средний узелок контура"), line(PrintContour.MidNode().Pen())},
                            {1, QT_TR_NOOP("Последний узелок контура"), line(PrintContour.LastNode().Pen())},
                        });
  // The numbering differs between the two groups: the whole tile is style 1 on screen but style 2
  // in print, and the cut tile in print is style 1.
  SlabTree = NewTree(SlabSheet, {
                                    {0, QT_TR_NOOP("Отрисовка на экране"), {}},
                                    {1, QT_TR_NOOP("Целая плитка"), slab(ScreenSlab1)},
                                    {1, QT_TR_NOOP("Резанная плитка внутри контура"), slab(ScreenSlab2)},
                                    {1, QT_TR_NOOP("Резанная плитка снаружи контура"), slab(ScreenSlab3)},
                                    {0, QT_TR_NOOP("Печать на принтере"), {}},
                                    {1, QT_TR_NOOP("Целая плитка"), slab(PrintSlab2)},
                                    {1, QT_TR_NOOP("Резанная плитка"), slab(PrintSlab1)},
                                });
  // The runner styles are named after the stock lengths of the plan's system.
  TBindsLength stock;
  // Without a plan the lengths stay those of a default-constructed TBindsLength.
  if (FPlan) stock.SetSystem(FPlan->TileSystem());
  std::string names[3];
  const int32_t stockLengths[] = {stock.Bind1(), stock.Bind2(), stock.Bind3()};
  for (int i = 0; i < 3; ++i)
    names[i] = tr("Направляющая %1 м.").arg(QString::fromStdString(MetresLabel(stockLengths[i]))).toStdString();
  // These pointers lead into the strings of names, so names must be complete here and stay
  // unchanged until NewTree has read the entries.
  const char* lengths[] = {names[0].c_str(), names[1].c_str(), names[2].c_str()};
  TBindStyle* screen[] = {&ScreenBind1, &ScreenBind2, &ScreenBind3};
  TBindStyle* print[] = {&PrintBind1, &PrintBind2, &PrintBind3};
  // This tree has three levels: output device, runner length, then line or node. The length
  // entries are headings without a callback.
  std::vector<TTreeEntry> binds{{0, QT_TR_NOOP("Отрисовка на экране"), {}}};
  for (int i = 0; i < 3; ++i) {
    binds.push_back({1, lengths[i], {}});
    binds.push_back({2, QT_TR_NOOP("Параметры линии"), line(screen[i]->LineStyle())});
    binds.push_back({2, QT_TR_NOOP("Параметры узелка"), node(screen[i]->NodeStyle())});
  }
  binds.push_back({0, QT_TR_NOOP("Печать на принтере"), {}});
  for (int i = 0; i < 3; ++i) {
    binds.push_back({1, lengths[i], {}});
    binds.push_back({2, QT_TR_NOOP("Параметры линии"), line(print[i]->LineStyle())});
    // In print a runner's node is edited through its outline pen, so the line dialog serves here
    // instead of the node dialog.
    binds.push_back({2, QT_TR_NOOP("Параметры узелка"), line(print[i]->NodeStyle().Pen())});
  }
  BindTree = NewTree(BindSheet, binds);
}

void TOptionsForm::BuildGridPage() {
  auto* size = new QGroupBox(tr(" Размер "), GridSheet);
  size->setGeometry(4, 2, 261, 58);
  SLabel2 = new TSLabel(size);
  SLabel2->setFont(font()); // the dialog's face, as every other text of the page
  SLabel2->setGeometry(8, 20, 50, 21);
  SLabel2->SetTransparent(true);
  SLabel2->SetCaption(tr("25 см."));
  TrackBar1 = new QSlider(Qt::Horizontal, size);
  TrackBar1->setGeometry(60, 16, 193, 34);
  // The slider counts centimetres while the grid stores its size in units a tenth of that: Load
  // divides by 10 and Apply multiplies by 10, so 61 here stands for 610.
  TrackBar1->setRange(25, 100);
  TrackBar1->setValue(25);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  TrackBar1->setTickInterval(5);
  TrackBar1->setPageStep(10);
  // Connected after the first setValue, which is why the starting caption above is written by
  // hand.
  connect(TrackBar1, &QSlider::valueChanged, this,
          [this](int v) { SLabel2->SetCaption(tr("%1 см.").arg(v)); });

  auto* invisible = new QGroupBox(GridSheet);
  invisible->setGeometry(4, 62, 261, 30);
  CheckBox1 = new QCheckBox(tr("Невидимая сетка"), invisible);
  // As wide as its text: a click beside the text would not reach it.
  CheckBox1->move(8, 7);
  CheckBox1->adjustSize();
  // The clicked signal follows the user's clicks and not setChecked, so Load sets InvisibleGrid
  // itself. Apply writes that member, not the box's state.
  connect(CheckBox1, &QCheckBox::clicked, this, [this](bool checked) { InvisibleGrid = checked; });

  auto* snap = new QGroupBox(tr(" Привязка к сетке "), GridSheet);
  snap->setGeometry(4, 94, 180, 66);
  // Sharing one parent makes the three buttons exclusive, so choosing one releases the others
  // without a button group.
  NoSnapBtn = new QRadioButton(tr("Нет привязки к сетке"), snap);
  SoftSnapBtn = new QRadioButton(tr("Мягкая привязка к сетке"), snap);
  HardSnapBtn = new QRadioButton(tr("Жесткая привязка к сетке"), snap);
  int y = 16;
  for (QRadioButton* b : {NoSnapBtn, SoftSnapBtn, HardSnapBtn}) {
    b->setGeometry(8, y, 168, 16);
    y += 16;
  }

  auto* colour = new QGroupBox(tr(" Цвет  "), GridSheet);
  colour->setGeometry(188, 94, 77, 66);
  SLabel1 = NewSwatch(*this, ColorDialog1);
  // Changing the parent moves a widget to the corner of its new parent, so the swatch is
  // positioned afterwards.
  SLabel1->setParent(colour);
  SLabel1->move(8, 28);

  auto* layout = new QGroupBox(tr(" Раскладка "), GridSheet);
  layout->setGeometry(4, 162, 261, 90);
  // Places a caption and its control on one line of the group. The control is created without a
  // parent and gets its owner here.
  auto row = [layout](int y, const char* text, QWidget* control) {
    auto* label = new QLabel(tr(text), layout);
    label->setGeometry(8, y + 3, 140, 16);
    label->setBuddy(control);
    control->setParent(layout);
    control->setGeometry(150, y, 103, 21);
  };
  // Each item carries its tile system as data. Load and Apply go by that value and not by the
  // index, so the order of the table may change freely.
  TileSystemBox = new QComboBox;
  // The labels of the square systems are translated; the panels' sizes read the same everywhere.
  for (const TTileSystemRow& row : TileSystems())
    TileSystemBox->addItem(QCoreApplication::translate("TOptionsForm", row.Label),
                           static_cast<int>(row.System));
  MarginEdit = new QSpinBox;
  MarginEdit->setRange(TPurchaseSettings::MinMargin, TPurchaseSettings::MaxMargin);
  HangerEdit = new QSpinBox;
  HangerEdit->setRange(TPurchaseSettings::MinHangerSpacing, TPurchaseSettings::MaxHangerSpacing);
  HangerEdit->setSingleStep(100);
  row(16, QT_TR_NOOP("Система плитки .........."), TileSystemBox);
  row(40, QT_TR_NOOP("Запас плитки, % .........."), MarginEdit);
  row(64, QT_TR_NOOP("Шаг подвесов, мм ......."), HangerEdit);
}

// The table holds references to the form's box pointers, so the loop both creates the boxes and
// fills the members. The fraction digits must match the scales used in Load and Apply: 2 digits
// with 100, 3 digits with 1000.
void TOptionsForm::BuildPricePage() {
  const struct {
    const char* label;
    TEditBox*& whole;
    int wholeDigits;
    TEditBox*& part;
    int partDigits;
  } rows[] = {
      {QT_TR_NOOP("Стоимость  м2. потолока .............."), CeilRub, 8, CeilKop, 2},
      {QT_TR_NOOP("Стоимость м/п. направляющих ..."), BindRub, 8, BindKop, 2},
      {QT_TR_NOOP("Стоимость м/п. уголка .................."), CornRub, 8, CornKop, 2},
      {QT_TR_NOOP("Коэффициент по направляющим .............."), BindInt, 1, BindDec, 3},
  };
  int y = 12;
  for (const auto& r : rows) {
    auto* label = new QLabel(PriceSheet);
    label->setGeometry(6, y + 3, 156, 16);
    // Called after setGeometry because the fitting reads the label's width.
    FitLeader(label, tr(r.label));
    // The whole-part box is created before its fraction box, which puts them next to each other in
    // the focus order. The separator key handled in eventFilter relies on that.
    r.whole = new TEditBox(PriceSheet);
    r.whole->SetMaxDigits(r.wholeDigits);
    r.whole->setGeometry(164, y, 61, 21);
    r.whole->installEventFilter(this);
    r.part = new TEditBox(PriceSheet);
    // Read as decimals: "61" and "5" are 61,50, not 61 roubles 5 kopecks.
    r.part->SetFractionDigits(r.partDigits);
    r.part->setGeometry(229, y, 34, 21);
    label->setBuddy(r.whole);
    // The rows start at 12, 48, 84 and 120, so the last box ends at 141, clear of the kit's button
    // at 156 and the placement group at 184.
    y += 36;
  }
  // Below the prices and the kit's button, where the grid page has no room left: how the
  // placement commands place.
  // The controls name themselves, so the page's labels stay the prices'.
  auto* placing = new QGroupBox(tr(" Размещение плитки "), PriceSheet);
  placing->setGeometry(4, 184, 261, 76);
  MainsBox = new QComboBox(placing);
  // The order matters: Load and Apply take index 1 for Y and treat anything else as X.
  MainsBox->addItems({tr("Главные направляющие вдоль X"), tr("Главные направляющие вдоль Y")});
  MainsBox->setGeometry(8, 14, 245, 21);
  MinBorderEdit = new QSpinBox(placing);
  MinBorderEdit->setRange(0, TPlacementSettings::MaxMinBorder);
  MinBorderEdit->setSingleStep(50);
  MinBorderEdit->setPrefix(tr("Край у стен не уже "));
  MinBorderEdit->setSuffix(tr(" мм"));
  // A spin box shows this text at its minimum, so a border of 0 reads as "any width" instead of as
  // a number with prefix and suffix.
  MinBorderEdit->setSpecialValueText(tr("Край у стен любой ширины"));
  MinBorderEdit->setGeometry(8, 36, 245, 21);
  MainsAutoBox = new QCheckBox(tr("«Оптимально» выбирает направление"), placing);
  MainsAutoBox->move(8, 58);
  MainsAutoBox->adjustSize();
}

// The fixture types in a dialog of their own, from the tile page, as the kit's from the price
// page: its "Ok" keeps the list for the options dialog's "Ok".
void TOptionsForm::BuildFixturesPage() {
  FixturesButton = new QPushButton(tr("Светильники и вставки…"), SlabSheet);
  FixturesButton->setGeometry(6, 170, 257, 25);
  FixturesSheet = new TFixtureTypesSheet(this);
  // The sheet is refilled from FixtureTypes at each opening, so edits that were cancelled earlier
  // do not come back. Hooks is passed at the click because it is set after the constructor has
  // run.
  connect(FixturesButton, &QPushButton::clicked, this, [this] {
    FixturesSheet->ColorDialog.Hooks = Hooks;
    FixturesSheet->SetTypes(FixtureTypes);
    if (FixturesSheet->exec() == QDialog::Accepted) FixtureTypes = FixturesSheet->Types();
  });
}

// The kit's settings in a dialog of their own, which the price page's button opens: the five
// pages leave no room for them. Its "Отмена" puts back what it showed; the options dialog's "Ok"
// writes them with everything else.
void TOptionsForm::BuildKitPage() {
  KitButton = new QPushButton(tr("Крепёж и упаковки…"), PriceSheet);
  KitButton->setGeometry(6, 156, 257, 25);
  KitSheet = new QDialog(this);
  SetUpDialog(*KitSheet, 285, 290, tr("Крепёж и упаковки"));
  // The row helper advances y by reference. Eight rows of 28 take it from 10 to 234, and the
  // buttons below are placed from that value.
  int y = 10;
  auto row = [this, &y](const char* text, QAbstractSpinBox* control) {
    auto* label = new QLabel(tr(text), KitSheet);
    label->setGeometry(10, y + 3, 160, 16);
    label->setBuddy(control);
    control->setParent(KitSheet);
    control->setGeometry(176, y, 95, 21);
    y += 28;
  };
  // Stores the new box in the member passed by reference and also returns it, so that one row call
  // can create and place it. The box works in roubles, while the settings keep kopecks.
  auto price = [](QDoubleSpinBox*& box) {
    box = new QDoubleSpinBox;
    box->setDecimals(2);
    box->setRange(0, TPurchaseSettings::MaxKitPrice / 100.0);
    box->setSpecialValueText(tr("нет")); // 0: the item is not listed
    return box;
  };
  auto whole = [](QSpinBox*& box, int from, int to, int step) {
    box = new QSpinBox;
    box->setRange(from, to);
    box->setSingleStep(step);
    return box;
  };
  row(QT_TR_NOOP("Подвес, руб./шт. ............."), price(HangerPriceEdit));
  row(QT_TR_NOOP("Тяга подвеса, руб./шт. ......"), price(RodPriceEdit));
  // The lowest height is 1, so this field has no "none" state, unlike the prices and the counts
  // per box, where 0 is allowed and has a text of its own.
  row(QT_TR_NOOP("Высота подвеса, мм ..........."),
      whole(DropHeightEdit, 1, TPurchaseSettings::MaxDropHeight, 50));
  row(QT_TR_NOOP("Анкер, руб./шт. .................."), price(AnchorPriceEdit));
  row(QT_TR_NOOP("Дюбель уголка, руб./шт. ...."), price(DowelPriceEdit));
  row(QT_TR_NOOP("Шаг дюбелей, мм ................"),
      whole(DowelSpacingEdit, TPurchaseSettings::MinDowelSpacing,
            TPurchaseSettings::MaxDowelSpacing, 50));
  row(QT_TR_NOOP("Плиток в упаковке ..............."), whole(TilesPerBoxEdit, 0, TPurchaseSettings::MaxPerBox, 1));
  row(QT_TR_NOOP("Направляющих в упаковке ..."),
      whole(RunnersPerBoxEdit, 0, TPurchaseSettings::MaxPerBox, 1));
  TilesPerBoxEdit->setSpecialValueText(tr("нет"));
  RunnersPerBoxEdit->setSpecialValueText(tr("нет"));
  auto* ok = new QPushButton("Ok", KitSheet);
  ok->setGeometry(118, y + 6, 75, 25);
  ok->setDefault(true);
  auto* cancel = new QPushButton(tr("Отмена"), KitSheet);
  cancel->setGeometry(198, y + 6, 75, 25);
  connect(ok, &QPushButton::clicked, KitSheet, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, KitSheet, &QDialog::reject);
  // The boxes themselves are the working copy of the kit's settings, so their values are saved
  // before the sheet opens. Both arrays have four boxes, which lets one loop serve them.
  connect(KitButton, &QPushButton::clicked, this, [this] {
    QDoubleSpinBox* prices[] = {HangerPriceEdit, RodPriceEdit, AnchorPriceEdit, DowelPriceEdit};
    QSpinBox* sizes[] = {DropHeightEdit, DowelSpacingEdit, TilesPerBoxEdit, RunnersPerBoxEdit};
    double price[4];
    int size[4];
    for (int i = 0; i < 4; ++i) {
      price[i] = prices[i]->value();
      size[i] = sizes[i]->value();
    }
    // Accepted values simply stay in the boxes until Apply reads them; if the options dialog is
    // then cancelled, they are dropped with it.
    if (KitSheet->exec() == QDialog::Accepted) return;
    for (int i = 0; i < 4; ++i) {
      prices[i]->setValue(price[i]);
      sizes[i]->setValue(size[i]);
    }
  });
}

// "." or "," in a whole-part box goes on to the row's fraction box instead.
bool TOptionsForm::eventFilter(QObject* watched, QEvent* event) {
  // The filter is installed on the whole-part boxes alone; other events and keys go on to the base
  // class.
  if (event->type() == QEvent::KeyPress &&
      (watched == CeilRub || watched == BindRub || watched == CornRub || watched == BindInt)) {
    // The typed text is compared instead of a key code, so the separator is recognised whichever
    // key produces it.
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (text == "." || text == ",") {
      focusNextChild();
      // Returning true swallows the key, so the separator does not reach either box.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Each style with its working copy; Back writes the copies into the styles.
void TOptionsForm::CopyStyles(bool Back) {
  // In each pair the first pointer is the caller's style and the second the form's copy. Load
  // calls this with false and Apply with true. A style missing from these tables would be edited
  // in the dialog and then lost.
  const TParamsTargets& t = FTargets;
  const std::pair<TContourStyle*, TContourStyle*> contours[] = {{&t.ScreenContour, &ScreenContour},
                                                                {&t.PrintContour, &PrintContour}};
  const std::pair<TSlabStyle*, TSlabStyle*> slabs[] = {{&t.ScreenSlab1, &ScreenSlab1},
                                                       {&t.ScreenSlab2, &ScreenSlab2},
                                                       {&t.ScreenSlab3, &ScreenSlab3},
                                                       {&t.PrintSlab1, &PrintSlab1},
                                                       {&t.PrintSlab2, &PrintSlab2}};
  const std::pair<TBindStyle*, TBindStyle*> binds[] = {
      {&t.ScreenBind1, &ScreenBind1}, {&t.ScreenBind2, &ScreenBind2},
      {&t.ScreenBind3, &ScreenBind3}, {&t.PrintBind1, &PrintBind1},
      {&t.PrintBind2, &PrintBind2},   {&t.PrintBind3, &PrintBind3}};
  for (auto [style, copy] : contours)
    Back ? CopyContourStyle(*copy, *style) : CopyContourStyle(*style, *copy);
  for (auto [style, copy] : slabs)
    Back ? CopySlabStyle(*copy, *style) : CopySlabStyle(*style, *copy);
  for (auto [style, copy] : binds)
    Back ? CopyBindStyle(*copy, *style) : CopyBindStyle(*style, *copy);
}

// Fills the copies and controls from the targets. It must run before the dialog is shown, since
// Apply later writes all of them back, including those the user never touched.
void TOptionsForm::Load() {
  const TParamsTargets& t = FTargets;
  CopyStyles(false);
  // Integer division drops what is below a centimetre and the slider clamps to its range: a size
  // of 615 shows as 61 and returns from Apply as 610.
  TrackBar1->setValue(t.Grid.GridSize() / 10);
  // Set by hand as well, because the slider sends no signal when the loaded value equals the one
  // it already has.
  SLabel2->SetCaption(tr("%1 см.").arg(TrackBar1->value()));
  InvisibleGrid = t.Grid.Invisible();
  CheckBox1->setChecked(InvisibleGrid);
  SLabel1->BkGrBrush().SetColor(t.Grid.GridColor());
  // Two flags become three choices. The soft flag counts only while snapping is on, so with
  // snapping off it is not looked at.
  if (!t.Grid.SnapToGrid())
    NoSnapBtn->setChecked(true);
  else if (t.Grid.SoftSnap())
    SoftSnapBtn->setChecked(true);
  else
    HardSnapBtn->setChecked(true);

  TileSystemBox->setEnabled(FPlan != nullptr);
  // findData gives -1 for a system that is not in the list, and max turns that into the first
  // item. Without a plan the disabled box shows ts610.
  TileSystemBox->setCurrentIndex(std::max(
      0,
      TileSystemBox->findData(static_cast<int>(FPlan ? FPlan->TileSystem() : TTileSystem::ts610))));
  MarginEdit->setValue(t.Purchase.Margin);
  HangerEdit->setValue(t.Purchase.HangerSpacing);
  HangerPriceEdit->setValue(t.Purchase.HangerPrice / 100.0);
  RodPriceEdit->setValue(t.Purchase.RodPrice / 100.0);
  AnchorPriceEdit->setValue(t.Purchase.AnchorPrice / 100.0);
  DowelPriceEdit->setValue(t.Purchase.DowelPrice / 100.0);
  DropHeightEdit->setValue(t.Purchase.DropHeight);
  DowelSpacingEdit->setValue(t.Purchase.DowelSpacing);
  TilesPerBoxEdit->setValue(t.Purchase.TilesPerBox);
  RunnersPerBoxEdit->setValue(t.Purchase.RunnersPerBox);
  MainsBox->setEnabled(FPlan != nullptr);
  MainsBox->setCurrentIndex(FPlan && FPlan->Mains() == TMainsDirection::mdAlongY ? 1 : 0);
  // Placement is optional: when null, both controls are disabled and show neutral values, and
  // Apply leaves them out.
  MinBorderEdit->setEnabled(t.Placement != nullptr);
  MainsAutoBox->setEnabled(t.Placement != nullptr);
  MinBorderEdit->setValue(t.Placement ? t.Placement->MinBorder : 0);
  MainsAutoBox->setChecked(t.Placement && t.Placement->MainsAuto);

  FixturesButton->setEnabled(t.FixtureTypes != nullptr);
  // The default list just fills the copy when there is no target; the button is disabled then and
  // Apply writes nothing back.
  FixtureTypes = t.FixtureTypes ? *t.FixtureTypes : DefaultFixtureTypes();

  ShowAmount(CeilRub, CeilKop, t.Prices.CeilingCost, 100);
  ShowAmount(BindRub, BindKop, t.Prices.BindCost(), 100);
  ShowAmount(CornRub, CornKop, t.Prices.CornerCost, 100);
  // The norm is kept in thousandths: 1250 is split into 1 and 250.
  ShowAmount(BindInt, BindDec, t.Prices.Price(RunnerNorm), 1000);
}

// Writes the copies and controls to the targets. It changes them through a const reference, which
// works because the targets' members refer to the caller's objects. The null checks mirror those
// in Load.
void TOptionsForm::Apply() {
  const TParamsTargets& t = FTargets;
  CopyStyles(true);

  t.Grid.SetGridSize(TrackBar1->value() * 10);
  t.Grid.SetGridColor(SLabel1->BkGrBrush().Color());
  // No snap gives false and false, soft snap true and true, hard snap true and false.
  t.Grid.SetSnapToGrid(SoftSnapBtn->isChecked() || HardSnapBtn->isChecked());
  t.Grid.SetSoftSnap(SoftSnapBtn->isChecked());
  t.Grid.SetInvisible(InvisibleGrid);

  if (FPlan) FPlan->SetTileSystem(static_cast<TTileSystem>(TileSystemBox->currentData().toInt()));
  t.Purchase.Margin = MarginEdit->value();
  t.Purchase.HangerSpacing = HangerEdit->value();
  // Rounding is needed because a decimal fraction is rarely exact in binary: 0.29 * 100 comes out
  // just under 29, and plain truncation would store 28.
  auto kopecks = [](QDoubleSpinBox* box) { return static_cast<int32_t>(std::lround(box->value() * 100)); };
  t.Purchase.HangerPrice = kopecks(HangerPriceEdit);
  t.Purchase.RodPrice = kopecks(RodPriceEdit);
  t.Purchase.AnchorPrice = kopecks(AnchorPriceEdit);
  t.Purchase.DowelPrice = kopecks(DowelPriceEdit);
  t.Purchase.DropHeight = DropHeightEdit->value();
  t.Purchase.DowelSpacing = DowelSpacingEdit->value();
  t.Purchase.TilesPerBox = TilesPerBoxEdit->value();
  t.Purchase.RunnersPerBox = RunnersPerBoxEdit->value();
  if (FPlan)
    FPlan->SetMains(MainsBox->currentIndex() == 1 ? TMainsDirection::mdAlongY
                                                  : TMainsDirection::mdAlongX);
  if (t.Placement) {
    t.Placement->MinBorder = MinBorderEdit->value();
    t.Placement->MainsAuto = MainsAutoBox->isChecked();
  }

  if (t.FixtureTypes) *t.FixtureTypes = FixtureTypes;

  t.Prices.CeilingCost = Amount(CeilRub, CeilKop, 100);
  t.Prices.SetBindCost(Amount(BindRub, BindKop, 100));
  t.Prices.CornerCost = Amount(CornRub, CornKop, 100);
  t.Prices.SetPrice(RunnerNorm, Amount(BindInt, BindDec, 1000));
}

// Turns the double-clicked item into its entry by counting the items before it. The iterator walks
// parents before children, which is the order of the list given to NewTree. The third item of a
// tree has two before it, so it gets index 2.
void TOptionsForm::TreeDblClick(QTreeWidget* Tree) {
  QTreeWidgetItem* selected = Tree->currentItem();
  if (!selected) return;
  size_t index = 0;
  for (QTreeWidgetItemIterator it(Tree); *it && *it != selected; ++it)
    ++index;
  for (const auto& tree : FTrees) {
    // Skips the other trees and, in the right one, headings that have no callback; the size check
    // keeps the index within the list.
    if (tree.first != Tree || index >= tree.second.size() || !tree.second[index].Open) continue;
    const TTreeEntry& entry = tree.second[index];
    // The caption is taken from the item, where it is already translated, and the callback passes
    // it on as the style dialog's title.
    const QString caption = selected->text(0);
    WhileHidden(*this, [&] { entry.Open(caption); });
  }
}

// Page counts from 1, and values outside the range go to the nearest page: 0 opens the first and 9
// the fifth. The result of the modal run is not needed, as the Ok button has already applied the
// changes by then.
void OptionsDlg(const TParamsTargets& Targets, int Page, TStorage* Plan,
                const TDialogHooks* Hooks) {
  TOptionsForm form(Targets, Plan);
  form.Hooks = Hooks;
  form.ColorDialog1.Hooks = Hooks;
  form.Load();
  form.PageControl1->setCurrentIndex(std::clamp(Page, 1, 5) - 1);
  RunModal(form);
}
