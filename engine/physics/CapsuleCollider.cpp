/*
 * Answers queries about a capsule by rebuilding its world-space solid on each call, so changed
 * fields or a moved transform need no refresh step.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/ColliderShape.h"

namespace engine {

bool CapsuleCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  return RaycastShape(ray, maxDistance, hit);
}
void CapsuleCollider::Bounds(Vector3& min, Vector3& max) const { ColliderShape::Of(*this).Bounds(min, max); }
bool CapsuleCollider::Contains(Vector3 worldPoint) const { return ColliderShape::Of(*this).Contains(worldPoint); }

}  // namespace engine
