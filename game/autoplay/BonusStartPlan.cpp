/*
 * Handles the buttons around a bonus level, and passes the turn on when none can be pressed, so
 * that later plans can play the level itself.
 */
#include "game/autoplay/BonusStartPlan.h"

#include "game/autoplay/AutoplayScreen.h"
#include "game/ui/BonusUiPaths.h"

bool BonusStartPlan::AppliesTo(const AutoplayScreen& screen) const { return screen.InBonusLevel(); }

bool BonusStartPlan::Decide(AutoplayScreen& screen) {
  if (strategy_ == AutoplayStrategy::Greedy && screen.PressOfferNamed(ObjectPath::Name(BonusUiPaths::kTriple)))
    return true;
  for (const char* path : {BonusUiPaths::kContinue, BonusUiPaths::kStartButton})
    if (screen.PressNamed(ObjectPath::Name(path))) return true;
  return false;
}
