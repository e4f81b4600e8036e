#pragma once
#include "engine/core/Clock.h"

namespace engine {

// The machine's real-time clock.
class SystemClock : public Clock {
 public:
  int64_t NowUtcSeconds() const override;
};

}  // namespace engine
