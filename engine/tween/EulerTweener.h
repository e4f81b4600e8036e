#pragma once
// Rotation by Euler angles in degrees, through the shortest way per axis or the full difference.
#include "engine/tween/RotateMode.h"
#include "engine/tween/Tweener.h"

namespace engine {

class EulerTweener : public Tweener<Vector3> {
 public:
  EulerTweener(Getter getter, Setter setter, Vector3 endEuler, float duration, RotateMode mode);

  RotateMode Mode() const { return mode_; }

 protected:
  void Startup() override;

 private:
  RotateMode mode_;
};

}  // namespace engine
