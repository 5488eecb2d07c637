// SPDX-License-Identifier: GPL-3.0-or-later
// Base classes of the component model: objects, events and the free notification.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

class TObject {
public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// An event holds at most one subscriber; an unset one is skipped.
using TNotifyEvent = std::function<void(TObject* Sender)>;

inline void Fire(const TNotifyEvent& event, TObject* sender) {
  if (event) event(sender);
}

enum class TOperation { opInsert, opRemove };

// A component that others may refer to. When it dies, everyone that asked for a free
// notification is told, so plain pointers to it can be cleared.
class TComponent : public TObject {
public:
  TComponent() = default;
  ~TComponent() override {
    // Copy: a receiver may unsubscribe itself while being told.
    auto receivers = FFreeNotifies;
    FFreeNotifies.clear();
    for (TComponent* c : receivers) {
      c->RemoveFreeNotificationOf(this);
      c->Notification(this, TOperation::opRemove);
    }
    // Copy too: RemoveFreeNotification erases from FWatched while we walk it.
    auto watched = FWatched;
    for (TComponent* c : watched)
      c->RemoveFreeNotification(this);
  }

  // Asks this component to tell Receiver when it dies.
  void FreeNotification(TComponent* Receiver) {
    if (!Receiver || Receiver == this) return;
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), Receiver) == FFreeNotifies.end()) {
      FFreeNotifies.push_back(Receiver);
      Receiver->FWatched.push_back(this);
    }
  }
  void RemoveFreeNotification(TComponent* Receiver) {
    std::erase(FFreeNotifies, Receiver);
    if (Receiver) std::erase(Receiver->FWatched, this);
  }

protected:
  virtual void Notification(TComponent* /*AComponent*/, TOperation /*Operation*/) {}

private:
  void RemoveFreeNotificationOf(TComponent* dying) { std::erase(FWatched, dying); }

  std::vector<TComponent*> FFreeNotifies; // who is told when this one dies
  std::vector<TComponent*> FWatched;      // whom this one asked to be told by
};

// Sets a component reference and keeps the free notification in step with it.
template <class T> void SetReference(TComponent* owner, T*& field, T* value) {
  if (field == value) return;
  if (field) static_cast<TComponent*>(field)->RemoveFreeNotification(owner);
  field = value;
  if (field) static_cast<TComponent*>(field)->FreeNotification(owner);
}
