/*
 * Chooses the clock anew on each call: the current Context's own first, then the one given to
 * SetCurrent, which it hides, and last a SystemClock made on first use.
 */
#include "engine/core/UtcClock.h"

#include "engine/core/Context.h"
#include "engine/core/SystemClock.h"

namespace engine {
namespace {

Clock* current = nullptr;

Clock& SystemDefault() {
  static SystemClock clock;
  return clock;
}

}  // namespace

int64_t UtcClock::Now() { return Current().NowUtcSeconds(); }

Clock* UtcClock::SetCurrent(Clock* clock) {
  Clock* previous = current;
  current = clock;
  return previous;
}

Clock& UtcClock::Current() {
  if (Context* c = Context::CurrentOrNull())
    if (Clock* clock = c->Find<Clock>()) return *clock;
  return current ? *current : SystemDefault();
}

}  // namespace engine
