// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's fixture commands: the fixture tool and "Равномерно…".
#include <QAction>
#include <QInputDialog>
#include <algorithm>

#include "app/EvenFixturesForm.h"
#include "app/MainForm.h"

// Puts light fixtures on the plan, one at a time by clicks of the tool or as rows and columns over
// a whole room. Fixture1.Type, a type's name, is shared by the tool, the type dialog and the even
// placement, so a choice made in one carries over to the others. Each path first calls
// FinishLayout and then LayOutIfStale, so that fixtures are matched to current tiles.
void TMainForm::SetUpFixtures() {
  Fixture1.SetPlanBox(&PlanBox1);
  Fixture1.SetStorage(&Storage1);
  if (!Storage1.FixtureTypes().empty()) Fixture1.Type = Storage1.FixtureTypes().front().Name;
  // A click is judged on the whole tiles of the plan as it is now.
  Fixture1.OnLayOut = [this] {
    FinishLayout();
    Session1.LayOutIfStale();
  };
  Fixture1.OnNote = [this](const std::string& note) { Note(QString::fromStdString(note)); };
}

// The fixture tool is one of the second group: it goes on alone, and gives way to any other.
void TMainForm::FixtureToolToggled() {
  if (!FixtureItem->isChecked()) {
    Fixture1.Deactivate();
    return;
  }
  ToolsOff();
  if (RoomPickItem->isChecked()) RoomPickItem->setChecked(false);
  // The name kept in the tool may be missing from the plan's present list; the first type then
  // replaces it. With an empty list the old name stays.
  if (!FixtureTypeNamed(Storage1.FixtureTypes(), Fixture1.Type) && !Storage1.FixtureTypes().empty())
    Fixture1.Type = Storage1.FixtureTypes().front().Name;
  Fixture1.Activate();
  FinishLayout();
  Session1.LayOutIfStale();
  Redraw();
  Note(tr("Щелкните по целой плитке, чтобы поставить «%1», по светильнику — чтобы убрать")
           .arg(QString::fromStdString(Fixture1.Type)));
}

void TMainForm::DoFixtureType() {
  QStringList names;
  for (const TFixtureType& t : Storage1.FixtureTypes())
    names << QString::fromStdString(t.Name);
  if (names.isEmpty()) return;
  QString type = QString::fromStdString(Fixture1.Type);
  // Keeps indexOf below from returning -1 for the dialog's starting row.
  if (!names.contains(type)) type = names.front();
  bool ok = false;
  if (FHooks.FixtureType) {
    ok = FHooks.FixtureType(names, type);
  } else {
    AsDialog([&] {
      type = QInputDialog::getItem(this, tr("Тип светильника"), tr("Инструмент ставит:"), names,
                                   static_cast<int>(names.indexOf(type)), false, &ok);
    });
  }
  if (!ok || !names.contains(type)) return;
  Fixture1.Type = type.toStdString();
  Note(tr("Инструмент светильников ставит «%1»").arg(type));
}

void TMainForm::DoEvenFixtures() {
  const TFixtureTypes& types = Storage1.FixtureTypes();
  const int32_t active = Storage1.Contours().ActiveContour();
  int32_t room = 0;
  // Room stays 0 when no room holds the active contour, and the command ends with a note.
  for (const TRoom& r : FindRooms(Storage1.Contours()))
    if (std::find(r.Contours.begin(), r.Contours.end(), active) != r.Contours.end())
      room = r.Outer();
  if (room == 0 || types.empty()) {
    Note(tr("Выделите контур комнаты, в которой расставить светильники"));
    return;
  }
  QStringList names;
  for (const TFixtureType& t : types)
    names << QString::fromStdString(t.Name);
  // Edited as a copy, so a cancelled dialog leaves the remembered values alone.
  TEvenFixtures values = FEvenFixtures;
  for (size_t i = 0; i < types.size(); ++i)
    if (types[i].Name == Fixture1.Type) values.Type = static_cast<int>(i);
  bool ok = false;
  AsDialog([&] { ok = EvenFixturesDlg(this, names, values, &FHooks); });
  // The remembered index may exceed a list that is now shorter: index 3 with 2 types stops here.
  if (!ok || values.Type < 0 || static_cast<size_t>(values.Type) >= types.size()) return;
  FEvenFixtures = values;
  Fixture1.Type = types[static_cast<size_t>(values.Type)].Name;
  FinishLayout();
  Session1.LayOutIfStale();
  const int32_t placed =
      Session1.PlaceEvenFixtures(room, values.Rows, values.Columns, Fixture1.Type);
  Redraw();
  // Fewer may be placed than asked: 3 rows by 4 columns with 10 placed reads "10 из 12".
  Note(tr("Поставлено светильников: %1 из %2").arg(placed).arg(values.Rows * values.Columns));
}
