/*
 * Sets the save key, rent display, event names and purchase mode by which ShopScript runs this
 * shop.
 */
#include "game/possessions/BoatShop.h"

#include "game/core/UIManager.h"

BoatShop::BoatShop() {
  MY_KEY = "boat";
  rules.showsRent = true;
  rules.logPrefix = "船名字：";
  rules.eventName = "self_investment";
  rules.attributeKey = "boats";
  rules.baseBuy = BaseBuy::WithExtras;
}

void BoatShop::GoBack() { LeaveTo(static_cast<int32_t>(UIManager::Scenes::Gameplay)); }
