/*
 * Moves a rope end by pointer travel and leaves it where it is released. Update records the press
 * position `pos` and the travel `delta`, and FixedUpdate turns the two into a target each physics
 * step, held or not. ShapeStep then bends or unbends the polyline, lays the pieces and lights the
 * posts. The post lit last is remembered in lastActiveCylinder and steers ObjectInBetween on the
 * next step.
 */
#include "game/bonus/RopePull.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/trading/ShineCylinder.h"

using namespace engine;

namespace {
// Angles in the rope plane are measured about the axis pointing away from the camera.
constexpr Vector3 kAxis{0, 0, -1};

// With kAxis pointing along -Z the signs are the reverse of those in Rope: from +X to +Y is -90
// here.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  const float unsignedAngle =
      std::acos(std::clamp(Vector3::Dot(from.Normalized(), to.Normalized()), -1.0f, 1.0f)) * kRad2Deg;
  return Vector3::Dot(axis, Vector3::Cross(from, to)) < 0 ? -unsignedAngle : unsignedAngle;
}
}  // namespace

void RopePull::Start() {
  MakePool();  // the first shape step comes with the first physics step
  Time::SetFixedDeltaTime(kFixedStep);
  // FixedUpdate drives the end to `pos` even before the first press, so it must start at the
  // current place.
  pos = End();
}

void RopePull::Update() {
  if (Input::GetMouseButtonDown(0)) {
    pos = rb ? rb->position() : End();
    const Vector3 m = Input::mousePosition();
    touch0 = {m.x, m.y};
  }
  if (!holding) return;
  if (Input::GetMouseButton(0)) {
    const Vector3 m = Input::mousePosition();
    delta = Vector2{m.x, m.y} - touch0;
  } else {
    // Both values change together: a leftover delta on top of the new `pos` would carry the end on
    // by the same distance again.
    delta = {0, 0};
    pos = End();
    holding = false;
  }
}

void RopePull::OnPointerDown() { holding = true; }

void RopePull::FixedUpdate() {
  // At speed 100 and a 0.01 s step the gain is 1, so 30 pixels right and 10 up give an offset of
  // (-30, 10).
  const Vector3 target = pos + Vector3{-speed * delta.x, speed * delta.y, 0} * Time::fixedDeltaTime();
  if (rb) {
    rb->MovePosition(target);
  } else {
    transform()->SetPosition(target);
  }
  ShapeStep();
}

bool RopePull::ObjectInBetween() const {
  const Vector3 end = End();
  const Vector3 toLast = points[static_cast<size_t>(index)] - end;
  const Vector3 toPost = lastActiveCylinder - end;
  // One ray, turned a degree from the last fixed point toward the last lit post.
  const float theta = SignedAngle(toLast, toPost, kAxis);
  const Vector3 dir = Quaternion::AngleAxis(theta < 0 ? -1.0f : 1.0f, kAxis) * toLast;
  const float length = toPost.Magnitude() - 0.02f;
  // With the end almost on the post or on the last bend there is no ray to cast, and the wedge
  // counts as empty.
  if (length <= 0 || dir.Magnitude() < 1e-6f) return false;
  RaycastHit hit;
  return Physics::Raycast(end, dir.Normalized(), hit, length, ~0);
}

void RopePull::ShapeStep() {
  if (points.size() < 2) return;
  const Vector3 end = End();
  RaycastHit hit;
  if (index >= 2) {
    const Vector3 dir = points[static_cast<size_t>(index - 1)] - end;
    // The ray stops a whole unit short of the earlier point. If that point is nearer than this, no
    // ray is cast and ObjectInBetween alone decides.
    const float length = dir.Magnitude() - 1;
    const bool blocked = length > 0 && Physics::Raycast(end, dir.Normalized(), hit, length, layerMask);
    if (!blocked && !ObjectInBetween()) {
      Log::Debug("remove " + std::to_string(index));
      points.erase(points.begin() + index);
      index -= 1;
    }
  }
  const Vector3 dir = points[static_cast<size_t>(index)] - end;
  const float length = dir.Magnitude() - 0.024f;
  if (length > 0 && Physics::Raycast(end, dir.Normalized(), hit, length, layerMask)) {
    // The bend stays at the hit point, without the outward push Rope gives it, so it lies within
    // touching range of the post.
    Vector3 p = hit.point;
    p.z = end.z;  // the rope stays in its plane
    index += 1;
    points.insert(points.begin() + index, p);
    Log::Debug("Add " + std::to_string(index));
  } else {
    if (points.size() < static_cast<size_t>(index + 2)) points.resize(static_cast<size_t>(index + 2));
    points[static_cast<size_t>(index + 1)] = end;
  }
  if (points.size() > static_cast<size_t>(index + 2)) points.resize(static_cast<size_t>(index + 2));
  CreateRope();
  // Runs last because it reads the finished bends.
  LightPosts();
}

bool RopePull::Touches(const ShineCylinder& post, Vector3 p) {
  // A bend rests on the post's surface, so the distance is taken to its collider's bounds; a
  // post without a collider is a point.
  if (const auto* c = post.gameObject()->GetComponent<Collider>()) {
    Vector3 lo, hi;
    c->Bounds(lo, hi);
    // Clamping finds the nearest point of the box, and a point inside it has distance 0. For a box
    // from x = 0 to 2, a point at 2.05 beside it touches, while one at 2.2 does not.
    const Vector3 nearest{std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
    return Vector3::Distance(p, nearest) <= kTouch;
  }
  return Vector3::Distance(p, post.transform()->position()) <= kTouch;
}

void RopePull::LightPosts() {
  for (const auto& post : cylinders) {
    if (!post) continue;
    post->Shine(false);
    // Stops at index, so the free end itself lights nothing. When several posts are touched, the
    // last in `cylinders` sets lastActiveCylinder; when none is, the old value stays.
    for (int32_t j = 0; j <= index && static_cast<size_t>(j) < points.size(); ++j) {
      if (!Touches(*post, points[static_cast<size_t>(j)])) continue;
      post->Shine(true);
      lastActiveCylinder = post->transform()->position();
      break;
    }
  }
}
