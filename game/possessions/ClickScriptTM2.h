#pragma once
// A desk buy or sell button that rises when the trade happened.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class ClickScriptTM2 : public engine::Behaviour {
 public:
  // 0 the buy button, 1 the sell button.
  int32_t index = 0;

  void OnPointerDown() override;
  void ReturnButton();
};
