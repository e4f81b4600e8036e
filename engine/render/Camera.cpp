/*
 * Converts points between world space and the logical screen, and picks the main camera from a
 * list that cameras join on attach and leave on destruction. The view is kept against the pose
 * versions of the parent chain, the projection and focal scale against the bits of the fields they
 * use, so even const calls write to the camera.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/ComponentList.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace engine {

namespace {

template <class T>
bool SameBits(const T& a, const T& b) {
  // Bitwise, so a NaN field matches itself and does not force a rebuild on each call.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

Camera::~Camera() { ComponentList<Camera>::Leave(this); }

void Camera::OnAttach() { ComponentList<Camera>::Join(this); }

Camera* Camera::main() {
  auto* cameras = Context::Current().Find<ComponentList<Camera>>();
  if (!cameras) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : cameras->items()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->gameObject()->tag == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

float Camera::aspect() const { return static_cast<float>(Screen::kWidth) / static_cast<float>(Screen::kHeight); }

bool Camera::PoseUnchanged() const {
  if (chainLength_ == 0) return false;
  const Transform* t = transform();
  for (size_t i = 0; i < chainLength_; ++i, t = t->parent())
    if (t != chain_[i].transform || t->poseVersion() != chain_[i].version) return false;
  // The walk must also end here: a root that gained a parent still matches every kept link but has
  // one more ancestor.
  return t == nullptr;
}

void Camera::KeepPose() const {
  // Cleared first, so an early return below keeps nothing and the next View call rebuilds.
  chainLength_ = 0;
  size_t n = 0;
  for (const Transform* t = transform(); t; t = t->parent()) {
    // A rect's pose also follows its anchors and its parent's size, which carry no version.
    if (n == kMaxChain || t->isRect() || t->overlayRoot_) return;
    chain_[n++] = {t, t->poseVersion()};
  }
  chainLength_ = n;
}

const Matrix4x4& Camera::View() const {
  if (!PoseUnchanged()) {
    // Unit scale keeps a scaled camera or parent from stretching the view.
    view_ = Matrix4x4::TRS(transform()->position(), transform()->rotation(), {1, 1, 1}).Inverse();
    KeepPose();
  }
  return view_;
}

Matrix4x4 Camera::viewMatrix() const { return View(); }

Matrix4x4 Camera::projectionMatrix() const {
  if (!projectionValid_ || !SameBits(fieldOfView, projectionFov_) || !SameBits(nearClipPlane, projectionNear_) ||
      !SameBits(farClipPlane, projectionFar_)) {
    projection_ = Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    projectionFov_ = fieldOfView;
    projectionNear_ = nearClipPlane;
    projectionFar_ = farClipPlane;
    projectionValid_ = true;
  }
  return projection_;
}

float Camera::FocalScale() const {
  if (!SameBits(fieldOfView, focalFov_)) {
    focal_ = 1.0f / std::tan(fieldOfView * kDeg2Rad * 0.5f);
    focalFov_ = fieldOfView;
  }
  return focal_;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = View().MultiplyPoint3x4(world);
  float t = FocalScale();
  // Keeps the divisor away from zero in the camera's plane. The returned z is the unclamped depth,
  // negative behind the camera, where x and y come out mirrored.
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
  // Undoes the projection: at 60 degrees t is about 0.577, so the top edge at depth 10 lies about
  // 5.77 above the view axis.
  float t = std::tan(fieldOfView * kDeg2Rad * 0.5f);
  float ndcX = screen.x / Screen::kWidth * 2.0f - 1.0f;
  float ndcY = screen.y / Screen::kHeight * 2.0f - 1.0f;
  Vector3 view{ndcX * t * aspect() * screen.z, ndcY * t * screen.z, screen.z};
  return transform()->position() + transform()->rotation() * view;
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  // Any positive depth gives the same direction; depth 0 would land on the camera itself and leave
  // none.
  Vector3 p = ScreenToWorldPoint({screen.x, screen.y, 1});
  Vector3 o = transform()->position();
  return {o, (p - o).Normalized()};
}

}  // namespace engine
