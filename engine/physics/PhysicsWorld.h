#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;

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
