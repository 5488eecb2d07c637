// SPDX-License-Identifier: GPL-3.0-or-later
// TUndoChanges: the undo tool, which journals every point change of the plan's contours and
// every edit of a room's own grid, and replays the journal backwards and forwards a step at a time.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "model/Fixtures.h"

#include "model/Contours.h"
#include "platform/Component.h"
#include "tools/UndoChngs.h"
#include "view/ToolItem.h"

class TUndoChanges : public TToolItem {
public:
  TUndoChanges();
  // Leaves the contour set's point-change event, which would otherwise call a dead tool.
  ~TUndoChanges() override;

  void SetStorage(TStorage* Storage) override;

  // Fired after each journalled record, never by Activate, Deactivate, Undo or Redo.
  TNotifyEvent OnChange;

  bool UndoEnabled() const { return FPosition >= 0; }
  bool RedoEnabled() const { return FPosition < FJournal.EntryCount() - 1; }

  // Starts an empty journal and listens to the contour set.
  void Activate() override;
  // Empties the journal. The subscription stays.
  void Deactivate() override;
  // Forgets every step so far, as a new plan does: what came before cannot be taken back.
  void ClearJournal();
  // Takes back (or makes again) the changes of one step, then redraws the plan box.
  void Undo();
  void Redo();

  // A paint ends the current step.
  void Paint(TObject* Sender, TCanvas& Canvas) override;

  const TUndoChngs& Journal() const { return FJournal; }
  int32_t Position() const { return FPosition; }
  int32_t CurrentStep() const { return FCurrentStep; }

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  void RecordChange(const TContourChange& Change);
  void RecordFixtures(const TFixtures& Before, const TFixtures& After);
  void ForgetDrawing();
  void FollowDrawing(const TContours& Contours);
  // Whether Entry is a point of the polygon being drawn right now.
  bool DrawnNow(const TContours& Contours, const TContourChange& Entry) const;
  // Replays the inverse of one entry, or the entry itself, through the contour set.
  void UndoEntry(TContours& Contours, const TContourChange& E);
  void RedoEntry(TContours& Contours, const TContourChange& E);
  void PutRoomGrid(const TContourChange& E, bool Before);
  // Puts back the points of a cleared contour whose records end at Position, as many as the
  // step holds, in one insertion; Position is left before the first of them.
  void UndoClearedPoints(TContours& Contours, const TContourChange& E);
  // Takes out the points that the step's records ending at Position added one after the other
  // to one contour, in one deletion; Position is left before the first of them.
  void UndoAddedPoints(TContours& Contours, const TContourChange& E);
  // Appends the points of the step's append records of one contour that start after Position,
  // in one insertion; Position is left on the last of them.
  void RedoAppendedPoints(TContours& Contours, const TContourChange& E);
  void Subscribe();
  void Unsubscribe();
  int32_t FirstFilledContour(TContours& Contours) const;
  void ActivateFirstFilled(TContours& Contours) const;
  void Finish(TContours& Contours);

  TUndoChngs FJournal;
  // The fixtures before and after each ckFixtures record of the journal.
  std::vector<std::pair<TFixtures, TFixtures>> FFixtureLists;
  bool FReplaying = false;
  int32_t FCurrentStep = 0;
  int32_t FPosition = -1; // the last entry in effect; -1 when none
  TStorage* FListenedTo = nullptr;
  int32_t FDrawingSeen = -1; // Drawings() of the drawing whose points were journalled last
  int32_t FDrawingStep = -1; // their step; -1 once a record came after the drawing
};
