#pragma once
// A collider's solid in world space, the form every query works on. Two kinds cover the three
// colliders: an oriented box, and a "round" solid (a segment swept by a radius; a sphere is the
// segment of length zero, a capsule the general case).
#include "engine/core/Math.h"

namespace engine {

class Collider;

struct ColliderShape {
  enum class Kind { kBox, kRound };

  Kind kind = Kind::kRound;
  // Box: centre, orientation and half extents along the box's own axes.
  Vector3 center{};
  Quaternion rotation{};
  Vector3 halfExtents{};
  // Round: the core segment a-b and the radius around it.
  Vector3 a{};
  Vector3 b{};
  float radius = 0;

  static ColliderShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
  static ColliderShape Round(Vector3 a, Vector3 b, float radius);
  // The world solid of a box, sphere or capsule collider under its transform's current pose.
  static ColliderShape Of(const Collider& collider);

  void Bounds(Vector3& min, Vector3& max) const;
  bool Contains(Vector3 point) const;
  // First entry of the ray into the solid within maxDistance. A ray that starts inside does not
  // hit, so a camera inside a volume still reaches what lies beyond it.
  bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const;
  // Whether the two solids touch or intersect.
  bool Overlaps(const ColliderShape& other) const;
};

}  // namespace engine
