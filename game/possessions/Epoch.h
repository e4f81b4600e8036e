#pragma once
// Whole-second Unix time read through the engine's clock (so tests and a player changing the
// system time go through one place).
#include <cstdint>
#include <optional>
#include <string_view>

class Epoch {
 public:
  // Seconds since 1970-01-01 00:00:00 UTC, truncated toward zero. Kept wide: the arithmetic
  // must not wrap when the clock is far off.
  static int64_t Current();
  // Seconds from `t1` to now; a clock that stands before `t1` (set back) gives 0, so turning the
  // clock back never yields time that did not pass.
  static int64_t SecondsElapsed(int64_t t1);
  static int64_t SecondsElapsed(int64_t t1, int64_t t2);
  // A time in the store: decimal text, all 64 bits of it, so nothing clamps after 2038-01-19.
  static void Store(std::string_view key, int64_t t);
  // The time under `key`: the text Store writes, or the 32-bit int older saves kept. nullopt when
  // there is none; a value that is not a whole number is reported once and reads as none.
  static std::optional<int64_t> Load(std::string_view key);
};
