#pragma once
// Static access to the current random source, in the shape game scripts use
// (`Random::Range(0, 3)`, `Random::value()`). The Engine context installs the source.
#include <cstdint>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/RandomSource.h"

namespace engine {

class Random {
 public:
  static int Range(int a, int b) { return Current().Range(a, b); }
  static float Range(float a, float b) { return Current().Range(a, b); }
  template <class A, class B>
  requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B> &&
           (std::is_floating_point_v<A> || std::is_floating_point_v<B>)) static float Range(A a, B b) {
    return Current().Range(static_cast<float>(a), static_cast<float>(b));
  }
  static float value() { return Current().Value(); }
  static Vector2 insideUnitCircle() { return Current().InsideUnitCircle(); }
  static void InitState(uint32_t seed) { Current().InitState(seed); }

  // The current engine's source. Code running without an engine (a test of one layer) installs
  // one with SetCurrent (not owned; nullptr returns to a process-wide source seeded from the
  // operating system), which returns the previous one.
  static RandomSource* SetCurrent(RandomSource* source);
  static RandomSource& Current();
};

}  // namespace engine
