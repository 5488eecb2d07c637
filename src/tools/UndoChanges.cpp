// SPDX-License-Identifier: GPL-3.0-or-later
// The undo tool: journalling point changes in steps and replaying them through the contour set.
#include "tools/UndoChanges.h"

#include <algorithm>
#include <vector>

#include "model/Storage.h"

TUndoChanges::TUndoChanges() {
  FHooks = HookBit(TToolHook::thPaint);
  FTopMethods = false;
}

TUndoChanges::~TUndoChanges() {
  Unsubscribe();
}

void TUndoChanges::SetStorage(TStorage* Storage) {
  if (Storage != this->Storage()) Unsubscribe();
  TToolItem::SetStorage(Storage);
}

void TUndoChanges::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == TOperation::opRemove && AComponent == FListenedTo) FListenedTo = nullptr;
  TToolItem::Notification(AComponent, Operation);
}

void TUndoChanges::Subscribe() {
  TStorage* s = Storage();
  if (!s) return;
  s->Contours().OnPointChange = [this](TObject*, const TContourChange& c) { RecordChange(c); };
  s->OnRoomGridChange = [this](TObject*, const TContourChange& c) { RecordChange(c); };
  s->OnFixturesChange = [this](const TFixtures& before, const TFixtures& after) {
    RecordFixtures(before, after);
  };
  FListenedTo = s;
}

void TUndoChanges::Unsubscribe() {
  if (FListenedTo) {
    FListenedTo->Contours().OnPointChange = nullptr;
    FListenedTo->OnRoomGridChange = nullptr;
    FListenedTo->OnFixturesChange = nullptr;
  }
  FListenedTo = nullptr;
}

void TUndoChanges::Activate() {
  TToolItem::Activate();
  FReplaying = false;
  FCurrentStep = 0;
  FPosition = -1;
  FJournal.ClearEntries();
  FFixtureLists.clear();
  ForgetDrawing();
  Subscribe();
}

void TUndoChanges::ForgetDrawing() {
  FDrawingSeen = -1;
  FDrawingStep = -1;
}

// Before the first record of a drawing, and before the first after it, a step ends even without
// a paint: a polygon's points are a step of their own, whatever came before or follows.
void TUndoChanges::FollowDrawing(const TContours& Contours) {
  const bool starts = Contours.Drawing() && Contours.Drawings() != FDrawingSeen;
  const bool ended = !Contours.Drawing() && FDrawingStep >= 0;
  if (!starts && !ended) return;
  if (FPosition >= 0 && FJournal.GetEntry(FPosition).Step == FCurrentStep) ++FCurrentStep;
  FDrawingSeen = Contours.Drawings();
  FDrawingStep = starts ? FCurrentStep : -1;
}

bool TUndoChanges::DrawnNow(const TContours& Contours, const TContourChange& Entry) const {
  return Contours.Drawing() && Contours.Drawings() == FDrawingSeen && FDrawingStep >= 0 &&
         Entry.Step == FDrawingStep;
}

// Position goes back to "nothing in effect" with the journal: a change journalled before the
// next Activate then starts a fresh journal instead of pointing past its end.
void TUndoChanges::Deactivate() {
  TToolItem::Deactivate();
  FJournal.ClearEntries();
  FFixtureLists.clear();
  FPosition = -1;
  ForgetDrawing();
}

void TUndoChanges::ClearJournal() {
  FJournal.ClearEntries();
  FFixtureLists.clear();
  FCurrentStep = 0;
  FPosition = -1;
  ForgetDrawing();
}

void TUndoChanges::Paint(TObject* Sender, TCanvas& Canvas) {
  TToolItem::Paint(Sender, Canvas);
  if (FReplaying) return;
  if (Storage() && Storage()->Contours().Drawing()) return;
  ++FCurrentStep;
}

void TUndoChanges::RecordChange(const TContourChange& Change) {
  if (FReplaying) return;
  TContourChange entry = Change;
  if (entry.Kind == TChangeKind::ckClearAll) {
    // A new or loaded plan: what was before cannot be replayed onto it.
    FJournal.ClearEntries();
    FFixtureLists.clear();
    FCurrentStep = 0;
    FPosition = -1;
    ForgetDrawing();
  } else {
    if (FListenedTo) FollowDrawing(FListenedTo->Contours());
    entry.Step = FCurrentStep;
    if (FPosition < 0) FJournal.ClearEntries();
    // The redo entries go newest first: the same result as taking the one after Position
    // each time, without moving the rest of the list for every entry.
    while (FJournal.EntryCount() - 1 > FPosition)
      FJournal.DeleteEntry(FJournal.EntryCount() - 1);
    // A drag moves a room's grid many times in one step: one record from where it started to
    // where it ends.
    if (entry.Kind == TChangeKind::ckRoomGrid && FPosition >= 0) {
      const TContourChange last = FJournal.GetEntry(FPosition);
      if (last.Kind == TChangeKind::ckRoomGrid && last.Step == entry.Step &&
          last.Contour == entry.Contour) {
        entry.OldPoint = last.OldPoint;
        entry.OldGrid = last.OldGrid;
        entry.ActiveContour = last.ActiveContour;
        FJournal.DeleteEntry(FPosition--);
      }
    }
    ++FPosition;
    FJournal.AppendEntry(entry);
  }
  Fire(OnChange, this);
}

void TUndoChanges::RecordFixtures(const TFixtures& Before, const TFixtures& After) {
  if (FReplaying || !Storage()) return;
  // A list no entry of the journal names any longer is dropped with it.
  size_t kept = 0;
  for (int32_t i = 0; i <= FPosition && i < FJournal.EntryCount(); ++i)
    if (const TContourChange e = FJournal.GetEntry(i); e.Kind == TChangeKind::ckFixtures)
      kept = static_cast<size_t>(e.PointIndex) + 1;
  FFixtureLists.resize(kept);
  FFixtureLists.emplace_back(Before, After);
  TContourChange e;
  e.Kind = TChangeKind::ckFixtures;
  e.Contour = e.ActiveContour = Storage()->Contours().ActiveContour();
  e.PointIndex = static_cast<int32_t>(FFixtureLists.size() - 1);
  RecordChange(e);
}

// The lowest contour with points; contour 255 on an empty plan.
int32_t TUndoChanges::FirstFilledContour(TContours& Contours) const {
  for (int32_t i = 1; i <= Contours.LastContour(); ++i) {
    Contours.SelectContour(i);
    if (Contours.PointCount() > 0) return i;
  }
  return TContours::FileContours;
}

void TUndoChanges::ActivateFirstFilled(TContours& Contours) const {
  const int32_t i = FirstFilledContour(Contours);
  Contours.SetActiveContour(i);
  Contours.SelectContour(i);
}

void TUndoChanges::Finish(TContours& Contours) {
  if (PlanBox()) PlanBox()->Redraw();
  Contours.SelectContour(Contours.ActiveContour());
  FReplaying = false;
}

// A room's grid as the record had it before (Undo) or after (Redo); the layout of the other
// grid goes, as with a change of the contours.
void TUndoChanges::PutRoomGrid(const TContourChange& E, bool Before) {
  TStorage* s = Storage();
  const uint8_t state = Before ? E.OldGrid : E.NewGrid;
  if (state == 0)
    s->ClearRoomGrid(E.Contour);
  else
    s->SetRoomGrid(E.Contour, RoomGridOfState(state, Before ? E.OldPoint : E.NewPoint));
  s->ClearResults();
}

void TUndoChanges::UndoEntry(TContours& Contours, const TContourChange& E) {
  if (E.Kind == TChangeKind::ckRoomGrid) {
    PutRoomGrid(E, true);
    return;
  }
  Contours.SelectContour(E.Contour);
  switch (E.Kind) {
  case TChangeKind::ckAppend:
  case TChangeKind::ckInsert:
    Contours.DeletePoint(E.PointIndex);
    if (FPosition > 0) Contours.SetActiveContour(FJournal.GetEntry(FPosition - 1).Contour);
    break;
  case TChangeKind::ckMove:
    Contours.SetPoint(E.PointIndex, E.OldPoint);
    Contours.SetActiveContour(E.Contour);
    break;
  case TChangeKind::ckDelete:
    Contours.InsertPoint(E.PointIndex, E.OldPoint);
    Contours.SetActiveContour(E.Contour);
    break;
  case TChangeKind::ckClearPoint:
    // Points left the contour first to last and come back last to first, each in front of
    // the others: the contour returns as it was, not traversed the other way.
    Contours.InsertPoint(0, E.OldPoint);
    Contours.SetActiveContour(E.Contour);
    break;
  case TChangeKind::ckFixtures:
    if (static_cast<size_t>(E.PointIndex) < FFixtureLists.size())
      Storage()->SetFixtures(FFixtureLists[static_cast<size_t>(E.PointIndex)].first);
    break;
  default:
    break;
  }
}

void TUndoChanges::RedoEntry(TContours& Contours, const TContourChange& E) {
  if (E.Kind == TChangeKind::ckRoomGrid) {
    PutRoomGrid(E, false);
    return;
  }
  Contours.SelectContour(E.Contour);
  switch (E.Kind) {
  case TChangeKind::ckAppend:
    Contours.AddPoint(E.NewPoint);
    Contours.SetActiveContour(E.Contour);
    break;
  case TChangeKind::ckInsert:
    Contours.InsertPoint(E.PointIndex, E.NewPoint);
    Contours.SetActiveContour(E.Contour);
    break;
  case TChangeKind::ckMove:
    Contours.SetPoint(E.PointIndex, E.NewPoint);
    Contours.SetActiveContour(E.Contour);
    break;
  case TChangeKind::ckDelete:
    Contours.DeletePoint(E.PointIndex);
    ActivateFirstFilled(Contours);
    break;
  case TChangeKind::ckClearPoint:
    // The whole contour at once; the step's further records of it then find it empty.
    Contours.ClearContour();
    ActivateFirstFilled(Contours);
    break;
  case TChangeKind::ckFixtures:
    if (static_cast<size_t>(E.PointIndex) < FFixtureLists.size())
      Storage()->SetFixtures(FFixtureLists[static_cast<size_t>(E.PointIndex)].second);
    break;
  default:
    break;
  }
}

// Putting the points back one at a time in front of the others would shift the rest of the
// list for every point; the result is the same block, restored at once.
void TUndoChanges::UndoClearedPoints(TContours& Contours, const TContourChange& E) {
  std::vector<TPlanPoint> points;
  TContourChange e = E;
  while (FPosition >= 0 && e.Step == E.Step && e.Kind == TChangeKind::ckClearPoint &&
         e.Contour == E.Contour) {
    points.push_back(e.OldPoint);
    if (--FPosition >= 0) e = FJournal.GetEntry(FPosition);
  }
  std::reverse(points.begin(), points.end());
  Contours.SelectContour(E.Contour);
  Contours.InsertPoints(0, points);
  Contours.SetActiveContour(E.Contour);
}

// Records that added point after point to one contour (ascending indices, each new point next
// to the one before) are undone by one deletion of the range, as taking them out newest first
// would leave it.
void TUndoChanges::UndoAddedPoints(TContours& Contours, const TContourChange& E) {
  auto adds = [&](const TContourChange& e) {
    return e.Step == E.Step && e.Contour == E.Contour &&
           (e.Kind == TChangeKind::ckAppend || e.Kind == TChangeKind::ckInsert);
  };
  int32_t first = FPosition, index = E.PointIndex;
  while (first > 0) {
    const TContourChange before = FJournal.GetEntry(first - 1);
    if (!adds(before) || before.PointIndex != index - 1) break;
    --first;
    --index;
  }
  const int32_t count = FPosition - first + 1;
  Contours.SelectContour(E.Contour);
  Contours.DeletePoints(index, count);
  if (count > 1) Contours.SetActiveContour(E.Contour);
  if (first > 0) Contours.SetActiveContour(FJournal.GetEntry(first - 1).Contour);
  FPosition = first - 1;
}

void TUndoChanges::RedoAppendedPoints(TContours& Contours, const TContourChange& E) {
  std::vector<TPlanPoint> points;
  TContourChange e = E;
  while (true) {
    points.push_back(e.NewPoint);
    if (FPosition + 1 >= FJournal.EntryCount()) break;
    const TContourChange next = FJournal.GetEntry(FPosition + 1);
    if (next.Step != E.Step || next.Kind != TChangeKind::ckAppend || next.Contour != E.Contour)
      break;
    ++FPosition;
    e = next;
  }
  Contours.SelectContour(E.Contour);
  Contours.AddPoints(points);
  Contours.SetActiveContour(E.Contour);
}

// The points of the polygon being drawn go back one at a time, down to its first one, and the
// drawing goes on; every other step, also while a polygon is drawn, is taken back whole. The
// bounds are brought up to date once, before the redraw.
void TUndoChanges::Undo() {
  if (!Storage() || FPosition < 0) return;
  TContours& c = Storage()->Contours();
  FReplaying = true;
  TContourChange e = FJournal.GetEntry(FPosition);
  c.BeginBatch();
  if (DrawnNow(c, e)) {
    c.SelectContour(e.Contour);
    if (c.PointCount() > 0) {
      UndoEntry(c, e);
      --FPosition;
    }
  } else {
    const int32_t step = e.Step;
    while (FPosition >= 0 && e.Step == step) {
      if (e.Kind == TChangeKind::ckClearPoint) {
        UndoClearedPoints(c, e);
      } else if (e.Kind == TChangeKind::ckAppend || e.Kind == TChangeKind::ckInsert) {
        UndoAddedPoints(c, e);
      } else {
        UndoEntry(c, e);
        --FPosition;
      }
      if (FPosition >= 0) e = FJournal.GetEntry(FPosition);
    }
  }
  c.EndBatch();
  Finish(c);
}

void TUndoChanges::Redo() {
  if (!Storage() || FPosition >= FJournal.EntryCount() - 1) return;
  TContours& c = Storage()->Contours();
  FReplaying = true;
  TContourChange e = FJournal.GetEntry(FPosition + 1);
  const bool one = DrawnNow(c, e);
  const int32_t step = e.Step;
  // The first record of a cleared contour clears it whole; the rest of its records would find
  // it empty and change nothing.
  int32_t cleared = -1;
  c.BeginBatch();
  do {
    ++FPosition;
    const bool again = e.Kind == TChangeKind::ckClearPoint && e.Contour == cleared;
    cleared = e.Kind == TChangeKind::ckClearPoint ? e.Contour : -1;
    if (!again) {
      if (!one && e.Kind == TChangeKind::ckAppend)
        RedoAppendedPoints(c, e);
      else
        RedoEntry(c, e);
    }
    if (FPosition + 1 < FJournal.EntryCount()) e = FJournal.GetEntry(FPosition + 1);
  } while (!one && FPosition + 1 < FJournal.EntryCount() && e.Step == step);
  c.EndBatch();
  Finish(c);
}
