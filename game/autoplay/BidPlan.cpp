/*
 * Presses one stake button per look, chosen by strategy.
 */
#include "game/autoplay/BidPlan.h"

#include "game/autoplay/AutoplayScreen.h"
#include "game/ui/DeskPaths.h"

void BidPlan::Play(AutoplayScreen& screen) {
  switch (strategy_) {
    case AutoplayStrategy::Greedy:
      // The short-circuit tries the free all-in first, then the rewarded one; if neither can be
      // pressed, the first step is staked instead.
      if (screen.PressNamed(DeskPaths::kAllInNoRv) || screen.PressOfferNamed(DeskPaths::kAllInRv)) return;
      screen.PressNamed(DeskPaths::Bid(1));
      break;
    case AutoplayStrategy::Careful:
      screen.PressNamed(DeskPaths::Bid(1));
      break;
    case AutoplayStrategy::Idle:
      screen.PressNamed(DeskPaths::Bid(0));
      break;
  }
}
