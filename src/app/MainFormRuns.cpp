// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's work off its thread: layouts and placement searches of the plan session,
// their progress in the status bar and Esc to stop them.
#include <QKeyEvent>
#include <QProgressBar>
#include <QWindow>
#include <functional>

#include "app/MainForm.h"
#include "app/ToolBtn.h"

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

} // namespace

void TMainForm::BeginRun(TRunKind Kind, std::unique_ptr<TPlanJob> Job) {
  if (Kind == TRunKind::Search && FRunKind == TRunKind::Layout) FRelayout = true;
  StopRun();
  FRunKind = Kind;
  FRun = new TPlanRun(std::move(Job), this);
}

void TMainForm::ShowRun(const QString& Format, const QString& Note) {
  if (!FRun || FRunProgress) return;
  FRunProgress = new QProgressBar;
  FRunProgress->setFormat(Format);
  if (FRunKind == TRunKind::Layout) {
    // A layout tells no progress: the bar only shows that it runs.
    FRunProgress->setRange(0, 0);
  } else {
    FRunProgress->setRange(0, 100);
  }
  // Room for the longest text on one line; the messages go to the note beside the panels, so
  // the coordinates stay in view.
  FRunProgress->setMinimumWidth(
      FRunProgress->fontMetrics().horizontalAdvance(QString(Format).replace("%p", "100")) + 24);
  StatusBar1->addPermanentWidget(FRunProgress);
  if (!Note.isEmpty()) StatusBar1->ShowNote(Note, 0);
  FRunCancel = new TEscFilter(this, [this] {
    if (FRun) FRun->Cancel();
  });
  windowHandle()->installEventFilter(FRunCancel);
  connect(FRun, &TPlanRun::Progressed, FRunProgress, &QProgressBar::setValue);
}

void TMainForm::StopRun() {
  if (!FRun) return;
  const bool search = FRunKind == TRunKind::Search;
  FRun->disconnect(this);
  FRun->Cancel();
  // Later: it may be the one sending the signal that brought us here. It does not wait for its
  // thread, which stops on its own.
  FRun->deleteLater();
  FRun = nullptr;
  FRunKind = TRunKind::None;
  delete FRunProgress;
  FRunProgress = nullptr;
  delete FRunCancel;
  FRunCancel = nullptr;
  if (search) StatusBar1->ShowNote("", 0);
}

void TMainForm::StartLayout(TLayoutOrder Order) {
  FRelayout = false;
  FLayoutOrder = Order;
  if (FHooks.LayoutStarted) FHooks.LayoutStarted();
  BeginRun(TRunKind::Layout, TPlanJob::LayOut(Session1, Order));
  connect(FRun, &TPlanRun::Finished, this, &TMainForm::LayoutFinished);
  // A small plan is laid out before the window draws again, as if on its own thread.
  if (FRun->FinishWithin(FHooks.LayoutWait)) return;
  ShowRun(tr("Раскладка…"), {});
  // Meanwhile the plan shows without its old layout.
  Redraw();
}

void TMainForm::ResumeLayout() {
  if (!FRelayout) return;
  FRelayout = false;
  if (!Storage1.LayoutCurrent()) StartLayout(FLayoutOrder);
}

void TMainForm::FinishLayout() {
  if (FRunKind == TRunKind::Layout) FRun->FinishWithin(-1);
}

void TMainForm::LayoutFinished() {
  const bool cancelled = FRun->Cancelled();
  std::string error;
  // A plan changed meanwhile keeps no layout, as after any other change.
  const bool taken = !cancelled && FRun->Job().TakeLayout(Session1, error);
  StopRun();
  if (cancelled) Note(tr("Раскладка отменена."));
  if (!error.empty()) ShowError(QString::fromStdString(error));
  if (taken && CalcBtn->Down()) SlabGrid1.WriteTotalPanels();
  Redraw();
}
