#pragma once
// Factories for tweens. Each new tween is registered with TweenManager::Current() and plays at
// once; throws std::logic_error when no manager is current.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace engine::Tweens {

// Registers a tween made by hand with the current manager and returns it.
TweenPtr Register(TweenPtr tween);

// A value tween; the value type is the getter's return type (float, double, int, int64_t,
// Vector2, Vector3, Color or Quaternion, which slerps).
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
TweenPtr To(Getter getter, Setter setter, std::type_identity_t<T> endValue, float duration) {
  return Register(std::make_shared<Tweener<T>>(typename Tweener<T>::Getter(std::move(getter)),
                                               typename Tweener<T>::Setter(std::move(setter)), endValue, duration));
}

// A rotation given as Euler angles in degrees.
TweenPtr RotateEuler(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endEuler,
                     float duration, RotateMode mode = RotateMode::Fast);

// Springs towards start + punch and back to the exact start value; see PunchTweener.
TweenPtr Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch, float duration,
               int vibrato = 10, float elasticity = 1.0f);

// Jitters around the start value and ends exactly on it; see ShakeTweener. seed 0 takes the next
// seed of a fixed series, so runs replay the same.
TweenPtr Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 strength, float duration,
               int vibrato = 10, float randomness = 90, bool fadeOut = true, uint32_t seed = 0);

// Calls onValue with a value running from `from` to `to`.
TweenPtr Float(float from, float to, float duration, std::function<void(float)> onValue);

// Calls fn once after the delay, on scaled or unscaled time.
TweenPtr DelayedCall(float delay, std::function<void()> fn, bool unscaled = false);

// An empty sequence to append to.
SequencePtr Sequence();

}  // namespace engine::Tweens
