/*
 * Inserts the card, then compares the live rate with limits that loosen as waited_ grows.
 */
#include "game/autoplay/ExchangePlan.h"

#include "game/autoplay/AutoplayScreen.h"
#include "game/trading/ExchangeScript.h"
#include "game/ui/DeskPaths.h"

void ExchangePlan::Play(AutoplayScreen& screen) {
  ExchangeScript* ex = screen.FindOfType<ExchangeScript>();
  if (!ex) return;
  if (ex->state == ExchangeScript::GameState::InsertCard) {
    screen.Hold({540, 700}, 30);
    waited_ = 0;
    return;
  }
  if (!ex->ButtonActive()) return;
  // Adds 0.12 for each look at an active button, so "over 8" is reached on look 67 and "over 20"
  // on look 167.
  waited_ += AutoplayScreen::kPressGap;
  bool go = false;
  switch (strategy_) {
    case AutoplayStrategy::Careful:
      // Careful takes 1.15 at once, settles for break-even after the first wait, and accepts
      // whatever rate shows after the second.
      go = ex->rate >= 1.15f || (waited_ > 8 && ex->rate >= 1.0f) || waited_ > 20;
      break;
    case AutoplayStrategy::Greedy:
      go = ex->rate > 1.0f || waited_ > 10;
      break;
    case AutoplayStrategy::Idle:
      go = ex->rate < 0.9f || waited_ > 10;
      break;
  }
  if (go) screen.PressNamed(ObjectPath::Name(DeskPaths::kExchangeButton));
}
