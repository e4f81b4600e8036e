#pragma once
// A desk buy or sell button that sinks when the trade happened; ignores presses while the time scale is 0 (a rewarded
// ad is being granted).
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class ClickScript : public engine::Behaviour {
 public:
  // 0 the buy button, 1 the sell button.
  int32_t index = 0;

  void OnPointerDown() override;
  void ReturnButton();
};
