#include "game/autoplay/GraphRacePlan.h"

#include "game/autoplay/AutoplayScreen.h"
#include "game/core/UIManager.h"
#include "game/ui/GraphRacePaths.h"

bool GraphRacePlan::AppliesTo(const AutoplayScreen& screen) const {
  return screen.InScene(static_cast<int>(UIManager::Scenes::GraphRace));
}

bool GraphRacePlan::Decide(AutoplayScreen& screen) {
  // Careful invests in the top line, greedy in the bottom one, idle in the middle.
  const int line = strategy_ == AutoplayStrategy::Careful ? 0 : strategy_ == AutoplayStrategy::Greedy ? 2 : 1;
  return screen.PressNamed(GraphRacePaths::InvestName(line));
}
