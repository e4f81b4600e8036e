#pragma once
#include "engine/core/Clock.h"

namespace engine {

// A clock that moves only when told; tests and the harness set the time they need.
class FixedClock : public Clock {
 public:
  // 2025-01-01T00:00:00Z: far enough from zero that "never happened" checks stay meaningful.
  static constexpr int64_t kDefaultStart = 1735689600;

  explicit FixedClock(int64_t utcSeconds = kDefaultStart) : now_(utcSeconds) {}
  int64_t NowUtcSeconds() const override { return now_; }
  void Set(int64_t utcSeconds) { now_ = utcSeconds; }
  // Negative values move the clock back, as a player changing the system time would.
  void Advance(int64_t seconds) { now_ += seconds; }

 private:
  int64_t now_;
};

}  // namespace engine
