// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own controls: TToolBtn's press rules and frame, TSLabel's painting, TEditBox.
#include <QFocusEvent>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/EditBox.h"
#include "app/SLabel.h"
#include "app/ToolBtn.h"

namespace {

// Sends synthetic mouse and focus events to the controls and compares their state, their logged
// callbacks or their grabbed pixels with fixed values. The button tests share this fixture:
// buttons 0 and 1 form group 2, while button 2 has group 0. OnChange appends the button's index
// and its new state to log, so "01 " means that button 0 went down, and the order of the entries
// is the order of the calls. The shadow, label and edit box tests build their own objects.
struct ButtonBar : testing::Test {
  ButtonBar() {
    bar.resize(200, 40);
    for (int i = 0; i < 3; ++i) {
      b[i] = new TToolBtn(&bar);
      b[i]->move(i * 32, 0);
      b[i]->SetGroupIndex(i < 2 ? 2 : 0);
      b[i]->OnChange = [this, i](TToolBtn* s) { log += QString("%1%2 ").arg(i).arg(s->Down()); };
    }
  }
  QWidget bar;
  TToolBtn* b[3];
  QString log;
};

TEST_F(ButtonBar, GroupReleasesTheOtherFirstAndCanBeLeftEmpty) {
  QTest::mouseClick(b[0], Qt::LeftButton);
  QTest::mouseClick(b[1], Qt::LeftButton);
  // The first click gives "01 ". The second gives "00 " and then "11 ", so the old button is up
  // before the new one reports itself down, and a handler does not meet two down buttons in the
  // group.
  EXPECT_EQ(log, "01 00 11 ");
  EXPECT_FALSE(b[0]->Down());
  log.clear();
  QTest::mouseClick(b[1], Qt::LeftButton); // a down button of a group goes up by a click
  EXPECT_EQ(log, "10 ");
  EXPECT_FALSE(b[0]->Down() || b[1]->Down());
  b[2]->SetDown(true); // group 0 leaves the others alone
  b[0]->SetDown(true);
  EXPECT_TRUE(b[2]->Down());
}

// The pressed look during a hold is provisional: Down() turns true on the press and false once the
// pointer leaves, yet OnChange is not called for either, so log stays empty.
TEST_F(ButtonBar, PressLeaveReleaseOutsideChangesNothing) {
  QTest::mousePress(b[0], Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(b[0]->Down()); // shown pressed while held
  QTest::mouseMove(b[0], QPoint(40, 5));
  EXPECT_FALSE(b[0]->Down());
  QTest::mouseRelease(b[0], Qt::LeftButton, {}, QPoint(40, 5));
  EXPECT_FALSE(b[0]->Down());
  EXPECT_EQ(log, "");
}

// The right and bottom edges belong to the button; one pixel further does not.
TEST_F(ButtonBar, ReleaseOnTheEdgeCountsAsInside) {
  // The frame test finds the button's last pixel at 29, so a release at 30 is already one past it
  // and still counts, while 31 does not.
  const struct {
    QPoint at;
    bool down;
  } cases[] = {{{30, 30}, true}, {{30, 0}, true}, {{31, 15}, false}, {{15, 31}, false}};
  for (const auto& c : cases) {
    // A release inside leaves the button down, so each case has to start from up again.
    b[2]->SetDown(false);
    QTest::mousePress(b[2], Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(b[2], Qt::LeftButton, {}, c.at);
    EXPECT_EQ(b[2]->Down(), c.down) << c.at.x() << "," << c.at.y();
  }
}

TEST_F(ButtonBar, DisabledButtonIgnoresTheMouseButNotSetDown) {
  b[0]->setEnabled(false);
  QTest::mouseClick(b[0], Qt::LeftButton);
  EXPECT_EQ(log, "");
  b[0]->SetDown(true);
  EXPECT_EQ(log, "01 ");
}

TEST_F(ButtonBar, RightButtonNeverToggles) {
  Qt::MouseButton seen = Qt::NoButton;
  // Recording the button proves that the right click did arrive; without it, an empty log could
  // also mean a lost event.
  b[0]->OnMouseUp = [&](TToolBtn*, Qt::MouseButton button, QPoint) { seen = button; };
  QTest::mouseClick(b[0], Qt::RightButton);
  EXPECT_FALSE(b[0]->Down());
  EXPECT_EQ(log, "");
  EXPECT_EQ(seen, Qt::RightButton);
}

// RGB32 pixels read back with alpha 255, as qRgb() makes them, so the colours can be compared
// directly.
QImage Grab(QWidget* w) {
  return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A 24 pixel picture in a 30 pixel button leaves (30 - 24) / 2 = 3 pixels on each side. It covers
// 3 to 26, which is why 3 must be blue and both 2 and 27 must not.
TEST_F(ButtonBar, FrameShowsTheStateAndThePictureIsCentred) {
  QPixmap face(24, 24), grey(24, 24);
  face.fill(Qt::blue);
  grey.fill(QColor(128, 128, 128));
  TToolBtn* btn = b[2];
  btn->SetFaceEnable(face);
  btn->SetFaceDisable(grey);
  // A flat button that is not hovered has no frame, so the frame colours can only be read with
  // flat off.
  btn->SetFlat(false);
  QImage up = Grab(btn);
  EXPECT_EQ(up.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(up.pixel(29, 29), qRgb(0, 0, 0));
  EXPECT_EQ(up.pixel(3, 3), qRgb(0, 0, 255));
  EXPECT_NE(up.pixel(2, 2), qRgb(0, 0, 255));
  EXPECT_NE(up.pixel(27, 27), qRgb(0, 0, 255));
  // Going down swaps the frame's colours: the black edge moves to the top left and the white one
  // to the bottom right.
  btn->SetDown(true);
  QImage down = Grab(btn);
  EXPECT_EQ(down.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(down.pixel(29, 29), qRgb(255, 255, 255));
  btn->SetDown(false);
  btn->SetFlat(true); // flat and not hovered: no frame
  // The third button starts at x 64, so (150, 20) is bare bar, and an equal colour means that
  // nothing was drawn in the button's corner.
  EXPECT_EQ(Grab(btn).pixel(0, 0), Grab(&bar).pixel(150, 20));
  btn->setEnabled(false);
  EXPECT_EQ(Grab(btn).pixel(12, 12), qRgb(128, 128, 128) | 0xff000000u);
}

TEST(TextShadow, DepthIsHeldAndTheGradientSteps) {
  TTextShadow s;
  // Depth is held within 1 to 10. The case {4, 4} has to stay last, because the gradient below is
  // worked out for the depth it leaves behind.
  for (auto [set, got] : {std::pair{0, 1}, {20, 10}, {4, 4}}) {
    s.SetDepth(set);
    EXPECT_EQ(s.Depth(), got);
  }
  s.SetStartColor(RGB(255, 0, 100));
  s.SetEndColor(RGB(0, 0, 0));
  s.SetGradient(true);
  // 255 steps by 63.75 and 100 by 25, each entry truncated.
  EXPECT_EQ(s.GradientColor(1), RGB(255, 0, 100));
  // Entry n is the start colour less n - 1 steps: red 255 - 63.75 = 191.25 gives 191, then 127.5
  // gives 127. Entry 5 is four steps away and lands exactly on the end colour.
  EXPECT_EQ(s.GradientColor(2), RGB(191, 0, 75));
  EXPECT_EQ(s.GradientColor(3), RGB(127, 0, 50));
  EXPECT_EQ(s.GradientColor(4), RGB(63, 0, 25));
  EXPECT_EQ(s.GradientColor(5), clBlack);
}

TEST(SLabel, TextPositionFollowsTheAlignments) {
  TSLabel l;
  l.resize(100, 40);
  l.SetCaption("Текст");
  QFontMetrics m(l.font());
  // Measured with the label's own font, so the expected positions hold whatever font the platform
  // supplies.
  const int tw = m.horizontalAdvance("Текст"), th = m.height();
  // The 2 in each x is the default left margin, added under all three alignments. Centring halves
  // the label and the text separately: a text 31 wide starts at 50 - 15 = 35 before the margin,
  // where (100 - 31) / 2 would give 34.
  const struct {
    THorizAlign h;
    TVertAlign v;
    QPoint at;
  } cases[] = {{THorizAlign::haLeft, TVertAlign::vaTop, {2, 0}},
               {THorizAlign::haCenter, TVertAlign::vaCenter, {50 - tw / 2 + 2, 20 - th / 2}},
               {THorizAlign::haRight, TVertAlign::vaBottom, {100 - tw + 2, 40 - th}}};
  for (const auto& c : cases) {
    l.SetHorizAlign(c.h);
    l.SetVertAlign(c.v);
    EXPECT_EQ(l.TextPosition(), c.at);
  }
  // The label is still right and bottom aligned from the last case. The top margin pushes the text
  // down by 3 even at the bottom, and a zero left margin takes away the 2.
  l.SetTopMargin(3);
  l.SetLeftMargin(0);
  EXPECT_EQ(l.TextPosition(), QPoint(100 - tw, 40 - th + 3));
}

TEST(SLabel, LoweredAndRaisedBorders) {
  TSLabel l;
  l.resize(20, 10);
  const QRgb grey = qRgb(128, 128, 128), white = qRgb(255, 255, 255), black = qRgb(0, 0, 0),
             silver = qRgb(192, 192, 192);
  // The lowered and raised borders are two pixels thick, the single one is one pixel. In the
  // lowered style the right and bottom edges own the shared corners: (0, 9) is white while (0, 8)
  // just above is still grey. White at (2, 2), and at (1, 1) for the single border, is the label's
  // background.
  const struct {
    TLabelBorder style;
    QPoint at;
    QRgb color;
  } cases[] = {
      {TLabelBorder::bsLowered, {0, 0}, grey},    {TLabelBorder::bsLowered, {19, 0}, white},
      {TLabelBorder::bsLowered, {0, 9}, white},   {TLabelBorder::bsLowered, {0, 8}, grey},
      {TLabelBorder::bsLowered, {1, 1}, black},   {TLabelBorder::bsLowered, {18, 1}, silver},
      {TLabelBorder::bsLowered, {18, 8}, silver}, {TLabelBorder::bsLowered, {2, 2}, white},
      {TLabelBorder::bsRaised, {0, 0}, white},    {TLabelBorder::bsRaised, {19, 9}, black},
      {TLabelBorder::bsRaised, {1, 1}, silver},   {TLabelBorder::bsRaised, {18, 8}, grey},
      {TLabelBorder::bsSingle, {19, 9}, black},   {TLabelBorder::bsSingle, {1, 1}, white},
  };
  for (const auto& c : cases) {
    l.SetBorderStyle(c.style);
    EXPECT_EQ(Grab(&l).pixel(c.at), c.color) << int(c.style) << " " << c.at.x() << "," << c.at.y();
  }
}

// The shadow copies lie Depth pixels away in the shadow's direction, under the caption.
TEST(SLabel, ShadowFallsInItsDirection) {
  TSLabel l;
  l.resize(80, 40);
  l.SetCaption("Ш");
  QFont f = l.font();
  f.setStyleStrategy(QFont::NoAntialias); // exact colours at the glyph edges
  l.setFont(f);
  l.SetHorizAlign(THorizAlign::haCenter);
  l.SetVertAlign(TVertAlign::vaCenter);
  l.SetTextStyle(TLabelText::tsShadowed);
  l.ShadowStyle().SetSolidColor(clRed);
  l.ShadowStyle().SetDepth(3);
  // Grabs the label anew and returns the smallest rectangle around the pixels of exactly this
  // colour. It is empty when the colour does not occur, hence the assertion on text before its
  // edges are used.
  auto box = [&](QRgb color) {
    QImage img = Grab(&l);
    QRect r;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) == color) r |= QRect(x, y, 1, 1);
    return r;
  };
  l.ShadowStyle().SetDirection(TShadowDirection::sdRightDown);
  QRect text = box(qRgb(0, 0, 0)), shadow = box(qRgb(255, 0, 0));
  ASSERT_FALSE(text.isEmpty());
  // The caption may cover the near part of the shadow, so only the edges that stick out on the
  // shadow's side are compared.
  EXPECT_EQ(shadow.bottomRight(), text.bottomRight() + QPoint(3, 3));
  l.ShadowStyle().SetDirection(TShadowDirection::sdLeft);
  shadow = box(qRgb(255, 0, 0));
  // text is still the box measured before the direction changed, so the check relies on the
  // caption staying where it was. An equal top shows that a left shadow has no vertical shift.
  EXPECT_EQ(shadow.left(), text.left() - 3);
  EXPECT_EQ(shadow.top(), text.top());
}

// Delivers the event directly, so the box needs neither a shown window nor real focus, and its
// handler has finished when this returns.
void LoseFocus(QWidget* w) {
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(w, &out);
}

TEST(EditBox, LeavingTheBoxCleansTheText) {
  TEditBox box;
  EXPECT_EQ(box.text(), "0");
  EXPECT_EQ(box.maxLength(), 8);
  // One stray character discards the whole text: "12a" becomes 0, not 12. An empty box also
  // becomes 0, and a leading zero is dropped.
  for (auto [typed, shown, value] :
       {std::tuple{"12a", "0", 0}, {"05", "5", 5}, {"", "0", 0}, {"-42", "-42", -42}}) {
    box.setText(typed);
    LoseFocus(&box);
    EXPECT_EQ(box.text(), shown);
    EXPECT_EQ(box.Value(), value);
  }
}

TEST(EditBox, SeparatorsGroupTheDigits) {
  TEditBox box;
  // Nine digits with two separators take 11 characters, and a line edit cuts its text to its
  // maximum length, which is 8 by default.
  box.SetMaxDigits(9);
  const struct {
    TThousandSeparator sep;
    int32_t v;
    const char* text;
  } cases[] = {{TThousandSeparator::tsNone, 1234567, "1234567"},
               {TThousandSeparator::tsSpace, 1234567, "1 234 567"},
               {TThousandSeparator::tsIndex, 123456, "123'456"},
               {TThousandSeparator::tsSpace, 999, "999"},
               {TThousandSeparator::tsSpace, -1234, "-1 234"}};
  // Format and Read must be inverses under the same separator. Groups are counted from the right
  // and the minus sign is not a digit, so -1234 becomes "-1 234" and 999 gets no separator.
  for (const auto& c : cases) {
    box.SetThousandSeparator(c.sep);
    EXPECT_EQ(box.Format(c.v), c.text);
    EXPECT_EQ(box.Read(c.text), c.v);
  }
  box.SetThousandSeparator(TThousandSeparator::tsSpace);
  box.setText("123456789"); // typing regroups at once
  EXPECT_EQ(box.text(), "123 456 789");
  LoseFocus(&box);
  EXPECT_EQ(box.Value(), 123456789);
}

} // namespace
