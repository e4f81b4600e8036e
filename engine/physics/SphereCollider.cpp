/*
 * Bounds and Contains build a ColliderShape from the collider on each call and store nothing;
 * Raycast hands its arguments to RaycastShape.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/ColliderShape.h"

namespace engine {

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  return RaycastShape(ray, maxDistance, hit);
}
void SphereCollider::Bounds(Vector3& min, Vector3& max) const { ColliderShape::Of(*this).Bounds(min, max); }
bool SphereCollider::Contains(Vector3 worldPoint) const { return ColliderShape::Of(*this).Contains(worldPoint); }

}  // namespace engine
