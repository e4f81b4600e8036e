#pragma once
// Easing functions: map linear progress t in [0, 1] to eased progress. Every ease returns 0 at
// t = 0 and 1 at t = 1; Back and Elastic overshoot in between.
#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  // Blinks: a triangle wave of kFlashHalfWaves half waves, 0 -> 1 -> 0 -> ... -> 1.
  Flash,
};

// Overshoot of the Back eases (about 10 % past the end).
inline constexpr float kBackOvershoot = 1.70158f;
inline constexpr int kFlashHalfWaves = 5;

// t outside [0, 1] is clamped.
float EaseEval(Ease ease, float t);

}  // namespace engine
