#include "engine/physics/ColliderShape.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

constexpr float kEpsilon = 1e-6f;
constexpr float kHuge = std::numeric_limits<float>::infinity();

float Axis(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

Vector3 UnitAxis(int i) { return i == 0 ? Vector3{1, 0, 0} : (i == 1 ? Vector3{0, 1, 0} : Vector3{0, 0, 1}); }

Vector3 Abs(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

Vector3 Min(Vector3 p, Vector3 q) { return {std::min(p.x, q.x), std::min(p.y, q.y), std::min(p.z, q.z)}; }

Vector3 Max(Vector3 p, Vector3 q) { return {std::max(p.x, q.x), std::max(p.y, q.y), std::max(p.z, q.z)}; }

// Squared distance from a point to the axis-aligned box [-h, h].
float PointBoxDistSq(Vector3 p, Vector3 h) {
  float d = 0;
  for (int i = 0; i < 3; ++i) {
    float excess = std::abs(Axis(p, i)) - Axis(h, i);
    if (excess > 0) d += excess * excess;
  }
  return d;
}

float PointSegmentDistSq(Vector3 p, Vector3 a, Vector3 b) {
  Vector3 ab = b - a;
  float len = ab.SqrMagnitude();
  float t = len > kEpsilon * kEpsilon ? Mathf::Clamp01(Vector3::Dot(p - a, ab) / len) : 0.0f;
  return (a + ab * t - p).SqrMagnitude();
}

// Closest approach of segments p1-q1 and p2-q2 (Ericson, Real-Time Collision Detection 5.1.9).
float SegmentSegmentDistSq(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
  Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
  constexpr float kTiny = kEpsilon * kEpsilon;
  float s = 0, t = 0;
  if (a <= kTiny && e <= kTiny) return r.SqrMagnitude();
  if (a <= kTiny) {
    t = Mathf::Clamp01(f / e);
  } else {
    float c = Vector3::Dot(d1, r);
    if (e <= kTiny) {
      s = Mathf::Clamp01(-c / a);
    } else {
      float b = Vector3::Dot(d1, d2);
      float denom = a * e - b * b;
      // Parallel segments: any s works as a start, the clamps below find the closest pair.
      s = denom > kTiny * a * e ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = Mathf::Clamp01(-c / a);
      } else if (t > 1) {
        t = 1;
        s = Mathf::Clamp01((b - c) / a);
      }
    }
  }
  return (p1 + d1 * s - (p2 + d2 * t)).SqrMagnitude();
}

// Clips the segment p + d*t, t in [0, 1], against the box [-h, h]; true when some part is inside.
bool SegmentTouchesBox(Vector3 p, Vector3 d, Vector3 h) {
  float lo = 0, hi = 1;
  for (int i = 0; i < 3; ++i) {
    float pi = Axis(p, i), di = Axis(d, i), ext = Axis(h, i);
    if (std::abs(di) < kEpsilon) {
      if (std::abs(pi) > ext) return false;
      continue;
    }
    float t1 = (-ext - pi) / di, t2 = (ext - pi) / di;
    if (t1 > t2) std::swap(t1, t2);
    lo = std::max(lo, t1);
    hi = std::min(hi, t2);
    if (lo > hi) return false;
  }
  return true;
}

// Squared distance from the segment p-q (in the box's frame) to the box [-h, h].
float SegmentBoxDistSq(Vector3 p, Vector3 q, Vector3 h) {
  Vector3 d = q - p;
  if (SegmentTouchesBox(p, d, h)) return 0;
  if (d.SqrMagnitude() < kEpsilon * kEpsilon) return PointBoxDistSq(p, h);
  // The distance to a convex set is convex along a line, so a ternary search finds its minimum;
  // 40 rounds narrow the parameter to 1e-7 of the segment's length.
  float lo = 0, hi = 1;
  for (int i = 0; i < 40; ++i) {
    float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
    if (PointBoxDistSq(p + d * m1, h) <= PointBoxDistSq(p + d * m2, h)) {
      hi = m2;
    } else {
      lo = m1;
    }
  }
  return PointBoxDistSq(p + d * ((lo + hi) * 0.5f), h);
}

// Separating-axis test of two oriented boxes (Ericson 4.4.1): the 3 + 3 face axes and the
// 9 edge-edge cross products.
bool BoxesOverlap(const ColliderShape& a, const ColliderShape& b) {
  std::array<Vector3, 3> ax, bx;
  for (int i = 0; i < 3; ++i) {
    ax[i] = a.rotation * UnitAxis(i);
    bx[i] = b.rotation * UnitAxis(i);
  }
  float r[3][3], absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = Vector3::Dot(ax[i], bx[j]);
      // The epsilon keeps near-parallel edges, whose cross product is almost zero, from
      // producing a false separating axis.
      absR[i][j] = std::abs(r[i][j]) + kEpsilon;
    }
  Vector3 d = b.center - a.center;
  float t[3] = {Vector3::Dot(d, ax[0]), Vector3::Dot(d, ax[1]), Vector3::Dot(d, ax[2])};
  float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
  float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};

  for (int i = 0; i < 3; ++i) {
    float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    if (std::abs(t[i]) > ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
    float dist = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::abs(dist) > ra + eb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      float dist = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::abs(dist) > ra + rb) return false;
    }
  }
  return true;
}

bool RoundBoxOverlap(const ColliderShape& round, const ColliderShape& box) {
  Quaternion inv = box.rotation.Inverse();
  Vector3 p = inv * (round.a - box.center);
  Vector3 q = inv * (round.b - box.center);
  return SegmentBoxDistSq(p, q, box.halfExtents) <= round.radius * round.radius;
}

// Entry of the ray (unit direction) into a sphere; false when it misses or lies behind.
bool RaySphere(const Ray& ray, Vector3 c, float radius, float& t) {
  Vector3 oc = ray.origin - c;
  float b = Vector3::Dot(oc, ray.direction);
  float cc = oc.SqrMagnitude() - radius * radius;
  float disc = b * b - cc;
  if (disc < 0) return false;
  t = -b - std::sqrt(disc);
  return t >= 0;
}

}  // namespace

ColliderShape ColliderShape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
  ColliderShape s;
  s.kind = Kind::kBox;
  s.center = center;
  s.rotation = rotation.Normalized();
  s.halfExtents = Abs(halfExtents);
  return s;
}

ColliderShape ColliderShape::Round(Vector3 a, Vector3 b, float radius) {
  ColliderShape s;
  s.kind = Kind::kRound;
  s.a = a;
  s.b = b;
  s.center = (a + b) * 0.5f;
  s.radius = std::abs(radius);
  return s;
}

ColliderShape ColliderShape::Of(const Collider& collider) {
  const Transform* tr = collider.transform();
  Vector3 center = tr->TransformPoint(collider.center);
  Quaternion rotation = tr->rotation();
  Vector3 scale = Abs(tr->lossyScale());
  if (auto* box = dynamic_cast<const BoxCollider*>(&collider))
    return Box(center, rotation, Vector3::Scale(box->size, scale) * 0.5f);
  if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
    float r = std::abs(sphere->radius) * std::max({scale.x, scale.y, scale.z});
    return Round(center, center, r);
  }
  if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
    int dir = capsule->direction >= 0 && capsule->direction <= 2 ? capsule->direction : 1;
    // The radius follows the larger of the two cross-section scales, the height its own axis.
    float r = std::abs(capsule->radius) * std::max(Axis(scale, (dir + 1) % 3), Axis(scale, (dir + 2) % 3));
    float half = std::max(std::abs(capsule->height) * Axis(scale, dir) * 0.5f - r, 0.0f);
    Vector3 axis = rotation * UnitAxis(dir) * half;
    return Round(center - axis, center + axis, r);
  }
  return Round(center, center, 0);
}

void ColliderShape::Bounds(Vector3& min, Vector3& max) const {
  if (kind == Kind::kBox) {
    Vector3 extent{};
    for (int i = 0; i < 3; ++i) extent += Abs(rotation * UnitAxis(i)) * Axis(halfExtents, i);
    min = center - extent;
    max = center + extent;
    return;
  }
  Vector3 r{radius, radius, radius};
  min = Min(a, b) - r;
  max = Max(a, b) + r;
}

bool ColliderShape::Contains(Vector3 point) const {
  if (kind == Kind::kBox) return PointBoxDistSq(rotation.Inverse() * (point - center), halfExtents) <= 0;
  return PointSegmentDistSq(point, a, b) <= radius * radius;
}

bool ColliderShape::Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
  Ray r{ray.origin, ray.direction.Normalized()};
  if (r.direction.SqrMagnitude() == 0 || maxDistance < 0) return false;

  if (kind == Kind::kBox) {
    Quaternion inv = rotation.Inverse();
    Vector3 o = inv * (r.origin - center);
    Vector3 d = inv * r.direction;
    float tMin = -kHuge, tMax = kHuge;
    int hitAxis = -1;
    float hitSign = 0;
    for (int i = 0; i < 3; ++i) {
      float oi = Axis(o, i), di = Axis(d, i), hi = Axis(halfExtents, i);
      if (std::abs(di) < kEpsilon) {
        if (std::abs(oi) > hi) return false;
        continue;
      }
      float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
      if (t1 > t2) std::swap(t1, t2);
      if (t1 > tMin) {
        tMin = t1;
        hitAxis = i;
        hitSign = di > 0 ? -1.0f : 1.0f;  // the face the ray enters faces against it
      }
      tMax = std::min(tMax, t2);
      if (tMin > tMax) return false;
    }
    if (hitAxis < 0 || tMin < 0 || tMin > maxDistance) return false;  // inside, behind or too far
    distance = tMin;
    normal = rotation * (UnitAxis(hitAxis) * hitSign);
    return true;
  }

  if (PointSegmentDistSq(r.origin, a, b) < radius * radius) return false;  // starts inside
  bool found = false;
  float best = 0;
  Vector3 bestNormal{};
  auto consider = [&](float t, Vector3 n) {
    if (t >= 0 && (!found || t < best)) {
      found = true;
      best = t;
      bestNormal = n;
    }
  };
  // The solid is the union of a cylinder and two end spheres; the first entry into the union is
  // the first entry into any part (an entry through a flat cylinder end lies inside a sphere).
  float t;
  if (RaySphere(r, a, radius, t)) consider(t, (r.GetPoint(t) - a).Normalized());
  if (b != a && RaySphere(r, b, radius, t)) consider(t, (r.GetPoint(t) - b).Normalized());
  Vector3 ab = b - a;
  float len = ab.SqrMagnitude();
  if (len > kEpsilon * kEpsilon) {
    Vector3 ao = r.origin - a;
    Vector3 dPerp = r.direction - ab * (Vector3::Dot(r.direction, ab) / len);
    Vector3 oPerp = ao - ab * (Vector3::Dot(ao, ab) / len);
    float qa = dPerp.SqrMagnitude();
    if (qa > kEpsilon * kEpsilon) {
      float qb = Vector3::Dot(dPerp, oPerp);
      float qc = oPerp.SqrMagnitude() - radius * radius;
      float disc = qb * qb - qa * qc;
      if (disc >= 0) {
        float tc = (-qb - std::sqrt(disc)) / qa;
        float s = Vector3::Dot(r.GetPoint(tc) - a, ab) / len;
        if (s >= 0 && s <= 1) consider(tc, (oPerp + dPerp * tc).Normalized());
      }
    }
  }
  if (!found || best > maxDistance) return false;
  distance = best;
  // A zero radius leaves no surface direction; face the ray instead.
  normal = bestNormal.SqrMagnitude() > 0 ? bestNormal : -r.direction;
  return true;
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
  if (kind == Kind::kBox && other.kind == Kind::kBox) return BoxesOverlap(*this, other);
  if (kind == Kind::kBox) return RoundBoxOverlap(other, *this);
  if (other.kind == Kind::kBox) return RoundBoxOverlap(*this, other);
  float reach = radius + other.radius;
  return SegmentSegmentDistSq(a, b, other.a, other.b) <= reach * reach;
}

}  // namespace engine
