/*
 * Finds the main camera and converts points between world space and the logical screen, from the
 * transform's position and rotation and the vertical field of view. WorldToScreenPoint and
 * ScreenToWorldPoint undo each other for points in front of the camera, as both take z as view
 * depth.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace engine {

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Behaviour* b : Context::Current().world().behaviours()) {
    auto* c = dynamic_cast<Camera*>(b);
    if (!c || !c->isActiveAndEnabled()) continue;
    if (c->gameObject()->tag == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

float Camera::aspect() const { return static_cast<float>(Screen::kWidth) / static_cast<float>(Screen::kHeight); }

Matrix4x4 Camera::viewMatrix() const {
  // Scale is fixed at 1, so a scaled object does not stretch the view.
  Matrix4x4 world = Matrix4x4::TRS(transform()->position(), transform()->rotation(), {1, 1, 1});
  return world.Inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = viewMatrix().MultiplyPoint3x4(world);
  // At 60 degrees t is about 1.732, so a point 5.77 up at depth 10 gets ndcY 1, the top edge.
  float t = 1.0f / std::tan(fieldOfView * kDeg2Rad * 0.5f);
  // Keeps the division finite near the camera plane. The returned z is the unclamped depth,
  // negative for points behind the camera.
  float z = std::abs(v.z) > 1e-6f ? v.z : 1e-6f;
  float ndcX = v.x * t / aspect() / z;
  float ndcY = v.y * t / z;
  return {(ndcX * 0.5f + 0.5f) * Screen::kWidth, (ndcY * 0.5f + 0.5f) * Screen::kHeight, v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 s = WorldToScreenPoint(world);
  return {s.x / Screen::kWidth, s.y / Screen::kHeight, s.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  float t = std::tan(fieldOfView * kDeg2Rad * 0.5f);
  float ndcX = screen.x / Screen::kWidth * 2.0f - 1.0f;
  float ndcY = screen.y / Screen::kHeight * 2.0f - 1.0f;
  Vector3 view{ndcX * t * aspect() * screen.z, ndcY * t * screen.z, screen.z};
  return transform()->position() + transform()->rotation() * view;
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  // Any positive depth would give the same direction.
  Vector3 p = ScreenToWorldPoint({screen.x, screen.y, 1});
  Vector3 o = transform()->position();
  return {o, (p - o).Normalized()};
}

}  // namespace engine
