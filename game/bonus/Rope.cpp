/*
 * Keeps a draggable rope bent around obstacles and lays stretched pieces along it. Update turns
 * pointer travel into a target for the free end, while FixedUpdate reshapes the polyline from
 * wherever the end now is. ShapeStep edits `points` and `index` by raycasts, then CreateRope
 * brings the visible pieces into line with them. MakePool has to run before any of this, because
 * it fills the pool and the first two points.
 */
#include "game/bonus/Rope.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/bonus/TangleManager.h"

using namespace engine;

namespace {
// Pool pieces wait here, inactive, while no segment needs them.
constexpr Vector3 kParked{0, -1, 0};
// The ropes lie in the plane facing the camera; angles between rope directions are measured
// about its normal.
constexpr Vector3 kPlaneNormal{0, 0, 1};

// The arc cosine gives the size of the angle and the cross product its sign: from +X to +Y about
// +Z is 90, the reverse is -90. The clamp matters because rounding can push the dot product just
// past 1, where acos yields NaN.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  const float unsignedAngle =
      std::acos(std::clamp(Vector3::Dot(from.Normalized(), to.Normalized()), -1.0f, 1.0f)) * kRad2Deg;
  const float s = Vector3::Dot(axis, Vector3::Cross(from, to));
  return s < 0 ? -unsignedAngle : unsignedAngle;
}

// The rotation that turns +Y into `dir`.
Quaternion UpTo(Vector3 dir) {
  const Vector3 up{0, 1, 0};
  const Vector3 d = dir.Normalized();
  const float dot = Vector3::Dot(up, d);
  // Near 0 or 180 degrees the cross product shrinks to nothing and gives no usable axis, so both
  // cases are answered directly.
  if (dot > 0.99999f) return Quaternion::identity();
  if (dot < -0.99999f) return Quaternion::AngleAxis(180, {0, 0, 1});
  return Quaternion::AngleAxis(std::acos(dot) * kRad2Deg, Vector3::Cross(up, d));
}
}  // namespace

Vector3 Rope::End() const { return transform()->position(); }

void Rope::Start() {
  MakePool();
  ShapeStep();
}

void Rope::MakePool() {
  for (int i = 0; i < kPoolSize; ++i)
    if (GameObject* go = Instantiate(ropePiece, nullptr, kParked, Quaternion::identity())) {
      go->SetActive(false);  // a parked piece is not drawn
      ropePool.emplace_back(go->transform());
    }
  // Without an anchor both points are the free end, giving a rope of zero length rather than an
  // empty list.
  points = {p0 ? p0->position() : End(), End()};
  index = 0;
  rb = gameObject()->GetComponent<Rigidbody>();
  cam = Camera::main();
}

// Pieces are hidden, not destroyed: the pool still refers to them. CreateRope takes
// ropePool[count] next, so the pieces in use are the first ones of the pool, in order.
void Rope::ResetShape() {
  if (points.empty()) return;  // not started: Start shapes it
  for (auto& piece : ropePieces) {
    piece->SetPosition(kParked);
    piece->gameObject()->SetActive(false);
  }
  ropePieces.clear();
  points = {p0 ? p0->position() : End(), End()};
  index = 0;
  ShapeStep();
}

void Rope::Update() {
  if (Input::GetMouseButtonDown(0)) {
    if (rb) pos = rb->position();
    const Vector3 m = Input::mousePosition();
    touch0 = {m.x, m.y};
  }
  if (!holding) return;
  if (Input::GetMouseButton(0)) {
    const Vector3 m = Input::mousePosition();
    const Vector2 d = (Vector2{m.x, m.y} - touch0) * speed;
    // The target is measured from the press position, not added up per frame, so frame rate does
    // not change it. With speed 50 and a 0.02 s step the gain is 1: 10 pixels right and 4 up move
    // the end by (-10, 4).
    if (rb) rb->MovePosition(pos + Vector3{-d.x, d.y, 0} * Time::fixedDeltaTime());
  } else {
    MoveToClosestPoint();
    holding = false;
  }
}

void Rope::OnPointerDown() {
  if (!tangleManager || !tangleManager->GetGameStarted() || holding) return;
  holding = true;
  tangleManager->NextTutorial();
}

void Rope::FixedUpdate() { ShapeStep(); }

void Rope::MoveToClosestPoint() {
  if (!tangleManager) return;
  const Vector3 target = tangleManager->GetClosestEndPoint(*this);
  DOMove(*transform(), target, 0.25f);
}

// Needs index of at least 1, as it reads the point before the last bend. The sweep starts at that
// point's direction and turns toward the last bend; a wedge of 3.7 degrees gets three rays, at 0,
// 1 and 2 degrees, and one under a degree counts as empty.
bool Rope::ObjectInBetween() const {
  const Vector3 end = End();
  const Vector3 before = points[static_cast<size_t>(index - 1)];
  const Vector3 last = points[static_cast<size_t>(index)];
  if (Vector3::Distance(end, last) < 0.01f) return false;
  const Vector3 a = end - before, b = end - last;
  const float theta = SignedAngle(a, b, kPlaneNormal);
  const int n = static_cast<int>(std::floor(std::fabs(theta)));
  if (n == 0) return false;
  // Sweep the angle between the rope's last two fixed points, one degree a ray: anything in
  // that wedge keeps the bend.
  const Vector3 toBefore = before - end;
  const float length = toBefore.Magnitude() - 0.01f;
  const float step = theta > 0 ? 1.0f : -1.0f;
  RaycastHit hit;
  for (int i = 0; i < n; ++i) {
    const Vector3 dir = Quaternion::AngleAxis(static_cast<float>(i) * step, kPlaneNormal) * toBefore;
    if (Physics::Raycast(end, dir.Normalized(), hit, length, ~0)) return true;
  }
  return false;
}

// One call removes at most one bend and adds at most one, and leaves exactly index + 2 points.
// CreateRope, which also adds or drops a single piece per call, depends on that slow pace.
void Rope::ShapeStep() {
  if (points.size() < 2) return;
  const Vector3 end = End();
  RaycastHit hit;
  // Unbend: the end sees the point before the last bend, and nothing lies in the wedge.
  if (index >= 2) {
    const Vector3 before = points[static_cast<size_t>(index - 1)];
    const Vector3 dir = before - end;
    if (!Physics::Raycast(end, dir.Normalized(), hit, dir.Magnitude(), layerMask) && !ObjectInBetween()) {
      points.erase(points.begin() + index);
      index -= 1;
    }
  }
  // Bend: something lies between the end and the last fixed point.
  const Vector3 last = points[static_cast<size_t>(index)];
  const Vector3 dir = last - end;
  const float distance = dir.Magnitude();
  if (distance > 0.01f && Physics::Raycast(end, dir.Normalized(), hit, distance - 0.01f, layerMask)) {
    const Vector3 c = hit.transform ? hit.transform->position() : hit.point;
    // Pushes the bend out from the obstacle's centre by 1% of its distance: centre at x = 0 and
    // hit at x = 5 give 5.05. A bend left on the surface could be hit again by the next ray.
    Vector3 p = hit.point - (c - hit.point) * 0.01f;
    p.z = end.z;  // the rope stays in its plane
    index += 1;
    // Inserting at the new index slides the old end entry up one place, so it stays last: {anchor,
    // end} becomes {anchor, bend, end}.
    points.insert(points.begin() + index, p);
    Log::Debug("Insert");
  } else {
    if (points.size() < static_cast<size_t>(index + 2)) points.resize(static_cast<size_t>(index + 2));
    points[static_cast<size_t>(index + 1)] = end;
  }
  if (points.size() > static_cast<size_t>(index + 2)) points.resize(static_cast<size_t>(index + 2));
  CreateRope();
}

void Rope::Show(Transform* piece, Vector3 a, Vector3 b) const {
  if (!piece) return;
  const Vector3 d = b - a;
  // The piece is centred on the segment and its y scale is half the length, so a 10 unit segment
  // gets 5. A segment of almost no length has no direction and keeps the former rotation.
  piece->SetLocalScale({ropeWidth, d.Magnitude() * 0.5f, thickness});
  piece->SetPosition(a + d * 0.5f);
  if (d.Magnitude() > 1e-5f) piece->SetRotation(UpTo(d));
}

// Piece i covers points[i + 1] to points[i + 2]; the lead piece covers the first segment. With
// equal counts just the last piece is laid again, because it is the one that ends at the moving
// free end. When the pool is used up, no further piece is added.
void Rope::CreateRope() {
  if (leadPiece && points.size() >= 2) Show(leadPiece.Get(), points[0], points[1]);
  const size_t count = ropePieces.size();
  const size_t bends = static_cast<size_t>(index);
  if (count < bends) {
    if (count < ropePool.size()) {
      Transform* piece = ropePool[count].Get();
      piece->gameObject()->SetActive(true);
      ropePieces.emplace_back(piece);
      Show(piece, points[bends], points[bends + 1]);
      // The piece before it, when there is one (a polyline set from outside may skip pieces).
      if (bends >= 2 && count >= 1) Show(ropePieces[count - 1].Get(), points[bends - 1], points[bends]);
    }
  } else if (count == bends && count >= 1) {
    Show(ropePieces.back().Get(), points[bends], points[bends + 1]);
  } else if (count > bends) {
    Transform* piece = ropePieces.back().Get();
    piece->SetPosition(kParked);
    piece->gameObject()->SetActive(false);
    ropePieces.pop_back();
    // The piece that is now last ended at the removed bend, so it is stretched to the free end.
    if (!ropePieces.empty()) Show(ropePieces.back().Get(), points[bends], points[bends + 1]);
  }
}
