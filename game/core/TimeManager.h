#pragma once
// Delayed and repeating actions on scaled game time, run by one self-making component that
// survives scene loads. Waits stand still while the time scale is 0.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class TimeManager : public engine::Behaviour {
 public:
  // The tick counter of the counting timer; shared by every counting timer of this object.
  float TimeValue = 0;

  // The name of the object the timer makes for itself.
  static constexpr const char* kObjectName = "TimeManager";

  // The TimeManager among the loaded objects, or a new persistent kObjectName object.
  static TimeManager* Instance();

  // Calls ac once after `time` seconds (nothing when ac is empty).
  void Once(float time, std::function<void()> ac);
  // Counting timer: every OnceTime seconds adds 1 to TimeValue and calls ac(TimeValue), while
  // EndTime > TimeValue.
  void Once(float OnceTime, float EndTime, std::function<void(float)> ac);
  // Calls ac every `time` seconds for as long as this object exists.
  void Loop(float time, std::function<void()> ac);

 private:
  engine::Routine OnceRoutine(float time, std::function<void()> ac);
  engine::Routine CountRoutine(float onceTime, float endTime, std::function<void(float)> ac);
  engine::Routine LoopRoutine(float time, std::function<void()> ac);
};
