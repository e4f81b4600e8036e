#pragma once
// A handle to one listener of a Signal (the subscription contract is documented on Signal).
// Copying a handle or dropping it changes nothing; Disconnect ends the listener.
#include <memory>

#include "engine/core/Object.h"

namespace engine {

class Connection {
 public:
  // What a signal keeps for each listener and a connection watches.
  struct Link {
    bool connected = true;
    std::shared_ptr<LifeToken> owner;  // the object the listener belongs to, when tied to one
    bool Live() const { return connected && (!owner || owner->alive); }
  };

  Connection() = default;
  explicit Connection(std::weak_ptr<Link> link) : link_(std::move(link)) {}

  // Safe at any time: during the signal's Invoke, after the owner died, after the signal is gone.
  void Disconnect() {
    if (auto link = link_.lock()) link->connected = false;
    link_.reset();
  }
  // False once disconnected, once the owner died or once the signal is gone.
  bool Connected() const {
    auto link = link_.lock();
    return link && link->Live();
  }

 private:
  std::weak_ptr<Link> link_;
};

}  // namespace engine
