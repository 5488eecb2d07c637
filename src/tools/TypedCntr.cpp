// SPDX-License-Identifier: GPL-3.0-or-later
// Typed contours: their checks against the plan and the points they make.
#include "tools/TypedCntr.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Translate.h"
#include "tools/DrawingTool.h"
#include "tools/ElpsCntr.h"

namespace {

// Turns typed sizes into the closed points of a contour, or into a refusal that names the first
// field found at fault. Rectangles and ellipses are checked through their boxes, while typed
// corners and surveys both end in CheckPolygon, which tests the number of corners, the plan
// margin, the side lengths, and then folds and crossings. Storing is a separate step:
// AddTypedContour writes the points it is given without testing them, so pass it the points of a
// result whose Ok() is true. SameContour tells beforehand whether the plan already holds the
// outline.
constexpr int32_t PlanLimit = MaxPlanSize; // the largest plan
// In mm; also the smallest ellipse diameter, and the gap below which a last corner counts as the
// closing one.
constexpr int32_t ShortestSide = 10;

// Field keeps the untranslated name, so code can compare it whatever the language, while Error
// carries the translated one. Error is never empty here, so Ok() is false for every refusal.
TTypedContour Refuse(const std::string& field, const std::string& why) {
  TTypedContour r;
  r.Field = field;
  r.Error = "«" + TypedFieldText(field) + "»: " + why;
  return r;
}

std::string PlanText(const TTypedLimits& l) {
  return std::to_string(l.PlanWidth / 1000) + " x " + std::to_string(l.PlanHeight / 1000) +
         Tr("TTypedCntr", " м");
}

// The coarse range test, independent of the actual plan. Run on raw input before any sums, it
// keeps values such as Left + Width well inside 32 bits.
bool InPlan(int32_t v) {
  return 0 <= v && v <= PlanLimit;
}

// The refusal of a coordinate that lies beyond the plan or its margin, or none: the drawing
// tools' area, its edges included.
std::string OffPlan(const TTypedLimits& l, int32_t v, int32_t size) {
  if (!InPlan(v)) return Tr("TTypedCntr", "вне плана (0…2000000 мм)");
  // With a plan 10000 wide and a border of 20, the values 20 to 9980 pass.
  if (v < l.Border || v > size - l.Border)
    return Tr("TTypedCntr", "выходит за план ") + PlanText(l) + Tr("TTypedCntr", " (с отступом ") +
           std::to_string(l.Border) + Tr("TTypedCntr", " мм от края)");
  return {};
}

// The sign tells on which side of the line o-a the point b lies, and 0 means all three are in
// line. The products are taken in 64 bits, as differences of 2000000 multiply to 4e12.
int64_t Cross(TPlanPoint o, TPlanPoint a, TPlanPoint b) {
  return (int64_t{a.X} - o.X) * (int64_t{b.Y} - o.Y) - (int64_t{a.Y} - o.Y) * (int64_t{b.X} - o.X);
}

int Sign(int64_t v) {
  return (v > 0) - (v < 0);
}

// Tests only the bounding box of a-b, so the answer holds only for a p already known to be in line
// with a and b. Meet makes sure of that with a zero Cross first.
bool OnSegment(TPlanPoint a, TPlanPoint b, TPlanPoint p) {
  return std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) && std::min(a.Y, b.Y) <= p.Y &&
         p.Y <= std::max(a.Y, b.Y);
}

// Whether the sides AB and CD meet, touching included.
bool Meet(TPlanPoint a, TPlanPoint b, TPlanPoint c, TPlanPoint d) {
  const int d1 = Sign(Cross(c, d, a)), d2 = Sign(Cross(c, d, b));
  const int d3 = Sign(Cross(a, b, c)), d4 = Sign(Cross(a, b, d));
  // A true crossing has the ends of each side strictly on opposite sides of the other:
  // (0,0)-(10,10) and (0,10)-(10,0) do. Touching ends and overlaps in one line give a zero sign
  // and are left to the tests below.
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return (d1 == 0 && OnSegment(c, d, a)) || (d2 == 0 && OnSegment(c, d, b)) ||
         (d3 == 0 && OnSegment(a, b, c)) || (d4 == 0 && OnSegment(a, b, d));
}

// The checks every polygon passes; name(i) names the field of corner i, which has fields of
// its own for X and Y when typed by them.
template <class NameOf>
TTypedContour CheckPolygon(const TTypedLimits& l, std::vector<TPlanPoint> corners, NameOf name,
                           bool typedXY) {
  // A survey seldom returns exactly to its start. A walk from (100,100) that ends at (103,104) is
  // 5 mm off; dropping that corner lets the last side run to the start itself. At most one corner
  // is dropped.
  if (corners.size() >= 2 && TooClose(corners.front(), corners.back(), ShortestSide))
    corners.pop_back(); // the closing corner typed out
  const size_t n = corners.size();
  // name(n) is the first corner still wanted: after two typed corners the refusal points at "Угол
  // 3".
  if (n < 3) return Refuse(name(n), Tr("TTypedCntr", "нужно не меньше трёх углов"));
  for (size_t i = 0; i < n; ++i) {
    const TPlanPoint p = corners[i];
    const std::string x = OffPlan(l, p.X, l.PlanWidth), y = OffPlan(l, p.Y, l.PlanHeight);
    if (!x.empty()) return Refuse(typedXY ? name(i) + ", X" : name(i), x);
    if (!y.empty()) return Refuse(typedXY ? name(i) + ", Y" : name(i), y);
  }
  // The modulo brings in the closing side from the last corner to the first; the refusal names the
  // corner where the short side ends.
  for (size_t i = 0; i < n; ++i)
    if (TooClose(corners[i], corners[(i + 1) % n], ShortestSide))
      return Refuse(name((i + 1) % n), Tr("TTypedCntr", "сторона короче 10 мм"));
  // Side i runs from corner i to corner i + 1. Neighbours share a corner and must not fold
  // back onto each other; any other two must not meet at all.
  for (size_t i = 0; i < n; ++i) {
    const TPlanPoint a = corners[i], b = corners[(i + 1) % n], c = corners[(i + 2) % n];
    const int64_t dot =
        (int64_t{a.X} - b.X) * (int64_t{c.X} - b.X) + (int64_t{a.Y} - b.Y) * (int64_t{c.Y} - b.Y);
    // Seen from b, a and c lie in the same direction, so the second side runs back over the first.
    // With a (0,0) and b (100,0), c (50,0) gives dot 5000 and is refused; c (200,0) gives -10000
    // and passes as a straight continuation.
    if (Cross(b, a, c) == 0 && dot > 0)
      return Refuse(name((i + 1) % n), Tr("TTypedCntr", "стороны ложатся одна на другую"));
    // Starting at i + 2 leaves out the next side and tests each pair once. For four corners only
    // the pairs 0-2 and 1-3 remain, since 0-3 are neighbours around the end.
    for (size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue; // the last side ends where the first begins
      if (Meet(a, b, corners[j], corners[(j + 1) % n]))
        return Refuse(name((j + 1) % n), Tr("TTypedCntr", "стороны контура пересекаются"));
    }
  }
  TTypedContour r;
  r.Points = corners;
  r.Points.push_back(corners.front());
  return r;
}

} // namespace

TTypedContour TypedRectangle(const TTypedLimits& Limits, int32_t Left, int32_t Top, int32_t Width,
                             int32_t Height) {
  const struct {
    const char* field;
    int32_t value;
  } values[] = {{KV_TRANSLATE_NOOP("TTypedCntr", "Слева"), Left}, {KV_TRANSLATE_NOOP("TTypedCntr", "Сверху"), Top}, {KV_TRANSLATE_NOOP("TTypedCntr", "Ширина"), Width}, {KV_TRANSLATE_NOOP("TTypedCntr", "Высота"), Height}};
  // All four values are ranged before the sums below. Left and Top are then placed before the far
  // edges, so a right or bottom edge beyond the plan can be blamed on the width or height.
  for (const auto& v : values)
    if (!InPlan(v.value)) return Refuse(v.field, Tr("TTypedCntr", "вне плана (0…2000000 мм)"));
  if (Width < ShortestSide) return Refuse(KV_TRANSLATE_NOOP("TTypedCntr", "Ширина"), Tr("TTypedCntr", "сторона короче 10 мм"));
  if (Height < ShortestSide) return Refuse(KV_TRANSLATE_NOOP("TTypedCntr", "Высота"), Tr("TTypedCntr", "сторона короче 10 мм"));
  if (std::string why = OffPlan(Limits, Left, Limits.PlanWidth); !why.empty())
    return Refuse(KV_TRANSLATE_NOOP("TTypedCntr", "Слева"), why);
  if (std::string why = OffPlan(Limits, Top, Limits.PlanHeight); !why.empty())
    return Refuse(KV_TRANSLATE_NOOP("TTypedCntr", "Сверху"), why);
  if (std::string why = OffPlan(Limits, Left + Width, Limits.PlanWidth); !why.empty())
    return Refuse(KV_TRANSLATE_NOOP("TTypedCntr", "Ширина"), Tr("TTypedCntr", "правый край ") + why);
  if (std::string why = OffPlan(Limits, Top + Height, Limits.PlanHeight); !why.empty())
    return Refuse(KV_TRANSLATE_NOOP("TTypedCntr", "Высота"), Tr("TTypedCntr", "нижний край ") + why);
  const TPlanPoint s{Left, Top}, e{Left + Width, Top + Height};
  TTypedContour r;
  // Left 100, top 200, width 300, height 400 give (100,200), (400,200), (400,600), (100,600) and
  // (100,200) again.
  r.Points = {s, {e.X, s.Y}, e, {s.X, e.Y}, s};
  return r;
}

TTypedContour TypedEllipse(const TTypedLimits& Limits, int32_t CentreX, int32_t CentreY,
                           int32_t DiameterX, int32_t DiameterY) {
  const struct {
    const char* field;
    int32_t value;
  } values[] = {{KV_TRANSLATE_NOOP("TTypedCntr", "Центр X"), CentreX},
                {KV_TRANSLATE_NOOP("TTypedCntr", "Центр Y"), CentreY},
                {KV_TRANSLATE_NOOP("TTypedCntr", "Диаметр X"), DiameterX},
                {KV_TRANSLATE_NOOP("TTypedCntr", "Диаметр Y"), DiameterY}};
  for (const auto& v : values)
    if (!InPlan(v.value)) return Refuse(v.field, Tr("TTypedCntr", "вне плана (0…2000000 мм)"));
  if (DiameterX < ShortestSide) return Refuse(KV_TRANSLATE_NOOP("TTypedCntr", "Диаметр X"), Tr("TTypedCntr", "меньше 10 мм"));
  if (DiameterY < ShortestSide) return Refuse(KV_TRANSLATE_NOOP("TTypedCntr", "Диаметр Y"), Tr("TTypedCntr", "меньше 10 мм"));
  if (std::string why = OffPlan(Limits, CentreX, Limits.PlanWidth); !why.empty())
    return Refuse(KV_TRANSLATE_NOOP("TTypedCntr", "Центр X"), why);
  if (std::string why = OffPlan(Limits, CentreY, Limits.PlanHeight); !why.empty())
    return Refuse(KV_TRANSLATE_NOOP("TTypedCntr", "Центр Y"), why);
  // The box a drag would span: from its top-left corner to its bottom-right one.
  const TPlanPoint s{CentreX - DiameterX / 2, CentreY - DiameterY / 2};
  // Measured from s rather than from the centre, so an odd diameter keeps its full length: centre
  // 100 and diameter 25 give 88 to 113.
  const TPlanPoint e{s.X + DiameterX, s.Y + DiameterY};
  // The ellipse tool takes a box whose corners lie in the drawing area, and so does this.
  for (int32_t x : {s.X, e.X})
    if (std::string why = OffPlan(Limits, x, Limits.PlanWidth); !why.empty())
      return Refuse(KV_TRANSLATE_NOOP("TTypedCntr", "Диаметр X"), Tr("TTypedCntr", "эллипс ") + why);
  for (int32_t y : {s.Y, e.Y})
    if (std::string why = OffPlan(Limits, y, Limits.PlanHeight); !why.empty())
      return Refuse(KV_TRANSLATE_NOOP("TTypedCntr", "Диаметр Y"), Tr("TTypedCntr", "эллипс ") + why);
  const TEllipse ellipse(s, e);
  TTypedContour r;
  for (double t : ellipse.Angles())
    r.Points.push_back(ellipse.EllipsePoint(t));
  // The point at angle 0 is added last to close the outline.
  r.Points.push_back(ellipse.EllipsePoint(0));
  return r;
}

std::string TypedFieldText(const std::string& Field) {
  // Numbered fields: the word translated, the number and the axis kept.
  for (const char* word : {KV_TRANSLATE_NOOP("TTypedCntr", "Угол"),
                           KV_TRANSLATE_NOOP("TTypedCntr", "Сторона")}) {
    const std::string w = std::string(word) + " ";
    // The trailing space in w stops the word from matching inside a longer one. Taking the rest
    // from one byte earlier keeps that space, so "Угол 3, X" becomes the translated word followed
    // by " 3, X".
    if (Field.compare(0, w.size(), w) == 0) return Tr("TTypedCntr", word) + Field.substr(w.size() - 1);
  }
  // Other names are looked up whole, so they must match a marked text exactly.
  return Tr("TTypedCntr", Field.c_str());
}

TTypedContour TypedCorners(const TTypedLimits& Limits, const std::vector<TPlanPoint>& Corners) {
  // The names are built untranslated, which is the form TypedFieldText expects.
  return CheckPolygon(
      Limits, Corners, [](size_t i) { return "Угол " + std::to_string(i + 1); }, true);
}

TTypedContour TypedSurvey(const TTypedLimits& Limits, TPlanPoint Start, double Direction,
                          const std::vector<TSurveyLeg>& Legs) {
  if (std::string why = OffPlan(Limits, Start.X, Limits.PlanWidth); !why.empty())
    return Refuse(KV_TRANSLATE_NOOP("TTypedCntr", "Начало X"), why);
  if (std::string why = OffPlan(Limits, Start.Y, Limits.PlanHeight); !why.empty())
    return Refuse(KV_TRANSLATE_NOOP("TTypedCntr", "Начало Y"), why);
  std::vector<TPlanPoint> corners{Start};
  // The position is carried in doubles and rounded only when a corner is stored, so rounding
  // errors do not add up along a long survey.
  double x = Start.X, y = Start.Y, heading = Direction;
  for (size_t i = 0; i < Legs.size(); ++i) {
    const std::string side = "Сторона " + std::to_string(i + 1);
    // Written as a negated <= so that a turn that is not a number is refused too.
    if (!InPlan(Legs[i].Length) || !(std::abs(Legs[i].Turn) <= 180))
      return Refuse(side,
                    !InPlan(Legs[i].Length) ? Tr("TTypedCntr", "длина вне 0…2000000 мм") : Tr("TTypedCntr", "поворот вне −180…180°"));
    if (Legs[i].Length < ShortestSide) return Refuse(side, Tr("TTypedCntr", "сторона короче 10 мм"));
    // Y grows down the plan, so a growing heading turns clockwise. From heading 0, a side of 1000,
    // a turn of 90 and a side of 500 lead to 1000 right, then 500 down.
    const double a = heading * std::numbers::pi / 180;
    x += Legs[i].Length * std::cos(a);
    y += Legs[i].Length * std::sin(a);
    // The turn acts on the next side only; that of the last leg moves no corner, though its range
    // is still checked.
    heading += Legs[i].Turn;
    corners.push_back({RoundHalfEven(x), RoundHalfEven(y)});
  }
  // Corner i + 1 is where side i ends; the first corner is the start.
  return CheckPolygon(
      Limits, corners,
      [](size_t i) { return i == 0 ? std::string(KV_TRANSLATE_NOOP("TTypedCntr", "Начало")) : "Сторона " + std::to_string(i); },
      false);
}

bool AddTypedContour(TContours& Contours, const std::vector<TPlanPoint>& Points) {
  const int32_t n = Contours.FindFreeContour();
  if (n == 0) return false;
  // Must come before the points are added, because AddPoint stores into the current contour.
  Contours.SelectContour(n);
  for (const TPlanPoint& p : Points)
    Contours.AddPoint(p);
  Contours.SetActiveContour(n);
  return true;
}

namespace {

// The corners of a closed outline: the closing repeat of the first point left out.
std::vector<TPlanPoint> Corners(std::vector<TPlanPoint> points) {
  if (points.size() > 1 && points.front() == points.back()) points.pop_back();
  return points;
}

// Tries each place where a holds the first corner of b and walks a both ways from there. P Q R S
// matches R Q P S backward from index 2. Empty lists never match, so an unused contour is not
// taken for a repeat.
bool SameRound(const std::vector<TPlanPoint>& a, const std::vector<TPlanPoint>& b) {
  if (a.size() != b.size() || a.empty()) return false;
  const size_t n = a.size();
  for (size_t shift = 0; shift < n; ++shift) {
    if (a[shift] != b[0]) continue;
    bool forward = true, backward = true;
    for (size_t i = 0; i < n && (forward || backward); ++i) {
      forward = forward && a[(shift + i) % n] == b[i];
      // Adding n first keeps the unsigned index from wrapping below zero: shift 0, i 1, n 4 gives
      // 3.
      backward = backward && a[(shift + n - i) % n] == b[i];
    }
    if (forward || backward) return true;
  }
  return false;
}

} // namespace

int32_t SameContour(const TContours& Plan, const std::vector<TPlanPoint>& Points) {
  const std::vector<TPlanPoint> wanted = Corners(Points);
  // Index of contour n's first point in the shared list. It has to advance past every contour,
  // empty ones adding 0, or later contours would be cut from the wrong place. Slicing this way
  // needs no selection, so Plan stays const.
  size_t at = 0;
  for (int32_t n = 1; n <= TContours::MaxContour; ++n) {
    const auto count = static_cast<size_t>(Plan.ContourCount(n));
    const std::vector<TPlanPoint> existing(Plan.Points().begin() + static_cast<std::ptrdiff_t>(at),
                                           Plan.Points().begin() +
                                               static_cast<std::ptrdiff_t>(at + count));
    at += count;
    if (SameRound(Corners(existing), wanted)) return n;
  }
  return 0;
}
