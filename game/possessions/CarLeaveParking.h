#pragma once
// A car that drives out of its parking spot when the scene starts: three units back along the
// world z axis in one second, speeding up.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

class CarLeaveParking : public engine::Behaviour {
 public:
  bool left = false;                         // not used by the motion
  engine::Ref<engine::Transform> roadPoint;  // not used by the motion

  void Start() override { MoveCar(); }
  void MoveCar();
};
