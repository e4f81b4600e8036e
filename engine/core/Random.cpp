/*
 * Picks the source behind Random's static calls: the current Context's own if it has one, else the
 * one set by SetCurrent, else a default built on first use.
 */
#include "engine/core/Random.h"

#include "engine/core/Context.h"

namespace engine {
namespace {

RandomSource* current = nullptr;

RandomSource& ProcessDefault() {
  static RandomSource source;
  return source;
}

}  // namespace

RandomSource* Random::SetCurrent(RandomSource* source) {
  RandomSource* previous = current;
  current = source;
  return previous;
}

RandomSource& Random::Current() {
  if (Context* c = Context::CurrentOrNull())
    if (RandomSource* s = c->Find<RandomSource>()) return *s;
  return current ? *current : ProcessDefault();
}

}  // namespace engine
