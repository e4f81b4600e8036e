#include "game/autoplay/HomePlan.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "game/autoplay/AutoplayScreen.h"
#include "game/autoplay/ElsewherePlan.h"
#include "game/core/UIManager.h"
#include "game/possessions/HomeManager.h"
#include "game/ui/HomePaths.h"

using Scenes = UIManager::Scenes;

const std::vector<std::string>& HomePlan::Trip() {
  static const std::vector<std::string> kTrip = {HomePaths::kHouseShop, HomePaths::kCarShop,  HomePaths::kBoatShop,
                                                 HomePaths::kPlaneShop, HomePaths::kCharShop, HomePaths::kBlingShop};
  return kTrip;
}

bool HomePlan::AppliesTo(const AutoplayScreen& screen) const {
  return ElsewherePlan::Away(screen) && screen.InScene(static_cast<int>(Scenes::Home));
}

void HomePlan::ScreenChanged(const AutoplayScreen& screen, int fromScene, int) {
  // Back at the desk from home: the next weekend plans a new trip.
  if (screen.InScene(static_cast<int>(Scenes::Gameplay)) && fromScene == static_cast<int>(Scenes::Home))
    planned_ = false;
}

bool HomePlan::Decide(AutoplayScreen& screen) {
  HomeManager* home = screen.FindOfType<HomeManager>();
  if (!planned_) {
    planned_ = true;
    queue_.clear();
    if (strategy_ != AutoplayStrategy::Idle) queue_ = Trip();
  }
  // The scene is fading out after a press that leaves it; a press that missed is tried again.
  if (screen.StillLeaving()) return true;
  if (screen.leaving() && !leavingTo_.empty()) queue_.insert(queue_.begin(), leavingTo_);
  screen.ForgetLeaving();
  leavingTo_.clear();
  const bool greeting = home && home->happyWeekend && home->happyWeekend->gameObject()->activeInHierarchy();
  const float menuY = home && home->storeMenu ? home->storeMenu->anchoredPosition.y : HomeManager::kStoreClosedY;
  const bool storeOpen = std::fabs(menuY - HomeManager::kStoreOpenY) < 1.0f;
  const bool storeClosed = std::fabs(menuY - HomeManager::kStoreClosedY) < 1.0f;
  if (!storeOpen && !storeClosed) return true;  // the menu is sliding: its store button would close it
  if (greeting || (!queue_.empty() && !storeOpen)) {
    if (storeClosed) screen.PressPath(HomePaths::kStore);
    return true;
  }
  // The open store menu covers the back button.
  if (queue_.empty() && storeOpen) {
    screen.PressPath(HomePaths::kStoreClose);
    return true;
  }
  if (!queue_.empty()) {
    const std::string next = queue_.front();
    queue_.erase(queue_.begin());
    if (screen.PressPath(next)) {
      screen.NoteLeaving();
      leavingTo_ = next;
    }
    return true;
  }
  if (screen.PressPath(HomePaths::kBack)) screen.NoteLeaving();
  return true;
}
