// SPDX-License-Identifier: GPL-3.0-or-later
// The contour set: up to 65 535 numbered contours in one point list, with change records.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "model/TypesDef.h"
#include "platform/Component.h"

enum class TChangeKind : uint8_t {
  ckAppend = 0,
  ckInsert = 1,
  ckMove = 2,
  ckDelete = 3,
  ckClearPoint = 4,
  ckClearAll = 5,
  // Not a point: a room's own grid, set, changed or dropped (model/Rooms.h); Contour is the
  // room's outer contour, the points are the offsets before and after.
  ckRoomGrid = 6,
  // No point change: the undo journal's record of a change of the plan's fixtures, whose lists
  // the undo tool keeps; PointIndex names them there.
  ckFixtures = 7
};

struct TContourChange {
  int32_t Contour = 0;
  int32_t ActiveContour = 0;
  int32_t PointIndex = 0;
  TPlanPoint OldPoint;
  TPlanPoint NewPoint;
  int32_t Step = 0;
  TChangeKind Kind = TChangeKind::ckAppend;
  // ckRoomGrid: the rest of the room's grid before and after, packed (RoomGridState); they
  // fill what the record left unused, so the journal's entries grow no bigger.
  uint8_t OldGrid = 0, NewGrid = 0;
};

struct TBounds {
  int32_t MinX = 999999999;
  int32_t MinY = 999999999;
  int32_t MaxX = 0;
  int32_t MaxY = 0;
  friend bool operator==(const TBounds&, const TBounds&) = default;
};

// Points farther out than this are not a plan but a damaged file: laying out its grid would
// take practically forever and ask for memory in proportion to the area.
inline constexpr int32_t CoordinateRange = 1000000;
// The widest plan: one from end to end of the coordinate range.
inline constexpr int32_t MaxPlanSize = 2 * CoordinateRange;

using TPointChangeEvent = std::function<void(TObject* Sender, const TContourChange& Change)>;

class TContours : public TObject {
public:
  static constexpr int32_t MaxContour = 65535;
  // The contours a plan file holds in its fixed blocks; a plan with more needs a newer reader.
  static constexpr int32_t FileContours = 255;

  TContours() = default;

  int32_t CurrentContour() const { return FCurrentContour; }
  int32_t PointCount() const { return FPointCount; }
  int32_t ActiveContour() const { return FActiveContour; }
  int32_t ContourCount(int32_t N) const { return FContourCounts[N]; }
  // The highest contour number that holds points, 0 for an empty set: loops over the contours
  // stop there.
  int32_t LastContour() const { return FLastContour; }
  const TBounds& Bounds() const { return FBounds; }
  bool Drawing() const { return FDrawing; }
  // How many drawings have begun: the undo journal tells one drawing from the next by it.
  int32_t Drawings() const { return FDrawings; }

  void SelectContour(int32_t N);
  void SetActiveContour(int32_t N);
  void BeginDrawing() {
    FDrawing = true;
    ++FDrawings;
  }
  void EndDrawing() { FDrawing = false; }
  int32_t FindFreeContour() const;

  void GetPoint(int32_t I, TPlanPoint& P) const;
  void AddPoint(const TPlanPoint& P);
  void InsertPoint(int32_t I, const TPlanPoint& P);
  // Stores the points before point I as InsertPoint would one after the other (the first
  // before point I, the next after it, ...), announcing each, but moves the list once; OnChange
  // fires once at the end.
  void InsertPoints(int32_t I, std::span<const TPlanPoint> P);
  // AddPoint for each point in turn, announced the same; one move of the list, one OnChange.
  void AddPoints(std::span<const TPlanPoint> P);
  // DeletePoint(I) Count times, announced the same; nothing unless all Count points exist.
  void DeletePoints(int32_t I, int32_t Count);
  void SetPoint(int32_t I, const TPlanPoint& P);
  void DeletePoint(int32_t I);
  void ClearContour();
  void SortPoints(char Axis);
  void UpdateBounds();
  // Between BeginBatch and the outermost EndBatch a change that may shrink the bounds does not
  // recompute them over the whole list: EndBatch does it once. Meanwhile the bounds may be
  // wider than the points, never narrower. Many changes in a row stay linear in the list.
  void BeginBatch() { ++FBatches; }
  void EndBatch();

  // Read access to the whole list, contour after contour, for code that walks all points.
  const std::vector<TPlanPoint>& Points() const { return FPoints; }

  TPointChangeEvent OnPointChange;
  TNotifyEvent OnChange;
  TNotifyEvent OnActiveChanging;
  TNotifyEvent OnActiveChanged;

private:
  size_t BlockStart() const;
  TContourChange NewRecord(TChangeKind kind) const;
  void FirePointChange(const TContourChange& change);
  void CountsChanged(int32_t delta);
  void IncludeInBounds(const TPlanPoint& p);
  bool OnBoundary(const TPlanPoint& p) const;
  void BoundsMayShrink();
  void InsertRun(int32_t I, std::span<const TPlanPoint> P, TChangeKind Kind);

  std::vector<TPlanPoint> FPoints;
  std::vector<int32_t> FContourCounts = std::vector<int32_t>(MaxContour + 1, 0);
  // The counts as a binary indexed tree, so that the start of any contour's block is a sum of
  // a few of them however many contours there are; and that start for the current contour.
  std::vector<int32_t> FCountSums = std::vector<int32_t>(MaxContour + 1, 0);
  size_t FBlockStart = 0;
  int32_t FLastContour = 0;
  int32_t FCurrentContour = 0;
  int32_t FPointCount = 0;
  int32_t FActiveContour = 0;
  TBounds FBounds;
  bool FDrawing = false;
  int32_t FDrawings = 0;
  int32_t FBatches = 0;
  bool FBoundsStale = false; // a batch left the bounds to be recomputed at its end
};

// Even-odd rule over all contours together, so a contour inside another cuts a hole.
bool PointInContours(int32_t X, int32_t Y, TContours& Contours);

// True when every point of the set lies within ±CoordinateRange on both axes (an empty set is).
bool CoordinatesInRange(const TContours& c);

// A batch of changes for the length of a scope (see BeginBatch).
class TContourBatch {
public:
  explicit TContourBatch(TContours& Contours) : FContours(Contours) { FContours.BeginBatch(); }
  ~TContourBatch() { FContours.EndBatch(); }
  TContourBatch(const TContourBatch&) = delete;
  TContourBatch& operator=(const TContourBatch&) = delete;

private:
  TContours& FContours;
};

// Puts the set's current contour back when the scope ends, on every path out of it: code that
// selects contours while it works leaves the set as it found it.
class TKeepCurrentContour {
public:
  explicit TKeepCurrentContour(TContours& Contours)
      : FContours(Contours), FKept(Contours.CurrentContour()) {}
  ~TKeepCurrentContour() { FContours.SelectContour(FKept); }
  TKeepCurrentContour(const TKeepCurrentContour&) = delete;
  TKeepCurrentContour& operator=(const TKeepCurrentContour&) = delete;

private:
  TContours& FContours;
  int32_t FKept;
};
