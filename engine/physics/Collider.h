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

 protected:
  // A ray against this collider's shape, filled in as a hit of this collider: what the shapes'
  // Raycast overrides share.
  bool RaycastShape(const Ray& ray, float maxDistance, RaycastHit& hit) const;

 private:
  // Enabled-and-active colliders are the ones the physics world sees; leaving that state ends
  // this collider's trigger pairs at once, while both sides can still be handed to OnTriggerExit.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
