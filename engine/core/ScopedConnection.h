#pragma once
// Owns one listener of a Signal: the listener lives while this object lives. Kept as a member
// of the subscriber, it disconnects when the subscriber is destroyed.
#include <utility>

#include "engine/core/Connection.h"

namespace engine {

class ScopedConnection {
 public:
  ScopedConnection() = default;
  // Takes over a handle: the listener now ends with this object at the latest.
  ScopedConnection(Connection c) : connection_(std::move(c)) {}
  ScopedConnection(ScopedConnection&& o) noexcept : connection_(o.Release()) {}
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
      Disconnect();
      connection_ = o.Release();
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { Disconnect(); }

  void Disconnect() { connection_.Disconnect(); }
  bool Connected() const { return connection_.Connected(); }
  // Gives up ownership without disconnecting; the listener lives on as the handle says.
  Connection Release() { return std::exchange(connection_, Connection()); }

 private:
  Connection connection_;
};

}  // namespace engine
