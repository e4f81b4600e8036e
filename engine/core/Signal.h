#pragma once
// An event with listeners.
//
// Every subscription names how long its listener lives, and returns a connection:
// - `Connect(fn)` returns a ScopedConnection: the listener lives while that object does. The
//   subscriber keeps it as a member, so the listener ends when the subscriber is destroyed.
// - `AddListener(owner, fn)` ties the listener to an object (a component or game object that
//   the listener calls into): it is dropped once that object dies, before its memory goes, so
//   the signal never calls into a destroyed object. The returned Connection is only a handle:
//   dropping it leaves the listener in place; Disconnect ends it early. A null or dead owner
//   adds nothing.
// - `AddListener(fn)` lives as long as the signal. Only for listeners that reach nothing that
//   can die before the signal (values, the game's single instances checked at the call, the
//   signal's own object); anything else names its owner.
//
// Invoke calls the live listeners in the order they subscribed. A listener disconnected during
// an Invoke (or whose owner died) is not called from then on, not even later in the same
// Invoke; a listener added during an Invoke is first called by the next Invoke. Invoke may be
// nested. An exception from a listener leaves the signal consistent and reaches Invoke's caller.
// When the signal is destroyed every connection to it reads disconnected.
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"

namespace engine {

template <class... Args>
class Signal {
 public:
  Signal() = default;
  // Listeners belong to one signal; a copy would call them twice.
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  [[nodiscard]] ScopedConnection Connect(std::function<void(Args...)> fn) { return Add(std::move(fn), nullptr); }
  Connection AddListener(const Object* owner, std::function<void(Args...)> fn) {
    if (!owner || !owner->IsAlive()) return {};
    Connection c = Add(std::move(fn), owner->Life());
    slots_.back()->ownerObject = owner;
    return c;
  }
  Connection AddListener(std::function<void(Args...)> fn) { return Add(std::move(fn), nullptr); }

  void RemoveAllListeners() {
    for (auto& s : slots_) s->connected = false;
    Compact();
  }

  void Invoke(Args... args) {
    InvokeDepth depth{++invoking_, *this};
    // Listeners added from here on wait for the next Invoke.
    const size_t n = slots_.size();
    for (size_t i = 0; i < n && i < slots_.size(); ++i) {
      // Held for the call: a listener may clear the signal while it runs.
      std::shared_ptr<Slot> slot = slots_[i];
      if (slot->Live()) slot->fn(args...);
    }
  }

  // As Invoke, but a listener that throws does not stop the others: `onFault(owner, error)` is
  // told, with the object the listener was tied to (null when it has none).
  template <class OnFault>
  void InvokeEach(OnFault&& onFault, Args... args) {
    InvokeDepth depth{++invoking_, *this};
    const size_t n = slots_.size();
    for (size_t i = 0; i < n && i < slots_.size(); ++i) {
      std::shared_ptr<Slot> slot = slots_[i];
      if (!slot->Live()) continue;
      try {
        slot->fn(args...);
      } catch (...) {
        // The owner is alive: the listener was live a moment ago and nothing ran since but it.
        onFault(slot->Live() ? slot->ownerObject : nullptr, std::current_exception());
      }
    }
  }

  size_t ListenerCount() const {
    size_t n = 0;
    for (auto& s : slots_) n += s->Live() ? 1 : 0;
    return n;
  }

 private:
  // Counts nested invokes; the outermost one drops the listeners disconnected meanwhile.
  struct InvokeDepth {
    int& d;
    Signal& s;
    ~InvokeDepth() {
      if (--d == 0) s.Compact();
    }
  };

  struct Slot : Connection::Link {
    std::function<void(Args...)> fn;
    const Object* ownerObject = nullptr;  // valid while `owner` reads alive
  };

  Connection Add(std::function<void(Args...)> fn, std::shared_ptr<LifeToken> owner) {
    // Dead listeners go here too, so a signal that is seldom fired stays bounded.
    Compact();
    auto slot = std::make_shared<Slot>();
    slot->owner = std::move(owner);
    slot->fn = std::move(fn);
    slots_.push_back(slot);
    return Connection(std::weak_ptr<Connection::Link>(slot));
  }
  // Never while an Invoke walks the list: indices must stay put.
  void Compact() {
    if (invoking_ == 0) std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !s->Live(); });
  }

  std::vector<std::shared_ptr<Slot>> slots_;
  int invoking_ = 0;
};

}  // namespace engine
