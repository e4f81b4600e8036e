#pragma once
// Pops its object in (scale 0.6 -> 1, OutBack, 0.3 s) each time it is shown, so no window or
// button appears without motion. Every popup panel goes through Attach, so they all move alike.
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

class PopIn : public engine::Behaviour {
 public:
  static constexpr float kDuration = 0.3f;
  static constexpr float kStartScale = 0.6f;

  float duration = kDuration;
  void OnEnable() override;
  void OnDisable() override;

  // Adds the pop-in to `go` (once) and returns it.
  static PopIn* Attach(engine::GameObject* go);

 private:
  engine::TweenPtr tween_;
};
