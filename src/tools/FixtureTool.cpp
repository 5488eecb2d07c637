// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture tool: one click places or removes one fixture, through the document's writer.
#include "tools/FixtureTool.h"

#include "layout/FixtureCells.h"
#include "model/Storage.h"
#include "platform/Translate.h"

TFixtureTool::TFixtureTool() {
  FHooks = HookBit(TToolHook::thMouseDown);
}

void TFixtureTool::MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t& X,
                             int32_t& Y) {
  TToolItem::MouseDown(Sender, Button, Shift, X, Y);
  if (Button != TMouseButton::mbLeft) return;
  const std::string note = Click(X, Y);
  if (OnNote) OnNote(note);
  if (PlanBox()) PlanBox()->Redraw();
}

std::string TFixtureTool::Click(int32_t X, int32_t Y) {
  TStorage* s = Storage();
  if (!s) return {};
  if (OnLayOut) OnLayOut();
  const TPlanPoint p{X, Y};
  const std::vector<TRoom> rooms = FindRooms(s->Contours());
  const int32_t at = RoomAt(rooms, s->Contours(), p);
  if (at < 0) return Tr("TFixtureTool", "Светильник ставится только внутри комнаты");
  const int32_t room = rooms[static_cast<size_t>(at)].Outer();
  // A click on a fixture takes it away, in place or in conflict.
  if (const int32_t i = FixtureAt(*s, room, p); i >= 0) {
    TFixtures all = s->Fixtures();
    const std::string name = all[static_cast<size_t>(i)].Type;
    all.erase(all.begin() + i);
    s->SetFixtures(std::move(all));
    return Tr("TFixtureTool", "Убран: ") + name;
  }
  if (!FixtureTypeNamed(s->FixtureTypes(), Type))
    return Tr("TFixtureTool", "Выберите тип светильника в параметрах");
  TFixture f{room, 0, 0, Type, false};
  FixtureCellAt(*s, room, p, f.Column, f.Row);
  // A panel of two cells goes to the right of the clicked one, or to its left when only that
  // side is free.
  TFixtureFit fit = FixtureFit(*s, f);
  if (fit != TFixtureFit::Fits && FixtureCells(s->FixtureTypes(), Type) == 2) {
    TFixture left = f;
    --left.Column;
    if (FixtureFit(*s, left) == TFixtureFit::Fits) {
      f = left;
      fit = TFixtureFit::Fits;
    }
  }
  switch (fit) {
  case TFixtureFit::Fits: {
    TFixtures all = s->Fixtures();
    all.push_back(f);
    s->SetFixtures(std::move(all));
    return Tr("TFixtureTool", "Поставлен: ") + Type;
  }
  case TFixtureFit::NoRoom:
    return Tr("TFixtureTool", "Светильник не помещается в комнате");
  case TFixtureFit::Taken:
    return Tr("TFixtureTool", "Клетка занята другим светильником");
  case TFixtureFit::NotWhole:
    break;
  }
  return Tr("TFixtureTool", "Плитка здесь не целая: светильник ставится только на целую плитку");
}
