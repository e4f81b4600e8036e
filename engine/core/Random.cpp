/*
 * Routes draws to the installed source, or to a function-local static built on first use;
 * uninstall a source before destroying it.
 */
#include "engine/core/Random.h"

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

RandomSource& Random::Current() { return current ? *current : ProcessDefault(); }

}  // namespace engine
