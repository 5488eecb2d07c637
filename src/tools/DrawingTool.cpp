// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing area, preview, panels and auto-scroll of the contour tools, and the box drag.
#include "tools/DrawingTool.h"

#include <cstdlib>

#include "platform/Translate.h"
#include "view/PlotDraw.h"

// Supplies the press, preview, panel and scroll state that contour tools build on, and a box drag
// on top of it. Activate adds the panels and Deactivate removes them; in between, a press sets
// FPressed, a move erases the old preview and draws the new one, and EndPress closes the gesture.
// FShown tells whether an inverted preview is on screen, FValid whether the last position was
// acceptable. A timer started by WatchCursor runs AutoScroll while the cursor is outside the view.
bool TooClose(TPlanPoint P, TPlanPoint Q, int32_t T) {
  return Distance(P.X, P.Y, Q.X, Q.Y) < T;
}

// Each axis is measured alone: from (100, 100) to (109, 500) the X extent is 9, so the box is too
// small despite its height.
bool TooSmall(TPlanPoint S, TPlanPoint E) {
  return TooClose({S.X, 0}, {E.X, 0}, 10) || TooClose({0, S.Y}, {0, E.Y}, 10);
}

std::string CentimetreText(const char* Label, int32_t Mm) {
  return Tr("TDrawingTool", Label) + std::to_string(Mm / 10) + Tr("TDrawingTool", " см.");
}

TDrawingTool::TDrawingTool() {
  FHooks = HookBit(TToolHook::thMouseDown) | HookBit(TToolHook::thMouseUp) |
           HookBit(TToolHook::thMouseMove) | HookBit(TToolHook::thPaint);
  FPreviewPen.SetMode(TPenMode::pmNot);
  FPreviewPen.SetWidth(1);
  FPreviewNode.Pen().SetMode(TPenMode::pmNot);
  FPreviewNode.Pen().SetWidth(1);
  FPreviewNode.Brush().SetStyle(TBrushStyle::bsClear);
  FScrollTimer = NewTimer();
  FScrollTimer->SetEnabled(false);
  FScrollTimer->SetInterval(50);
  FScrollTimer->OnTimer = [this](TObject*) { AutoScroll(); };
}

TDrawingTool::~TDrawingTool() {
  // The timer must not call into a tool that is half gone.
  FScrollTimer->OnTimer = nullptr;
  FScrollTimer->SetEnabled(false);
}

void TDrawingTool::Notification(TComponent* AComponent, TOperation Operation) {
  TToolItem::Notification(AComponent, Operation);
  if (Operation == TOperation::opRemove && AComponent == FStatusBar) FStatusBar = nullptr;
}

// Clearing FShown keeps the next move from erasing a preview that is already gone, which with an
// inverting pen would draw it instead.
void TDrawingTool::Paint(TObject* Sender, TCanvas& Canvas) {
  TToolItem::Paint(Sender, Canvas);
  FShown = false; // the repaint took the preview away
}

void TDrawingTool::CancelGesture() {
  if (!FPressed) return;
  EndPress();
  FValid = false;
  Redraw();
}

void TDrawingTool::Deactivate() {
  TToolItem::Deactivate();
  // A drag cut short by switching the tool off must not keep scrolling.
  FPressed = false;
  FScrollTimer->SetEnabled(false);
  // Deleting a panel moves the later ones down by one, so the same index is deleted once per added
  // panel.
  if (FStatusBar)
    for (size_t i = 0; i < FPanels.size(); ++i)
      FStatusBar->DeletePanel(FFirstPanel);
  FPanels.clear();
}

void TDrawingTool::AddPanels(std::vector<TPanelText> Panels) {
  if (!FStatusBar) return;
  FPanels = std::move(Panels);
  // The templates and idle texts in the program's language; composed ones come translated.
  for (TPanelText& p : FPanels) {
    p.Template = Tr("TDrawingTool", p.Template.c_str());
    p.Idle = Tr("TDrawingTool", p.Idle.c_str());
  }
  // Taken before appending: with 2 panels already there, the tool's own become 2, 3 and so on.
  FFirstPanel = FStatusBar->PanelCount();
  for (size_t i = 0; i < FPanels.size(); ++i) {
    FStatusBar->AddPanel();
    const int32_t at = FFirstPanel + static_cast<int32_t>(i);
    FStatusBar->SetPanelWidth(at, FStatusBar->TextWidth(FPanels[i].Template));
    FStatusBar->SetPanelText(at, FPanels[i].Idle);
  }
}

// Index counts from the tool's own first panel; without a bar, or past the added panels, the text
// is dropped.
void TDrawingTool::SetPanelText(int32_t Index, const std::string& Text) {
  if (FStatusBar && Index < static_cast<int32_t>(FPanels.size()))
    FStatusBar->SetPanelText(FFirstPanel + Index, Text);
}

void TDrawingTool::ShowIdlePanels() {
  for (size_t i = 0; i < FPanels.size(); ++i)
    SetPanelText(static_cast<int32_t>(i), FPanels[i].Idle);
}

// With a border of 20 and a plan 1000 wide, X may run from 20 to 980; without a plan box no point
// qualifies.
bool TDrawingTool::InDrawingArea(int32_t X, int32_t Y) const {
  const TPlanBox* box = PlanBox();
  return box && PointInRect(X, Y, FBorder, FBorder, box->PlanWidth() - FBorder,
                            box->PlanHeight() - FBorder);
}

// Needs a plan box; both callers check for one first.
TRect TDrawingTool::ViewOnScreen() const {
  const TPlanBox& box = *PlanBox();
  const TRect client = box.ClientRect();
  const TPoint topLeft = box.ClientToScreen({0, 0});
  const TPoint bottomRight = box.ClientToScreen({client.Width(), client.Height()});
  return {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}

bool TDrawingTool::CursorInView() const {
  if (!PlanBox()) return false;
  const TRect view = ViewOnScreen();
  const TPoint cursor = PlanBox()->CursorPos();
  return PointInRect(cursor.X, cursor.Y, view.Left, view.Top, view.Right, view.Bottom);
}

bool TDrawingTool::WatchCursor() {
  const bool inside = CursorInView();
  // Only starts the timer; AutoScroll stops it when the cursor returns, EndPress when the press
  // ends.
  if (!inside) FScrollTimer->SetEnabled(true);
  return inside;
}

void TDrawingTool::EndPress() {
  FPressed = false;
  FScrollTimer->SetEnabled(false);
  ShowIdlePanels();
}

void TDrawingTool::AutoScroll() {
  TPlanBox* box = PlanBox();
  if (!box) return;
  if (CursorInView()) {
    FScrollTimer->SetEnabled(false);
    box->Redraw();
    return;
  }
  // With scrolling off the timer keeps ticking, just to catch the cursor's return.
  if (!FScrolling) return;
  const TRect view = ViewOnScreen();
  const TPoint cursor = box->CursorPos();
  // Twice the distance past the edge: the further out, the faster.
  auto step = [](int32_t at, int32_t low, int32_t high) {
    // In a view from 100 to 500, a cursor at 515 gives 30 and one at 90 gives -20.
    if (at > high) return 2 * (at - high);
    if (at < low) return 2 * (at - low);
    return 0;
  };
  box->SetHorzScrollPos(box->HorzScrollPos() + step(cursor.X, view.Left, view.Right));
  box->SetVertScrollPos(box->VertScrollPos() + step(cursor.Y, view.Top, view.Bottom));
}

void TDrawingTool::DrawMarker(TPlanPoint P) {
  TPlanBox* box = PlanBox();
  if (box) DrawNode(box->Canvas(), P.X, P.Y, box->PixPerMetre(), FPreviewNode);
}

void TDrawingTool::DrawPreviewLine(TPlanPoint A, TPlanPoint B) {
  TPlanBox* box = PlanBox();
  if (box) DrawLine(box->Canvas(), A.X, A.Y, B.X, B.Y, box->PixPerMetre(), FPreviewPen);
}

void TDrawingTool::Redraw() {
  if (PlanBox()) PlanBox()->Redraw();
}

// The label pointers are kept, not the text, so the strings must outlive the tool.
TBoxDragTool::TBoxDragTool(const char* XLabel, const char* YLabel)
    : FXLabel(XLabel), FYLabel(YLabel) {}

void TBoxDragTool::Activate() {
  TDrawingTool::Activate();
  // 30000 mm reads as 3000 cm, and the plus signs add slack to the panel width.
  AddPanels({{CentimetreText(FXLabel, 30000) + "+++", CentimetreText(FXLabel, 0)},
             {CentimetreText(FYLabel, 30000) + "+++", CentimetreText(FYLabel, 0)}});
}

void TBoxDragTool::MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                             int32_t& Y) {
  TDrawingTool::MouseDown(Sender, Button, Shift, X, Y);
  if (Button != TMouseButton::mbLeft || !Storage()) return;
  TContours& contours = Storage()->Contours();
  FSavedContour = contours.CurrentContour();
  if (!InDrawingArea(X, Y)) return;
  FNewContour = contours.FindFreeContour();
  if (FNewContour == 0) return;
  // Made current now so that the release adds its points there; FSavedContour lets a cancel go
  // back.
  contours.SelectContour(FNewContour);
  FPressed = true;
  FStartPoint = FEndPoint = {X, Y};
  DrawShape(FStartPoint, FEndPoint);
  FValid = FShown = true;
}

void TBoxDragTool::MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) {
  TDrawingTool::MouseMove(Sender, Shift, X, Y);
  if (!FPressed) return;
  // WatchCursor comes first because it must run even when the position is invalid: it starts the
  // scroll timer.
  FValid = WatchCursor() && InDrawingArea(X, Y);
  // Erasing needs the old end point, so this comes before FEndPoint changes.
  if (FShown) DrawShape(FStartPoint, FEndPoint);
  FEndPoint = {X, Y};
  if (FValid) {
    DrawShape(FStartPoint, FEndPoint);
    SetPanelText(0, CentimetreText(FXLabel, std::abs(FEndPoint.X - FStartPoint.X)));
    SetPanelText(1, CentimetreText(FYLabel, std::abs(FEndPoint.Y - FStartPoint.Y)));
  } else {
    ShowIdlePanels();
  }
  FShown = FValid;
}

void TBoxDragTool::CancelGesture() {
  // Must precede the base call, which clears FPressed.
  if (FPressed && Storage()) Storage()->Contours().SelectContour(FSavedContour);
  TDrawingTool::CancelGesture();
}

bool TBoxDragTool::EndDrag() {
  if (!FPressed) return false;
  EndPress();
  // FValid dates from the press or the last move, not from the release position.
  return FValid;
}
