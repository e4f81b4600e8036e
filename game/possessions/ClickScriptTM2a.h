#pragma once
// A desk buy or sell button that sinks along its own up axis when the trade happened.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class ClickScriptTM2a : public engine::Behaviour {
 public:
  // 0 the buy button, 1 the sell button.
  int32_t index = 0;
  engine::Vector3 startPoint;  // world position at start-up

  void Start() override;
  void OnPointerDown() override;
  void ReturnButton();
};
