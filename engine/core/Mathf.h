/*
 * Offers stateless float helpers; Lerp, InverseLerp and Repeat are built on the clamps, which need
 * `lo` no greater than `hi`.
 */
#pragma once
// Angle constants and scalar helpers of the engine's maths.
#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

namespace Mathf {
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends give 0 instead of a division by zero.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline bool Approximately(float a, float b) {
  return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
}
// The floor makes negative input wrap upwards: Repeat(-1, 3) is -1 + 3 = 2.
inline float Repeat(float t, float len) { return Clamp(t - std::floor(t / len) * len, 0.0f, len); }
inline float PingPong(float t, float len) {
  // Wraps over a full round trip, then folds it: with `len` 3, 4 gives 3 - |4 - 3| = 2.
  t = Repeat(t, len * 2.0f);
  return len - std::abs(t - len);
}
}  // namespace Mathf

}  // namespace engine
