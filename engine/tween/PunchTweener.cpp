/*
 * Swings a vector around the value read in Startup. Each Render adds the punch scaled by Shape to
 * that start value, and since Shape is 0 at both ends, the motion closes exactly where it began.
 */
#include "engine/tween/PunchTweener.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

PunchTweener::PunchTweener(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato, float elasticity)
    : Tween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      vibrato_(std::max(1, vibrato)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

TweenPtr PunchTweener::From(bool) {
  throw std::logic_error("PunchTweener::From: a punch returns to its start value; use a plain To tween instead");
}

float PunchTweener::Shape(float e, int vibrato, float elasticity) {
  if (e <= 0.0f || e >= 1.0f) return 0.0f;
  // One full sine period per vibrato. With vibrato 1, elasticity 0.5 and e = 0.75 the sine is -1,
  // elasticity halves it and the fade leaves -0.125.
  float swing = std::sin(2.0f * kPi * static_cast<float>(vibrato) * e);
  if (swing < 0) swing *= elasticity;
  return (1.0f - e) * swing;
}

void PunchTweener::Startup() { start_ = getter_(); }

void PunchTweener::Render(int, float, bool, bool) {
  Vector3 v = start_ + punch_ * Shape(EasedTime(LoopProgress()), vibrato_, elasticity_);
  if (Snapping()) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
  if (setter_) setter_(v);
}

void PunchTweener::ReleaseFunctions() {
  Tween::ReleaseFunctions();
  getter_ = nullptr;
  setter_ = nullptr;
}

}  // namespace engine
