// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's placement commands: balanced borders at once, the cheapest placement on
// worker threads with its progress in the status bar and Esc to stop it.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QProgressBar>
#include <QString>
#include <QWindow>
#include <functional>

#include "app/MainForm.h"
#include "app/ToolBtn.h"
#include "layout/BorderRule.h"
#include "layout/PlacementCost.h"
#include "layout/ReportTable.h"

namespace {


// Esc on the window, whichever of its widgets has the focus.
class TEscFilter : public QObject {
public:
  TEscFilter(QObject* parent, std::function<void()> onEsc)
      : QObject(parent), FOnEsc(std::move(onEsc)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      FOnEsc();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

private:
  std::function<void()> FOnEsc;
};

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
  Session1.LayOut(TLayoutOrder::RunnersFirst);
  Redraw();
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
    StopPlacementRun();
    return;
  }
  if (const char* problem = PlacementProblem(Storage1)) {
    Note(Unchanged(problem));
    button->SetDown(false);
    return;
  }
  // Small searches, one a room shape, in the window's thread.
  if (PlaceOwnRoomGrids(TRoomRule::Cheapest)) return;
  StopPlacementRun();
  FPlacementRun = new TPlacementRun(Storage1, this);
  FPlacementProgress = new QProgressBar;
  FPlacementProgress->setRange(0, 100);
  FPlacementProgress->setFormat(tr("Оптимально: %p%"));
  // Room for the longest text on one line; the messages go to the note beside the panels, so
  // the coordinates stay in view.
  FPlacementProgress->setMinimumWidth(
      FPlacementProgress->fontMetrics().horizontalAdvance(tr("Оптимально: 100%")) + 24);
  StatusBar1->addPermanentWidget(FPlacementProgress);
  StatusBar1->ShowNote(tr("Поиск оптимального смещения плитки… (Esc — отмена)"), 0);
  FPlacementCancel = new TEscFilter(this, [this] {
    if (FPlacementRun) FPlacementRun->Cancel();
  });
  windowHandle()->installEventFilter(FPlacementCancel);
  connect(FPlacementRun, &TPlacementRun::Progressed, FPlacementProgress, &QProgressBar::setValue);
  connect(FPlacementRun, &TPlacementRun::Finished, this, &TMainForm::PlacementFinished);
}

void TMainForm::StopPlacementRun() {
  if (!FPlacementRun) return;
  FPlacementRun->disconnect(this);
  FPlacementRun->Cancel();
  // Later: it may be the one sending the signal that brought us here. It does not wait for its
  // threads, which stop on their own.
  FPlacementRun->deleteLater();
  FPlacementRun = nullptr;
  delete FPlacementProgress;
  FPlacementProgress = nullptr;
  delete FPlacementCancel;
  FPlacementCancel = nullptr;
  StatusBar1->ShowNote("", 0);
}

void TMainForm::PlacementFinished() {
  const std::optional<TPlacement> found = FPlacementRun->Result();
  const bool outOfMemory = FPlacementRun->OutOfMemory();
  const bool fixturesBlock = FPlacementRun->FixturesBlock();
  // Compared before the run goes: a plan edited meanwhile gets no placement of the old one.
  const bool samePlan = FPlacementRun->Plan() == TPlanCopy::Of(Storage1);
  StopPlacementRun();
  QString message;
  if (!found && outOfMemory) {
    message = tr("Для поиска оптимального смещения не хватило памяти: плитка не сдвинута.");
  } else if (!found && fixturesBlock) {
    message = tr("Ни одно смещение не оставляет светильники на целых плитках: плитка не сдвинута.");
  } else if (!found) {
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
  if (!found || !samePlan) BestBtn->SetDown(false);
  Note(message);
}
