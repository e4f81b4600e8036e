/*
 * Reads the platform's wall clock, floored to whole seconds since 1970.
 */
#include "engine/core/SystemClock.h"

#include <chrono>

namespace engine {

int64_t SystemClock::NowUtcSeconds() const {
  using namespace std::chrono;
  return floor<seconds>(system_clock::now()).time_since_epoch().count();
}

}  // namespace engine
