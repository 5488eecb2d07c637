// SPDX-License-Identifier: GPL-3.0-or-later
// What the contour drawing tools share: the drawing area, the inverting preview, the status
// panels, the scrolling of the view while a drag leaves it, and the drag of a bounding box.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/PlotDef.h"
#include "model/TypesDef.h"
#include "platform/StatusBar.h"
#include "platform/Timer.h"
#include "platform/Translate.h"
#include "view/ToolItem.h"

// Whether P and Q are less than T mm apart.
bool TooClose(TPlanPoint P, TPlanPoint Q, int32_t T);
// Whether a box with the corners S and E is narrower than 10 mm in X or in Y.
bool TooSmall(TPlanPoint S, TPlanPoint E);
// Label + whole centimetres of Mm (the fraction cut off) + " см.".
std::string CentimetreText(const char* Label, int32_t Mm);

// One status panel: the text it is sized to, and the text it shows when there is nothing to
// measure.
struct TPanelText {
  std::string Template;
  std::string Idle;
};

class TDrawingTool : public TToolItem {
public:
  TDrawingTool();
  ~TDrawingTool() override;

  TStatusBar* StatusBar() const { return FStatusBar; }
  void SetStatusBar(TStatusBar* Bar) { SetReference(this, FStatusBar, Bar); }
  // Width of the margin along the plan's edges where no point may go, mm.
  int32_t Border() const { return FBorder; }
  void SetBorder(int32_t Value) { FBorder = Value; }
  bool Scrolling() const { return FScrolling; }
  void SetScrolling(bool Value) { FScrolling = Value; }

  void Paint(TObject* Sender, TCanvas& Canvas) override;
  void Deactivate() override;
  // A press in progress ends: the timer stops, the panels go idle and a repaint takes the
  // preview away.
  void CancelGesture() override;
  // Run by the scroll timer: scrolls toward the cursor while it is outside the view; once it
  // is back, stops the timer and repaints.
  virtual void AutoScroll();

  TTimer& ScrollTimer() const { return *FScrollTimer; }
  bool Pressed() const { return FPressed; }
  bool Valid() const { return FValid; }
  bool Shown() const { return FShown; }
  int32_t FirstPanel() const { return FFirstPanel; }

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

  bool InDrawingArea(int32_t X, int32_t Y) const;
  // The view's client area in screen pixels; its right and bottom edge count as inside.
  TRect ViewOnScreen() const;
  // The cursor on the view's client area, its edges included.
  bool CursorInView() const;
  // Starts the scroll timer once the cursor has left the view; says whether it is still in it.
  bool WatchCursor();
  // Ends a press: the timer stops and the panels show their idle texts.
  void EndPress();

  // Appends one panel per text when there is a status bar; Deactivate removes them.
  void AddPanels(std::vector<TPanelText> Panels);
  void SetPanelText(int32_t Index, const std::string& Text);
  void ShowIdlePanels();

  // Inverting: drawing the same marker or line again erases it.
  void DrawMarker(TPlanPoint P);
  void DrawPreviewLine(TPlanPoint A, TPlanPoint B);
  void Redraw();

  bool FPressed = false;
  bool FValid = false;
  bool FShown = false;

private:
  TStatusBar* FStatusBar = nullptr;
  int32_t FFirstPanel = 0;
  std::vector<TPanelText> FPanels; // the panels this tool has added
  TPen FPreviewPen;
  TNodeStyle FPreviewNode;
  std::unique_ptr<TTimer> FScrollTimer;
  int32_t FBorder = 20;
  bool FScrolling = true;
};

// The gesture of the rectangle and the ellipse: a left drag spans a box, the release turns it
// into a new contour. XLabel and YLabel head the two panels with the box's extent.
class TBoxDragTool : public TDrawingTool {
public:
  void Activate() override;
  void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                 int32_t& Y) override;
  void MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) override;
  // As the right button would: the contour current before the press is current again.
  void CancelGesture() override;

  TPlanPoint StartPoint() const { return FStartPoint; }
  TPlanPoint EndPoint() const { return FEndPoint; }

protected:
  TBoxDragTool(const char* XLabel, const char* YLabel);

  // The preview of the box from S to E; drawn a second time it is gone.
  virtual void DrawShape(TPlanPoint S, TPlanPoint E) = 0;
  // The common start of a release: false when it must be ignored (no drag, or the pointer
  // left the drawing area or the view).
  bool EndDrag();

  int32_t FNewContour = 0;
  int32_t FSavedContour = 0;
  TPlanPoint FStartPoint;
  TPlanPoint FEndPoint;

private:
  const char* FXLabel;
  const char* FYLabel;
};
