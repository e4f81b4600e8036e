/*
 * Notes a station only when it differs from the last one noted, so bid, bid, trade becomes bid,
 * trade. The turn is claimed even if Play pressed nothing.
 */
#include "game/autoplay/StationPlan.h"

#include "game/autoplay/AutoplayScreen.h"
#include "game/core/UIManager.h"

bool StationPlan::AppliesTo(const AutoplayScreen& screen) const {
  GameManager* gm = screen.game();
  return screen.InScene(static_cast<int>(UIManager::Scenes::Gameplay)) &&
         screen.ui()->menuSelect == UIManager::MenuSelect::gameplay && gm && gm->GetGameState() == station_;
}

bool StationPlan::Decide(AutoplayScreen& screen) {
  const std::string station = name();
  if (notes_.stations.empty() || notes_.stations.back() != station) notes_.stations.push_back(station);
  Play(screen);
  return true;
}
