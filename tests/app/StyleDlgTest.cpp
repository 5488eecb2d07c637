// SPDX-License-Identifier: GPL-3.0-or-later
// The line, node and tile style dialogs: what they show, what "Ок" writes, what else keeps.
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "DialogScript.h"
#include "app/LineStyleForm.h"
#include "app/NodeStyleForm.h"
#include "app/SLabel.h"
#include "app/SlabStyleForm.h"

namespace {

// Every test that opens a colour dialog scripts it; an unscripted one fails.
class StyleDlg : public testing::Test {
protected:
  // The hook captures this, so it reads and writes the fixture's own lists, and a test passes
  // &hooks to the dialog function. The opening colour is logged before an answer is looked up, so
  // asked also records a call that had no answer scripted.
  StyleDlg() {
    hooks.Color = [this](TColor& c) {
      asked.push_back(c);
      // ADD_FAILURE marks the test failed but lets it run on. Returning false then acts as a
      // cancelled colour dialog, so the form can still be closed by the test's own clicks.
      if (answers.empty()) {
        ADD_FAILURE() << "unexpected colour dialog";
        return false;
      }
      // Plain auto copies the pair out of the vector. With auto& the names would refer to the
      // first element, which the erase below overwrites or destroys.
      auto [ok, colour] = answers.front();
      answers.erase(answers.begin());
      // On a cancelled answer c stays untouched, so the scripted colour must not turn up anywhere
      // afterwards.
      if (ok) c = colour;
      return ok;
    };
  }
  // Used up from the front, one entry for each colour dialog, so the order must match the order of
  // the swatch clicks.
  std::vector<std::pair<bool, TColor>> answers; // confirmed?, colour chosen
  std::vector<TColor> asked;                    // the colour each dialog opened with
  TDialogHooks hooks;
};

TEST_F(StyleDlg, LineShowsThePenAndOkWritesIt) {
  TPen pen;
  pen.SetColor(clRed);
  pen.SetWidth(0); // below the spin edit's range
  // Set inside the callback and checked after the dialog returns: if the callback never ran, its
  // expectations would be skipped without a word.
  bool shown = false;
  WhenShown<TLineStyleForm> user([&](TLineStyleForm& f) {
    shown = true;
    EXPECT_EQ(f.windowTitle(), "Сторона контура");
    EXPECT_EQ(f.SLabel1->BkGrBrush().Color(), clRed);
    EXPECT_EQ(f.SpinEdit1->value(), 1);
    EXPECT_EQ(f.Button1->text(), "Ок");
    // Setting the swatch's brush directly needs no colour dialog, so answers can stay empty. It
    // also shows that "Ок" takes the colour from the swatch.
    f.SLabel1->BkGrBrush().SetColor(clGreen);
    f.SpinEdit1->setValue(3);
    f.Button1->click();
  });
  EXPECT_TRUE(LineStyleDlg("Сторона контура", pen, &hooks));
  EXPECT_TRUE(shown);
  EXPECT_EQ(pen.Color(), clGreen);
  EXPECT_EQ(pen.Width(), 3);
}

// Cancel, Escape and the close button all leave the style as it was.
TEST_F(StyleDlg, AnyOtherWayOutChangesNothing) {
  // Each way out takes the base QDialog and the cancel button, so the same three entries serve all
  // three form classes.
  const std::pair<const char*, std::function<void(QDialog&, QPushButton*)>> ways[] = {
      {"Отмена", [](QDialog&, QPushButton* cancel) { cancel->click(); }},
      {"Escape", [](QDialog& d, QPushButton*) { QTest::keyClick(&d, Qt::Key_Escape); }},
      {"close", [](QDialog& d, QPushButton*) { d.close(); }},
  };
  for (const auto& [name, leave] : ways) {
    SCOPED_TRACE(name);
    TPen pen;
    {
      // The inner block ends this watcher's life before the next one, for another form class, is
      // set up.
      WhenShown<TLineStyleForm> user([&](TLineStyleForm& f) {
        // Each form is edited to something other than the style's default before leaving, here 3
        // against a width of 1. A value written despite the cancel would therefore show.
        f.SpinEdit1->setValue(3);
        leave(f, f.Button2);
      });
      EXPECT_FALSE(LineStyleDlg("x", pen, &hooks));
    }
    EXPECT_EQ(pen.Width(), 1);
    TSlabStyle slab;
    {
      WhenShown<TSlabStyleForm> user([&](TSlabStyleForm& f) {
        // Item 0 stands for bsClear in this dialog, while a new tile style is bsSolid.
        f.ComboBox1->setCurrentIndex(0);
        leave(f, f.Button2);
      });
      EXPECT_FALSE(SlabStyleDlg("x", slab, &hooks));
    }
    EXPECT_EQ(slab.Brush().Style(), TBrushStyle::bsSolid);
    TNodeStyle node;
    {
      WhenShown<TNodeStyleForm> user([&](TNodeStyleForm& f) {
        f.SpinEdit1->setValue(5);
        leave(f, f.Button2);
      });
      EXPECT_FALSE(NodeStyleDlg("x", node, &hooks));
    }
    EXPECT_EQ(node.Size(), 3);
  }
}

// Each brush style shows as its item, or as no item, and Ok with the item shown keeps it.
TEST_F(StyleDlg, BrushStylesAndTheirItems) {
  // An index of -1 is a combo box with nothing selected. The two dialogs number their items
  // differently: bsDiagCross is item 3 for tiles but has none for nodes, so bsSolid is item 3 for
  // nodes and 4 for tiles.
  const struct {
    TBrushStyle style;
    int nodeItem, slabItem;
  } cases[] = {{TBrushStyle::bsClear, 0, 0},      {TBrushStyle::bsBDiagonal, 1, 1},
               {TBrushStyle::bsCross, 2, 2},      {TBrushStyle::bsDiagCross, -1, 3},
               {TBrushStyle::bsSolid, 3, 4},      {TBrushStyle::bsHorizontal, -1, -1},
               {TBrushStyle::bsFDiagonal, -1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.style));
    TNodeStyle node;
    node.Brush().SetStyle(c.style);
    {
      WhenShown<TNodeStyleForm> user([&](TNodeStyleForm& f) {
        EXPECT_EQ(f.ComboBox2->currentIndex(), c.nodeItem);
        // For bsHorizontal the index is still -1 at this click, and the check after the dialog
        // expects bsHorizontal back: no selection must leave the style alone.
        f.Button1->click();
      });
      EXPECT_TRUE(NodeStyleDlg("x", node, &hooks));
    }
    EXPECT_EQ(node.Brush().Style(), c.style);
    TSlabStyle slab;
    slab.Brush().SetStyle(c.style);
    {
      WhenShown<TSlabStyleForm> user([&](TSlabStyleForm& f) {
        EXPECT_EQ(f.ComboBox1->currentIndex(), c.slabItem);
        f.Button1->click();
      });
      EXPECT_TRUE(SlabStyleDlg("x", slab, &hooks));
    }
    EXPECT_EQ(slab.Brush().Style(), c.style);
  }
}

TEST_F(StyleDlg, NodeShowsAndWritesEveryAttribute) {
  // The two colours differ, as do size 4 and pen width 2, so a control wired to the wrong
  // attribute would fail.
  TNodeStyle node;
  node.SetShape(TNodeShape::nsEllipse);
  node.SetSize(4);
  node.Brush().SetColor(clYellow);
  node.Pen().SetColor(clPurple);
  node.Pen().SetWidth(2);
  WhenShown<TNodeStyleForm> user([&](TNodeStyleForm& f) {
    EXPECT_EQ(f.windowTitle(), "Средний узелок контура");
    EXPECT_EQ(f.SpinEdit1->value(), 4);
    EXPECT_EQ(f.ComboBox1->currentIndex(), 1);
    EXPECT_EQ(f.ComboBox1->currentText(), "Круглый узелок");
    EXPECT_EQ(f.SLabel1->BkGrBrush().Color(), clYellow);
    EXPECT_EQ(f.ComboBox2->currentText(), "Сплошная закраска");
    EXPECT_EQ(f.SLabel2->BkGrBrush().Color(), clPurple);
    EXPECT_EQ(f.SpinEdit2->value(), 2);
    EXPECT_EQ(f.Button1->text(), "Ok");
    // QSpinBox clamps setValue to its range, so 9 becomes 5 and the node size ends as 5.
    f.SpinEdit1->setValue(9); // held to 5
    f.ComboBox1->setCurrentIndex(0);
    f.SLabel1->BkGrBrush().SetColor(clNavy);
    f.ComboBox2->setCurrentIndex(2);
    f.SLabel2->BkGrBrush().SetColor(clMaroon);
    f.SpinEdit2->setValue(3);
    f.Button1->click();
  });
  EXPECT_TRUE(NodeStyleDlg("Средний узелок контура", node, &hooks));
  EXPECT_EQ(node.Size(), 5);
  EXPECT_EQ(node.Shape(), TNodeShape::nsRectangle);
  EXPECT_EQ(node.Brush().Color(), clNavy);
  EXPECT_EQ(node.Brush().Style(), TBrushStyle::bsCross);
  EXPECT_EQ(node.Pen().Color(), clMaroon);
  EXPECT_EQ(node.Pen().Width(), 3);
}

// The screen cut-tile styles have pen width 0: the dialog shows 1, and "Ок" writes 1.
TEST_F(StyleDlg, SlabShowsAndWritesEveryAttribute) {
  TSlabStyle slab;
  slab.Pen().SetColor(clWhite);
  // Nothing in the callback touches SpinEdit1, so the width of 1 expected at the end comes from
  // the value the dialog showed, not from an edit.
  slab.Pen().SetWidth(0);
  slab.Brush().SetColor(clGreen);
  WhenShown<TSlabStyleForm> user([&](TSlabStyleForm& f) {
    EXPECT_EQ(f.SLabel1->BkGrBrush().Color(), clGreen);
    EXPECT_EQ(f.ComboBox1->currentText(), "Сплошная закраска");
    EXPECT_EQ(f.SLabel2->BkGrBrush().Color(), clWhite);
    EXPECT_EQ(f.SpinEdit1->value(), 1);
    EXPECT_EQ(f.Button1->text(), "Ок");
    f.SLabel1->BkGrBrush().SetColor(clRed);
    // Item 3 is bsDiagCross here, though the same index means bsSolid in the node dialog.
    f.ComboBox1->setCurrentIndex(3);
    f.SLabel2->BkGrBrush().SetColor(clBlack);
    f.Button1->click();
  });
  EXPECT_TRUE(SlabStyleDlg("Целая плитка", slab, &hooks));
  EXPECT_EQ(slab.Brush().Color(), clRed);
  EXPECT_EQ(slab.Brush().Style(), TBrushStyle::bsDiagCross);
  EXPECT_EQ(slab.Pen().Color(), clBlack);
  EXPECT_EQ(slab.Pen().Width(), 1);
}

// A swatch click hides the dialog for the colour dialog, which starts from its own last
// colour (black at first), and a confirmed colour goes to the swatch only.
TEST_F(StyleDlg, SwatchesTakeConfirmedColours) {
  TNodeStyle node;
  node.Pen().SetColor(clPurple);
  // One answer for each click below: red for SLabel1, a cancelled green for SLabel2, then yellow
  // for SLabel2.
  answers = {{true, clRed}, {false, clGreen}, {true, clYellow}};
  std::vector<bool> visibleDuring;
  // The init capture copies the fixture's hook before the assignment replaces it. Calling
  // hooks.Color from inside instead would make the wrapper call itself without end.
  hooks.Color = [this, inner = hooks.Color, &visibleDuring](TColor& c) {
    auto* form = qobject_cast<TNodeStyleForm*>(QApplication::activeModalWidget());
    visibleDuring.push_back(form && form->isVisible());
    return inner(c);
  };
  WhenShown<TNodeStyleForm> user([&](TNodeStyleForm& f) {
    QTest::mouseClick(f.SLabel1, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.SLabel1->BkGrBrush().Color(), clRed);
    QTest::mouseClick(f.SLabel2, Qt::LeftButton); // cancelled
    EXPECT_EQ(f.SLabel2->BkGrBrush().Color(), clPurple);
    QTest::mouseClick(f.SLabel2, Qt::LeftButton);
    EXPECT_EQ(f.SLabel2->BkGrBrush().Color(), clYellow);
    f.Button1->click();
  });
  EXPECT_TRUE(NodeStyleDlg("x", node, &hooks));
  // The first dialog opens with black and the second with the red just confirmed. The third opens
  // with red again, because the cancelled green is not remembered. The purple of SLabel2 never
  // appears, so a swatch's own colour is not the starting point.
  EXPECT_EQ(asked, (std::vector<TColor>{clBlack, clRed, clRed}));
  EXPECT_EQ(visibleDuring, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(node.Brush().Color(), clRed);
  EXPECT_EQ(node.Pen().Color(), clYellow);
}

} // namespace
