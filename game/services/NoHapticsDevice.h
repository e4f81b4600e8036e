#pragma once
// The desktop's haptics: not supported, vibrates nothing.
#include "game/services/HapticsDevice.h"

class NoHapticsDevice : public HapticsDevice {
 public:
  bool IsSupported() const override { return false; }
  void PlayPreset(HapticPattern) override {}
  void PlayContinuous(float, float, float) override {}
};
