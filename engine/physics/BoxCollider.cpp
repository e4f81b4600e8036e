/*
 * Answers queries about a box by rebuilding its world-space solid from the current transform on
 * each call, so moves and resizes count at once.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/ColliderShape.h"

namespace engine {

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  return RaycastShape(ray, maxDistance, hit);
}
void BoxCollider::Bounds(Vector3& min, Vector3& max) const { ColliderShape::Of(*this).Bounds(min, max); }
bool BoxCollider::Contains(Vector3 worldPoint) const { return ColliderShape::Of(*this).Contains(worldPoint); }

}  // namespace engine
