#pragma once
// Colliders in the object's local space (centre, size scaled by the transform). Triggers report
// enter/exit instead of blocking; rays skip triggers unless asked.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody;
struct RaycastHit;

class Collider : public Behaviour {
 public:
  bool isTrigger = false;
  Vector3 center{};
  Rigidbody* attachedRigidbody() const;
  // Nearest hit of `ray` within `maxDistance`, in world space.
  virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
  // World-space axis-aligned bounds.
  virtual void Bounds(Vector3& min, Vector3& max) const = 0;
  // Whether the world point lies inside.
  virtual bool Contains(Vector3 worldPoint) const = 0;

 private:
  // Enabled-and-active colliders are the ones the physics world sees; leaving that state ends
  // this collider's trigger pairs at once, while both sides can still be handed to OnTriggerExit.
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider : public Collider {
 public:
  Vector3 size{1, 1, 1};
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  void Bounds(Vector3& min, Vector3& max) const override;
  bool Contains(Vector3 worldPoint) const override;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  void Bounds(Vector3& min, Vector3& max) const override;
  bool Contains(Vector3 worldPoint) const override;
};

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;
  int direction = 1;  // 0 X, 1 Y, 2 Z
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
  void Bounds(Vector3& min, Vector3& max) const override;
  bool Contains(Vector3 worldPoint) const override;
};

}  // namespace engine
