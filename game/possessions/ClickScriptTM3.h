#pragma once
// A desk buy or sell button pushed in along its depth when the trade happened; rests at depth 0.022.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class ClickScriptTM3 : public engine::Behaviour {
 public:
  // 0 the buy button, 1 the sell button.
  int32_t index = 0;

  void OnPointerDown() override;
  void ReturnButton();
};
