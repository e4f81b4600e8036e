#include "game/services/TJ.h"

TJ& TJ::inst() {
  static TJ single;
  return single;
}

void TJ::StageEnter() {}
void TJ::StageFinish() {}
void TJ::StageRestart() {}
int32_t TJ::getStageTime() const { return 0; }
