#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) {
  return Engine::Current().physics().Raycast(ray, hit, maxDistance, layerMask, hitTriggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
  return Engine::Current().physics().Raycast(Ray{origin, direction.Normalized()}, hit, maxDistance, layerMask, false);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  return Engine::Current().physics().RaycastAll(ray, maxDistance, layerMask);
}

}  // namespace engine
