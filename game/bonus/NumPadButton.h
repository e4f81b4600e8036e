#pragma once
// One key of the office keypad: a press gives a haptic, fires the key's bound event and dips the
// key in and back out.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/tween/Sequence.h"

class NumPadButton : public engine::Behaviour {
 public:
  static constexpr float kTravel = 1.5f;
  static constexpr float kHalfSeconds = 0.15f;

  std::function<void()> myClickEvent;

  void Awake() override;
  void OnPointerDown() override;

 private:
  float restY_ = 0;
  engine::SequencePtr press_;
};
