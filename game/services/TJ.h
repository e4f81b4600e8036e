#pragma once
// Stage timer for analytics. Built with the level analytics; nothing in the game calls it.
#include <cstdint>

class TJ {
 public:
  static TJ& inst();
  float timeStageEnter = 0;
  void StageEnter();
  void StageFinish();
  void StageRestart();
  int32_t getStageTime() const;
};
