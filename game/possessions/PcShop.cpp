/*
 * Sets up the shared shop code for computers, which are unlocked by day instead of paid for.
 */
#include "game/possessions/PcShop.h"

#include "game/core/UIManager.h"
#include "game/trading/CameraScript.h"

PcShop::PcShop() {
  MY_KEY = "pc";
  rules.firstOwnedByDefault = true;
  rules.spendsMoney = false;
  rules.dayForMoney = true;
  rules.logPrefix = "设备名字：";
  rules.eventName = "self_computer";
  rules.attributeKey = "unlock_computer";
}

// Lights the computer confetti at the desk.
void PcShop::AfterPurchase() {
  if (UIManager::instance) UIManager::instance->RegisterNewPurchases(4);
}

void PcShop::GoBack() {
  // The camera's tweens are stopped before the scene that holds it is left.
  if (cameraScript) cameraScript->KillTweens();
  LeaveTo(static_cast<int32_t>(UIManager::Scenes::Gameplay));
}
