// Rewarded offers. The offers themselves come with the advertising controller; the gift window
// step is here already because every won day goes through it on its way to the next day.
#include "engine/core/GameObject.h"
#include "game/core/UIManager.h"

using namespace engine;

void UIManager::ShowRewarded(int32_t rewardedType) { (void)rewardedType; }

void UIManager::NextLevelRV() {}

void UIManager::GiftIncreaseRV() {}

void UIManager::GiftUnlockRV() {}

void UIManager::GetFailMoneySuccess() {}

void UIManager::RepeatMiniGameReward() {}

void UIManager::GetFreeMoneySuccess() {}

void UIManager::SkipBonusLevel() {}

void UIManager::GetBonus3xReward() {}

void UIManager::ShowMoneyCountingAfterRV() {}

void UIManager::ContinueAfterLevelFailReward() {}

void UIManager::Bonus3xReward() {}

void UIManager::BonusRewardComplete() {}

void UIManager::SetBonusRewardText(int64_t bonusRewardMoney, Text* moneyText) {
  (void)bonusRewardMoney;
  (void)moneyText;
}

void UIManager::ShowGiftWindow() {
  SetPopupOn();
  if (myBtcBar) myBtcBar->SetActive(true);
  // No prize wheel yet: the window closes at once, as it does when its placements are not ready.
  ClosedGiftWindow();
}

void UIManager::ToggleRewardedButtons(bool state) { ShowFreeMoneyRewardButton(state); }

void UIManager::ShowGift(int32_t index) { (void)index; }

UIManager::Template UIManager::ReturnCarGiftFromDashboard() { return {}; }

UIManager::Template UIManager::ReturnBoatGiftFromDashboard() { return {}; }
