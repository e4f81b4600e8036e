#include "game/autoplay/BidPlan.h"

#include "game/autoplay/AutoplayScreen.h"

void BidPlan::Play(AutoplayScreen& screen) {
  switch (strategy_) {
    case AutoplayStrategy::Greedy:
      if (screen.PressNamed("AllInNoRv") || screen.PressOfferNamed("AllInRv")) return;
      screen.PressNamed("Bid1");
      break;
    case AutoplayStrategy::Careful:
      screen.PressNamed("Bid1");
      break;
    case AutoplayStrategy::Idle:
      screen.PressNamed("Bid0");
      break;
  }
}
