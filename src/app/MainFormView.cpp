// The main window's ways about the plan: the whole plan in view, and zooming that keeps the
// middle of the view where it is.
#include <QAction>

#include "app/MainForm.h"
#include "app/ToolBtn.h"
#include "view/ZoomFit.h"

void TMainForm::WireViewCommands() {
  // The menu's zoom keeps its steps (twice, half by integer division) about the view's centre.
  connect(ZoomInItem, &QAction::triggered, this,
          [this] { ZoomAtCentre(PlanBox1, PlanBox1.PixPerMetre() * 2); });
  connect(ZoomOutItem, &QAction::triggered, this,
          [this] { ZoomAtCentre(PlanBox1, PlanBox1.PixPerMetre() / 2); });
  FitPlanBtn->OnChange = [this](TToolBtn* b) {
    if (!b->Down()) return;
    ShowWholePlan();
    b->SetDown(false);
  };
}

void TMainForm::ShowWholePlan() {
  if (!isVisible()) {
    FFitPending = true; // the view has no size of its own yet
    return;
  }
  FFitPending = false;
  const TBounds& b = Storage1.Contours().Bounds();
  if (b.MinX <= b.MaxX && b.MinY <= b.MaxY)
    ShowArea(PlanBox1, b.MinX, b.MinY, b.MaxX, b.MaxY);
  else
    ShowArea(PlanBox1, 0, 0, PlanBox1.PlanWidth(), PlanBox1.PlanHeight());
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (FFitPending) ShowWholePlan();
}
