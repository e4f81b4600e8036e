#pragma once
// Perspective camera over the logical screen (1080 x 1920). Screen points have the origin at the
// bottom left; z of a screen point is the distance along the view axis.
#include <cstddef>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Behaviour {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor = Color::Hex(0x1B2238);
  int depth = 0;
  int cullingMask = ~0;

  ~Camera() override;
  void OnAttach() override;

  static Camera* main();  // the enabled camera tagged "MainCamera", else the first enabled one

  float aspect() const;
  // Both are kept until the camera's pose or parameters change, so projecting many points a frame
  // builds and inverts the view once.
  Matrix4x4 viewMatrix() const;  // world -> view (view looks along +Z)
  Matrix4x4 projectionMatrix() const;
  Vector3 WorldToScreenPoint(Vector3 world) const;   // z = view depth
  Vector3 ScreenToWorldPoint(Vector3 screen) const;  // screen.z = view depth
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Ray ScreenPointToRay(Vector3 screen) const;

 private:
  // 1 / tan(half the field of view), for the field of view it was made for.
  float FocalScale() const;

  // True while the transforms from the camera up to its root are the ones, at the versions, the
  // view was made from.
  bool PoseUnchanged() const;
  void KeepPose() const;
  const Matrix4x4& View() const;

  static constexpr size_t kMaxChain = 8;
  struct Link {
    const Transform* transform = nullptr;
    uint32_t version = 0;
  };
  mutable Link chain_[kMaxChain];
  mutable size_t chainLength_ = 0;  // 0: nothing kept (also a chain too deep or through a rect)
  mutable Matrix4x4 view_{};
  mutable bool projectionValid_ = false;
  mutable float projectionFov_ = 0, projectionNear_ = 0, projectionFar_ = 0;
  mutable Matrix4x4 projection_{};
  mutable float focalFov_ = -1;
  mutable float focal_ = 0;
};

}  // namespace engine
