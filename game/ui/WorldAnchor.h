#pragma once
// Keeps a screen-space UI element on a world point while the camera moves, so a hint stays with
// the station it belongs to through a swing instead of waiting on the screen before it.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class WorldAnchor : public engine::Behaviour {
 public:
  // Where the element's pivot goes; empty (or nothing to project through) leaves it where it is.
  std::function<bool(engine::Vector3&)> worldPoint;
  engine::Vector2 screenOffset{};  // logical pixels, added after the projection

  void OnEnable() override;
  void LateUpdate() override;
  // The logical screen point the element is placed at for the main camera, if any.
  bool Target(engine::Vector2& out) const;
};
