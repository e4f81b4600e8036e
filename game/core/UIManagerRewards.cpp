// Rewarded offers: a reason opens its placement through the ad wrapper; a watched ad hands the
// reward name to the advertising controller, which calls the reward operation below at once.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/ExactAmount.h"
#include "game/core/UIManager.h"
#include "game/possessions/DashboardManager.h"
#include "game/possessions/SpinTheWheel.h"
#include "game/services/AdManager.h"
#include "game/services/EventManager.h"
#include "game/services/HapticsManager.h"
#include "game/services/VekADManager.h"
#include "game/trading/GameManager.h"

using namespace engine;

namespace {

struct Offer {
  std::string_view placement;   // empty: no ad
  std::string_view rewardName;  // empty: not an offer
};

// Both views point at string literals, so an Offer stays valid after the return. A reason outside
// the listed cases gets two empty fields, which ShowRewarded treats as nothing to do.
Offer OfferOf(UIManager::RewardedAds reason) {
  using R = UIManager::RewardedAds;
  switch (reason) {
    case R::LevelComplete:
      return {"level_win_kpra", "Level_Complete"};
    case R::Booster:
      return {"extra_kpra", "booster_Gift_RV"};
    case R::UnlockGift:
      return {"rotary_kpra", "unlock_gift_RV"};
    case R::LevelFail:
      return {"level_fail_kpra", "level_fail_RV"};
    case R::RepeatMini:
      return {"dj_kpra", "Repeat_mini_RV"};
    case R::WelcomeBack:
      return {"out_kpra", "welcome_back_RV"};
    case R::StoreCoins:
      return {"", "store_coins_RV"};
    case R::AllIn:
      return {"home_kpra", "All_In_RV"};
    case R::BtcPriceIncrease:
      return {"buff_kpra", "btc_price_increase"};
    case R::RentIncrease:
      return {"fast_kpra", "rent_increase"};
    case R::SkipBonusLevel:
      return {"pass_kpra", "skip_bonus_level"};
    case R::BonusTriple:
      return {"double_kpra", "bonustriple"};
    default:
      return {};
  }
}

// Without an ad controller the reward is dropped silently.
void Grant(std::string_view rewardName) {
  if (AdManager::instance) AdManager::instance->ShowRewarded(std::string(rewardName));
}

}  // namespace

// Gives an empty string for StoreCoins, which has no ad, and for reasons the table does not list.
std::string UIManager::PlacementOf(RewardedAds reason) { return std::string(OfferOf(reason).placement); }

void UIManager::ShowRewarded(int32_t rewardedType) {
  const auto reason = static_cast<RewardedAds>(rewardedType);
  const Offer offer = OfferOf(reason);
  // This test has to come before the placement test: an unlisted reason has an empty placement too
  // and would otherwise be granted as a free reward with an empty name.
  if (offer.rewardName.empty()) return;
  if (offer.placement.empty()) {
    // The free money needs no ad.
    Grant(offer.rewardName);
    return;
  }
  const bool fromWheel = reason == RewardedAds::Booster || reason == RewardedAds::UnlockGift;
  const std::string name(offer.rewardName);
  // The callback captures its values by copy, so it still holds them if the ad ends after this
  // function has returned. An ad that was not watched to the end leaves no trace here.
  Vek::ADManager::Instance().OpenAd(std::string(offer.placement), [fromWheel, name](bool watched) {
    if (!watched) return;
    // Set before Grant, because the reward operation runs inside that call and the flag must
    // already be up by then.
    if (fromWheel) SpinTheWheel::AdState = true;
    Grant(name);
  });
}

void UIManager::NextLevelRV() {
  if (clickedNextLevel) return;
  clickedNextLevel = true;
  if (!levelPassed) return;
  // The offer is used: neither it nor the continue button can be pressed again.
  CancelInvoke("ShowContinueButtonDelayed");
  SetActive(rewardButtonWin, false);
  SetActive(continueButtonObject, false);
  profitAfterReward = static_cast<int64_t>(static_cast<double>(teProfit) * 1.3);
  Tweens::To([this] { return teProfit; },
             [this](int64_t v) {
               teProfit = v;
               ExactAmount::ShowDollars(totalProfitText, teProfit);
             },
             profitAfterReward, 1.0f)
      ->SetTarget(static_cast<const Object*>(this))
      ->OnComplete([this] { ShowMoneyCountingAfterRV(); });
}

void UIManager::ShowMoneyCountingAfterRV() {
  // Puts the exact target in place before the money is collected, whatever value the last tween
  // step wrote.
  teProfit = profitAfterReward;
  CollectMoneyEffectWithMoney();
  Invoke("ShowGiftWindow", 2.0f, [this] { ShowGiftWindow(); });
}

// The two gift operations only pass the watched ad on to the gift window's script and do nothing
// if there is none.
void UIManager::GiftIncreaseRV() {
  if (giftScript) giftScript->IncreaseAfterAd();
}

void UIManager::GiftUnlockRV() {
  if (giftScript) giftScript->UnlockGiftAfterAd();
}

// Starts the paid route out of a lost day. The fail reward is added at once, the day's earnings
// follow after 2 seconds in ContinueAfterLevelFailReward, and the gift window comes 2 seconds
// after that. Both buttons are hidden first so that neither can interrupt the sequence.
void UIManager::GetFailMoneySuccess() {
  CancelInvoke("ShowContinueButtonDelayed");
  SetActive(rewardButtonLose, false);
  SetActive(continueButtonObject, false);
  AddMyMoney(failRewardMoney);
  CollectMoneyEffect();
  Invoke("ContinueAfterLevelFailReward", 2.0f, [this] { ContinueAfterLevelFailReward(); });
}

void UIManager::ContinueAfterLevelFailReward() {
  // The day was lost, so this pays the purse once more.
  AddEarnings();
  // Marks the day's earnings as paid, now that AddEarnings has run.
  moneyCollected = true;
  Invoke("ShowGiftWindow", 2.0f, [this] { ShowGiftWindow(); });
}

// Replays the mini game only while the bonus scene is still playing; a reward that arrives later
// has no effect.
void UIManager::RepeatMiniGameReward() {
  if (bonusScenePlaying) PlayGame();
}

void UIManager::GetFreeMoneySuccess() {
  // One payment a day: the offer leaves the menu as it pays, as the other taken offers do.
  if (PlayerPrefs::GetInt(kFreeMoneyDayKey, 0) == level) return;
  PlayerPrefs::SetInt(kFreeMoneyDayKey, level);
  SetActive(getFreeMoney, false);
  AddMyMoney(freeMoneyRewardAmount);
  // The offer is taken on the start menu, before the day is played: its effect must not mark
  // the day's earnings as paid, or the won day's payout (stake included) would never be paid.
  const bool dayPaid = moneyCollected;
  CollectMoneyEffect();
  moneyCollected = dayPaid;
}

void UIManager::SkipBonusLevel() {
  if (haptics) haptics->LightClick();
  IncreaseLevel();
  SelectScene(Scenes::Gameplay);
}

// Triples the bonus and counts it up on screen, for example from 500 to 1500. SetBonusRewardText
// has to run first, as it supplies both the starting amount and the label. No money is added here:
// the final amount goes to the listeners of OnRewardComplete.
void UIManager::GetBonus3xReward() {
  // The target needs its own field, since the tween overwrites bonusRewardMoneyStart at each step.
  bonusRewardMoneyEnd = bonusRewardMoneyStart * 3;
  Tweens::To([this] { return bonusRewardMoneyStart; },
             [this](int64_t v) {
               bonusRewardMoneyStart = v;
               Bonus3xReward();
             },
             bonusRewardMoneyEnd, 1.0f)
      ->SetTarget(static_cast<const Object*>(this))
      ->OnComplete([this] { BonusRewardComplete(); });
}

void UIManager::Bonus3xReward() { ExactAmount::ShowDollars(bonusRewardText, bonusRewardMoneyStart); }

void UIManager::BonusRewardComplete() {
  // Listeners get the exact tripled amount, and the label is redrawn to match it.
  bonusRewardMoneyStart = bonusRewardMoneyEnd;
  Bonus3xReward();
  OnRewardComplete.Invoke(bonusRewardMoneyStart);
}

// Stores the amount and label without drawing anything; the text first changes when the count
// runs. A null label is accepted, and the count then runs without a display.
void UIManager::SetBonusRewardText(int64_t bonusRewardMoney, Text* moneyText) {
  bonusRewardText = moneyText;
  bonusRewardMoneyStart = bonusRewardMoney;
}

void UIManager::ShowGiftWindow() {
  SetPopupOn();
  if (myBtcBar) myBtcBar->SetActive(true);
  Vek::ADManager& ads = Vek::ADManager::Instance();
  if (!giftScript || !ads.IsAdReady("extra_kpra") || !ads.IsAdReady("rotary_kpra")) {
    // The wheel never opens, so nothing of an earlier window counts (its fill, an ad watched
    // from it): the box keeps its fill, and with no ad watched today the day's interstitial
    // follows as after any window closed without one.
    ClosedGiftWindow();
    if (giftScript) ads.OpenAd("level_win");
    return;
  }
  giftScript->gameObject()->SetActive(true);
  Vek::EventManager::eventManager.DispatchEvent("OPENYUANS");
}

void UIManager::ToggleRewardedButtons(bool state) { ShowFreeMoneyRewardButton(state); }

void UIManager::ShowGift(int32_t index) {
  // Cleared first so that an earlier gift does not count. The two dashboard lookups below set it
  // again, and only a lookup made during CreateGift is seen by the test that follows.
  giftGiven = false;
  if (GameManager::instance) GameManager::instance->CreateGift(index);
  // With nothing to show, the UI stays for the prize wheel's cash instead.
  if (giftGiven) TurnUIOff();
}

// Besides returning the gift, this records in giftGiven whether there was one. Without a dashboard
// the template is empty, the flag becomes false and ShowGift leaves the UI on.
UIManager::Template UIManager::ReturnCarGiftFromDashboard() {
  Template gift = dashboardManager ? dashboardManager->GetCarGift() : Template{};
  giftGiven = static_cast<bool>(gift);
  return gift;
}

UIManager::Template UIManager::ReturnBoatGiftFromDashboard() {
  Template gift = dashboardManager ? dashboardManager->GetBoatGift() : Template{};
  giftGiven = static_cast<bool>(gift);
  return gift;
}
