// SPDX-License-Identifier: GPL-3.0-or-later
// The tile-offset tool's drag, grid preview, status panels and layout on release.
#include "tools/SlabGridTool.h"

#include <algorithm>
#include <climits>

#include "layout/GridPlacement.h"
#include "layout/ReportTable.h"
#include "model/Storage.h"
#include "model/TypesDef.h"
#include "platform/Translate.h"

namespace {

// The panel templates; the "+++" leaves a margin.
const char* const PanelTemplates[4] = {KV_TRANSLATE_NOOP("TSlabGridTool", "Отступ слева: 3000 см.+++"), KV_TRANSLATE_NOOP("TSlabGridTool", "Отступ справа: 3000 см.+++"),
                                       KV_TRANSLATE_NOOP("TSlabGridTool", "Плиток: 1000,00 м2.+++"), KV_TRANSLATE_NOOP("TSlabGridTool", "Направляющих: 10000 м/п.+++")};

} // namespace

// In 64 bits: a hand-edited plan file may hold offsets near the ends of the 32-bit range.
int32_t ShiftOffset(int32_t Offset, int32_t Delta, int32_t Grid) {
  // For a positive Grid the result lies in 0..Grid-1. With a grid of 600, 590 + 20 = 610 wraps to
  // 10, while 5 - 10 = -5 keeps its remainder of -5 and is lifted to 595.
  int64_t v = int64_t(Offset) + Delta;
  v -= v / Grid * Grid; // C++ division truncates, as Trunc does
  if (v < 0) v += Grid;
  return static_cast<int32_t>(v);
}

TSlabGridTool::TSlabGridTool() {
  FHooks = HookBit(TToolHook::thMouseDown) | HookBit(TToolHook::thMouseUp) |
           HookBit(TToolHook::thMouseMove);
}

TSlabGrid& TSlabGridTool::Engine() {
  // Set again on each call, so the engine works with the tool's present storage and plan box;
  // without a plan box it keeps its earlier width.
  FEngine.SetStorage(Storage());
  FEngine.SetHasPlanBox(PlanBox() != nullptr);
  if (PlanBox()) FEngine.SetPlanWidth(PlanBox()->PlanWidth());
  return FEngine;
}

TSlabGridTool::~TSlabGridTool() {
  SetReference(this, FStatusBar, static_cast<TStatusBar*>(nullptr));
}

void TSlabGridTool::Notification(TComponent* AComponent, TOperation Operation) {
  TToolItem::Notification(AComponent, Operation);
  if (Operation == TOperation::opRemove && AComponent == FStatusBar) FStatusBar = nullptr;
}

TOffsets TSlabGridTool::ShownOffsets() const {
  const TStorage& s = *Storage();
  const TRoomGrids& grids = s.RoomGrids();
  // A dragged room comes first. Otherwise the active contour is sought among all contours of each
  // room, since grids are keyed by the outer one. A room without a grid shows the plan's offsets.
  int32_t room = FRoom;
  if (!room && !grids.empty())
    for (const TRoom& r : FindRooms(s.Contours()))
      for (int32_t n : r.Contours)
        if (n == s.Contours().ActiveContour()) room = r.Outer();
  const auto g = grids.find(room);
  if (g != grids.end()) return {g->second.XOffset, g->second.YOffset};
  return {s.XOffset(), s.YOffset()};
}

std::string TSlabGridTool::LeftText() const {
  return Tr("TSlabGridTool", "Отступ слева: ") + std::to_string(ShownOffsets().X / 10) + Tr("TSlabGridTool", " см.");
}

std::string TSlabGridTool::TopText() const {
  return Tr("TSlabGridTool", "Отступ сверху: ") + std::to_string(ShownOffsets().Y / 10) + Tr("TSlabGridTool", " см.");
}

// The tiled area in square metres, two decimals, cut off.
std::string TSlabGridTool::SlabText() const {
  TStorage& s = *Storage();
  // The first factor is widened so that the product runs in 64 bits: 5966 tiles of 600 x 600 mm
  // already pass the 32-bit limit. Three tiles of 595 x 595 mm make 1062075 mm2, cut to 106
  // hundredths, or 1.06 m2.
  const int64_t area =
      int64_t(s.Results().SlabCount) * s.GridWidth() * s.GridHeight() / 10000; // hundredths
  return Tr("TSlabGridTool", "Плиток: ") + FormatGeneral(double(area) / 100, DecimalSeparator) + Tr("TSlabGridTool", " м2.");
}

// The runner length in metres, one decimal, cut off.
std::string TSlabGridTool::BindText() const {
  TStorage& s = *Storage();
  const TBindsLength& l = s.BindsLength();
  // The sum is in millimetres: 11470 is cut to 114 tenths and shown as 11.4 m.
  const int64_t mm = int64_t(s.Results().BindCount(1)) * l.Bind1() +
                     int64_t(s.Results().BindCount(2)) * l.Bind2() +
                     int64_t(s.Results().BindCount(3)) * l.Bind3();
  return Tr("TSlabGridTool", "Направляющих: ") + FormatGeneral(double(mm / 100) / 10, DecimalSeparator) + Tr("TSlabGridTool", " м/п.");
}

void TSlabGridTool::WriteOffsetPanels() {
  if (!FStatusBar || !Storage()) return;
  FStatusBar->SetPanelText(FFirstPanel, LeftText());
  FStatusBar->SetPanelText(FFirstPanel + 1, TopText());
}

void TSlabGridTool::WriteTotalPanels() {
  if (!FStatusBar || !Storage()) return;
  FStatusBar->SetPanelText(FFirstPanel + 2, SlabText());
  FStatusBar->SetPanelText(FFirstPanel + 3, BindText());
}

void TSlabGridTool::Activate() {
  TToolItem::Activate();
  if (FStatusBar) {
    // The four panels go after those the bar already holds, and FFirstPanel stays their base index
    // until Deactivate.
    FFirstPanel = FStatusBar->PanelCount();
    for (int32_t i = 0; i < 4; ++i) {
      FStatusBar->AddPanel();
      FStatusBar->SetPanelWidth(FFirstPanel + i, FStatusBar->TextWidth(Tr("TSlabGridTool", PanelTemplates[i])));
    }
  }
  if (Storage()) {
    FSavedContour = Storage()->Contours().CurrentContour();
    WriteOffsetPanels();
    WriteTotalPanels();
  }
}

void TSlabGridTool::Deactivate() {
  TToolItem::Deactivate();
  // Later panels move down after each deletion, so the same index removes all four in turn.
  if (FStatusBar)
    for (int32_t i = 0; i < 4; ++i)
      FStatusBar->DeletePanel(FFirstPanel);
  if (Storage()) Storage()->Contours().SelectContour(FSavedContour);
}

void TSlabGridTool::MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                              int32_t& Y) {
  TToolItem::MouseDown(Sender, Button, Shift, X, Y);
  if (Button != TMouseButton::mbLeft) return;
  FDragging = true;
  FLastX = X;
  FLastY = Y;
  // The room under the cursor drags its own grid, when it has one.
  FRoom = 0;
  // FRoom stays 0, meaning the plan's common grid, when the press is outside every room or the
  // room has no grid of its own.
  if (TStorage* s = Storage(); s && !s->RoomGrids().empty()) {
    const std::vector<TRoom> rooms = FindRooms(s->Contours());
    const int32_t at = RoomAt(rooms, s->Contours(), {X, Y});
    if (at >= 0 && s->RoomGrids().count(rooms[static_cast<size_t>(at)].Outer())) {
      FRoom = rooms[static_cast<size_t>(at)].Outer();
      FRoomBounds = rooms[static_cast<size_t>(at)].Bounds;
    }
  }
  // FRoom must be settled by now, as it decides which grid is inverted.
  DrawGridLines();
  // The old layout stays on screen until the release; only the results go.
  if (Storage()) ClearLayout(*Storage());
}

void TSlabGridTool::MouseMove(TObject* Sender, TShiftState Shift, int32_t& X, int32_t& Y) {
  TToolItem::MouseMove(Sender, Shift, X, Y);
  if (!FDragging) return;
  // Erases the lines at the old offsets, so it has to run before the offsets change; otherwise the
  // old lines would stay on screen.
  DrawGridLines();
  if (TStorage* s = Storage(); s && FRoom) {
    // Dragged by hand, the room's grid stays where it is put.
    TRoomGrid g = s->RoomGrids().at(FRoom);
    g.XOffset = ShiftOffset(g.XOffset, X - FLastX, s->GridWidth());
    g.YOffset = ShiftOffset(g.YOffset, Y - FLastY, s->GridHeight());
    g.Rule = TRoomRule::Manual;
    s->SetRoomGrid(FRoom, g);
  } else if (s) {
    s->SetXOffset(ShiftOffset(s->XOffset(), X - FLastX, s->GridWidth()));
    s->SetYOffset(ShiftOffset(s->YOffset(), Y - FLastY, s->GridHeight()));
  }
  // The offsets are updated at every move, so the next one may add only the distance covered since
  // this one.
  FLastX = X;
  FLastY = Y;
  DrawGridLines();
}

void TSlabGridTool::MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                            int32_t& Y) {
  TToolItem::MouseUp(Sender, Button, Shift, X, Y);
  // The release of any button ends the drag, just as a cancel does: the offsets reached are kept
  // and laid out.
  CancelGesture();
}

void TSlabGridTool::CancelGesture() {
  if (!FDragging) return;
  FDragging = false;
  // Erases the preview while FRoom still names the grid that was drawn; with FRoom cleared first,
  // the plan's lines would be inverted instead.
  DrawGridLines();
  FRoom = 0;
  // The press has emptied the results already.
  if (OnLayOut) {
    // With a handler set, the tool's own layout, repaint and totals below are skipped.
    OnLayOut(TLayoutOrder::RunnersFirst);
    return;
  }
  LayOut(TLayoutOrder::RunnersFirst);
  if (PlanBox()) PlanBox()->Redraw();
  WriteTotalPanels();
}

void TSlabGridTool::DrawGridLines() {
  TPlanBox* box = PlanBox();
  TStorage* s = Storage();
  if (!box || !s) return;
  TCanvas& c = box->Canvas();
  const int32_t ppm = box->PixPerMetre();
  // A line far off the plan stays far off instead of wrapping round onto it.
  auto px = [ppm](int64_t mm) {
    return MmToPixels(static_cast<int32_t>(std::clamp<int64_t>(mm, INT32_MIN, INT32_MAX)), ppm);
  };
  const int32_t w = box->PlanWidth(), h = box->PlanHeight();
  // Inverting means that a second call with the same offsets restores the pixels, which is how the
  // drag erases its lines.
  c.Pen().SetMode(TPenMode::pmNot);
  c.Pen().SetStyle(TPenStyle::psSolid);
  c.Pen().SetWidth(1);
  if (FRoom) {
    // The room's own grid, over the room only.
    const TOffsets o = ShownOffsets();
    const TGridExtent g = GridExtentAt(FRoomBounds, s->GridWidth(), s->GridHeight(), o.X, o.Y);
    for (int32_t i = 0; i <= g.Rows; ++i) {
      const int32_t y = px(int64_t(g.Top) + int64_t(i) * s->GridHeight());
      c.MoveTo(px(g.Left), y);
      c.LineTo(px(g.Right), y);
    }
    for (int32_t i = 0; i <= g.Columns; ++i) {
      const int32_t x = px(int64_t(g.Left) + int64_t(i) * s->GridWidth());
      c.MoveTo(x, px(g.Top));
      c.LineTo(x, px(g.Bottom));
    }
    c.Pen().SetMode(TPenMode::pmCopy);
    WriteOffsetPanels();
    return;
  }
  // Rounding down loses no line: a height of 9800 on a 600 grid gives 16, and the next line, at 17
  // x 600 = 10200 plus an offset of 0 or more, is beyond the plan.
  const int32_t rows = RoundHalfEven(double(h) / s->GridHeight());
  for (int32_t i = 0; i <= rows; ++i) {
    const int32_t y = px(int64_t(i) * s->GridHeight() + s->YOffset());
    c.MoveTo(0, y);
    c.LineTo(px(w), y);
  }
  const int32_t columns = RoundHalfEven(double(w) / s->GridWidth());
  for (int32_t i = 0; i <= columns; ++i) {
    const int32_t x = px(int64_t(i) * s->GridWidth() + s->XOffset());
    c.MoveTo(x, 0);
    c.LineTo(x, px(h));
  }
  // The frame is painted solid after the lines, because a line at offset 0 runs along the plan's
  // edge and inverts it. The clear brush leaves the inside of the rectangle unfilled.
  c.Pen().SetMode(TPenMode::pmCopy);
  c.Pen().SetColor(clBlack);
  c.Brush().SetStyle(TBrushStyle::bsClear);
  c.Rectangle(0, 0, px(w), px(h));
  WriteOffsetPanels();
}
