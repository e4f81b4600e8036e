/*
 * Walks a shop's row, at most one press per decision, buying what the strategy allows and leaving
 * once enough positions have been seen. Each decision first settles the purchase pressed earlier,
 * then judges the item in front, then moves on or backs out. ScreenChanged restarts the walk.
 */
#include "game/autoplay/ShopPlan.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "game/autoplay/AutoplayScreen.h"
#include "game/autoplay/ElsewherePlan.h"
#include "game/core/UIManager.h"
#include "game/possessions/Item.h"
#include "game/possessions/ShopScript.h"
#include "game/ui/ShopPaths.h"

bool ShopPlan::AppliesTo(const AutoplayScreen& screen) const {
  return ElsewherePlan::Away(screen) && screen.FindOfType<ShopScript>();
}

void ShopPlan::ScreenChanged(const AutoplayScreen&, int, int) {
  seen_ = 0;
  lastIndex_ = -1;
  tried_.clear();
}

bool ShopPlan::WantsToBuy(const AutoplayScreen& screen, int64_t price) const {
  const UIManager& ui = *screen.ui();
  switch (strategy_) {
    case AutoplayStrategy::Careful:
      // Twenty times the target must remain after paying: with a target of 500, an item at 3000
      // needs 13000 in hand. The floor of 1 keeps the reserve positive when the target is zero or
      // below.
      return ui.longMoney - price >= 4 * 5 * std::max<int64_t>(ui.targetProfit, 1);
    case AutoplayStrategy::Greedy:
      return ui.longMoney >= price;
    case AutoplayStrategy::Idle:
      return false;
  }
  return false;
}

bool ShopPlan::Decide(AutoplayScreen& screen) {
  ShopScript* shop = screen.FindOfType<ShopScript>();
  if (!shop || shop->items.empty()) {
    screen.PressNamed(ObjectPath::Name(ShopPaths::kBack));
    return true;
  }
  engine::GameObject* buy = shop->buyButton ? shop->buyButton->gameObject() : nullptr;
  // The camera flies in and the panel pops up first; a press before then goes nowhere.
  if (screen.secondsOnScreen() < 4) return true;
  // Positions are counted by changes of index, and lastIndex_ starts at -1 so that index 0 counts
  // as the first.
  if (shop->currentIndex != lastIndex_) {
    lastIndex_ = shop->currentIndex;
    ++seen_;
  }
  // A purchase shows in the status strings once it went through.
  if (ownedBefore_ >= 0) {
    if (screen.OwnedItems() > ownedBefore_) {
      ++notes_.totals.purchases;
      notes_.purchases.push_back(pending_);
    }
    ownedBefore_ = -1;
  }
  const Item& item = shop->items[static_cast<size_t>(
      std::clamp<int32_t>(shop->currentIndex, 0, static_cast<int32_t>(shop->items.size()) - 1))];
  const bool isComputer = shop->MY_KEY == "pc";  // unlocked by the day, not bought
  // One try per item and visit: a refused purchase is not pressed again and again.
  const bool tried = std::find(tried_.begin(), tried_.end(), shop->currentIndex) != tried_.end();
  // The press stands last, so it happens only when each check before it passed, and an item whose
  // press failed is not marked as tried.
  if (!tried && AutoplayScreen::Pressable(buy) && !shop->ShownOwned() && shop->CanAfford(item) &&
      (isComputer || WantsToBuy(screen, item.price)) && screen.Press(buy)) {
    tried_.push_back(shop->currentIndex);
    ownedBefore_ = screen.OwnedItems();
    pending_ = {screen.ui()->level, shop->MY_KEY, item.itemName, item.price};
    return true;
  }
  // With three items, next is pressed while seen_ is 1 or 2; at 3 the row is done.
  if (seen_ < static_cast<int32_t>(shop->items.size()) && screen.PressPath(ShopPaths::kNext)) return true;
  if (screen.StillLeaving()) return true;
  if (screen.PressPath(ShopPaths::kBack)) screen.NoteLeaving();
  return true;
}
