#include "game/autoplay/BonusStartPlan.h"

#include "game/autoplay/AutoplayScreen.h"

bool BonusStartPlan::AppliesTo(const AutoplayScreen& screen) const { return screen.InBonusLevel(); }

bool BonusStartPlan::Decide(AutoplayScreen& screen) {
  if (strategy_ == AutoplayStrategy::Greedy && screen.PressOfferNamed("Triple")) return true;
  for (const char* name : {"Continue", "StartButton"})
    if (screen.PressNamed(name)) return true;
  return false;
}
