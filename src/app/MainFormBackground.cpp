// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's background drawing: opened under the plan, shown or hidden, its rooms found.
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QMenu>

#include <algorithm>
#include <new>

#include "app/DxfLayersForm.h"
#include "app/DxfRoomsForm.h"
#include "app/MainForm.h"
#include "app/ToolBtn.h"
#include "cad/DxfExport.h"
#include "cad/DxfPlan.h"
#include "layout/SlabGrid.h"
#include "tools/TypedCntr.h"

namespace {

// The layers a background shows at first: those the drawing shows; of ours, the contours.
std::vector<std::string> ShownLayers(const TDxfDrawing& d) {
  return d.FromKavelund ? std::vector<std::string>{DxfContourLayer} : VisibleLayers(d);
}

// The result runs parallel to d.Layers: with layers A, B, C and the names C, A it is true, false,
// true. A name the drawing doesn't have is ignored, so a stored choice still works on a file that
// has lost layers.
std::vector<bool> LayerFlags(const TDxfDrawing& d, const std::vector<std::string>& names) {
  std::vector<bool> flags(d.Layers.size(), false);
  for (size_t i = 0; i < d.Layers.size(); ++i)
    flags[i] = std::find(names.begin(), names.end(), d.Layers[i].Name) != names.end();
  return flags;
}

TDxfPlacement PlacementOf(const TPlanBackground& b) {
  return {b.DX, b.DY};
}

} // namespace

void TMainForm::SetUpBackground() {
  Backdrop1.SetPlanBox(&PlanBox1);
  RoomPick1.SetPlanBox(&PlanBox1);
  RoomPick1.SetStorage(&Storage1);
  RoomPick1.OnPick = [this](int32_t x, int32_t y) { DoPickRoom(x, y); };
}

// The room pick and the fixture tool are menu items without buttons, so the button group can't
// switch them off. When a button of group 2 goes down, unchecking their marks fires toggled, and
// that runs their own switching off.
void TMainForm::BackgroundToolChanged(TToolBtn* button) {
  if (button->GroupIndex() == 2 && button->Down() && RoomPickItem->isChecked())
    RoomPickItem->setChecked(false);
  if (button->GroupIndex() == 2 && button->Down() && FixtureItem->isChecked())
    FixtureItem->setChecked(false);
  // Worked out afresh on each call, also when a button goes up, so snapping ends with the last
  // tool that places or moves points.
  Backdrop1.Snapping = PolyCntrBtn->Down() || RectCntrBtn->Down() || ElpsCntrBtn->Down() ||
                       AddPntBtn->Down() || ChngPntsBtn->Down();
}

// Behind the grid in the mouse lists, so that a point of the drawing wins over a grid point.
void TMainForm::ActivateBackdrop() {
  Backdrop1.Deactivate();
  Backdrop1.Activate();
  // The grid is taken out and put back only if it is on; otherwise this would switch on a grid the
  // user has off.
  if (GridBtn->Down()) {
    StepGrid1.Deactivate();
    StepGrid1.Activate();
  }
}

// Neither marks the plan as unsaved nor redraws; the remove command does both after this call.
void TMainForm::DropBackground() {
  Storage1.Background = {};
  FBackgroundDrawing.reset();
  FRooms.clear();
  FRoomsFound = false;
  Backdrop1.Deactivate();
  Backdrop1.Clear();
  if (ShowBackgroundItem) {
    ShowBackgroundItem->setEnabled(false);
    RemoveBackgroundItem->setEnabled(false);
  }
}

void TMainForm::ShowBackground(std::shared_ptr<const TDxfDrawing> Read) {
  // A copy, because setChecked below can run the item's command, which writes to
  // Storage1.Background while this method is still working from it.
  const TPlanBackground b = Storage1.Background;
  FBackgroundDrawing.reset();
  FRooms.clear();
  FRoomsFound = false;
  Backdrop1.Deactivate();
  Backdrop1.Clear();
  // Goes by the record, not by whether the file opens: a background whose drawing can't be read
  // can still be removed from the menu.
  const bool any = !b.Empty();
  ShowBackgroundItem->setEnabled(any);
  RemoveBackgroundItem->setEnabled(any);
  if (!any) return;
  ShowBackgroundItem->setChecked(!b.Hidden);
  try {
    // A drawing handed in is used as it is; without one the file is read from the stored path. The
    // clamp keeps a stored unit number within 0 to 4 before the cast, so 7 becomes 4.
    std::shared_ptr<const TDxfDrawing> d =
        Read ? std::move(Read)
             : std::make_shared<TDxfDrawing>(ReadDxfFile(
                   b.Path, {static_cast<TDxfUnits>(std::clamp(b.Units, 0, 4))}));
    FBackgroundLayers = LayerFlags(*d, b.Layers);
    const TDxfBackdrop lines = BackdropOf(*d, FBackgroundLayers, PlacementOf(b));
    Backdrop1.SetLines(lines.Lines, lines.Points);
    Backdrop1.SetHidden(b.Hidden);
    // Set after the lines are in place, so a failed read leaves it null and BackgroundRooms can
    // say the drawing isn't open.
    FBackgroundDrawing = std::move(d);
    ActivateBackdrop();
  } catch (const EInOutError& e) {
    ShowError(tr("Чертеж подложки не открыт: ") + QString::fromStdString(e.what()));
  } catch (const std::bad_alloc&) {
    Backdrop1.Clear();
    ShowError(tr("Чертеж подложки не открыт: не хватает памяти, чтобы показать его"));
  }
}

void TMainForm::DoOpenBackground() {
  ToolsOff();
  const QString path = AskPath(DxfOpenDialog, false);
  if (path.isEmpty()) return;
  const std::string name = path.toStdString();
  // Everything up to the storing of b works on locals, so a cancelled dialog or a failed read
  // leaves the present background as it was.
  TDxfDrawing drawing;
  if (!FileCommand([&] { drawing = ReadDxfFile(name); })) return;
  std::vector<std::string> layers = ShownLayers(drawing);
  TDxfUnits units = drawing.Units;
  bool chosen = false;
  AsDialog([&] { chosen = DxfLayersForm(this, drawing, layers, units, &FHooks); });
  if (!chosen) return;
  // The units are applied during reading, so a different choice needs the file read a second time.
  if (units != drawing.Units && !FileCommand([&] { drawing = ReadDxfFile(name, {units}); }))
    return;
  TPlanBackground b;
  // An absolute path doesn't depend on the working directory, and it lets the same file be
  // recognised by comparing paths below.
  b.Path = QFileInfo(path).absoluteFilePath().toStdString();
  b.Units = static_cast<int32_t>(units);
  b.Layers = layers;
  // The same drawing again keeps its place, so the rooms already taken stay on its walls.
  const TPlanBackground& old = Storage1.Background;
  const TDxfPlacement at =
      !old.Empty() && old.Path == b.Path && old.Units == b.Units
          ? PlacementOf(old)
          : LinePlacement(drawing, LayerFlags(drawing, layers), Storage1.GridWidth());
  b.DX = at.DX;
  b.DY = at.DY;
  Storage1.Background = b;
  Storage1.Saved = false;
  ShowBackground();
  // An empty plan grows to the drawing, as far as plans go.
  if (Storage1.Contours().ContourCount(0) == 0 && !Backdrop1.Empty()) {
    int32_t extent = 0;
    for (const auto& line : Backdrop1.Lines())
      for (const TPlanPoint& p : line)
        extent = std::max({extent, p.X, p.Y});
    const int32_t size = SmallestPlanSize(std::min(extent, DxfPlanLimit));
    // The plan only grows here. The index fits a size list in steps of 5000 starting at 5000:
    // 20000 gives 3. Setting the index from code doesn't emit activated, so the width and height
    // are set by hand.
    if (size > PlanBox1.PlanWidth()) {
      PlanSizeBox->setCurrentIndex(size / 5000 - 1);
      PlanBox1.SetPlanWidth(size);
      PlanBox1.SetPlanHeight(size);
    }
  }
  ShowWholePlan();
  Redraw();
}

// Finds the rooms on first need and keeps them. Null means the user has already been told why. The
// pointer leads to FRooms itself, so it holds until the background changes or the rooms are
// searched again.
const std::vector<TDxfRoom>* TMainForm::BackgroundRooms() {
  if (!FBackgroundDrawing) {
    Note(Storage1.Background.Empty() ? tr("Нет чертежа подложки: откройте его командой «Чертеж "
                                       "подложкой…»")
                                     : tr("Чертеж подложки не открыт"));
    return nullptr;
  }
  if (!FRoomsFound) {
    try {
      FRooms = FindRooms(*FBackgroundDrawing, FBackgroundLayers, RoomOptions);
    } catch (const EInOutError& e) {
      ShowError(QString::fromStdString(e.what()));
      return nullptr;
    } catch (const std::bad_alloc&) {
      ShowError(tr("Не хватает памяти, чтобы найти комнаты чертежа подложки"));
      return nullptr;
    }
    // A flag apart from FRooms, since finding no rooms is a valid result too. A failed search
    // doesn't get here and is tried again next time.
    FRoomsFound = true;
  }
  return &FRooms;
}

// Every check comes before the first contour is added, so a refused room leaves the plan's
// contours as they were.
bool TMainForm::AddRoom(const TDxfRoom& room) {
  const std::vector<std::vector<TPlanPoint>> contours =
      RoomContours(room, PlacementOf(Storage1.Background));
  if (contours.empty()) {
    Note(tr("Комната лежит вне плана"));
    return false;
  }
  // The plan's limits, as the import has them.
  for (const auto& points : contours)
    for (const TPlanPoint& p : points)
      if (p.X < 0 || p.Y < 0 || p.X > DxfPlanLimit || p.Y > DxfPlanLimit) {
        Note(tr("Комната выходит за пределы наибольшего плана ") +
             QString::number(DxfPlanLimit / 1000) + " × " + QString::number(DxfPlanLimit / 1000) +
             tr(" м"));
        return false;
      }
  TContours& c = Storage1.Contours();
  // A room taken before is not taken twice.
  int32_t free = 0;
  {
    TKeepCurrentContour keep(c);
    for (int32_t n = 1; n <= TContours::MaxContour; ++n) {
      if (c.ContourCount(n) == 0) {
        ++free;
        continue;
      }
      c.SelectContour(n);
      std::vector<TPlanPoint> points(static_cast<size_t>(c.PointCount()));
      for (int32_t i = 0; i < c.PointCount(); ++i)
        c.GetPoint(i, points[static_cast<size_t>(i)]);
      // An exact match of the points in their order: a room that was moved or edited after being
      // taken counts as a different one.
      if (points == contours[0]) {
        Note(tr("Эта комната уже есть на плане"));
        return false;
      }
    }
  }
  // Each outline needs a contour of its own: a room with two columns takes three.
  if (free < static_cast<int32_t>(contours.size())) {
    Note(tr("Свободных контуров не хватает для комнаты с ее колоннами"));
    return false;
  }
  for (const auto& points : contours)
    AddTypedContour(c, points);
  FitPlanSize();
  return true;
}

void TMainForm::DoPickRoom(int32_t x, int32_t y) {
  const std::vector<TDxfRoom>* rooms = BackgroundRooms();
  if (!rooms) return;
  const int i = RoomAt(*rooms, PlacementOf(Storage1.Background).Back(x, y));
  if (i < 0) {
    Note(tr("Здесь нет комнаты, замкнутой стенами"));
    return;
  }
  if (AddRoom((*rooms)[static_cast<size_t>(i)])) Redraw();
}

void TMainForm::DoAllRooms() {
  // ToolsOff also runs while the room pick is being switched on, so it can't be relied on to clear
  // this mark.
  if (RoomPickItem->isChecked()) RoomPickItem->setChecked(false);
  ToolsOff();
  const std::vector<TDxfRoom>* rooms = BackgroundRooms();
  if (!rooms) return;
  if (rooms->empty()) {
    Note(tr("В чертеже подложки не найдено комнат, замкнутых стенами"));
    return;
  }
  std::vector<bool> ticked;
  bool chosen = false;
  AsDialog([&] { chosen = DxfRoomsForm(this, *rooms, ticked, &FHooks); });
  if (!chosen) return;
  // A refused room doesn't stop the others, and the plan is redrawn once after the last.
  for (size_t i = 0; i < rooms->size() && i < ticked.size(); ++i)
    if (ticked[i]) AddRoom((*rooms)[i]);
  Redraw();
}
