/*
 * Builds a path of random offsets once, in Startup, and walks along it in Render. The first and
 * last offsets are zero, so the value leaves from and returns to the start value. Later renders
 * only interpolate the stored points, so jumping or playing backwards follows the same path.
 */
#include "engine/tween/ShakeTweener.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// xorshift32: tiny, and the same sequence on every platform.
float NextUnit(uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
}

// Draws points in a cube and keeps those inside the unit ball, which gives even directions; very
// short vectors are rejected before the division. After 16 misses it settles for the X axis.
Vector3 RandomDirection(uint32_t& s) {
  for (int tries = 0; tries < 16; ++tries) {
    Vector3 v{NextUnit(s) * 2 - 1, NextUnit(s) * 2 - 1, NextUnit(s) * 2 - 1};
    float m = v.Magnitude();
    if (m > 0.1f && m <= 1.0f) return v / m;
  }
  return {1, 0, 0};
}

}  // namespace

ShakeTweener::ShakeTweener(Getter getter, Setter setter, Vector3 strength, float duration, int vibrato,
                           float randomness, bool fadeOut, uint32_t seed)
    : Tween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut),
      seed_(seed ? seed : 0x9E3779B9u) {}

TweenPtr ShakeTweener::From(bool) {
  throw std::logic_error("ShakeTweener::From: a shake returns to its start value; use a plain To tween instead");
}

void ShakeTweener::Startup() {
  start_ = getter_();
  // With vibrato 10 and duration 0.5 there are 5 swings and 6 points; fading scales the four inner
  // ones by 1, 0.75, 0.5 and 0.25. At least two swings guarantee one inner point.
  int swings = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato_) * duration_)));
  uint32_t s = seed_;
  points_.assign(static_cast<size_t>(swings) + 1, Vector3{});
  Vector3 dir = RandomDirection(s);
  // Weight of the random part: 0 degrees gives a straight back and forth, 180 gives weight 2.
  float turn = std::sin(randomness_ * kDeg2Rad * 0.5f) * 2.0f;
  for (int i = 1; i < swings; ++i) {
    float fade = fadeOut_ ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(swings - 1) : 1.0f;
    Vector3 unit = dir;
    points_[static_cast<size_t>(i)] = Vector3::Scale(unit, strength_) * fade;
    // Next swing: back the other way, turned by up to `randomness`.
    dir = (-dir + RandomDirection(s) * turn).Normalized();
    // The two parts can cancel out; going straight back keeps the shake alive.
    if (dir.SqrMagnitude() == 0) dir = -unit;
  }
}

void ShakeTweener::Render(int, float, bool, bool) {
  float e = std::clamp(EasedTime(LoopProgress()), 0.0f, 1.0f);
  Vector3 v = start_;
  if (e < 1.0f && points_.size() >= 2) {
    float s = e * static_cast<float>(points_.size() - 1);
    // Halfway through 6 points s is 2.5, midway between points 2 and 3. The cap keeps k + 1 inside
    // the array.
    size_t k = std::min(static_cast<size_t>(s), points_.size() - 2);
    v += Vector3::Lerp(points_[k], points_[k + 1], s - static_cast<float>(k));
  }
  if (Snapping()) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
  if (setter_) setter_(v);
}

void ShakeTweener::ReleaseFunctions() {
  Tween::ReleaseFunctions();
  getter_ = nullptr;
  setter_ = nullptr;
}

}  // namespace engine
