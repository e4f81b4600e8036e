/*
 * Runs the desk's start menu as a list of priorities, with at most one press per look; play comes
 * last.
 */
#include "game/autoplay/DeskPlan.h"

#include "game/autoplay/AutoplayScreen.h"
#include "game/core/UIManager.h"
#include "game/ui/PersistentUiPaths.h"

bool DeskPlan::AppliesTo(const AutoplayScreen& screen) const {
  return screen.InScene(static_cast<int>(UIManager::Scenes::Gameplay)) &&
         screen.ui()->menuSelect == UIManager::MenuSelect::start;
}

bool DeskPlan::Decide(AutoplayScreen& screen) {
  const UIManager& ui = *screen.ui();
  if (ui.weekDay == 6) return true;  // the weekend runs its own course: rent, then home
  if (ui.weekDay == 1 && ui.level > 5 && !cityVisited_ && strategy_ != AutoplayStrategy::Idle) {
    // Set before the press, so the visit is tried on one look only and coming back from the city
    // leads on to play. The first look on another weekday before the weekend clears it.
    cityVisited_ = true;
    if (screen.PressPath(PersistentUiPaths::kCity)) return true;
  }
  if (ui.weekDay != 1) cityVisited_ = false;
  if (strategy_ == AutoplayStrategy::Greedy && screen.PressOfferPath(PersistentUiPaths::kGetFreeMoney)) return true;
  screen.PressPath(PersistentUiPaths::kPlay);
  return true;
}
