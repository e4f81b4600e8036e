/*
 * Measures elapsed time from the engine clock without going negative, so from 100 to 90 gives 0,
 * and narrows times to 32 bits for storage.
 */
#include "game/possessions/Epoch.h"

#include <algorithm>
#include <limits>

#include "engine/core/UtcClock.h"

int64_t Epoch::Current() { return engine::UtcClock::Now(); }

int64_t Epoch::SecondsElapsed(int64_t t1) { return SecondsElapsed(t1, Current()); }

int64_t Epoch::SecondsElapsed(int64_t t1, int64_t t2) { return std::max<int64_t>(0, t2 - t1); }

int32_t Epoch::ToStored(int64_t t) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(t, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
