// Rewarded offers. The rewards themselves come with the advertising controller: until then an
// offer opens its publisher placement and grants nothing. The gift window step is here already
// because every won day goes through it on its way to the next day.
#include <string_view>

#include "engine/core/GameObject.h"
#include "game/core/UIManager.h"
#include "game/possessions/DashboardManager.h"
#include "game/services/OruADManager.h"

using namespace engine;

namespace {

// Placement of each reason; StoreCoins needs no ad.
std::string_view PlacementOf(UIManager::RewardedAds reason) {
  using R = UIManager::RewardedAds;
  switch (reason) {
    case R::LevelComplete:
      return "level_win_kpra";
    case R::Booster:
      return "extra_kpra";
    case R::UnlockGift:
      return "rotary_kpra";
    case R::LevelFail:
      return "level_fail_kpra";
    case R::RepeatMini:
      return "dj_kpra";
    case R::WelcomeBack:
      return "out_kpra";
    case R::AllIn:
      return "home_kpra";
    case R::BtcPriceIncrease:
      return "buff_kpra";
    case R::RentIncrease:
      return "fast_kpra";
    case R::SkipBonusLevel:
      return "pass_kpra";
    case R::BonusTriple:
      return "double_kpra";
    default:
      return {};
  }
}

}  // namespace

void UIManager::ShowRewarded(int32_t rewardedType) {
  auto reason = static_cast<RewardedAds>(rewardedType);
  if (reason == RewardedAds::StoreCoins) {
    GetFreeMoneySuccess();
    return;
  }
  std::string_view placement = PlacementOf(reason);
  if (placement.empty()) return;
  Oru::ADManager::Instance().OpenAd(std::string(placement), [](bool) {});
}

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

UIManager::Template UIManager::ReturnCarGiftFromDashboard() {
  return dashboardManager ? dashboardManager->GetCarGift() : Template{};
}

UIManager::Template UIManager::ReturnBoatGiftFromDashboard() {
  return dashboardManager ? dashboardManager->GetBoatGift() : Template{};
}
