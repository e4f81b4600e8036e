/*
 * A collider whose solid is a capsule along one local axis.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  // Includes both round ends: at unit scale, height 2 with radius 0.5 leaves a core segment of
  // length 1.
  float height = 2;
  int direction = 1;  // 0 X, 1 Y, 2 Z
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  void Bounds(Vector3& min, Vector3& max) const override;
  bool Contains(Vector3 worldPoint) const override;
};

}  // namespace engine
