#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  Transform* transform = nullptr;
  Vector3 point{};
  Vector3 normal{};
  float distance = 0;
};

// Layers 0..31; 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"; others
// named by the game. The name table is process-wide (shared by every Engine), like a project's
// layer settings; built-in names cannot be changed.
class LayerMask {
 public:
  static int NameToLayer(const std::string& name);  // -1 when unknown
  static std::string LayerToName(int layer);
  static void SetLayerName(int layer, const std::string& name);
  static int GetMask(std::initializer_list<std::string> names);
};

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

// The physics of one engine: fixed-step moves and trigger enter/exit.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  // One fixed step: apply kinematic moves, then report trigger pairs that began or ended
  // overlapping. A pair counts when one collider is a trigger and one side has a Rigidbody.
  void FixedStep();
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) const;
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask) const;

 private:
  friend class Collider;
  friend class Rigidbody;
  void AddCollider(Collider* c);
  void RemoveCollider(Collider* c);  // also ends its trigger pairs
  void AddRigidbody(Rigidbody* rb);

  struct Impl;
  Impl* impl_;
};

}  // namespace engine
