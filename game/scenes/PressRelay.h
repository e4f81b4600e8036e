#pragma once
// Scene wiring for a pressable 3D object: a press on its collider (or a child's) calls onPress.
#include <functional>

#include "engine/core/Behaviour.h"

class PressRelay : public engine::Behaviour {
 public:
  std::function<void()> onPress;
  void OnPointerDown() override {
    if (onPress) onPress();
  }
};
