#include "game/autoplay/GraphRacePlan.h"

#include "game/autoplay/AutoplayScreen.h"
#include "game/core/UIManager.h"

bool GraphRacePlan::AppliesTo(const AutoplayScreen& screen) const {
  return screen.InScene(static_cast<int>(UIManager::Scenes::GraphRace));
}

bool GraphRacePlan::Decide(AutoplayScreen& screen) {
  const char* pick = strategy_ == AutoplayStrategy::Careful  ? "Invest1"
                     : strategy_ == AutoplayStrategy::Greedy ? "Invest3"
                                                             : "Invest2";
  return screen.PressNamed(pick);
}
