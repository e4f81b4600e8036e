#include "engine/physics/Collider.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

bool ShapeRaycast(const Collider& c, const Ray& ray, float maxDistance, RaycastHit& hit) {
  float distance = 0;
  Vector3 normal{};
  if (!ColliderShape::Of(c).Raycast(ray, maxDistance, distance, normal)) return false;
  hit.collider = const_cast<Collider*>(&c);
  // The body that moves is what was hit: the rigidbody's transform when there is one, else the
  // collider's own.
  Rigidbody* body = c.attachedRigidbody();
  hit.transform = body ? body->transform() : c.transform();
  hit.point = ray.origin + ray.direction.Normalized() * distance;
  hit.normal = normal;
  hit.distance = distance;
  return true;
}

}  // namespace

Rigidbody* Collider::attachedRigidbody() const {
  return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr;
}

void Collider::OnEnable() { context().Get<PhysicsWorld>().AddCollider(this); }

void Collider::OnDisable() {
  // During an engine's teardown there may be no current engine; its physics world goes with it.
  if (auto* physics = context().Find<PhysicsWorld>()) physics->RemoveCollider(this);
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  return ShapeRaycast(*this, ray, maxDistance, hit);
}
void BoxCollider::Bounds(Vector3& min, Vector3& max) const { ColliderShape::Of(*this).Bounds(min, max); }
bool BoxCollider::Contains(Vector3 worldPoint) const { return ColliderShape::Of(*this).Contains(worldPoint); }

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  return ShapeRaycast(*this, ray, maxDistance, hit);
}
void SphereCollider::Bounds(Vector3& min, Vector3& max) const { ColliderShape::Of(*this).Bounds(min, max); }
bool SphereCollider::Contains(Vector3 worldPoint) const { return ColliderShape::Of(*this).Contains(worldPoint); }

bool CapsuleCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  return ShapeRaycast(*this, ray, maxDistance, hit);
}
void CapsuleCollider::Bounds(Vector3& min, Vector3& max) const { ColliderShape::Of(*this).Bounds(min, max); }
bool CapsuleCollider::Contains(Vector3 worldPoint) const { return ColliderShape::Of(*this).Contains(worldPoint); }

}  // namespace engine
