/*
 * Scans the bills on each look and shreds the first eligible one that can be hit; with none, it
 * waits.
 */
#include "game/autoplay/FakeMoneyPlan.h"

#include "game/autoplay/AutoplayScreen.h"
#include "game/bonus/FakeMoneyChanger.h"
#include "game/bonus/FakeMoneyManager.h"

bool FakeMoneyPlan::AppliesTo(const AutoplayScreen& screen) const {
  return screen.InBonusLevel() && FakeMoneyManager::instance;
}

bool FakeMoneyPlan::Decide(AutoplayScreen& screen) {
  for (const engine::Ref<FakeMoneyChanger>& r : FakeMoneyManager::instance->moneyList) {
    FakeMoneyChanger* bill = r.Get();
    if (!bill || bill->exploded || !AutoplayScreen::Active(bill->gameObject())) continue;
    const bool marked = bill->moneys[1] && bill->moneys[1]->activeInHierarchy();
    // A bill that can't be pressed doesn't end the scan, so the next one gets its chance; the
    // break keeps it to one press per look.
    if ((marked || strategy_ == AutoplayStrategy::Idle) && screen.Press(bill->gameObject())) break;
  }
  return true;
}
