// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog: loading, "Ok" and "Отмена", the grid and price pages, and the trees.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <climits>
#include <gtest/gtest.h>

#include "DialogScript.h"
#include "ParamsSet.h"
#include "app/EditBox.h"
#include "app/FixtureTypesSheet.h"
#include "app/LineStyleForm.h"
#include "app/NodeStyleForm.h"
#include "app/OptionsForm.h"
#include "app/SLabel.h"
#include "app/SlabStyleForm.h"

namespace {

// Drives the real options dialog from inside its own event loop and compares the values it was
// given with the values it leaves behind. Most tests set up the targets, pass a script to the
// fixture, which opens the dialog at a page and lets the script edit controls, and then read the
// targets once the dialog has closed. Edits stay in the form until Button1 confirms them, while
// Button2 drops them. The targets last for one test, so several openings within a test see what
// the earlier ones wrote. Later tests go one level deeper and script the style, kit and fixture
// dialogs that the form opens.
class OptionsDialog : public testing::Test {
protected:
  // Shows the dialog on Page and lets Act do what the user does.
  OptionsDialog() {
    // The main window's grid.
    t.Grid.Size = 610;
    // Both flags on is the mode shown as SoftSnapBtn; Snap without Soft is HardSnapBtn.
    t.Grid.Snap = t.Grid.Soft = true;
    t.Grid.Color = clBlue;
  }
  // The script has to be in place before OptionsDlg, which comes back only when the dialog has
  // closed. Act must therefore end by closing the form, or the test never goes on. Lambdas may
  // capture locals by reference, since they run before this returns.
  void Run(int Page, const std::function<void(TOptionsForm&)>& Act) {
    WhenShown<TOptionsForm> user(Act);
    OptionsDlg(t.Targets(), Page, nullptr, &hooks);
  }
  TParamsSet t;
  // Handed over by pointer on each Run, so a test fills in a hook before calling Run.
  TDialogHooks hooks;
};

// Counts items depth first, a parent before its children: in BindTree 0 is the screen group, 1 its
// first runner, 2 and 3 that runner's two entries, 4 the next runner. An index past the end gives
// null, as the walk stops at the last item.
QTreeWidgetItem* ItemAt(QTreeWidget* tree, int index) {
  QTreeWidgetItemIterator it(tree);
  for (int i = 0; i < index && *it; ++i)
    ++it;
  return *it;
}

TEST_F(OptionsDialog, ShowsTheGivenPageAndTheValues) {
  // Costs are counted in kopecks: 5405 must show as "54" and "05", and the corner's 7 as "0" and
  // "07", so the zero in front is not lost.
  t.Prices.CeilingCost = 5405;
  t.Prices.SetBindCost(1000);
  t.Prices.CornerCost = 7;
  // This one has three decimals: 3070 is split into "3" and "070".
  t.Prices.SetPrice(4, 3070);
  // Not a whole number of centimetres: the track bar shows 61 and the odd 5 mm are dropped.
  t.Grid.Size = 615;
  t.Grid.Hidden = true;
  t.Grid.Color = clMaroon;
  // Pages are numbered from 1 but tabs from 0, hence page - 1 below. All values are checked on
  // each page, because the form fills every control whichever page it opens at.
  for (int page = 1; page <= 5; ++page)
    Run(page, [&](TOptionsForm& f) {
      EXPECT_EQ(f.PageControl1->currentIndex(), page - 1);
      EXPECT_EQ(f.windowTitle(), "Настройка параметров");
      EXPECT_EQ(f.size(), QSize(285, 325));
      EXPECT_EQ(f.PageControl1->tabText(page - 1),
                (QStringList{"Контур", "Плитка", "Направляющие", "Сетка", "Цены"}[page - 1]));
      const std::pair<TEditBox*, const char*> boxes[] = {
          {f.CeilRub, "54"}, {f.CeilKop, "05"}, {f.BindRub, "10"}, {f.BindKop, "00"},
          {f.CornRub, "0"},  {f.CornKop, "07"}, {f.BindInt, "3"},  {f.BindDec, "070"}};
      for (auto [box, text] : boxes)
        EXPECT_EQ(box->text(), text);
      // The limits follow the split of the numbers: two digits of kopecks, three decimals for the
      // last price and a single digit before its separator.
      const std::pair<TEditBox*, int> lengths[] = {{f.CeilRub, 8}, {f.CeilKop, 2}, {f.BindRub, 8},
                                                   {f.BindKop, 2}, {f.CornRub, 8}, {f.CornKop, 2},
                                                   {f.BindInt, 1}, {f.BindDec, 3}};
      for (auto [box, length] : lengths)
        EXPECT_EQ(box->maxLength(), length);
      EXPECT_EQ(f.TrackBar1->value(), 61);
      EXPECT_EQ(f.SLabel2->Caption(), "61 см.");
      EXPECT_TRUE(f.CheckBox1->isChecked());
      EXPECT_EQ(f.SLabel1->BkGrBrush().Color(), clMaroon);
      // Cancelling keeps the size at 615; "Ok" would store 610 and spoil the targets for the next
      // page.
      f.Button2->click();
    });
}

// The track bar holds centimetres 25..100, so even an unchanged "Ok" moves the grid size.
TEST_F(OptionsDialog, OkWithoutChangesKeepsAllButTheGridSizeInItsSteps) {
  // 615 becomes 61 on the bar and returns as 610. 200 and 10 would be 20 and 1, both below the
  // bar's lower end, so they come back as 250. 1000 sits exactly on the upper end and survives.
  const std::pair<int32_t, int32_t> sizes[] = {{615, 610}, {200, 250}, {10, 250}, {1000, 1000}};
  for (auto [before, after] : sizes) {
    t.Grid.Size = before;
    t.Contour[0].MidNode().SetSize(5);
    t.Prices.CeilingCost = 5405;
    Run(1, [](TOptionsForm& f) { f.Button1->click(); });
    EXPECT_EQ(t.Grid.Size, after) << before;
    EXPECT_EQ(t.Contour[0].MidNode().Size(), 5);
    EXPECT_EQ(t.Prices.CeilingCost, 5405);
    // Never set in this test: the starting value must survive being split into two boxes and
    // joined again.
    EXPECT_EQ(t.Prices.Price(4), 3070);
  }
}

TEST_F(OptionsDialog, SnapModesTravelBothWays) {
  // The button is a pointer to member because the rows are written before any form exists; each
  // Run applies it to its own form.
  const struct {
    bool snap, soft;
    QRadioButton* TOptionsForm::*button;
  } modes[] = {{false, false, &TOptionsForm::NoSnapBtn},
               {false, true, &TOptionsForm::NoSnapBtn},
               {true, true, &TOptionsForm::SoftSnapBtn},
               {true, false, &TOptionsForm::HardSnapBtn}};
  // Loading only: each pass sets the flags directly and cancels, so nothing the dialog writes can
  // affect the result.
  for (const auto& m : modes) {
    t.Grid.Snap = m.snap;
    t.Grid.Soft = m.soft;
    Run(4, [&](TOptionsForm& f) {
      EXPECT_TRUE((f.*m.button)->isChecked());
      f.Button2->click();
    });
  }
  // The grid is not reset between these passes, so each button has to replace another mode. The
  // first pass starts from the hard snap that the last loading case left.
  for (const auto& m : modes) {
    // NoSnapBtn stands for two rows when loading but writes only one pair back, both flags false,
    // so the row with Soft set cannot be expected here.
    if (!m.snap && m.soft) continue; // off is off, whatever the soft flag says
    Run(4, [&](TOptionsForm& f) {
      (f.*m.button)->click();
      f.Button1->click();
    });
    EXPECT_EQ(t.Grid.Snap, m.snap);
    EXPECT_EQ(t.Grid.Soft, m.soft);
  }
}

TEST_F(OptionsDialog, GridPageEditsReachTheGridOnOk) {
  // Stands in for the colour dialog. Returning true accepts the colour left in c, which the swatch
  // then shows.
  hooks.Color = [](TColor& c) {
    EXPECT_EQ(c, clBlack); // the colour dialog's own colour, not the swatch's
    c = clYellow;
    return true;
  };
  Run(4, [](TOptionsForm& f) {
    f.TrackBar1->setValue(40);
    EXPECT_EQ(f.SLabel2->Caption(), "40 см.");
    QTest::mouseClick(f.CheckBox1, Qt::LeftButton);
    QTest::mouseClick(f.SLabel1, Qt::LeftButton);
    // Unlike the style dialogs, choosing a colour leaves the options dialog on screen.
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.SLabel1->BkGrBrush().Color(), clYellow);
    f.Button1->click();
  });
  // The bar's 40 cm are stored as 400 mm.
  EXPECT_EQ(t.Grid.Size, 400);
  EXPECT_TRUE(t.Grid.Hidden);
  EXPECT_EQ(t.Grid.Color, clYellow);
}

// The boxes after the separator hold decimals: one digit is tenths, "61,5" is 61,50.
TEST_F(OptionsDialog, PricesAreReadAsDecimalsOnOk) {
  Run(5, [](TOptionsForm& f) {
    const std::pair<TEditBox*, const char*> typed[] = {
        {f.CeilRub, "61"},       {f.CeilKop, "5"},  {f.BindRub, "12a"}, {f.BindKop, "05"},
        {f.CornRub, "99999999"}, {f.CornKop, "99"}, {f.BindDec, "07"}};
    // Typed key by key, not set as text, so that the boxes' own input limits take part. Clearing
    // comes first because a box already at its maximum length refuses further keys.
    for (auto [box, text] : typed) {
      box->clear();
      QTest::keyClicks(box, text);
    }
    // A third kopeck digit is refused as typed.
    QTest::keyClicks(f.BindKop, "7");
    EXPECT_EQ(f.BindKop->text(), "05");
    f.CeilKop->setFocus(); // Ok takes the focus from the box being edited
    f.Button1->click();
  });
  // "61" and "5" make 61 * 100 + 50. In the next line "12a" is no number and counts as 0 roubles,
  // which leaves only the 5 kopecks.
  EXPECT_EQ(t.Prices.CeilingCost, 6150);
  EXPECT_EQ(t.Prices.BindCost(), 5);
  // 99999999 * 100 + 99 is 9999999999, far above 2147483647, so the result stops at the limit
  // instead of wrapping round.
  EXPECT_EQ(t.Prices.CornerCost, INT32_MAX); // too many roubles for a 32-bit count
  // "07" in the three-digit box means 070, and the untouched "3" before it completes 3070.
  EXPECT_EQ(t.Prices.Price(4), 3070);
}

// Leaving a decimal box shows what it read, and text that is no decimal shows zeros.
TEST(EditBox, FractionDigitsReadAndShowDecimals) {
  TEditBox box;
  box.SetFractionDigits(2);
  // Missing digits are added on the right, so "5" is 50 while "05" is 5. Spaces around the digits
  // are ignored; a sign, a letter or too many digits make the whole text 0.
  const std::pair<const char*, int32_t> reads[] = {{"5", 50},  {"05", 5}, {"50", 50}, {"", 0},
                                                   {"123", 0}, {"-5", 0}, {"5a", 0},  {" 7 ", 70}};
  for (auto [text, value] : reads)
    EXPECT_EQ(box.Read(text), value) << text;
  // Zeros are added on the left when showing, which makes the round trip work: 5 shows as "05" and
  // reads as 5, whereas a bare "5" would read as 50.
  EXPECT_EQ(box.Format(5), "05");
  EXPECT_EQ(box.Format(0), "00");
  EXPECT_EQ(box.maxLength(), 2);
}

TEST_F(OptionsDialog, CommaOrPointInARoublesBoxMovesOnToItsKopecks) {
  Run(5, [](TOptionsForm& f) {
    f.activateWindow();
    const std::pair<TEditBox*, TEditBox*> rows[] = {{f.CeilRub, f.CeilKop},
                                                    {f.BindRub, f.BindKop},
                                                    {f.CornRub, f.CornKop},
                                                    {f.BindInt, f.BindDec}};
    for (auto [whole, part] : rows)
      for (char key : {',', '.'}) {
        whole->setFocus();
        whole->setText("1");
        // The cursor stands after the digit, where a separator would normally be typed; the key
        // must move the focus without being inserted.
        whole->setCursorPosition(1);
        QTest::keyClick(whole, key);
        EXPECT_EQ(whole->text(), "1");
        EXPECT_EQ(f.focusWidget(), part);
      }
    // A fraction box takes them as any other character.
    f.CeilKop->setFocus();
    // Emptied first, because the two digits loaded would fill the box and the comma would be
    // refused for its length alone.
    f.CeilKop->setText("");
    QTest::keyClick(f.CeilKop, ',');
    EXPECT_EQ(f.CeilKop->text(), ",");
    f.Button2->click();
  });
}

TEST_F(OptionsDialog, CancelAndCloseApplyNothing) {
  for (bool close : {false, true})
    Run(5, [close](TOptionsForm& f) {
      // Controls of several pages and a style copy are changed, though only the price page is
      // open, so one pass covers each kind of edit.
      f.CeilRub->setText("1");
      f.TrackBar1->setValue(100);
      f.ScreenSlab1.Brush().SetColor(clYellow);
      // The cast gives both branches the type void, since close() returns a bool and click()
      // nothing.
      close ? (void)f.close() : f.Button2->click();
    });
  EXPECT_EQ(t.Prices.CeilingCost, 5400);
  EXPECT_EQ(t.Grid.Size, 610);
  EXPECT_EQ(t.Slab[0].Brush().Color(), clWhite);
}

// Without a plan the tile system cannot be chosen; the purchase settings go to the targets.
TEST_F(OptionsDialog, PurchaseSettingsWithoutAPlan) {
  t.Purchase.Margin = 3;
  Run(4, [](TOptionsForm& f) {
    EXPECT_FALSE(f.TileSystemBox->isEnabled());
    EXPECT_EQ(f.MarginEdit->value(), 3);
    f.MarginEdit->setValue(250); // held to its range
    f.HangerEdit->setValue(50);
    f.Button1->click();
  });
  // Two different limits that happen to be equal: 250 is cut down to the margin's maximum, and 50
  // is raised to the hanger spacing's minimum.
  EXPECT_EQ(t.Purchase.Margin, 100);
  EXPECT_EQ(t.Purchase.HangerSpacing, 100);
}

// Edits made in a style dialog live in the working copy until the options dialog's "Ok".
TEST_F(OptionsDialog, StyleDialogEditsTheWorkingCopy) {
  // The cancelled pass must come first: once "Ok" has stored the width 3, a cancelled pass could
  // no longer find the 1 it expects.
  for (bool ok : {false, true}) {
    Run(1, [ok](TOptionsForm& f) {
      f.ContourTree->setCurrentItem(ItemAt(f.ContourTree, 1));
      {
        // Set up before the signal below, because emitting it runs the style dialog to its end.
        // The options dialog is hidden meanwhile and has to be back afterwards.
        WhenShown<TLineStyleForm> user([&](TLineStyleForm& s) {
          EXPECT_FALSE(f.isVisible());
          EXPECT_EQ(s.windowTitle(), "Сторона контура");
          s.SpinEdit1->setValue(3);
          s.Button1->click();
        });
        // What a double-click on the item signals.
        emit f.ContourTree->itemDoubleClicked(ItemAt(f.ContourTree, 1), 0);
      }
      EXPECT_TRUE(f.isVisible());
      // The copy already holds the new width before either button is pressed; only the target
      // depends on which one it is.
      EXPECT_EQ(f.ScreenContour.LineStyle().Width(), 3);
      ok ? f.Button1->click() : f.Button2->click();
    });
    EXPECT_EQ(t.Contour[0].LineStyle().Width(), ok ? 3 : 1);
  }
}

// Double-clicks the current item of Tree, expecting a Form with the item's caption, and
// confirms it with Spin set to Value.
template <class Form>
void OpenAndConfirm(TOptionsForm& f, QTreeWidget* Tree, const char* Caption, QSpinBox* Form::*Spin,
                    int Value) {
  WhenShown<Form> user([&](Form& d) {
    EXPECT_EQ(d.windowTitle(), Caption);
    (d.*Spin)->setValue(Value);
    d.Button1->click();
  });
  // Acts on the tree's current item, so the caller selects the item first. It returns after the
  // style dialog has closed.
  f.TreeDblClick(Tree);
}

// Every item of the three trees: which dialog it opens, with which caption, on which copy.
TEST_F(OptionsDialog, TreeItemsOpenTheirDialogsOnTheirCopies) {
  enum Kind { None, Line, Node, Slab };
  struct Case {
    QTreeWidget* TOptionsForm::*tree;
    int index;
    Kind kind;
    const char* caption;
    // The copy's attribute the dialog changes: pen width to 3, node size to 5.
    std::function<int(TOptionsForm&)> edited;
  };
  using F = TOptionsForm;
  // These turn an accessor into a reader of one number. The accessor returns a reference into the
  // form's copy, so calling the reader after the dialog has closed sees the new value.
  auto width = [](TPen& (*pen)(F&)) { return [pen](F& f) { return pen(f).Width(); }; };
  auto size = [](TNodeStyle& (*node)(F&)) { return [node](F& f) { return node(f).Size(); }; };
  // Print entries for nodes open the line dialog, as only the node's pen is edited there, while
  // screen nodes open the node dialog. The print tiles are numbered the other way round from the
  // screen ones: the whole tile is PrintSlab2, the cut one PrintSlab1. Group headings have no
  // reader.
  const Case cases[] = {
      {&F::ContourTree, 0, None, "Отрисовка на экране", {}},
      {&F::ContourTree, 1, Line, "Сторона контура",
       width([](F& f) -> TPen& { return f.ScreenContour.LineStyle(); })},
      {&F::ContourTree, 2, Line, "Сторона активного контура",
       width([](F& f) -> TPen& { return f.ScreenContour.SelectedStyle(); })},
      {&F::ContourTree, 3, Node, "Первый узелок контура",
       size([](F& f) -> TNodeStyle& { return f.ScreenContour.FirstNode(); })},
      {&F::ContourTree, 4, Node, "Средний узелок контура",
       size([](F& f) -> TNodeStyle& { return f.ScreenContour.MidNode(); })},
      {&F::ContourTree, 5, Node, "Последний узелок контура",
       size([](F& f) -> TNodeStyle& { return f.ScreenContour.LastNode(); })},
      {&F::ContourTree, 6, None, "Печать на принтере", {}},
      {&F::ContourTree, 7, Line, "Сторона контура",
       width([](F& f) -> TPen& { return f.PrintContour.LineStyle(); })},
      {&F::ContourTree, 8, Line, "Первый узелок контура",
       width([](F& f) -> TPen& { return f.PrintContour.FirstNode().Pen(); })},
      {&F::ContourTree, 9, Line, "Средний узелок контура",
       width([](F& f) -> TPen& { return f.PrintContour.MidNode().Pen(); })},
      {&F::ContourTree, 10, Line, "Последний узелок контура",
       width([](F& f) -> TPen& { return f.PrintContour.LastNode().Pen(); })},
      {&F::SlabTree, 0, None, "Отрисовка на экране", {}},
      {&F::SlabTree, 1, Slab, "Целая плитка",
       width([](F& f) -> TPen& { return f.ScreenSlab1.Pen(); })},
      {&F::SlabTree, 2, Slab, "Резанная плитка внутри контура",
       width([](F& f) -> TPen& { return f.ScreenSlab2.Pen(); })},
      {&F::SlabTree, 3, Slab, "Резанная плитка снаружи контура",
       width([](F& f) -> TPen& { return f.ScreenSlab3.Pen(); })},
      {&F::SlabTree, 4, None, "Печать на принтере", {}},
      {&F::SlabTree, 5, Slab, "Целая плитка",
       width([](F& f) -> TPen& { return f.PrintSlab2.Pen(); })},
      {&F::SlabTree, 6, Slab, "Резанная плитка",
       width([](F& f) -> TPen& { return f.PrintSlab1.Pen(); })},
      {&F::BindTree, 0, None, "Отрисовка на экране", {}},
      {&F::BindTree, 1, None, "Направляющая 3,65 м.", {}},
      {&F::BindTree, 2, Line, "Параметры линии",
       width([](F& f) -> TPen& { return f.ScreenBind1.LineStyle(); })},
      {&F::BindTree, 3, Node, "Параметры узелка",
       size([](F& f) -> TNodeStyle& { return f.ScreenBind1.NodeStyle(); })},
      {&F::BindTree, 4, None, "Направляющая 1,22 м.", {}},
      {&F::BindTree, 5, Line, "Параметры линии",
       width([](F& f) -> TPen& { return f.ScreenBind2.LineStyle(); })},
      {&F::BindTree, 6, Node, "Параметры узелка",
       size([](F& f) -> TNodeStyle& { return f.ScreenBind2.NodeStyle(); })},
      {&F::BindTree, 7, None, "Направляющая 0,61 м.", {}},
      {&F::BindTree, 8, Line, "Параметры линии",
       width([](F& f) -> TPen& { return f.ScreenBind3.LineStyle(); })},
      {&F::BindTree, 9, Node, "Параметры узелка",
       size([](F& f) -> TNodeStyle& { return f.ScreenBind3.NodeStyle(); })},
      {&F::BindTree, 10, None, "Печать на принтере", {}},
      {&F::BindTree, 11, None, "Направляющая 3,65 м.", {}},
      {&F::BindTree, 12, Line, "Параметры линии",
       width([](F& f) -> TPen& { return f.PrintBind1.LineStyle(); })},
      {&F::BindTree, 13, Line, "Параметры узелка",
       width([](F& f) -> TPen& { return f.PrintBind1.NodeStyle().Pen(); })},
      {&F::BindTree, 14, None, "Направляющая 1,22 м.", {}},
      {&F::BindTree, 15, Line, "Параметры линии",
       width([](F& f) -> TPen& { return f.PrintBind2.LineStyle(); })},
      {&F::BindTree, 16, Line, "Параметры узелка",
       width([](F& f) -> TPen& { return f.PrintBind2.NodeStyle().Pen(); })},
      {&F::BindTree, 17, None, "Направляющая 0,61 м.", {}},
      {&F::BindTree, 18, Line, "Параметры линии",
       width([](F& f) -> TPen& { return f.PrintBind3.LineStyle(); })},
      {&F::BindTree, 19, Line, "Параметры узелка",
       width([](F& f) -> TPen& { return f.PrintBind3.NodeStyle().Pen(); })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + " " + std::to_string(c.index));
    // A new form for each case, loaded by hand as OptionsDlg is not used here. The targets are
    // never written, so no case sees the edits of another.
    TOptionsForm f(t.Targets());
    f.Load();
    QTreeWidget* tree = f.*c.tree;
    QTreeWidgetItem* item = ItemAt(tree, c.index);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(0), c.caption);
    tree->setCurrentItem(item);
    switch (c.kind) {
    case None: {
      // Nothing may open: any dialog that does would be modal and is sent away.
      QTimer guard;
      // Timer events arrive only while an event loop runs. If nothing opens, the double-click
      // returns at once and this never fires; if a dialog does open, its own loop fires it, and
      // the test fails instead of hanging.
      QObject::connect(&guard, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d != &f) {
          ADD_FAILURE() << "a dialog opened";
          d->reject();
        }
      });
      guard.start(1);
      f.TreeDblClick(tree);
      // Goes on to the next case, past the check after the switch: a heading's reader is empty,
      // and calling an empty std::function throws.
      continue;
    }
    case Line:
      OpenAndConfirm(f, tree, c.caption, &TLineStyleForm::SpinEdit1, 3);
      break;
    case Node:
      OpenAndConfirm(f, tree, c.caption, &TNodeStyleForm::SpinEdit1, 5);
      break;
    case Slab:
      OpenAndConfirm(f, tree, c.caption, &TSlabStyleForm::SpinEdit1, 3);
      break;
    }
    EXPECT_EQ(c.edited(f), c.kind == Node ? 5 : 3);
  }
  // No item selected: nothing happens.
  TOptionsForm f(t.Targets());
  f.SlabTree->setCurrentItem(nullptr);
  f.TreeDblClick(f.SlabTree);
}

} // namespace

namespace {

// The families of the faces that the dialog's texts and swatches show.
QSet<QString> Faces(const QWidget& dialog) {
  QSet<QString> faces;
  for (const QWidget* w : dialog.findChildren<QWidget*>())
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const TSLabel*>(w) ||
        qobject_cast<const QAbstractButton*>(w))
      faces << QFontInfo(w->font()).family();
  return faces;
}

// Every text of the options and style dialogs in one face, the grid size label included.
TEST_F(OptionsDialog, OneFaceInEveryDialog) {
  QSet<QString> faces;
  Run(4, [&](TOptionsForm& f) {
    faces = Faces(f);
    f.reject();
  });
  // Exactly one, so an empty set, with no labels or buttons found, fails as well.
  EXPECT_EQ(faces.size(), 1) << QStringList(faces.values()).join(", ").toStdString();
  TLineStyleForm line;
  TNodeStyleForm node;
  TSlabStyleForm slab;
  for (const QDialog* d : std::initializer_list<const QDialog*>{&line, &node, &slab})
    EXPECT_EQ(Faces(*d), faces) << d->metaObject()->className();
}

// The price labels give up their dots before a word, and never cut one.
TEST_F(OptionsDialog, PriceLabelsKeepTheirWordsWhole) {
  QStringList texts;
  bool fit = true;
  Run(5, [&](TOptionsForm& f) {
    for (const QLabel* l : f.PriceSheet->findChildren<QLabel*>()) {
      // Copied out, because the labels are checked further after the dialog has closed.
      texts << l->text();
      const QFontMetrics m(l->font());
      // Lays the text out in the label's real width with ample height, so the height it needs can
      // be compared with the height it has. Labels that do not wrap are compared by width instead.
      const QRect need = m.boundingRect(QRect(0, 0, l->width(), 1000), Qt::TextWordWrap, l->text());
      fit = fit && (l->wordWrap() ? need.height() <= l->height()
                                  : m.horizontalAdvance(l->text()) <= l->width());
    }
    f.reject();
  });
  EXPECT_TRUE(fit);
  // Without this count, a page on which no labels were found would pass the fit check above.
  ASSERT_EQ(texts.size(), 4);
  const QString words = texts.join(' ');
  for (const char* w :
       {"Стоимость", "м2.", "потолока", "м/п.", "направляющих", "уголка", "Коэффициент", "по"})
    EXPECT_TRUE(words.contains(QString::fromUtf8(w))) << w;
}

} // namespace

namespace {

// The price page's button opens the kit's settings; their "Отмена" puts back what they showed,
// and the options dialog's "Ok" writes them back, prices in kopecks.
TEST_F(OptionsDialog, KitSettingsEditThePricesAndSizes) {
  // In kopecks, shown in the kit as 12.5 roubles; it must come back as 1250 though nobody edits
  // it.
  t.Purchase.HangerPrice = 1250;
  t.Purchase.DropHeight = 750;
  t.Purchase.TilesPerBox = 16;
  Run(5, [](TOptionsForm& f) {
    {
      WhenShown<QDialog> kit([&f](QDialog& d) {
        // The same sheet object serves both openings, so a rejected price would still stand in its
        // box if it were not put back.
        EXPECT_EQ(&d, f.KitSheet);
        EXPECT_DOUBLE_EQ(f.HangerPriceEdit->value(), 12.5);
        EXPECT_EQ(f.RodPriceEdit->text(), "нет"); // 0: not listed
        EXPECT_EQ(f.DropHeightEdit->value(), 750);
        EXPECT_EQ(f.DowelSpacingEdit->value(), 500);
        EXPECT_EQ(f.TilesPerBoxEdit->value(), 16);
        f.RodPriceEdit->setValue(3);
        d.reject();
      });
      f.KitButton->click();
    }
    // The 3 typed before the rejection is gone, back to the 0 that was loaded.
    EXPECT_EQ(f.RodPriceEdit->value(), 0);
    {
      WhenShown<QDialog> kit([&f](QDialog& d) {
        f.RodPriceEdit->setValue(7.2);
        f.DowelSpacingEdit->setValue(400);
        d.accept();
      });
      f.KitButton->click();
    }
    f.Button1->click();
  });
  EXPECT_EQ(t.Purchase.HangerPrice, 1250);
  // 7.2 roubles from the second opening, the accepted one.
  EXPECT_EQ(t.Purchase.RodPrice, 720);
  EXPECT_EQ(t.Purchase.DowelSpacing, 400);
  EXPECT_EQ(t.Purchase.RunnersPerBox, 0);
}

} // namespace

namespace {

// The tile page's button opens the fixture types; a row added, a price and cells changed and a
// row of a name already listed come back as the types, written only by the dialog's "Ok".
TEST_F(OptionsDialog, FixtureTypesAreEditedInTheirList) {
  Run(2, [](TOptionsForm& f) {
    {
      WhenShown<TFixtureTypesSheet> sheet([](TFixtureTypesSheet& d) {
        ASSERT_EQ(d.Table->rowCount(), 4);
        EXPECT_EQ(d.Table->item(1, 0)->text(), "Светильник 1200×600");
        // Price and cell count are widgets set into the table's cells, in columns 2 and 3, so they
        // are reached by cellWidget and a cast, while the name is a plain item.
        qobject_cast<QDoubleSpinBox*>(d.Table->cellWidget(0, 2))->setValue(2500.5);
        d.AddButton->click();
        d.Table->item(4, 0)->setText("Динамик");
        qobject_cast<QSpinBox*>(d.Table->cellWidget(4, 3))->setValue(1);
        d.AddButton->click();
        d.Table->item(5, 0)->setText("Люк"); // a second «Люк»: left out
        qobject_cast<QComboBox*>(d.Table->cellWidget(5, 1))->setCurrentIndex(1);
        // Deleting works on the current row and moves the rows below it up, so it comes after the
        // edits that address rows 4 and 5 by number.
        d.Table->setCurrentCell(2, 0);
        d.DeleteButton->click(); // «Решётка вентиляции»
        d.OkButton->click();
      });
      f.FixturesButton->click();
    }
    f.Button1->click();
  });
  // Four rows, two added, one deleted and one left out for its repeated name: four again, with
  // «Люк» moved up to index 2 and the new type last.
  ASSERT_EQ(t.FixtureTypes.size(), 4u);
  EXPECT_EQ(t.FixtureTypes[0].Price, 250050);
  // The table edits no styles, so a changed row has to keep those of the type it came from.
  EXPECT_EQ(t.FixtureTypes[0].Screen, DefaultFixtureTypes()[0].Screen); // styles kept
  EXPECT_EQ(t.FixtureTypes[2].Name, "Люк");
  EXPECT_EQ(t.FixtureTypes[2].Cells, 1);
  EXPECT_EQ(t.FixtureTypes[3], (TFixtureType{"Динамик", 1, 0, 1, {}, {}}));

  // "Отмена" of the options dialog writes nothing.
  Run(2, [](TOptionsForm& f) {
    {
      WhenShown<TFixtureTypesSheet> sheet([](TFixtureTypesSheet& d) {
        d.Table->setCurrentCell(0, 0);
        d.DeleteButton->click();
        // The sheet itself is confirmed, so the deletion reaches the form's working list; it is
        // the outer cancel that must keep it from the targets.
        d.OkButton->click();
      });
      f.FixturesButton->click();
    }
    f.Button2->click();
  });
  EXPECT_EQ(t.FixtureTypes.size(), 4u);
}

} // namespace
