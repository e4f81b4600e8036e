#pragma once
// A shake: the value jitters around its start value through vibrato points per second, each in
// a direction turned up to `randomness` degrees away from straight back, and ends exactly on the
// start value. With fadeOut the swings shrink to nothing towards the end. The jitter comes from a
// seed, so a run replays the same.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class ShakeTweener : public Tween {
 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(Vector3)>;

  ShakeTweener(Getter getter, Setter setter, Vector3 strength, float duration, int vibrato, float randomness,
               bool fadeOut, uint32_t seed);

  // A shake always starts and ends at the current value.
  TweenPtr From(bool relative = false) override;

 protected:
  void Startup() override;
  void Render(int prevLoop, float prevLocal, bool forward, bool fireCallbacks) override;
  void ReleaseFunctions() override;

 private:
  Getter getter_;
  Setter setter_;
  Vector3 strength_;
  int vibrato_;
  float randomness_;
  bool fadeOut_;
  uint32_t seed_;
  Vector3 start_;
  std::vector<Vector3> points_;  // offsets, first and last zero
};

}  // namespace engine
