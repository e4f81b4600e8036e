#pragma once
// Whole-second Unix time read through the engine's clock (so tests and a player changing the
// system time go through one place).
#include <cstdint>

class Epoch {
 public:
  // Seconds since 1970-01-01 00:00:00 UTC, truncated toward zero. Kept wide: the store keeps
  // 32-bit values, the arithmetic must not wrap when the clock is far off.
  static int64_t Current();
  // Seconds from `t1` to now; a clock that stands before `t1` (set back) gives 0, so turning the
  // clock back never yields time that did not pass.
  static int64_t SecondsElapsed(int64_t t1);
  static int64_t SecondsElapsed(int64_t t1, int64_t t2);
  // `t` as the store keeps it (a 32-bit int), clamped instead of wrapped.
  static int32_t ToStored(int64_t t);
};
