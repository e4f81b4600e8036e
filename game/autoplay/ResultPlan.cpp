/*
 * Leaves the win or lose menu through continue, after the greedy bot's single try at the matching
 * reward.
 */
#include "game/autoplay/ResultPlan.h"

#include "game/autoplay/AutoplayScreen.h"
#include "game/core/UIManager.h"
#include "game/ui/PersistentUiPaths.h"

using Menu = UIManager::MenuSelect;

bool ResultPlan::AppliesTo(const AutoplayScreen& screen) const {
  if (!screen.InScene(static_cast<int>(UIManager::Scenes::Gameplay))) return false;
  const Menu menu = screen.ui()->menuSelect;
  return menu == Menu::endWin || menu == Menu::endLose;
}

bool ResultPlan::Decide(AutoplayScreen& screen) {
  const bool won = screen.ui()->menuSelect == Menu::endWin;
  // Once the offer has been tried, PressOfferPath returns false until the screen changes, so the
  // next look falls through to continue.
  if (strategy_ == AutoplayStrategy::Greedy &&
      screen.PressOfferPath(won ? PersistentUiPaths::kRewardWin : PersistentUiPaths::kRewardLose))
    return true;
  screen.PressPath(PersistentUiPaths::kContinue);
  return true;
}
