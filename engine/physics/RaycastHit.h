#pragma once
// What a ray hit: shared by colliders, the physics world and the Physics queries.
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  Transform* transform = nullptr;
  Vector3 point{};
  Vector3 normal{};
  float distance = 0;
};

}  // namespace engine
