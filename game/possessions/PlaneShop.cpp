/*
 * Sets up the shared shop code for planes, showing their rent, and leads back to the gameplay
 * scene.
 */
#include "game/possessions/PlaneShop.h"

#include "game/core/UIManager.h"

PlaneShop::PlaneShop() {
  MY_KEY = "plane";
  rules.ownedCaption = "使用";
  rules.showsRent = true;
  rules.logPrefix = "飞机名字：";
  rules.eventName = "self_investment";
  rules.attributeKey = "planes";
  rules.baseBuy = BaseBuy::AfterEvent;
}

void PlaneShop::GoBack() { LeaveTo(static_cast<int32_t>(UIManager::Scenes::Gameplay)); }
