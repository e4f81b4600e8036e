#pragma once
// The vibration hardware as the game sees it: predefined patterns and continuous buzzes.
// The desktop has none (NoHapticsDevice); tests install a recording one.
enum class HapticPattern { LightImpact, MediumImpact, HeavyImpact, Success, Failure };

class HapticsDevice {
 public:
  virtual ~HapticsDevice() = default;
  virtual bool IsSupported() const = 0;
  virtual void PlayPreset(HapticPattern pattern) = 0;
  // Intensity and sharpness 0 to 1, duration in seconds.
  virtual void PlayContinuous(float intensity, float sharpness, float duration) = 0;

  // The device in force (not owned); NoHapticsDevice unless one is installed.
  static HapticsDevice& Current();
  // nullptr returns to the desktop device; returns the previous one.
  static HapticsDevice* SetCurrent(HapticsDevice* device);
};
