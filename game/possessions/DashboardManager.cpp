#include "game/possessions/DashboardManager.h"

void DashboardManager::UpdateValues() {}
void DashboardManager::UpdateUI() {}
void DashboardManager::SetDefaultStrings() {}
void DashboardManager::Activate() {}
void DashboardManager::FadeIn() {}
void DashboardManager::FadeOut() {}
int64_t DashboardManager::GetTotalValueOfItems() { return 0; }
int64_t DashboardManager::GetRentValueOfType(RentableItemType rentableItem) {
  (void)rentableItem;
  return 0;
}
int64_t DashboardManager::GetTotalValueOfType(RentableItemType rentableItem) {
  (void)rentableItem;
  return 0;
}
int64_t DashboardManager::GetAmountOfType(RentableItemType rentableItem) {
  (void)rentableItem;
  return 0;
}
void DashboardManager::CheckAvailableUpgrades() {}
bool DashboardManager::CheckAvailableUpgradeByType(int32_t index) {
  (void)index;
  return false;
}
bool DashboardManager::CheckAvailablePCUpgrade() { return false; }
DashboardManager::Template DashboardManager::GetGift() { return {}; }
DashboardManager::Template DashboardManager::GetCarGift() { return {}; }
DashboardManager::Template DashboardManager::GetBoatGift() { return {}; }
