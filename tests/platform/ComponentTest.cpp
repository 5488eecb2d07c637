// SPDX-License-Identifier: GPL-3.0-or-later
// Free notification: references to a dying component are cleared, in either order of death.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Component.h"

namespace {

class Holder : public TComponent {
public:
  TComponent* ref = nullptr;
  void Set(TComponent* v) { SetReference(this, ref, v); }

protected:
  void Notification(TComponent* c, TOperation op) override {
    if (op == TOperation::opRemove && c == ref) ref = nullptr;
  }
};

TEST(Component, ReferenceClearedWhenTargetDies) {
  Holder h;
  auto target = std::make_unique<TComponent>();
  h.Set(target.get());
  target.reset();
  EXPECT_EQ(h.ref, nullptr);
}

TEST(Component, HolderMayDieFirst) {
  auto target = std::make_unique<TComponent>();
  {
    Holder h;
    h.Set(target.get());
  }
  target.reset(); // must not tell the dead holder (ASan would catch it)
  SUCCEED();
}

// A holder of several references that dies first must leave none of its targets knowing it.
TEST(Component, HolderOfSeveralMayDieFirst) {
  auto a = std::make_unique<TComponent>();
  auto b = std::make_unique<TComponent>();
  auto c = std::make_unique<TComponent>();
  {
    TComponent holder;
    TComponent *ra = nullptr, *rb = nullptr, *rc = nullptr;
    SetReference(&holder, ra, a.get());
    SetReference(&holder, rb, b.get());
    SetReference(&holder, rc, c.get());
  }
  a.reset(); // must not tell the dead holder (ASan and UBSan would catch it)
  b.reset();
  c.reset();
  SUCCEED();
}

TEST(Component, ReplacedReferenceIsNoLongerWatched) {
  Holder h;
  TComponent a;
  auto b = std::make_unique<TComponent>();
  h.Set(b.get());
  h.Set(&a);
  b.reset();
  EXPECT_EQ(h.ref, &a);
}

} // namespace
