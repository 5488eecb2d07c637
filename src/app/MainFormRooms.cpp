// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's room grids: every room with a grid of its own, or the active contour's room;
// their snaps, placements and mains.
#include <QAction>
#include <QStringList>
#include <memory>

#include "app/MainForm.h"
#include "app/ToolBtn.h"
#include "platform/Translate.h"

namespace {

// The room the contour belongs to, -1 for none.
int32_t RoomOfContour(const std::vector<TRoom>& rooms, int32_t contour) {
  for (size_t i = 0; i < rooms.size(); ++i)
    for (int32_t n : rooms[i].Contours)
      if (n == contour) return static_cast<int32_t>(i);
  return -1;
}

// The rooms by their outer contours, for a note.
QString RoomList(const std::vector<int32_t>& rooms) {
  QStringList names;
  for (int32_t r : rooms)
    names << QString::number(r);
  return names.join(QStringLiteral(", "));
}

} // namespace

// The rooms a snap or placement acts on: the active contour's room when it has a grid of its
// own, otherwise every room that has one.
std::vector<int32_t> TMainForm::RoomsToPlace() const {
  const TRoomGrids& grids = Storage1.RoomGrids();
  const std::vector<TRoom> rooms = FindRooms(Storage1.Contours());
  const int32_t room = RoomOfContour(rooms, Storage1.Contours().ActiveContour());
  if (room >= 0 && grids.count(rooms[static_cast<size_t>(room)].Outer()))
    return {rooms[static_cast<size_t>(room)].Outer()};
  std::vector<int32_t> all;
  for (const TRoom& r : rooms)
    if (grids.count(r.Outer())) all.push_back(r.Outer());
  return all;
}

// The corner or sides snap down: the rooms it acts on snap by it at every layout; up: those
// snapping by it stay where it put them. The plan's own grid follows the button as ever.
void TMainForm::SnapOwnRoomGrids(TRoomRule Rule, bool On, bool LayOut) {
  TRoomGrids grids = Storage1.RoomGrids();
  for (int32_t room : RoomsToPlace()) {
    TRoomGrid& g = grids.at(room);
    if (On)
      g.Rule = Rule;
    else if (g.Rule == Rule)
      g.Rule = TRoomRule::Manual;
  }
  if (grids == Storage1.RoomGrids()) return;
  Storage1.SetRoomGrids(std::move(grids));
  if (LayOut) StartLayout(TLayoutOrder::RunnersFirst);
}

// The active contour's room's main runners along Y, or along X, as a way of its own.
void TMainForm::OwnMainsForSelected(bool AlongY) {
  const std::vector<TRoom> rooms = FindRooms(Storage1.Contours());
  const int32_t room = RoomOfContour(rooms, Storage1.Contours().ActiveContour());
  if (room < 0) return;
  const int32_t outer = rooms[static_cast<size_t>(room)].Outer();
  const auto g = Storage1.RoomGrids().find(outer);
  if (g == Storage1.RoomGrids().end()) return;
  TRoomGrid grid = g->second;
  grid.Mains = RoomMainsFor(AlongY ? TMainsDirection::mdAlongY : TMainsDirection::mdAlongX,
                            Storage1.Mains());
  Storage1.SetRoomGrid(outer, grid);
  CalcBtn->SetDown(false);
  StartLayout(TLayoutOrder::RunnersFirst);
}

// The rule of the snap button that is down; none down: the grid stays where it is.
TRoomRule TMainForm::CurrentRoomRule() const {
  if (SnapCornerBtn->Down()) return TRoomRule::Corner;
  if (SnapSidesBtn->Down()) return TRoomRule::Sides;
  if (SnapCenterBtn->Down()) return TRoomRule::Centre;
  if (BestBtn->Down()) return TRoomRule::Cheapest;
  return TRoomRule::Manual;
}

void TMainForm::ShowRoomGridMarks() {
  const std::vector<TRoom> rooms = FindRooms(Storage1.Contours());
  const TRoomGrids& grids = Storage1.RoomGrids();
  bool all = !rooms.empty();
  for (const TRoom& r : rooms)
    all = all && grids.count(r.Outer());
  RoomGridsItem->setEnabled(!rooms.empty());
  RoomGridsItem->setChecked(all);
  const int32_t room = RoomOfContour(rooms, Storage1.Contours().ActiveContour());
  OwnGridItem->setEnabled(room >= 0);
  const auto own = room >= 0 ? grids.find(rooms[static_cast<size_t>(room)].Outer()) : grids.end();
  OwnGridItem->setChecked(own != grids.end());
  RoomMainsItem->setEnabled(own != grids.end());
  RoomMainsItem->setChecked(own != grids.end() &&
                            MainsOf(own->second, Storage1.Mains()) == TMainsDirection::mdAlongY);
}

// The rooms' grids by the rule: at once, or for the cheapest on a thread of its own, when Apply
// gets them only if the plan is still the one searched.
void TMainForm::FindRoomGrids(TRoomRule Rule, std::vector<int32_t> Only,
                              std::function<void(const TRoomPlacements&)> Apply) {
  // The user asked for the rooms' own grids: no comparison with one grid for the plan.
  if (Rule != TRoomRule::Cheapest) {
    Apply(Session1.FindRoomPlacements(Rule, nullptr, false, Only));
    return;
  }
  auto found = std::make_shared<TRoomPlacements>();
  BeginRun(TRunKind::Search,
           std::make_unique<TPlanJob>(
               Session1, [found, only = std::move(Only)](TPlanSession& plan, TSearchControl& c) {
                 *found = plan.FindRoomPlacements(TRoomRule::Cheapest, &c, false, only);
               }));
  ShowRun(tr("Сетки комнат: %p%"), tr("Поиск сеток комнат… (Esc — отмена)"));
  connect(FRun, &TPlanRun::Finished, this, [this, found, apply = std::move(Apply)] {
    const bool cancelled = FRun->Cancelled();
    const bool samePlan = FRun->Job().SamePlan(Storage1);
    StopRun();
    if (cancelled)
      Note(tr("Поиск сеток комнат отменен: сетки не изменены."));
    else if (!samePlan)
      Note(tr("План изменился во время поиска: сетки не изменены."));
    else {
      apply(*found);
      if (!found->FixturesBlock.empty())
        Note(tr("Сетка не изменена в комнатах, где ни одно смещение не оставляет светильники на "
                "целых плитках: %1.")
                 .arg(RoomList(found->FixturesBlock)));
    }
    ResumeLayout();
  });
}

// On: each room its own grid, placed room by room by the current rule; off: one grid again.
void TMainForm::RoomGridsForAll(bool On) {
  if (!On) {
    Storage1.SetRoomGrids({});
    CalcBtn->SetDown(false);
    StartLayout(TLayoutOrder::RunnersFirst);
    return;
  }
  FindRoomGrids(CurrentRoomRule(), {}, [this](const TRoomPlacements& found) {
    if (found.Problem) {
      Note(tr("Сетки комнат не заданы: %1.")
               .arg(QString::fromStdString(Tr("TPlacementSearch", found.Problem))));
      return;
    }
    if (!found.Grids) {
      Note(tr("Для поиска сеток комнат не хватило памяти: сетки не заданы."));
      return;
    }
    Storage1.SetRoomGrids(*found.Grids);
    CalcBtn->SetDown(false);
    StartLayout(TLayoutOrder::RunnersFirst);
  });
}

// The active contour's room gets a grid of its own, placed by the current rule, or follows the
// plan's grid again.
void TMainForm::OwnGridForSelected(bool On) {
  const std::vector<TRoom> rooms = FindRooms(Storage1.Contours());
  const int32_t room = RoomOfContour(rooms, Storage1.Contours().ActiveContour());
  if (room < 0) return;
  const int32_t outer = rooms[static_cast<size_t>(room)].Outer();
  if (!On) {
    Storage1.ClearRoomGrid(outer);
    CalcBtn->SetDown(false);
    StartLayout(TLayoutOrder::RunnersFirst);
    return;
  }
  FindRoomGrids(CurrentRoomRule(), {outer}, [this, outer](const TRoomPlacements& found) {
    if (!found.Grids || !found.Grids->count(outer)) {
      Note(found.Problem ? tr("Сетка комнаты не задана: %1.")
                               .arg(QString::fromStdString(Tr("TPlacementSearch", found.Problem)))
                         : tr("Сетка комнаты не задана."));
      return;
    }
    Storage1.SetRoomGrid(outer, found.Grids->at(outer));
    CalcBtn->SetDown(false);
    StartLayout(TLayoutOrder::RunnersFirst);
  });
}

// With rooms on grids of their own, "По центру" and "Оптимально" place those grids, room by room
// (the selected one, or all of them); the plan's grid, under the other rooms, stays. False when no
// room has a grid of its own.
bool TMainForm::PlaceOwnRoomGrids(TRoomRule Rule) {
  if (Storage1.RoomGrids().empty()) return false;
  FindRoomGrids(Rule, RoomsToPlace(), [this](const TRoomPlacements& found) {
    if (!found.Grids) {
      Note(found.Problem ? tr("Сетки комнат не изменены: %1.")
                               .arg(QString::fromStdString(Tr("TPlacementSearch", found.Problem)))
                         : tr("Для поиска сеток комнат не хватило памяти: сетки не изменены."));
      return;
    }
    TRoomGrids grids = Storage1.RoomGrids();
    for (int32_t room : RoomsToPlace())
      if (const auto f = found.Grids->find(room); f != found.Grids->end()) grids[room] = f->second;
    Storage1.SetRoomGrids(std::move(grids));
    CalcBtn->SetDown(false);
    StartLayout(TLayoutOrder::RunnersFirst);
  });
  return true;
}
