/*
 * A collider whose solid is a box that turns with its transform.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  // Full edge lengths before scaling: size 2 at scale 3 reaches 3 from the centre.
  Vector3 size{1, 1, 1};
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  void Bounds(Vector3& min, Vector3& max) const override;
  bool Contains(Vector3 worldPoint) const override;
};

}  // namespace engine
