#pragma once
// A punch: the value springs towards start + punch and oscillates back, dying out, to end
// exactly at the start value. vibrato is the number of oscillations; elasticity (0..1) how far
// each swing goes back past the start (0: never, 1: as far as forwards).
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class PunchTweener : public Tween {
 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(Vector3)>;

  PunchTweener(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato, float elasticity);

  // A punch always starts and ends at the current value.
  TweenPtr From(bool relative = false) override;

  // Offset factor at eased progress e in [0, 1]: 0 at both ends.
  static float Shape(float e, int vibrato, float elasticity);

 protected:
  void Startup() override;
  void Render(int prevLoop, float prevLocal, bool forward, bool fireCallbacks) override;
  void ReleaseFunctions() override;

 private:
  Getter getter_;
  Setter setter_;
  Vector3 punch_;
  Vector3 start_;
  int vibrato_;
  float elasticity_;
};

}  // namespace engine
