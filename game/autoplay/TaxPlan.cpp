/*
 * Presses stop only on a decision that finds the needle's time inside the strategy's band, so a
 * band passed between two decisions is missed and waits for a later one.
 */
#include "game/autoplay/TaxPlan.h"

#include "game/autoplay/AutoplayScreen.h"
#include "game/trading/TaxPayScript.h"
#include "game/ui/DeskPaths.h"

void TaxPlan::Play(AutoplayScreen& screen) {
  TaxPayScript* tax = screen.FindOfType<TaxPayScript>();
  if (!tax || tax->stop) return;
  bool go = false;
  switch (strategy_) {
    case AutoplayStrategy::Careful:
      go = tax->time < 0.06f;
      break;
    case AutoplayStrategy::Greedy:
      go = tax->time < 0.2f;
      break;
    case AutoplayStrategy::Idle:
      go = tax->time > 0.9f;
      break;
  }
  if (go) screen.PressNamed(ObjectPath::Name(DeskPaths::kStopButton));
}
