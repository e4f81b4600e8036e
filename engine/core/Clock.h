#pragma once
// The wall clock as a replaceable service, so day changes and timers can be tested.
#include <cstdint>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Whole seconds since 1970-01-01T00:00:00Z.
  virtual int64_t NowUtcSeconds() const = 0;
};

}  // namespace engine
