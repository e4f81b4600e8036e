/*
 * Builds tweens and passes each one to the current TweenManager through Register before the caller
 * gets it. DelayedCall and Float need no tween type of their own: one is a sequence holding only
 * an interval, the other a To with a constant getter.
 */
#include "engine/tween/Tweens.h"

#include <stdexcept>

#include "engine/tween/EulerTweener.h"
#include "engine/tween/PunchTweener.h"
#include "engine/tween/ShakeTweener.h"
#include "engine/tween/TweenManager.h"

namespace engine::Tweens {

TweenPtr Register(TweenPtr tween) {
  TweenManager* manager = TweenManager::Current();
  if (!manager) {
    throw std::logic_error(
        "engine::Tweens: no TweenManager is current; create the engine context (or a TweenManager and call "
        "TweenManager::SetCurrent) before making tweens");
  }
  manager->Add(tween);
  return tween;
}

TweenPtr RotateEuler(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endEuler,
                     float duration, RotateMode mode) {
  return Register(std::make_shared<EulerTweener>(std::move(getter), std::move(setter), endEuler, duration, mode));
}

TweenPtr Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch, float duration,
               int vibrato, float elasticity) {
  return Register(
      std::make_shared<PunchTweener>(std::move(getter), std::move(setter), punch, duration, vibrato, elasticity));
}

TweenPtr Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 strength, float duration,
               int vibrato, float randomness, bool fadeOut, uint32_t seed) {
  static uint32_t series = 12345;
  // The step is added before use, so the first seed taken is 12345 + 0x6D2B79F5 = 1831578158;
  // unsigned overflow wraps. A caller's own nonzero seed leaves the series where it was.
  if (seed == 0) seed = series += 0x6D2B79F5u;
  return Register(std::make_shared<ShakeTweener>(std::move(getter), std::move(setter), strength, duration, vibrato,
                                                 randomness, fadeOut, seed));
}

TweenPtr Float(float from, float to, float duration, std::function<void(float)> onValue) {
  return To([from] { return from; }, std::move(onValue), to, duration);
}

TweenPtr DelayedCall(float delay, std::function<void()> fn, bool unscaled) {
  SequencePtr s = Sequence();
  // Sequence() has already registered s, so the settings below are made on a live tween.
  s->AppendInterval(delay);
  s->SetUpdate(unscaled);
  s->OnComplete(std::move(fn));
  return s;
}

SequencePtr Sequence() {
  // The engine:: qualifier is needed because this function hides the class of the same name.
  auto s = std::make_shared<engine::Sequence>();
  Register(s);
  return s;
}

}  // namespace engine::Tweens
