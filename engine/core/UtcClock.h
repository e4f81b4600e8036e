#pragma once
// Static access to the current wall clock; the Engine context installs one per run or test.
#include <cstdint>

#include "engine/core/Clock.h"

namespace engine {

class UtcClock {
 public:
  // Seconds since the Unix epoch from the current clock (the system clock when none is set).
  static int64_t Now();
  // The current engine's clock. Code running without an engine installs one with SetCurrent
  // (not owned; nullptr returns to the system clock), which returns the previous one.
  static Clock* SetCurrent(Clock* clock);
  static Clock& Current();
};

}  // namespace engine
