// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's placement commands: balanced borders at once, the cheapest placement through
// the plan session on its own thread, with its progress in the status bar and Esc to stop it.
#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <functional>
#include <memory>

#include "app/MainForm.h"
#include "app/ToolBtn.h"
#include "layout/BorderRule.h"
#include "layout/PlacementCost.h"
#include "layout/ReportTable.h"

namespace {

QString Unchanged(const char* problem) {
  return QCoreApplication::translate("TMainForm", "Смещение плитки не изменено: %1.")
      .arg(QCoreApplication::translate("TPlacementSearch", problem));
}

} // namespace

// What the border rule leaves at the plan's offsets.
QString TMainForm::BorderMessage() {
  return QString::fromStdString(Session1.BorderNote());
}

// As the corner snap does: the tile-offset tool off, the offsets written through the document,
// the plan laid out and shown.
void TMainForm::LayOutAt(int32_t x, int32_t y) {
  CalcBtn->SetDown(false);
  Session1.PlaceAt({x, y});
  StartLayout(TLayoutOrder::RunnersFirst);
}

void TMainForm::SnapCenter(TToolBtn* button) {
  if (button->Down() && PlaceOwnRoomGrids(TRoomRule::Centre)) {
    // The rooms' own grids centred.
  } else if (button->Down()) {
    const TPlacementFound found = Session1.FindPlacement(TPlacementRule::Centre);
    if (found.Problem) {
      Note(Unchanged(found.Problem));
    } else {
      LayOutAt(found.Placement->XOffset, found.Placement->YOffset);
      if (Storage1.Placement().MinBorder > 0) Note(BorderMessage());
    }
  }
  MenuOf(button)->setChecked(button->Down());
}

void TMainForm::BestPlacement(TToolBtn* button) {
  MenuOf(button)->setChecked(button->Down());
  if (!button->Down()) {
    // Released by hand or by another snap of the group: the search's answer is not wanted.
    if (FRunKind == TRunKind::Search) StopRun();
    return;
  }
  if (const char* problem = PlacementProblem(Storage1)) {
    Note(Unchanged(problem));
    button->SetDown(false);
    return;
  }
  // Rooms on grids of their own: those grids are searched, room by room.
  if (PlaceOwnRoomGrids(TRoomRule::Cheapest)) return;
  auto found = std::make_shared<TPlacementFound>();
  BeginRun(TRunKind::Search,
           std::make_unique<TPlanJob>(Session1, [found](TPlanSession& plan, TSearchControl& c) {
             *found = plan.FindPlacement(TPlacementRule::Cheapest, &c);
           }));
  ShowRun(tr("Оптимально: %p%"), tr("Поиск оптимального смещения плитки… (Esc — отмена)"));
  connect(FRun, &TPlanRun::Finished, this, [this, found] { PlacementFinished(*found); });
}

void TMainForm::PlacementFinished(const TPlacementFound& Found) {
  const std::optional<TPlacement>& found = Found.Placement;
  const bool cancelled = FRun->Cancelled();
  // Compared before the run goes: a plan edited meanwhile gets no placement of the old one.
  const bool samePlan = FRun->Job().SamePlan(Storage1);
  StopRun();
  QString message;
  if (!found && !cancelled && Found.OutOfMemory) {
    message = tr("Для поиска оптимального смещения не хватило памяти: плитка не сдвинута.");
  } else if (!found && !cancelled && Found.FixturesBlock) {
    message = tr("Ни одно смещение не оставляет светильники на целых плитках: плитка не сдвинута.");
  } else if (!found || cancelled) {
    message = tr("Поиск оптимального смещения отменен: плитка не сдвинута.");
  } else if (!samePlan) {
    message = tr("План изменился во время поиска: плитка не сдвинута.");
  } else {
    const bool turned = found->Mains != Storage1.Mains();
    if (turned) Storage1.SetMains(found->Mains);
    LayOutAt(found->XOffset, found->YOffset);
    if (turned) ShowTileSystem();
    message = QString(tr("Оптимально: отступ слева %1 мм, сверху %2 мм; сумма к оплате %3 руб."))
                  .arg(found->XOffset)
                  .arg(found->YOffset)
                  .arg(QLocale().toString(found->Cost.Total / 100.0, 'f', 2));
    if (Storage1.Placement().MainsAuto)
      message += found->Mains == TMainsDirection::mdAlongY ? tr(" Главные направляющие вдоль Y.")
                                                           : tr(" Главные направляющие вдоль X.");
    if (Storage1.Placement().MinBorder > 0) message += " " + BorderMessage() + ".";
  }
  // The button stays down for a placement made, like the other snaps.
  if (!found || cancelled || !samePlan) BestBtn->SetDown(false);
  ResumeLayout();
  Note(message);
}
