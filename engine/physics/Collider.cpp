#include "engine/physics/Collider.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
  return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr;
}

void Collider::OnEnable() { context().Get<PhysicsWorld>().AddCollider(this); }

void Collider::OnDisable() {
  // During an engine's teardown there may be no current engine; its physics world goes with it.
  if (auto* physics = context().Find<PhysicsWorld>()) physics->RemoveCollider(this);
}

bool Collider::RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  float distance = 0;
  Vector3 normal{};
  if (!ColliderShape::Of(*this).Raycast(ray, maxDistance, distance, normal)) return false;
  hit.collider = const_cast<Collider*>(this);
  // The body that moves is what was hit: the rigidbody's transform when there is one, else the
  // collider's own.
  Rigidbody* body = attachedRigidbody();
  hit.transform = body ? body->transform() : transform();
  hit.point = ray.origin + ray.direction.Normalized() * distance;
  hit.normal = normal;
  hit.distance = distance;
  return true;
}

}  // namespace engine
