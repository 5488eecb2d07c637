// SPDX-License-Identifier: GPL-3.0-or-later
// Result stores, prices and the style data with their change events and copies.
#include <gtest/gtest.h>

#include "model/PlotDef.h"
#include "model/StoreDef.h"

namespace {

// Writes to the result, cut-slab, bind and price stores through their own methods and reads the
// values back, then checks that changes deep inside a style reach the handler on its outer object.
// The style tests count calls of OnChange, so they depend on which values a style starts with:
// setting the value already held counts nothing. The copy tests fill a source with values, copy it
// and read the destination. Each test builds its own objects, so no state passes between them.
TEST(Stores, ResultStorageBindCounts) {
  TResultStorage r;
  EXPECT_EQ(r.SlabCount + r.RealArea + r.PerimeterLength, 0);
  // Kinds 1 and 3 are read back too, to show that the write lands on 2 alone and is not shifted by
  // one.
  r.SetBindCount(2, 7);
  EXPECT_EQ(r.BindCount(1), 0);
  EXPECT_EQ(r.BindCount(2), 7);
  EXPECT_EQ(r.BindCount(3), 0);
}

TEST(Stores, CutSlabsIntervalsAcceptsOnly2To10) {
  TCutSlabs c;
  // 1 and 11 are the nearest values outside the range; after each refused value the count still
  // reads 10.
  for (int32_t bad : {1, 11, 0, -3}) {
    c.SetIntervals(bad);
    EXPECT_EQ(c.Intervals(), 10);
  }
  c.SetIntervals(5);
  EXPECT_EQ(c.Intervals(), 5);
}

TEST(Stores, BindsSortDeleteAndCopies) {
  TBinds b;
  for (int32_t len : {300, 0, 1220, 5})
    b.Add({0, 0, len, 0, len, false});
  b.SortByLength();
  std::vector<int32_t> lengths;
  for (const auto& r : b.Items())
    lengths.push_back(r.Length);
  EXPECT_EQ(lengths, (std::vector<int32_t>{0, 5, 300, 1220}));
  // Delete takes a zero-based position in the sorted order: it removes length 5, and 300 moves up
  // to index 1.
  b.Delete(1);
  ASSERT_EQ(b.Count(), 3);
  TBind out;
  b.Get(1, out);
  EXPECT_EQ(out.Length, 300);
  b.Get(0, out);
  EXPECT_EQ(out.Length, 0);
  out.Length = 99; // a copy, not the stored record
  EXPECT_EQ(b[0].Length, 0);
  b.Clear();
  EXPECT_EQ(b.Count(), 0);
}

TEST(Stores, PricesDefaults) {
  TPrices p;
  const int32_t expected[] = {1000, 730, 1285, 1285, 3070};
  for (int32_t i = 0; i < 5; ++i)
    EXPECT_EQ(p.Price(i), expected[i]);
  // The bind cost and Price(0) are the same entry, so the setter must show through the indexed
  // getter.
  p.SetBindCost(1250);
  EXPECT_EQ(p.Price(0), 1250);
}

TEST(Styles, NodeSizeClampsAndSameValueIsSilent) {
  TNodeStyle n;
  int fired = 0;
  n.OnChange = [&](TObject*) { ++fired; };
  // Each pair is the size given and the size kept: 0 and -4 rise to 1, 9 drops to 5. The last pair
  // leaves the size at 2, which the silent call below relies on.
  const std::pair<int32_t, int32_t> cases[] = {{0, 1}, {-4, 1}, {9, 5}, {2, 2}};
  for (auto [in, out] : cases) {
    n.SetSize(in);
    EXPECT_EQ(n.Size(), out) << in;
  }
  // The loop above fired events of its own; only those from here on are to count.
  fired = 0;
  n.SetSize(2);
  n.SetShape(TNodeShape::nsRectangle);
  EXPECT_EQ(fired, 0);
  n.SetShape(TNodeShape::nsEllipse);
  n.Brush().SetStyle(TBrushStyle::bsClear);
  // One event comes from the node's own shape and one from the brush inside it.
  EXPECT_EQ(fired, 2);
}

TEST(Styles, InnerChangesReachTheOuterStyle) {
  TContourStyle c;
  TBindStyle b;
  TSlabStyle s;
  int fired = 0;
  auto count = [&](TObject*) { ++fired; };
  c.OnChange = b.OnChange = s.OnChange = count;
  c.MidNode().Pen().SetColor(clGreen);
  c.SelectedStyle().SetWidth(3);
  b.NodeStyle().SetSize(5);
  b.LineStyle().SetStyle(TPenStyle::psDot);
  s.Brush().SetColor(clBlue);
  s.Pen().SetMode(TPenMode::pmNot);
  // Two changes on each of three styles give six events. The pen of the middle node sits two
  // levels down, yet its change is reported once, not once per level.
  EXPECT_EQ(fired, 6);
}

TEST(Styles, ClassDefaults) {
  TContourStyle c;
  EXPECT_EQ(c.LineStyle().Color(), clBlack);
  EXPECT_EQ(c.SelectedStyle().Color(), clBlue);
  EXPECT_EQ(c.FirstNode().Pen().Color(), clBlue);
  EXPECT_EQ(c.MidNode().Pen().Color(), clRed);
  EXPECT_EQ(c.LastNode().Pen().Color(), clPurple);
  EXPECT_EQ(c.MidNode().Brush().Color(), clWhite);
  EXPECT_EQ(c.MidNode().Size(), 3);
  TBindStyle b;
  EXPECT_EQ(b.NodeStyle().Pen().Color(), clPurple);
  EXPECT_EQ(b.LineStyle().Width(), 1);
  // A pen and a brush that no style owns show the defaults of the classes themselves.
  TPen p;
  EXPECT_EQ(p.Mode(), TPenMode::pmCopy);
  EXPECT_EQ(p.Style(), TPenStyle::psSolid);
  TBrush br;
  EXPECT_EQ(br.Color(), clWhite);
  EXPECT_EQ(br.Style(), TBrushStyle::bsSolid);
}

TEST(Styles, CopiesTakeEveryAttribute) {
  TContourStyle src, dst;
  src.LineStyle().SetColor(RGB(1, 2, 3));
  src.LineStyle().SetMode(TPenMode::pmNot);
  src.LineStyle().SetStyle(TPenStyle::psDashDotDot);
  // Zero is kept as a pen width, while a node size of 0 would be raised to 1.
  src.LineStyle().SetWidth(0);
  src.SelectedStyle().SetColor(RGB(4, 5, 6));
  src.LastNode().Brush().SetColor(RGB(7, 8, 9));
  src.LastNode().Brush().SetStyle(TBrushStyle::bsBDiagonal);
  src.LastNode().SetSize(5);
  src.LastNode().SetShape(TNodeShape::nsEllipse);
  int fired = 0;
  // The handler is attached to the destination only, so the count comes from the copy. As the
  // attributes arrive one by one, a handler can see a style that is only partly copied.
  dst.OnChange = [&](TObject*) { ++fired; };
  CopyContourStyle(src, dst);
  EXPECT_GT(fired, 1) << "attributes go through the setters one by one";
  EXPECT_EQ(dst.LineStyle().Color(), RGB(1, 2, 3));
  EXPECT_EQ(dst.LineStyle().Mode(), TPenMode::pmNot);
  EXPECT_EQ(dst.LineStyle().Style(), TPenStyle::psDashDotDot);
  EXPECT_EQ(dst.LineStyle().Width(), 0);
  EXPECT_EQ(dst.SelectedStyle().Color(), RGB(4, 5, 6));
  EXPECT_EQ(dst.LastNode().Brush().Color(), RGB(7, 8, 9));
  EXPECT_EQ(dst.LastNode().Brush().Style(), TBrushStyle::bsBDiagonal);
  EXPECT_EQ(dst.LastNode().Size(), 5);
  EXPECT_EQ(dst.LastNode().Shape(), TNodeShape::nsEllipse);

  // These styles have no handler, so setters and copies must also work with OnChange empty.
  TSlabStyle s1, s2;
  s1.Pen().SetWidth(4);
  s1.Brush().SetStyle(TBrushStyle::bsCross);
  CopySlabStyle(s1, s2);
  EXPECT_EQ(s2.Pen().Width(), 4);
  EXPECT_EQ(s2.Brush().Style(), TBrushStyle::bsCross);

  TBindStyle b1, b2;
  b1.LineStyle().SetColor(clRed);
  b1.NodeStyle().SetSize(1);
  CopyBindStyle(b1, b2);
  EXPECT_EQ(b2.LineStyle().Color(), clRed);
  EXPECT_EQ(b2.NodeStyle().Size(), 1);
}

} // namespace
