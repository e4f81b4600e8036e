#pragma once
// Event signal: subscribers get a Connection they own; dropping it disconnects.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Connection {
 public:
  Connection() = default;
  explicit Connection(std::shared_ptr<bool> connected) : connected_(std::move(connected)) {}
  Connection(Connection&&) noexcept = default;
  Connection& operator=(Connection&& o) noexcept {
    if (this != &o) {
      Disconnect();
      connected_ = std::move(o.connected_);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Disconnect(); }
  void Disconnect() {
    if (connected_) *connected_ = false;
    connected_.reset();
  }
  bool Connected() const { return connected_ && *connected_; }

 private:
  std::shared_ptr<bool> connected_;
};

template <class... Args>
class Signal {
 public:
  [[nodiscard]] Connection Connect(std::function<void(Args...)> fn) {
    auto flag = std::make_shared<bool>(true);
    slots_.push_back({flag, std::move(fn), nullptr});
    return Connection(flag);
  }
  // For listeners that live as long as the signal's owner (button onClick wiring in scene builders).
  void AddListener(std::function<void(Args...)> fn) {
    slots_.push_back({std::make_shared<bool>(true), std::move(fn), nullptr});
  }
  // For a listener that belongs to another object, which may die first: it is dropped with
  // `owner`, so the signal never calls into a destroyed object.
  void AddListener(const Object* owner, std::function<void(Args...)> fn) {
    slots_.push_back({std::make_shared<bool>(true), std::move(fn), owner ? owner->Life() : nullptr});
  }
  void RemoveAllListeners() { slots_.clear(); }
  // Listeners added during Invoke run from the next Invoke on.
  void Invoke(Args... args) {
    size_t n = slots_.size();
    for (size_t i = 0; i < n && i < slots_.size(); ++i) {
      auto flag = slots_[i].connected;
      if (slots_[i].owner && !slots_[i].owner->alive) *flag = false;
      if (*flag) {
        auto fn = slots_[i].fn;
        fn(args...);
      }
    }
    std::erase_if(slots_, [](const Slot& s) { return !*s.connected; });
  }
  size_t ListenerCount() const {
    size_t n = 0;
    for (auto& s : slots_) n += *s.connected && (!s.owner || s.owner->alive) ? 1 : 0;
    return n;
  }

 private:
  struct Slot {
    std::shared_ptr<bool> connected;
    std::function<void(Args...)> fn;
    std::shared_ptr<LifeToken> owner;  // the listener's object, when it has one
  };
  std::vector<Slot> slots_;
};

}  // namespace engine
