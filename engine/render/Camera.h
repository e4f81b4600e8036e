#pragma once
// Perspective camera over the logical screen (1080 x 1920). Screen points have the origin at the
// bottom left; z of a screen point is the distance along the view axis.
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

  static Camera* main();  // the enabled camera tagged "MainCamera", else the first enabled one

  float aspect() const;
  Matrix4x4 viewMatrix() const;  // world -> view (view looks along +Z)
  Matrix4x4 projectionMatrix() const;
  Vector3 WorldToScreenPoint(Vector3 world) const;   // z = view depth
  Vector3 ScreenToWorldPoint(Vector3 screen) const;  // screen.z = view depth
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Ray ScreenPointToRay(Vector3 screen) const;
};

}  // namespace engine
