#pragma once
// Pops its object in (scale 0.6 -> 1, OutBack, 0.3 s) each time it is shown, so a menu never
// appears without motion.
#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

class BonusPopIn : public engine::Behaviour {
 public:
  float duration = 0.3f;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::TweenPtr tween_;
};
