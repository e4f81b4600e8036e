/*
 * Times a stage and sends its length with analytics events: StageEnter stores the start, and the
 * finish and restart reports read the elapsed time without moving that start.
 */
#include "game/services/TJ.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "game/services/TjManager.h"

TJ& TJ::inst() {
  static TJ single;
  return single;
}

void TJ::StageEnter() {
  timeStageEnter = engine::Time::unscaledTime();
  Oru::TjManager::Instance().TJCustomEvent("level_enter", Oru::TjManager::Attributes{});
}

void TJ::StageFinish() {
  Oru::TjManager::Instance().TJCustomEvent("level_finish",
                                           Oru::TjManager::Attributes{{"time", std::to_string(getStageTime())}});
}

void TJ::StageRestart() {
  Oru::TjManager::Instance().TJCustomEvent("level_restart",
                                           Oru::TjManager::Attributes{{"time", std::to_string(getStageTime())}});
}

// After entering at 10.0, a call at 12.5 gives 2 and one at 13.5 gives 4.
int32_t TJ::getStageTime() const {
  // Halves go to the even second (the default rounding mode).
  return static_cast<int32_t>(std::nearbyint(engine::Time::unscaledTime() - timeStageEnter));
}
