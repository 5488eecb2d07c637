// SPDX-License-Identifier: GPL-3.0-or-later
// The undo tool: journalling point changes in steps and replaying them through the contour set.
#include "tools/UndoChanges.h"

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
  FListenedTo = s;
}

void TUndoChanges::Unsubscribe() {
  if (FListenedTo) FListenedTo->Contours().OnPointChange = nullptr;
  FListenedTo = nullptr;
}

void TUndoChanges::Activate() {
  TToolItem::Activate();
  FReplaying = false;
  FCurrentStep = 0;
  FPosition = -1;
  FJournal.ClearEntries();
  Subscribe();
}

// Position goes back to "nothing in effect" with the journal: a change journalled before the
// next Activate then starts a fresh journal instead of pointing past its end.
void TUndoChanges::Deactivate() {
  TToolItem::Deactivate();
  FJournal.ClearEntries();
  FPosition = -1;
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
  entry.Step = FCurrentStep;
  if (entry.Kind == TChangeKind::ckClearAll) {
    // A new or loaded plan: what was before cannot be replayed onto it.
    FJournal.ClearEntries();
    FCurrentStep = 0;
    FPosition = -1;
  } else {
    if (FPosition < 0) FJournal.ClearEntries();
    // The redo entries go newest first: the same result as taking the one after Position
    // each time, without moving the rest of the list for every entry.
    while (FJournal.EntryCount() - 1 > FPosition)
      FJournal.DeleteEntry(FJournal.EntryCount() - 1);
    ++FPosition;
    FJournal.AppendEntry(entry);
  }
  Fire(OnChange, this);
}

// Contour 255 is returned, not examined, when 1 .. 254 are empty.
int32_t TUndoChanges::FirstFilledContour(TContours& Contours) const {
  for (int32_t i = 1; i < TContours::MaxContour; ++i) {
    Contours.SelectContour(i);
    if (Contours.PointCount() > 0) return i;
  }
  return TContours::MaxContour;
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

void TUndoChanges::Undo() {
  if (!Storage() || FPosition < 0) return;
  TContours& c = Storage()->Contours();
  FReplaying = true;
  TContourChange e = FJournal.GetEntry(FPosition);
  int32_t step = e.Step;
  while (FPosition >= 0 && e.Step == step) {
    if (c.Drawing()) {
      // While a polygon is drawn, one point at a time, and never its first one.
      step = -1;
      if (c.PointCount() <= 1) break;
    }
    c.SelectContour(e.Contour);
    switch (e.Kind) {
    case TChangeKind::ckAppend:
    case TChangeKind::ckInsert:
      c.DeletePoint(e.PointIndex);
      if (FPosition > 0) c.SetActiveContour(FJournal.GetEntry(FPosition - 1).Contour);
      break;
    case TChangeKind::ckMove:
      c.SetPoint(e.PointIndex, e.OldPoint);
      c.SetActiveContour(e.Contour);
      break;
    case TChangeKind::ckDelete:
      c.InsertPoint(e.PointIndex, e.OldPoint);
      c.SetActiveContour(e.Contour);
      break;
    case TChangeKind::ckClearPoint:
      // Points left the contour first to last, so they come back last to first.
      c.AddPoint(e.OldPoint);
      c.SetActiveContour(e.Contour);
      break;
    default:
      break;
    }
    --FPosition;
    if (FPosition >= 0) e = FJournal.GetEntry(FPosition);
  }
  Finish(c);
}

void TUndoChanges::Redo() {
  if (!Storage() || FPosition >= FJournal.EntryCount() - 1) return;
  TContours& c = Storage()->Contours();
  FReplaying = true;
  ++FPosition;
  TContourChange e = FJournal.GetEntry(FPosition);
  int32_t step = e.Step;
  while (FPosition < FJournal.EntryCount() && e.Step == step) {
    if (c.Drawing()) step = -1;
    c.SelectContour(e.Contour);
    switch (e.Kind) {
    case TChangeKind::ckAppend:
      c.AddPoint(e.NewPoint);
      c.SetActiveContour(e.Contour);
      break;
    case TChangeKind::ckInsert:
      c.InsertPoint(e.PointIndex, e.NewPoint);
      c.SetActiveContour(e.Contour);
      break;
    case TChangeKind::ckMove:
      c.SetPoint(e.PointIndex, e.NewPoint);
      c.SetActiveContour(e.Contour);
      break;
    case TChangeKind::ckDelete:
      c.DeletePoint(e.PointIndex);
      ActivateFirstFilled(c);
      break;
    case TChangeKind::ckClearPoint:
      // The whole contour at once; the step's further records of it then find it empty.
      c.ClearContour();
      ActivateFirstFilled(c);
      break;
    default:
      break;
    }
    ++FPosition;
    if (FPosition < FJournal.EntryCount()) e = FJournal.GetEntry(FPosition);
  }
  --FPosition;
  Finish(c);
}
