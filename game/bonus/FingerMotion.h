#pragma once
// The tutorial's pointing finger: taps towards its target and back while it is shown.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class FingerMotion : public engine::Behaviour {
 public:
  engine::Vector2 travel{40, 60};  // from the rest position towards the target, per tap
  float period = 0.55f;            // seconds for one way
  void OnEnable() override;
  // Moves the rest point (the tutorial pointing somewhere else); the tap motion follows.
  void Shift(engine::Vector2 delta);
  void OnDisable() override;

 private:
  engine::Vector2 rest_{};
  bool haveRest_ = false;
  engine::TweenPtr move_;
  engine::TweenPtr press_;
};
