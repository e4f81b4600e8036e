/*
 * Adds a radius to Collider and overrides its ray, bounds and containment queries.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  // Half a unit, so 1 across.
  float radius = 0.5f;
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  void Bounds(Vector3& min, Vector3& max) const override;
  bool Contains(Vector3 worldPoint) const override;
};

}  // namespace engine
