// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands as one table, and the bars, menus and wiring built from it.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QMenuBar>
#include <QVBoxLayout>
#include <algorithm>
#include <numbers>

#include "app/DxfRoomsForm.h"
#include "app/Icons.h"
#include "app/Language.h"
#include "app/MainForm.h"
#include "app/SettingsPaths.h"
#include "app/ToolBtn.h"
#include "view/ZoomFit.h"

namespace {

// Describes the window's commands once, in a static table, and makes the buttons, the menu items
// and their handlers by walking it. The order of calls matters: BuildBars creates the buttons,
// BuildMenus pairs them with menu items in FTwins, and WireCommands connects them last, so setting
// the starting state runs nothing. After that a menu item with a button changes the button, whose
// OnChange calls the command's Run; an item without a button calls Run directly with nullptr.
// OneShot and Replay serve the buttons that come up again by themselves.
enum class TMenuId { File, View, Tools, Params, Help };
// Where a command's button sits: the top bar, the bottom bar, or after the plan size there.
enum class TBarId { None, Top, Bottom, AfterPlanSize };

} // namespace

// One command. With a button, its menu item is the button's twin: a tool's item is checked while
// the button is down, any other item presses the button. Without one, the item runs the command.
struct TMainForm::TCommand {
  // Read only when Text is set, since a command without a text gets no menu item.
  TMenuId Menu = TMenuId::File;
  // Kept in the source language and passed through tr when the menu is built. The same goes for
  // Hint and the button's tooltip.
  const char* Text = nullptr;          // the menu item; none without
  const char* Shortcut = nullptr;      // none without
  bool Separated = false;              // a separator before the item
  // A pointer to a member, filled in by BuildMenus. It is needed where other code checks, enables
  // or reads the item.
  QAction* TMainForm::*Item = nullptr; // where the window keeps the item, if it does
  // For a command with a button this chooses the kind of twin: a mark that follows the button, or
  // an item that just presses it.
  bool Checkable = false;              // a tool's twin, or an item with a mark of its own
  // Read only for commands without a button. It lets code switch a tool off by clearing its mark,
  // as DoAllRooms does with the room pick.
  bool Toggled = false;                // runs on every change of its mark, not only the user's
  // Read only for commands without a button; undo and redo have their buttons disabled in
  // WireCommands instead.
  bool Disabled = false;               // disabled at start
  TBarId Bar = TBarId::None;
  // Should be unique on a bar, as std::sort leaves equal slots in no particular order. The button
  // after the plan size doesn't use it.
  int Slot = 0; // the place on its bar, left to right
  // Moves this button and those after it on the bar, so it opens a gap between groups without
  // renumbering.
  int Gap = 0;  // pixels left free before the button
  const char* Picture = nullptr;
  // BackgroundToolChanged tests for group 2, so a new tool must join that group for the room pick
  // and the fixtures to give way to it.
  int Group = 0; // the button group; 2 holds one tool at a time
  const char* Hint = nullptr;
  // Must be set for every command that has a Bar, because the building code stores the new button
  // through it without a check.
  TToolBtn* TMainForm::*Button = nullptr; // where the window keeps the button
  // BuildBars applies it to a button, BuildMenus to the mark of an item without one. Both do so
  // before the handler is connected.
  bool Down = false;                      // down at start, without running the command
  // Zero stands for no page, and then no handler for the right button is installed.
  int OptionsPage = 0;                    // the right button opens this page of the options
  // The button's change, with the button; without a button, the item's action, with nullptr.
  void (*Run)(TMainForm& Window, TToolBtn* Button) = nullptr;
};

// In menu order; the bars take their buttons in slot order.
const std::vector<TMainForm::TCommand>& TMainForm::Commands() {
  using W = TMainForm;
  using B = TToolBtn;
  // Built on the first call and never changed, so pointers to its entries stay valid. Designated
  // initialisers must follow the order in which the fields are declared; a new field in the middle
  // of the struct has to be named at the same place here.
  static const std::vector<TCommand> commands = {
      // Файл
      {.Menu = TMenuId::File,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Создать"),
       .Shortcut = "Ctrl+N",
       .Bar = TBarId::Top,
       .Slot = 1,
       .Picture = "new",
       .Group = 2,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Создание нового файла"),
       .Button = &W::NewBtn,
       .Run = [](W& w, B* b) { w.OneShot(b, &W::DoNew); }},
      {.Menu = TMenuId::File,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Открыть"),
       .Shortcut = "Ctrl+O",
       .Bar = TBarId::Top,
       .Slot = 2,
       .Picture = "open",
       .Group = 2,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Загрузка файла"),
       .Button = &W::LoadBtn,
       .Run = [](W& w, B* b) { w.OneShot(b, &W::DoOpen); }},
      {.Menu = TMenuId::File,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Сохранить"),
       .Shortcut = "Ctrl+S",
       .Bar = TBarId::Top,
       .Slot = 3,
       .Picture = "save",
       .Group = 2,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Сохранение файла"),
       .Button = &W::SaveBtn,
       .Run = [](W& w, B* b) { w.OneShot(b, &W::DoSave); }},
      // Through the save button, so a tool that is on goes off as for every file command.
      {.Menu = TMenuId::File,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Сохранить как…"),
       .Shortcut = "Shift+Ctrl+S",
       .Item = &W::SaveAsItem,
       .Run =
           [](W& w, B*) {
             // The flag is up only during SetDown. The press runs the button's OnChange, and with
             // it the whole of DoSave, before the flag is cleared, so the next plain save doesn't
             // inherit it.
             w.FSaveAs = true;
             w.SaveBtn->SetDown(true);
             w.FSaveAs = false;
           }},
      // Through the open button, so the question about unsaved work and the tools go as for
      // Open.
      {.Menu = TMenuId::File,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Импорт DXF…"),
       .Separated = true,
       .Item = &W::ImportDxfItem,
       .Run =
           [](W& w, B*) {
             // Works as for Save As: the flag covers the one DoOpen that this press sets off and
             // is down again before the user can choose Open.
             w.FImportDxf = true;
             w.LoadBtn->SetDown(true);
             w.FImportDxf = false;
           }},
      {.Menu = TMenuId::File,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Экспорт DXF…"),
       .Item = &W::ExportDxfItem,
       .Run = [](W& w, B*) { w.DoExportDxf(); }},
      {.Menu = TMenuId::File,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Чертеж подложкой…"),
       .Item = &W::BackgroundItem,
       .Run = [](W& w, B*) { w.DoOpenBackground(); }},
      {.Menu = TMenuId::File,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Экспорт сметы…"),
       .Item = &W::ExportEstimateItem,
       .Run = [](W& w, B*) { w.DoExportEstimate(); }},
      {.Menu = TMenuId::File,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Отчет"),
       .Separated = true,
       .Bar = TBarId::Top,
       .Slot = 4,
       .Picture = "report",
       .Group = 2,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Отчет"),
       .Button = &W::RprtBtn,
       .Run = [](W& w, B* b) { w.OneShot(b, &W::DoReport); }},
      {.Menu = TMenuId::File,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Выход"),
       .Separated = true,
       .Item = &W::ExitItem,
       .Run = [](W& w, B*) { w.DoExit(); }},

      // Вид
      {.Menu = TMenuId::View,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "&Панель"),
       .Item = &W::PanelItem,
       .Checkable = true,
       .Down = true,
       .Run = [](W& w, B*) { w.Panel2->setVisible(w.PanelItem->isChecked()); }},
      {.Menu = TMenuId::View,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Контур"),
       .Separated = true,
       .Checkable = true,
       .Bar = TBarId::Bottom,
       .Slot = 1,
       .Picture = "showcntr",
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Отрисовка контура"),
       .Button = &W::ShowCntrBtn,
       .Down = true,
       .OptionsPage = 1,
       .Run = [](W& w, B* b) { w.DisplaySwitch(b, poContours); }},
      {.Menu = TMenuId::View,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Резанные плитки"),
       .Checkable = true,
       .Bar = TBarId::Bottom,
       .Slot = 2,
       .Picture = "showcutslab",
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Отрисовка резанных плиток"),
       .Button = &W::ShowCutSlabBtn,
       .OptionsPage = 2,
       .Run = [](W& w, B* b) { w.DisplaySwitch(b, poCutSlabs); }},
      {.Menu = TMenuId::View,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Целые плитки"),
       .Checkable = true,
       .Bar = TBarId::Bottom,
       .Slot = 3,
       .Picture = "showfullslab",
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Отрисовка целых плиток"),
       .Button = &W::ShowFullSlabBtn,
       .Down = true,
       .OptionsPage = 2,
       .Run = [](W& w, B* b) { w.DisplaySwitch(b, poFullSlabs); }},
      // The runner lengths in these texts follow the plan's tile system (ShowTileSystem).
      {.Menu = TMenuId::View,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Направляющие 3,65 м."),
       .Checkable = true,
       .Bar = TBarId::Bottom,
       .Slot = 4,
       .Picture = "showbind1",
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Отрисовка обрезков от 3,65 м."),
       .Button = &W::ShowBind1Btn,
       .OptionsPage = 3,
       .Run = [](W& w, B* b) { w.DisplaySwitch(b, poBind1); }},
      {.Menu = TMenuId::View,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Направляющие 1,22 м."),
       .Checkable = true,
       .Bar = TBarId::Bottom,
       .Slot = 5,
       .Picture = "showbind2",
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Отрисовка обрезков от 1,22 м."),
       .Button = &W::ShowBind2Btn,
       .OptionsPage = 3,
       .Run = [](W& w, B* b) { w.DisplaySwitch(b, poBind2); }},
      {.Menu = TMenuId::View,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Направляющие 0,61 м."),
       .Checkable = true,
       .Bar = TBarId::Bottom,
       .Slot = 6,
       .Picture = "showbind3",
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Отрисовка обрезков от 0,61 м."),
       .Button = &W::ShowBind3Btn,
       .OptionsPage = 3,
       .Run = [](W& w, B* b) { w.DisplaySwitch(b, poBind3); }},
      {.Menu = TMenuId::View,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Целые направляющие"),
       .Checkable = true,
       .Bar = TBarId::Bottom,
       .Slot = 7,
       .Picture = "showfullbind",
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Отрисовка целых направляющих"),
       .Button = &W::ShowFullBindBtn,
       .Down = true,
       .OptionsPage = 3,
       .Run = [](W& w, B* b) { w.DisplaySwitch(b, poFullBind); }},
      {.Menu = TMenuId::View,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Привязка к углу"),
       .Separated = true,
       .Checkable = true,
       .Bar = TBarId::Bottom,
       .Slot = 8,
       .Gap = 8,
       .Picture = "snapcorner",
       .Group = 3,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Привязка плитки к верхнему левому краю"),
       .Button = &W::SnapCornerBtn,
       .Run = [](W& w, B* b) { w.SnapCorner(b); }},
      {.Menu = TMenuId::View,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Привязка к сторонам"),
       .Checkable = true,
       .Bar = TBarId::Bottom,
       .Slot = 9,
       .Picture = "snapsides",
       .Group = 3,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Привязка плитки к сторонам"),
       .Button = &W::SnapSidesBtn,
       .Run =
           [](W& w, B* b) {
             // Runs on both changes of the button. Going up passes false, so the snap is taken off
             // the common grid and the rule is passed on to the rooms' own grids in the same step.
             w.SlabGrid1.SetSnapSides(b->Down());
             // Needed when the button itself was clicked, since the item's own handler covers only
             // the way through the menu. setChecked doesn't emit triggered, so the call doesn't
             // come back to the button.
             w.MenuOf(b)->setChecked(b->Down());
             w.SnapOwnRoomGrids(TRoomRule::Sides, b->Down());
           }},
      {.Menu = TMenuId::View,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "По центру"),
       .Checkable = true,
       .Bar = TBarId::Bottom,
       .Slot = 10,
       .Picture = "snapcenter",
       .Group = 3,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Плитка по центру: поровну широкие края"),
       .Button = &W::SnapCenterBtn,
       .Run = [](W& w, B* b) { w.SnapCenter(b); }},
      {.Menu = TMenuId::View,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Оптимально"),
       .Checkable = true,
       .Bar = TBarId::Bottom,
       .Slot = 11,
       .Picture = "snapbest",
       .Group = 3,
       .Hint = QT_TRANSLATE_NOOP("TMainForm",
                                 "Оптимальное смещение плитки: самая низкая сумма к оплате"),
       .Button = &W::BestBtn,
       .Run = [](W& w, B* b) { w.BestPlacement(b); }},
      // Grids of the rooms' own, placed by the snap that is down; their marks follow the plan.
      {.Menu = TMenuId::View,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Сетка по комнатам"),
       .Separated = true,
       .Item = &W::RoomGridsItem,
       .Checkable = true,
       .Run = [](W& w, B*) { w.RoomGridsForAll(w.RoomGridsItem->isChecked()); }},
      {.Menu = TMenuId::View,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Своя сетка"),
       .Item = &W::OwnGridItem,
       .Checkable = true,
       .Run = [](W& w, B*) { w.OwnGridForSelected(w.OwnGridItem->isChecked()); }},
      {.Menu = TMenuId::View,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Главные направляющие комнаты вдоль Y"),
       .Item = &W::RoomMainsItem,
       .Checkable = true,
       .Run = [](W& w, B*) { w.OwnMainsForSelected(w.RoomMainsItem->isChecked()); }},
      // The menu's zoom keeps its steps (twice, half by integer division) about the view's
      // centre.
      {.Menu = TMenuId::View,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Увеличение"),
       .Shortcut = "Ctrl+I",
       .Separated = true,
       .Item = &W::ZoomInItem,
       .Run = [](W& w, B*) { ZoomAtCentre(w.PlanBox1, w.PlanBox1.PixPerMetre() * 2); }},
      {.Menu = TMenuId::View,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Уменьшение"),
       .Shortcut = "Ctrl+U",
       .Item = &W::ZoomOutItem,
       .Run = [](W& w, B*) { ZoomAtCentre(w.PlanBox1, w.PlanBox1.PixPerMetre() / 2); }},
      // A one-shot that leaves the tools alone.
      {.Menu = TMenuId::View,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Показать весь план"),
       .Shortcut = "Ctrl+0",
       .Item = &W::FitPlanItem,
       .Bar = TBarId::AfterPlanSize,
       .Picture = "fitplan",
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Показать весь план"),
       .Button = &W::FitPlanBtn,
       .Run =
           [](W& w, B* b) {
             // SetDown(false) below runs this command a second time with the button up; the check
             // ends that second run.
             if (!b->Down()) return;
             w.ShowWholePlan();
             b->SetDown(false);
           }},
      // The background drawing's items, enabled while there is one.
      {.Menu = TMenuId::View,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Подложка"),
       .Separated = true,
       .Item = &W::ShowBackgroundItem,
       .Checkable = true,
       .Toggled = true,
       .Disabled = true,
       .Down = true,
       .Run =
           [](W& w, B*) {
             // The mark can change without a background, and then there is no record to write to.
             if (w.Storage1.Background.Empty()) return;
             const bool on = w.ShowBackgroundItem->isChecked();
             // The record and the picture are changed together. ShowBackground sets the mark from
             // the record, which can lead here and writes the same value back, so the two don't
             // chase each other.
             w.Storage1.Background.Hidden = !on;
             w.Backdrop1.SetHidden(!on);
           }},
      {.Menu = TMenuId::View,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Убрать подложку"),
       .Item = &W::RemoveBackgroundItem,
       .Disabled = true,
       .Run =
           [](W& w, B*) {
             // Without this a call with no background would still mark the plan as unsaved.
             if (w.Storage1.Background.Empty()) return;
             w.DropBackground();
             // The background is part of the stored plan, and DropBackground leaves this mark to
             // its caller.
             w.Storage1.Saved = false;
             w.Redraw();
           }},

      // Инструменты
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Отменить действие"),
       .Shortcut = "Ctrl+Z",
       .Bar = TBarId::Top,
       .Slot = 12,
       .Picture = "undo",
       .Group = 4,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Отменить действие"),
       .Button = &W::UndoBtn,
       .Run = [](W& w, B* b) { w.Replay(b, &TUndoChanges::Undo); }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Восстановить действие"),
       .Shortcut = "Ctrl+Y",
       .Bar = TBarId::Top,
       .Slot = 13,
       .Picture = "redo",
       .Group = 4,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Восстановить действие"),
       .Button = &W::RedoBtn,
       .Run = [](W& w, B* b) { w.Replay(b, &TUndoChanges::Redo); }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Сетка"),
       .Separated = true,
       .Checkable = true,
       .Bar = TBarId::Top,
       .Slot = 5,
       .Picture = "grid",
       .Group = 1,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Сетка"),
       .Button = &W::GridBtn,
       .OptionsPage = 4,
       .Run =
           [](W& w, B* b) {
             // Switching the grid on activates it after a backdrop that is already there, which is
             // the order ActivateBackdrop keeps too.
             if (b->Down())
               w.StepGrid1.Activate();
             else
               w.StepGrid1.Deactivate();
             w.Redraw();
             // Brings the menu mark in line when the button was clicked directly. It is set from
             // the button, which holds the actual state.
             w.MenuOf(b)->setChecked(b->Down());
           }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Увеличение"),
       .Separated = true,
       .Checkable = true,
       .Bar = TBarId::Top,
       .Slot = 6,
       .Picture = "zoomin",
       .Group = 2,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Увеличение"),
       .Button = &W::ZoomInBtn,
       .Run = [](W& w, B* b) { w.ToolSwitch(b, w.ZoomIn1); }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Уменьшение"),
       .Checkable = true,
       .Bar = TBarId::Top,
       .Slot = 7,
       .Picture = "zoomout",
       .Group = 2,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Уменьшение"),
       .Button = &W::ZoomOutBtn,
       .Run = [](W& w, B* b) { w.ToolSwitch(b, w.ZoomOut1); }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Произвольный контур"),
       .Separated = true,
       .Checkable = true,
       .Bar = TBarId::Top,
       .Slot = 8,
       .Picture = "polycntr",
       .Group = 2,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Произвольный контур"),
       .Button = &W::PolyCntrBtn,
       .Run = [](W& w, B* b) { w.ToolSwitch(b, w.PolyCntr1, true); }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Прямоугольный контур"),
       .Checkable = true,
       .Bar = TBarId::Top,
       .Slot = 9,
       .Picture = "rectcntr",
       .Group = 2,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Прямоугольный контур"),
       .Button = &W::RectCntrBtn,
       .Run = [](W& w, B* b) { w.ToolSwitch(b, w.RectCntr1, true); }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Эллиптический контур"),
       .Checkable = true,
       .Bar = TBarId::Top,
       .Slot = 10,
       .Picture = "elpscntr",
       .Group = 2,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Эллиптический контур"),
       .Button = &W::ElpsCntrBtn,
       .Run = [](W& w, B* b) { w.ToolSwitch(b, w.ElpsCntr1, true); }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Контур по размерам…"),
       .Item = &W::TypedCntrItem,
       .Run = [](W& w, B*) { w.DoTypedContour(); }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Подсчет"),
       .Separated = true,
       .Checkable = true,
       .Bar = TBarId::Top,
       .Slot = 11,
       .Picture = "calc",
       .Group = 2,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Смещение плитки"),
       .Button = &W::CalcBtn,
       .OptionsPage = 5,
       .Run = [](W& w, B* b) { w.Calculate(b); }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Выделение контура"),
       .Separated = true,
       .Checkable = true,
       .Bar = TBarId::Top,
       .Slot = 14,
       .Picture = "slctcntr",
       .Group = 2,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Выделение контура"),
       .Button = &W::SlctCntrBtn,
       .Run = [](W& w, B* b) { w.ToolSwitch(b, w.SlctCntr1); }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Удаление контура"),
       .Bar = TBarId::Top,
       .Slot = 15,
       .Picture = "delcntr",
       .Group = 2,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Удаление контура"),
       .Button = &W::DelCntrBtn,
       .Run = [](W& w, B* b) { w.OneShot(b, &W::DoDeleteContour); }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Вращение контура"),
       .Checkable = true,
       .Bar = TBarId::Top,
       .Slot = 16,
       .Picture = "rottcntr",
       .Group = 2,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Вращение контура"),
       .Button = &W::RottCntrBtn,
       .Run = [](W& w, B* b) { w.ToolSwitch(b, w.RottCntr1); }},
      // The quarter turns: one-shots; a turn into the margin is refused with a word why.
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Поворот влево"),
       .Bar = TBarId::Top,
       .Slot = 17,
       .Picture = "leftrt",
       .Group = 2,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Поворот влево"),
       .Button = &W::LeftRtBtn,
       .Run =
           [](W& w, B* b) {
             // Written out because OneShot takes a method without arguments and the turn needs its
             // angle. The check stops the second run that SetDown(false) causes.
             if (!b->Down()) return;
             // A quarter turn is half of pi, 90 degrees; the left turn is the negative one and the
             // right turn below the positive.
             w.TurnQuarter(-std::numbers::pi / 2);
             b->SetDown(false);
           }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Поворот вправо"),
       .Bar = TBarId::Top,
       .Slot = 18,
       .Picture = "rightrt",
       .Group = 2,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Поворот вправо"),
       .Button = &W::RightRtBtn,
       .Run =
           [](W& w, B* b) {
             // The same guard as for the left turn: without it the button's return would turn the
             // contour again.
             if (!b->Down()) return;
             w.TurnQuarter(std::numbers::pi / 2);
             b->SetDown(false);
           }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Перемещение контура"),
       .Checkable = true,
       .Bar = TBarId::Top,
       .Slot = 19,
       .Picture = "movecntr",
       .Group = 2,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Перемещение контура"),
       .Button = &W::MoveCntrBtn,
       .Run = [](W& w, B* b) { w.ToolSwitch(b, w.MoveCntr1); }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Добавление точки"),
       .Separated = true,
       .Checkable = true,
       .Bar = TBarId::Top,
       .Slot = 20,
       .Picture = "addpnt",
       .Group = 2,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Добавление точки"),
       .Button = &W::AddPntBtn,
       .Run = [](W& w, B* b) { w.ToolSwitch(b, w.AddPnt1); }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Изменение точки"),
       .Checkable = true,
       .Bar = TBarId::Top,
       .Slot = 21,
       .Picture = "chngpnts",
       .Group = 2,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Изменение точки"),
       .Button = &W::ChngPntsBtn,
       .Run = [](W& w, B* b) { w.ToolSwitch(b, w.ChngPnts1); }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Удаление точки"),
       .Checkable = true,
       .Bar = TBarId::Top,
       .Slot = 22,
       .Picture = "delpnt",
       .Group = 2,
       .Hint = QT_TRANSLATE_NOOP("TMainForm", "Удаление точки"),
       .Button = &W::DelPntBtn,
       .Run = [](W& w, B* b) { w.ToolSwitch(b, w.DelPnt1); }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Комната по стенам"),
       .Separated = true,
       .Item = &W::RoomPickItem,
       .Checkable = true,
       .Toggled = true,
       .Run =
           [](W& w, B*) {
             // Runs on changes made by code too, so clearing the mark from BackgroundToolChanged
             // or DoAllRooms is enough to deactivate the tool.
             if (w.RoomPickItem->isChecked()) {
               w.ToolsOff(); // one tool of the second group at a time
               // Comes after ToolsOff, so that the other tools are down before this one starts to
               // take the mouse.
               w.RoomPick1.Activate();
               w.Note(TMainForm::tr("Щелкните внутри комнаты чертежа подложки"));
             } else {
               w.RoomPick1.Deactivate();
             }
           }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Все комнаты…"),
       .Item = &W::AllRoomsItem,
       .Run = [](W& w, B*) { w.DoAllRooms(); }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Поиск комнат…"),
       .Item = &W::RoomOptionsItem,
       .Run =
           [](W& w, B*) {
             // Stays false unless the dialog reports a change, so looking at the settings and
             // leaving doesn't cost a new search.
             bool changed = false;
             w.AsDialog([&] { changed = RoomOptionsDlg(&w, w.RoomOptions, &w.FHooks); });
             // Only the flag is cleared. The old list stays in FRooms until BackgroundRooms is
             // next asked and replaces it.
             if (changed) w.FRoomsFound = false; // found anew with the new settings
           }},

      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Светильники"),
       .Separated = true,
       .Item = &W::FixtureItem,
       .Checkable = true,
       .Toggled = true,
       .Run = [](W& w, B*) { w.FixtureToolToggled(); }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Тип светильника…"),
       .Item = &W::FixtureTypeItem,
       .Run = [](W& w, B*) { w.DoFixtureType(); }},
      {.Menu = TMenuId::Tools,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Равномерно…"),
       .Item = &W::EvenFixturesItem,
       .Run = [](W& w, B*) { w.DoEvenFixtures(); }},

      // Параметры
      {.Menu = TMenuId::Params,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Изменить параметры"),
       .Item = &W::OptionsItem,
       .Run = [](W& w, B*) { w.ShowOptions(1); }},
      {.Menu = TMenuId::Params,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Сохранить параметры"),
       .Item = &W::SaveParamsItem,
       .Run =
           [](W& w, B*) {
             // An empty path means no file was chosen, and nothing is written.
             const QString path = w.AskPath(w.SaveDialog2, true);
             if (!path.isEmpty()) w.WriteParamsFile(path);
           }},
      {.Menu = TMenuId::Params,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Загрузить параметры"),
       .Item = &W::LoadParamsItem,
       .Run =
           [](W& w, B*) {
             // As for saving: with no file chosen the parameters in use stay as they are.
             const QString path = w.AskPath(w.OpenDialog2, false);
             if (!path.isEmpty()) w.ReadParamsFile(path);
           }},
      {.Menu = TMenuId::Params,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Сохранить как умолчание"),
       .Item = &W::SaveDefaultsItem,
       .Run =
           [](W& w, B*) {
             // Creates the folder with any missing parents and does no harm if it exists. Without
             // it the first save on a new account would have no folder to write into.
             QDir().mkpath(UserConfigDir());
             w.WriteParamsFile(UserDefaultsFile());
           }},

      // Помощь
      {.Menu = TMenuId::Help,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "Справка"),
       .Shortcut = "F1",
       .Item = &W::HelpItem,
       .Run = [](W& w, B*) { w.ShowHelp(); }},
      {.Menu = TMenuId::Help,
       .Text = QT_TRANSLATE_NOOP("TMainForm", "О программе..."),
       .Item = &W::AboutItem,
       .Run = [](W& w, B*) { w.AsDialog([&w] { w.FAboutBox->exec(); }); }},
  };
  return commands;
}

// Places a button at x on the bar and centres it vertically, so the bar must already have its
// final height. Finding the member that keeps the button is left to the caller.
TToolBtn* TMainForm::AddButton(QWidget* bar, int x, int size, const char* picture, int group,
                               const char* hint) {
  auto* b = new TToolBtn(bar);
  // The button is a little larger than its picture: 30 pixels for a picture of 24, otherwise 25.
  // On the top bar of 38 that leaves 4 pixels above, on the bottom bar of 31 it leaves 3.
  const int side = size == 24 ? 30 : 25;
  b->setGeometry(x, (bar->height() - side) / 2, side, side);
  b->SetFlat(false);
  b->SetGroupIndex(group);
  b->setToolTip(tr(hint));
  // One picture serves both states, as the disabled face is made from the normal one.
  const QPixmap face = ButtonFace(picture, size);
  b->SetFaceEnable(face);
  b->SetFaceDisable(DisabledFace(face));
  return b;
}

// Must run first, since BuildMenus and WireCommands both go through the button members that are
// filled here.
void TMainForm::BuildBars() {
  auto* central = new QWidget;
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  ToolPanel1 = new QWidget;
  // The heights of both bars are fixed before any button is added, because AddButton centres by
  // them.
  ToolPanel1->setFixedHeight(38);
  Panel2 = new QWidget;
  Panel2->setFixedHeight(31);
  PlanView1 = new TQtPlanBoxView;
  column->addWidget(ToolPanel1);
  // The stretch of 1 gives the plan view all the height the two fixed bars leave.
  column->addWidget(PlanView1, 1);
  column->addWidget(Panel2);
  setCentralWidget(central);
  StatusBar1 = new TQtStatusBar;
  StatusBar1->setSizeGripEnabled(false);
  setStatusBar(StatusBar1);

  // Each bar's buttons in slot order, one step apart.
  auto fill = [this](TBarId bar, QWidget* panel, int size, int step) {
    // Pointers into the static table are enough, as it outlives the window's building and doesn't
    // move.
    std::vector<const TCommand*> on;
    for (const TCommand& c : Commands())
      if (c.Bar == bar) on.push_back(&c);
    // The table is in menu order, which differs from the bar's: undo with slot 12 stands before
    // the grid with slot 5.
    std::sort(on.begin(), on.end(), [](auto* a, auto* b) { return a->Slot < b->Slot; });
    // On the top bar the buttons start at 2, 34, 66 and so on. A gap is added before its button
    // and is kept for the rest of the row.
    int x = 2;
    for (const TCommand* c : on) {
      x += c->Gap;
      this->*c->Button = AddButton(panel, x, size, c->Picture, c->Group, c->Hint);
      x += step;
    }
    // The first free position after the row. The bottom bar uses it to place the plan size box;
    // the top bar has nothing to follow.
    return x;
  };
  fill(TBarId::Top, ToolPanel1, 24, 32);
  // Seven steps of 27 from 2 give 191, the gap of 8 puts the eighth button at 199, and after the
  // eleventh x is 307. The plan size box then starts at 315.
  const int x = fill(TBarId::Bottom, Panel2, 23, 27);
  PlanSizeBox = new QComboBox(Panel2);
  // The items stand in the order of PlanSizes, so an item's index is also the index of its size;
  // WireCommands relies on that. A size of 20000 is shown as 20 metres.
  for (int32_t size : PlanSizes)
    PlanSizeBox->addItem(tr("%1 x %1 м.").arg(size / 1000));
  // Comes last, one past the listed sizes, which is how the handler tells it from them.
  PlanSizeBox->addItem(tr("по размеру плана"));
  // 73 pixels unless the font needs more to show the longest item whole.
  PlanSizeBox->setGeometry(x + 8, 4, std::max(73, PlanSizeBox->sizeHint().width()), 23);
  // Without this the box would show its first item, as QComboBox selects one when filled, whatever
  // the plan's real size is.
  PlanSizeBox->setCurrentIndex(-1);
  // Waits until the box has its width, because the button stands to the right of it.
  // QRect::right() is the last pixel inside, so adding 9 leaves 8 free.
  for (const TCommand& c : Commands())
    if (c.Bar == TBarId::AfterPlanSize)
      this->*c.Button =
          AddButton(Panel2, PlanSizeBox->geometry().right() + 9, 23, c.Picture, c.Group, c.Hint);
  // The down state at start, without running any command.
  for (const TCommand& c : Commands())
    if (c.Button && c.Down) (this->*c.Button)->SetDown(true);
}

// Ties a menu item to a button that already exists. The item never calls the command itself; it
// only changes the button, so a click and a menu choice take the same way through OnChange.
QAction* TMainForm::AddTwin(QMenu* menu, TToolBtn* button, const char* text, bool tool) {
  QAction* item = menu->addAction(tr(text));
  // The pair lets MenuOf find the item later, when the button changes by a click.
  FTwins.emplace_back(button, item);
  if (tool) {
    // The item sets its button to the opposite of its own mark; Qt has flipped the mark
    // already, so the new mark is the wanted state.
    item->setCheckable(true);
    // Takes over the state BuildBars gave the button, so a button that starts down has a checked
    // item from the start.
    item->setChecked(button->Down());
    // triggered comes from the user's choice and not from setChecked, so correcting the mark
    // inside the handler doesn't call it again.
    connect(item, &QAction::triggered, this, [button, item](bool checked) {
      button->SetDown(checked);
      // Read back from the button because its command may have put it up again, and then the mark
      // Qt set would be wrong.
      item->setChecked(button->Down());
    });
  } else {
    // Just presses: commands of this kind bring their button up again themselves through OneShot,
    // Replay or a guard of the same form.
    connect(item, &QAction::triggered, this, [button] { button->SetDown(true); });
  }
  return item;
}

// Gives null for a button without a menu item. The commands above use the result unchecked, so a
// command that calls this must have a Text.
QAction* TMainForm::MenuOf(TToolBtn* Button) const {
  for (const auto& [b, item] : FTwins)
    if (b == Button) return item;
  return nullptr;
}

void TMainForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  // The array sets the order of the menus on the bar; the order inside a menu is that of the
  // table.
  const std::pair<TMenuId, const char*> menus[] = {
      {TMenuId::File, QT_TRANSLATE_NOOP("TMainForm", "&Файл")},
      {TMenuId::View, QT_TRANSLATE_NOOP("TMainForm", "&Вид")},
      {TMenuId::Tools, QT_TRANSLATE_NOOP("TMainForm", "&Инструменты")},
      {TMenuId::Params, QT_TRANSLATE_NOOP("TMainForm", "&Параметры")},
      {TMenuId::Help, QT_TRANSLATE_NOOP("TMainForm", "П&омощь")}};
  for (auto [id, title] : menus) {
    QMenu* menu = bar->addMenu(tr(title));
    for (const TCommand& c : Commands()) {
      // Skipping comes before the separator, so a command without an item doesn't leave a stray
      // line in the menu.
      if (c.Menu != id || !c.Text) continue;
      if (c.Separated) menu->addSeparator();
      QAction* item;
      // On this way Disabled and Toggled aren't looked at; the button carries the state and the
      // handler.
      if (c.Button) {
        item = AddTwin(menu, this->*c.Button, c.Text, c.Checkable);
      } else {
        item = menu->addAction(tr(c.Text));
        if (c.Checkable) {
          item->setCheckable(true);
          // Set before the connection is made, so a starting mark, such as that of the panel item,
          // doesn't run its command while the window is still being built.
          item->setChecked(c.Down);
        }
        item->setEnabled(!c.Disabled);
        // toggled is emitted for every change of the mark, triggered only when the user picks the
        // item. Commands that other code switches off through their mark need the first.
        if (c.Toggled)
          connect(item, &QAction::toggled, this, [this, run = c.Run] { run(*this, nullptr); });
        else
          connect(item, &QAction::triggered, this, [this, run = c.Run] { run(*this, nullptr); });
      }
      if (c.Shortcut) item->setShortcut(QKeySequence(c.Shortcut));
      // From here on commands and other methods can reach the item through its member; until then
      // it must not be used.
      if (c.Item) this->*c.Item = item;
    }
    // The marks of the room grids depend on the plan and the selection, so they are brought up to
    // date each time the menu is about to open.
    if (id == TMenuId::View) connect(menu, &QMenu::aboutToShow, this, &TMainForm::ShowRoomGridMarks);
    // The language choice is a submenu of its own, kept outside the plan's parameters.
    if (id == TMenuId::Params) AddLanguageMenu(menu, [this](const QString& Why) { Note(Why); });
  }
}

// Comes after BuildBars and BuildMenus: the buttons must exist, and commands that set their twin's
// mark need the pairs in FTwins.
void TMainForm::WireCommands() {
  for (const TCommand& c : Commands()) {
    if (!c.Button) continue;
    TToolBtn* button = this->*c.Button;
    // Called for going down and for coming up, so a command that should act once has to check Down
    // itself.
    button->OnChange = [this, run = c.Run](TToolBtn* b) { run(*this, b); };
    // The right button over these opens the options page of what they show.
    if (c.OptionsPage)
      button->OnMouseUp = [this, page = c.OptionsPage](TToolBtn*, Qt::MouseButton b, QPoint) {
        // Other mouse buttons pass without effect here, and the left one keeps its usual work
        // through OnChange.
        if (b == Qt::RightButton) ShowOptions(page);
      };
  }
  // There is nothing to undo or redo at the start. UndoState sets both buttons anew after each
  // replay.
  UndoBtn->setEnabled(false); // their menu items stay enabled
  RedoBtn->setEnabled(false);

  // activated is emitted for the user's choice only, so setting the index from code, as
  // DoOpenBackground does, doesn't resize the plan through here.
  connect(PlanSizeBox, &QComboBox::activated, this, [this](int i) {
    // The item after the last size gives an index equal to the length of PlanSizes, so it isn't
    // listed and the size is taken from the bounds of the contours.
    const bool listed = i >= 0 && i < int(std::size(PlanSizes));
    PlanBox1.SetPlanWidth(listed ? PlanSizes[i] : FittingPlanSize(Storage1.Contours().Bounds()));
    // Plans are square here, so the height is read back from the width just set.
    PlanBox1.SetPlanHeight(PlanBox1.PlanWidth());
  });
  WireViewCommands();
}

// A one-shot button does its work on the way down and puts itself up again.
void TMainForm::OneShot(TToolBtn* b, void (TMainForm::*Work)()) {
  // Putting the button up below calls the command again through OnChange; this check makes that
  // second call end at once, so the work is done once for a press.
  if (!b->Down()) return;
  (this->*Work)();
  // Comes after the work, so the button stays down while a dialog opened by the command is
  // showing.
  b->SetDown(false);
}

// Undo and Redo set their enabled state on the way down and again on the way up. A gesture in
// progress is cancelled first: its release must not act on the contour the replay leaves
// current.
void TMainForm::Replay(TToolBtn* b, void (TUndoChanges::*Step)()) {
  // A press runs this method twice. The first run replays one step, updates the state and puts the
  // button up; that calls the method again with the button up, which just updates the state and
  // ends.
  if (b->Down()) {
    CancelGestures();
    (UndoChanges1.*Step)();
  }
  UndoState();
  // The check stops the second run from putting up a button that is already up.
  if (b->Down()) b->SetDown(false);
}
