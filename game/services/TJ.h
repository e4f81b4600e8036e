#pragma once
// Stage timer for analytics: the unscaled seconds since StageEnter, reported with the stage's
// finish or restart. Nothing in the game calls it yet.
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
