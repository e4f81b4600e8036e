#pragma once
// Frame time of the current engine. Scaled values stop while timeScale is 0.
#include <cstdint>

namespace engine {

struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  double time = 0;
  double unscaledTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 0.3333333f;
  double fixedAccumulator = 0;
  int64_t frameCount = 0;
  int targetFrameRate = 60;
  bool inFixedStep = false;
};

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  static float timeScale();
  static void SetTimeScale(float s);
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float s);
  static int64_t frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static float realtimeSinceStartup() { return unscaledTime(); }
};

}  // namespace engine
