#pragma once
// Haptics for tests: supported, and remembers every pattern asked for.
#include <functional>
#include <vector>

#include "game/services/HapticsDevice.h"

class RecordingHaptics : public HapticsDevice {
 public:
  struct Played {
    bool continuous = false;
    HapticPattern pattern = HapticPattern::LightImpact;
    float intensity = 0, sharpness = 0, duration = 0;
  };
  bool supported = true;
  std::vector<Played> played;
  // Called before each pattern is played: a test plants a fault here.
  std::function<void()> beforePlay;

  bool IsSupported() const override { return supported; }
  void PlayPreset(HapticPattern pattern) override {
    if (beforePlay) beforePlay();
    played.push_back({false, pattern, 0, 0, 0});
  }
  void PlayContinuous(float intensity, float sharpness, float duration) override {
    if (beforePlay) beforePlay();
    played.push_back({true, HapticPattern::LightImpact, intensity, sharpness, duration});
  }
  int Count(HapticPattern pattern) const {
    int n = 0;
    for (auto& p : played) n += !p.continuous && p.pattern == pattern ? 1 : 0;
    return n;
  }
};
