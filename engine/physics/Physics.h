#pragma once
// Ray queries against the current engine's physics world.
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

constexpr int kDefaultRaycastLayers = ~(1 << 2);
constexpr float kInfinity = 1e30f;

class Physics {
 public:
  // Nearest non-trigger collider (triggers too when `hitTriggers`) on a layer in `layerMask`.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers, bool hitTriggers = false);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kDefaultRaycastLayers);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            int layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
