/*
 * Forwards static ray queries to the physics world of the current context, so the same call
 * reaches a different world when another context is current. It holds no state itself.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Context.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

namespace {
// The static queries ask the current context's physics.
PhysicsWorld& CurrentPhysics() { return Context::Current().Get<PhysicsWorld>(); }
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) {
  return CurrentPhysics().Raycast(ray, hit, maxDistance, layerMask, hitTriggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
  // The direction may have any length, since it is normalized here; maxDistance is therefore in
  // world units. This overload passes false for triggers.
  return CurrentPhysics().Raycast(Ray{origin, direction.Normalized()}, hit, maxDistance, layerMask, false);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  return CurrentPhysics().RaycastAll(ray, maxDistance, layerMask);
}

}  // namespace engine
