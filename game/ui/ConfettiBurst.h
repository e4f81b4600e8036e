#pragma once
// The look of a celebration's burst of pieces, and the particle system that plays it:
//
//   gm.confettiDesk = ConfettiBurst{.count = 90, .speed = 3}.Make(root, "ConfettiDesk", at);
//
// The scenes keep the burst to play it (`Play()`); ConfettiOverlay draws it over the menus.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

struct ConfettiBurst {
  int count = 120;
  float speed = 3;     // units a second
  float lifetime = 2;  // seconds
  float size = 0.06f;  // units
  float gravity = 3;
  float spread = 55;  // cone half-angle in degrees round the object's up

  // A burst named `name` under `parent` (a root when null) at `localPosition`.
  engine::ParticleSystem* Make(engine::Transform* parent, const std::string& name, engine::Vector3 localPosition) const;
};
