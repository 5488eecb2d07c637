// SPDX-License-Identifier: GPL-3.0-or-later
// Runner lines: stretches inside the contours and their head, whole and tail pieces.
#include <gtest/gtest.h>

#include <algorithm>

#include "LayoutFixture.h"
#include "layout/ReportTable.h"

namespace {

bool Has(TBinds& list, const TBind& b) {
  return std::find(list.Items().begin(), list.Items().end(), b) != list.Items().end();
}

bool HasPiece(TLayoutPlan& p, const TBind& b) {
  return Has(p.S.Binds1(), b) || Has(p.S.Binds2(), b) || Has(p.S.Binds3(), b);
}

TEST(LayRunners, PiecesAreAnchoredToTheGridLines) {
  TLayoutPlan p;
  // A tiny triangle at the origin puts GridLeft at 0 for the room far to the right.
  AddPolygon(p.C(), {{0, 0}, {5, 0}, {0, 5}});
  AddRectangle(p.C(), 4000, 0, 4300, 2440);
  p.Grid.LayRunners();
  // Main line Y 1220: F = 4000 mod 3650 = 350 and 3300 > 300, so no head and no whole piece,
  // one tail 4000..4300.
  EXPECT_TRUE(HasPiece(p, {4000, 1220, 4300, 1220, 300, false}));
  // Short cross Y 610: F = 4000 mod 610 = 340, head 4000..4270 up to the joint, tail of 30.
  EXPECT_TRUE(HasPiece(p, {4000, 610, 4270, 610, 270, false}));
  EXPECT_TRUE(HasPiece(p, {4270, 610, 4300, 610, 30, false}));
  // Long cross X 4270 anchored at GridTop 0: head 1220 and one whole piece.
  EXPECT_TRUE(HasPiece(p, {4270, 1220, 4270, 2440, 1220, true}));
  // Perimeter: the triangle's 5 + 5 + round(7.07) and the room's 2 x (300 + 2440).
  EXPECT_EQ(p.R().PerimeterLength, 17 + 5480);
}

TEST(LayRunners, StretchEndingJustPastAJointCutsItsTailWithTheHead) {
  // A room 618 or 621 wide: the short cross line at Y 610 holds a head of 610 and a tail of 8 (a
  // scrap) or 11; the long cross X 610 is one stretch of 1220 with both ends at walls. The 1220
  // takes a runner of its own; the head and the tail, one factory end each, come from a second
  // 1220 (618 and 621 mm do not fit into a 610).
  for (const int32_t width : {618, 621}) {
    TLayoutPlan p;
    AddRectangle(p.C(), 0, 0, width, 1220);
    p.Grid.LayRunners();
    EXPECT_EQ(p.BindCounts(), (std::vector<int32_t>{0, 2, 0})) << width;
    const int32_t tail = width - 610;
    EXPECT_TRUE(Has(p.S.Binds2(), {610, 610, width, 610, tail, false})) << width;
    ASSERT_EQ(p.S.Cutting().size(), 2u);
    EXPECT_EQ(p.S.Cutting()[1].Left, 1220 - width) << width;
  }
}

TEST(LayRunners, ColumnSplitsTheLineIntoTwoStretches) {
  TLayoutPlan p;
  AddRectangle(p.C(), 0, 0, 3660, 1220);
  AddRectangle(p.C(), 1000, 500, 1400, 700); // across the short cross line Y 610
  p.Grid.LayRunners();
  EXPECT_TRUE(HasPiece(p, {610, 610, 1000, 610, 390, false}));  // tail before the column
  EXPECT_TRUE(HasPiece(p, {1400, 610, 1830, 610, 430, false})); // head after it
  EXPECT_FALSE(HasPiece(p, {1220, 610, 1830, 610, 610, true}));
  EXPECT_TRUE(HasPiece(p, {1830, 610, 2440, 610, 610, true}));
}

TEST(LayRunners, WholeStretchFromAJointIsACutPieceBoughtOnItsOwn) {
  // The room's long cross lines start on a joint: the first 1220 is a head piece, not whole.
  TLayoutPlan p;
  AddRectangle(p.C(), 0, 0, 1220, 1220);
  p.Grid.LayRunners();
  EXPECT_TRUE(Has(p.S.Binds2(), {610, 0, 610, 1220, 1220, false}));
  EXPECT_EQ(p.S.Binds2().Count(), 1);
}

// The hangers hold every main-runner stretch on its own: rooms that touch at a wall give two.
TEST(LayRunners, MainStretchesAreKeptForTheHangers) {
  TLayoutPlan one, two;
  AddRectangle(one.C(), 0, 0, 4000, 2440);
  AddRectangle(two.C(), 0, 0, 2000, 2440);
  AddRectangle(two.C(), 2000, 0, 4000, 2440);
  // A column on the main line at Y 1220 cuts it in two as well.
  AddRectangle(one.C(), 1000, 1100, 1200, 1300);
  one.Open();
  two.Open();
  EXPECT_EQ(one.S.MainStretches(), (std::vector<int32_t>{1000, 2800}));
  EXPECT_EQ(two.S.MainStretches(), (std::vector<int32_t>{2000, 2000}));
  // 1000 rests on the wall angle, 2800 needs two; 2000 needs one each.
  EXPECT_EQ(ReportTable(one.S).Purchase.Hangers, 2);
  EXPECT_EQ(ReportTable(two.S).Purchase.Hangers, 2);
  one.S.Contours().SelectContour(2);
  one.S.Contours().ClearContour();
  EXPECT_TRUE(one.S.MainStretches().empty()); // dropped with the layout
}

} // namespace
