// SPDX-License-Identifier: GPL-3.0-or-later
// Contour set operations; every point change is announced before and after it is applied.
#include "model/Contours.h"

#include <algorithm>
#include <climits>

void TContours::SelectContour(int32_t N) {
  if (N == FCurrentContour) return;
  // Contour 0 and contour 1 both start the list.
  size_t start = 0;
  for (int32_t n = N - 1; n > 0; n &= n - 1)
    start += static_cast<size_t>(FCountSums[n]);
  FBlockStart = start;
  FCurrentContour = N;
  FPointCount = FContourCounts[N];
}

void TContours::SetActiveContour(int32_t N) {
  if (N == FActiveContour) return;
  Fire(OnActiveChanging, this);
  FActiveContour = N;
  Fire(OnActiveChanged, this);
}

int32_t TContours::FindFreeContour() const {
  for (int32_t n = 1; n <= MaxContour; ++n)
    if (FContourCounts[n] <= 0) return n;
  return 0;
}

size_t TContours::BlockStart() const {
  return FBlockStart;
}

void TContours::GetPoint(int32_t I, TPlanPoint& P) const {
  if (I >= FPointCount) return;
  P = FPoints[BlockStart() + I];
}

TContourChange TContours::NewRecord(TChangeKind kind) const {
  TContourChange c;
  c.Contour = FCurrentContour;
  c.ActiveContour = FActiveContour;
  c.Kind = kind;
  return c;
}

void TContours::FirePointChange(const TContourChange& change) {
  if (OnPointChange) OnPointChange(this, change);
}

void TContours::CountsChanged(int32_t delta) {
  FContourCounts[FCurrentContour] += delta;
  for (int32_t n = FCurrentContour; n <= MaxContour; n += n & -n)
    FCountSums[n] += delta;
  FPointCount = FContourCounts[FCurrentContour];
  FContourCounts[0] = static_cast<int32_t>(FPoints.size());
  if (FPointCount > 0 && FCurrentContour > FLastContour) FLastContour = FCurrentContour;
  while (FLastContour > 0 && FContourCounts[FLastContour] == 0)
    --FLastContour;
}

// Extending the bounds by one point gives the same as recomputing them over the list. The
// first point sets them: a plan left of or above the origin has its own maxima, not 0.
void TContours::IncludeInBounds(const TPlanPoint& p) {
  if (FPoints.size() == 1) {
    FBounds = {p.X, p.Y, p.X, p.Y};
    return;
  }
  if (p.X > FBounds.MaxX) FBounds.MaxX = p.X;
  if (p.Y > FBounds.MaxY) FBounds.MaxY = p.Y;
  if (p.X < FBounds.MinX) FBounds.MinX = p.X;
  if (p.Y < FBounds.MinY) FBounds.MinY = p.Y;
}

// A point that touches no bound can leave the list without changing the bounds.
bool TContours::OnBoundary(const TPlanPoint& p) const {
  return p.X <= FBounds.MinX || p.X >= FBounds.MaxX || p.Y <= FBounds.MinY || p.Y >= FBounds.MaxY;
}

void TContours::BoundsMayShrink() {
  if (FBatches > 0)
    FBoundsStale = true;
  else
    UpdateBounds();
}

void TContours::EndBatch() {
  if (FBatches > 0 && --FBatches == 0 && FBoundsStale) UpdateBounds();
}

void TContours::AddPoint(const TPlanPoint& P) {
  if (FCurrentContour <= 0) return;
  TContourChange c = NewRecord(TChangeKind::ckAppend);
  c.PointIndex = FPointCount;
  c.NewPoint = P;
  FirePointChange(c);
  FPoints.insert(FPoints.begin() + static_cast<std::ptrdiff_t>(BlockStart() + FPointCount), P);
  CountsChanged(+1);
  IncludeInBounds(P);
  Fire(OnChange, this);
}

void TContours::InsertPoint(int32_t I, const TPlanPoint& P) {
  if (FCurrentContour <= 0 || I > FPointCount) return;
  TContourChange c = NewRecord(TChangeKind::ckInsert);
  c.PointIndex = I;
  c.NewPoint = P;
  FirePointChange(c);
  FPoints.insert(FPoints.begin() + static_cast<std::ptrdiff_t>(BlockStart() + I), P);
  CountsChanged(+1);
  IncludeInBounds(P);
  Fire(OnChange, this);
}

void TContours::InsertRun(int32_t I, std::span<const TPlanPoint> P, TChangeKind Kind) {
  for (size_t k = 0; k < P.size(); ++k) {
    TContourChange c = NewRecord(Kind);
    c.PointIndex = I + static_cast<int32_t>(k);
    c.NewPoint = P[k];
    FirePointChange(c);
  }
  const bool wasEmpty = FPoints.empty();
  FPoints.insert(FPoints.begin() + static_cast<std::ptrdiff_t>(BlockStart() + I), P.begin(),
                 P.end());
  CountsChanged(static_cast<int32_t>(P.size()));
  if (wasEmpty) // the first points set the bounds, as the first single insertion would
    UpdateBounds();
  else
    for (const TPlanPoint& p : P)
      IncludeInBounds(p);
  Fire(OnChange, this);
}

void TContours::InsertPoints(int32_t I, std::span<const TPlanPoint> P) {
  if (FCurrentContour <= 0 || I > FPointCount || P.empty()) return;
  InsertRun(I, P, TChangeKind::ckInsert);
}

void TContours::AddPoints(std::span<const TPlanPoint> P) {
  if (FCurrentContour <= 0 || P.empty()) return;
  InsertRun(FPointCount, P, TChangeKind::ckAppend);
}

void TContours::DeletePoints(int32_t I, int32_t Count) {
  if (FCurrentContour <= 0 || I < 0 || Count <= 0 || Count > FPointCount - I) return;
  const size_t at = BlockStart() + static_cast<size_t>(I);
  bool boundary = false;
  for (int32_t k = 0; k < Count; ++k) {
    TContourChange c = NewRecord(TChangeKind::ckDelete);
    c.PointIndex = I;
    c.OldPoint = FPoints[at + static_cast<size_t>(k)];
    FirePointChange(c);
    boundary = boundary || OnBoundary(c.OldPoint);
  }
  const auto first = FPoints.begin() + static_cast<std::ptrdiff_t>(at);
  FPoints.erase(first, first + Count);
  CountsChanged(-Count);
  if (boundary) BoundsMayShrink();
  Fire(OnChange, this);
}

void TContours::SetPoint(int32_t I, const TPlanPoint& P) {
  if (I >= FPointCount) return;
  const size_t at = BlockStart() + I;
  TContourChange c = NewRecord(TChangeKind::ckMove);
  c.PointIndex = I;
  c.OldPoint = FPoints[at];
  c.NewPoint = P;
  FirePointChange(c);
  const TPlanPoint old = FPoints[at];
  FPoints[at] = P;
  if (OnBoundary(old)) BoundsMayShrink();
  // Also inside a batch, where the bounds may be stale: wider bounds stay a cover.
  IncludeInBounds(P);
  Fire(OnChange, this);
}

void TContours::DeletePoint(int32_t I) {
  if (FCurrentContour <= 0 || I >= FPointCount) return;
  const size_t at = BlockStart() + I;
  TContourChange c = NewRecord(TChangeKind::ckDelete);
  c.PointIndex = I;
  c.OldPoint = FPoints[at];
  FirePointChange(c);
  const TPlanPoint old = FPoints[at];
  FPoints.erase(FPoints.begin() + static_cast<std::ptrdiff_t>(at));
  CountsChanged(-1);
  if (OnBoundary(old)) BoundsMayShrink();
  Fire(OnChange, this);
}

void TContours::ClearContour() {
  if (FCurrentContour > 0) {
    // Each point is announced first to last, and the block leaves the list in one move: taking
    // the points out one by one would shift the rest of the list for every point.
    const size_t start = BlockStart();
    const int32_t k = FContourCounts[FCurrentContour];
    for (int32_t i = 0; i < k; ++i) {
      TContourChange c = NewRecord(TChangeKind::ckClearPoint);
      c.OldPoint = FPoints[start + static_cast<size_t>(i)];
      FirePointChange(c);
    }
    const auto first = FPoints.begin() + static_cast<std::ptrdiff_t>(start);
    FPoints.erase(first, first + k);
    CountsChanged(-k);
    BoundsMayShrink();
  } else {
    // Announced once the set is empty throughout: a listener that reads the counts or the
    // bounds must not be sent past the end of the emptied list.
    FPoints.clear();
    std::fill(FContourCounts.begin(), FContourCounts.end(), 0);
    std::fill(FCountSums.begin(), FCountSums.end(), 0);
    FBlockStart = 0;
    FLastContour = 0;
    FPointCount = 0;
    UpdateBounds();
    FirePointChange(NewRecord(TChangeKind::ckClearAll));
  }
  Fire(OnChange, this);
}

void TContours::SortPoints(char Axis) {
  if (Axis == 'X')
    std::sort(FPoints.begin(), FPoints.end(),
              [](const TPlanPoint& a, const TPlanPoint& b) { return a.X < b.X; });
  else if (Axis == 'Y')
    std::sort(FPoints.begin(), FPoints.end(),
              [](const TPlanPoint& a, const TPlanPoint& b) { return a.Y < b.Y; });
}

void TContours::UpdateBounds() {
  FBoundsStale = false;
  FBounds = TBounds{};
  if (FPoints.empty()) return;
  FBounds = {FPoints[0].X, FPoints[0].Y, FPoints[0].X, FPoints[0].Y};
  for (const TPlanPoint& p : FPoints) {
    FBounds.MinX = std::min(FBounds.MinX, p.X);
    FBounds.MinY = std::min(FBounds.MinY, p.Y);
    FBounds.MaxX = std::max(FBounds.MaxX, p.X);
    FBounds.MaxY = std::max(FBounds.MaxY, p.Y);
  }
}

bool CoordinatesInRange(const TContours& c) {
  if (c.ContourCount(0) == 0) return true;
  const TBounds& b = c.Bounds();
  return b.MinX >= -CoordinateRange && b.MinY >= -CoordinateRange && b.MaxX <= CoordinateRange &&
         b.MaxY <= CoordinateRange;
}

bool PointInContours(int32_t X, int32_t Y, TContours& Contours) {
  TKeepCurrentContour keep(Contours);
  bool inside = false;
  for (int32_t n = 1; n <= Contours.LastContour(); ++n) {
    Contours.SelectContour(n);
    const int32_t count = Contours.PointCount();
    TPlanPoint a, b;
    if (count >= 2) Contours.GetPoint(0, a);
    for (int32_t i = 1; i < count; ++i) {
      Contours.GetPoint(i, b);
      int32_t x1 = a.X, y1 = a.Y, x2 = b.X, y2 = b.Y;
      OrderByY(x1, y1, x2, y2);
      int32_t xc, yc;
      // The ray comes from far left of any plan, so a plan left of the origin is no different.
      if (CrossHorizontal(xc, yc, INT32_MIN, X, Y, x1, y1, x2, y2, true)) {
        inside = !inside;
        if (Y == y2) inside = !inside;
      }
      a = b;
    }
  }
  return inside;
}
