/*
 * Connects ad events to the game's clock and rewards. Opening an ad stops time, and closing or
 * failing lets it run again. The result events only record a status; the reward itself is paid
 * when ShowRewarded is called with a reward name, which GiveReward maps to a call on the UI, the
 * game or the bitcoin upgrades. Cooldown values are read from UIManager shortly after loading
 * starts and again after each interstitial.
 */
#include "game/services/AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/NumberFormat.h"
#include "game/core/UIManager.h"
#include "game/possessions/BitcoinUpgradeManager.h"
#include "game/services/OruADManager.h"
#include "game/services/QuitUI.h"
#include "game/trading/GameManager.h"

using namespace engine;

AdManager* AdManager::instance = nullptr;

namespace {
// How long a closed ad may wait for its result before it counts as not rewarded.
constexpr float kResultWaitSeconds = 0.5f;
}  // namespace

// The first instance to wake is kept across scene loads together with its root object; later ones
// leave it in place.
void AdManager::Awake() {
  if (!instance) {
    instance = this;
    engine::DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
  }
  GameManager::ComputeGameDebug();
}

void AdManager::OnDestroy() {
  // Only the registered instance clears the pointer, so destroying a second one does not
  // unregister the first.
  if (instance == this) instance = nullptr;
}

// Uses scaled time, so the cooldown stands still while an ad holds the time scale at 0.
void AdManager::Update() { timer -= Time::deltaTime(); }

void AdManager::StartLoadingAds() {
  Oru::ADManager::Instance().LoadAds();
  Invoke("LoadAds", 2.0f, [this] { LoadAds(); });
}

void AdManager::LoadAds() {
  // Without a UIManager the previous cooldown and level stay in force, and the timer still
  // restarts.
  if (UIManager* ui = UIManager::instance) {
    ABcooldown = ui->GetAbCoolDown();
    ABlevel = ui->GetAbLevel();
  }
  Log::Debug("Zed: AB Interstitial Level = " + std::to_string(ABlevel));
  timer = ABcooldown;
}

void AdManager::ShowRewarded(const std::string& placement) {
  // Stored first because GiveReward takes the name from this field, not from a parameter.
  returnedPlacement = placement;
  rewardResultStatus = 0;
  giveReward = false;
  StopTime();
  GiveReward();
}

// Matches the name exactly; an unknown name pays nothing but still resumes time and restarts the
// cooldown. Rewards in the chain are skipped when there is no UIManager, while the two below it
// depend only on their own objects.
void AdManager::GiveReward() {
  // The reward is granted here, once; a network's close wait has nothing left to do.
  if (rewardWait_) StopRoutine(rewardWait_);
  rewardWait_ = 0;
  ContinueTime();
  Log::Debug("OnRewardedVideoClosedEvent. Give reward: " + returnedPlacement);
  UIManager* ui = UIManager::instance;
  const std::string& name = returnedPlacement;
  if (ui) {
    if (name == "Level_Complete")
      ui->NextLevelRV();
    else if (name == "booster_Gift_RV")
      ui->GiftIncreaseRV();
    else if (name == "unlock_gift_RV")
      ui->GiftUnlockRV();
    else if (name == "level_fail_RV")
      ui->GetFailMoneySuccess();
    else if (name == "Repeat_mini_RV")
      ui->RepeatMiniGameReward();
    else if (name == "welcome_back_RV")
      ui->CloseWelcomeScreenWithDouble();
    else if (name == "store_coins_RV")
      ui->GetFreeMoneySuccess();
    else if (name == "rent_increase")
      ui->CollectIncreasedWeeklyIncome();
    else if (name == "skip_bonus_level")
      ui->SkipBonusLevel();
    else if (name == "bonustriple")
      ui->GetBonus3xReward();
  }
  if (name == "All_In_RV" && GameManager::instance) GameManager::instance->AllInAdResult(true);
  if (name == "btc_price_increase" && BitcoinUpgradeManager::bitcoinUpgradeManager)
    BitcoinUpgradeManager::bitcoinUpgradeManager->RewardedSuccess();
  giveReward = false;
  timer = ABcooldown;
  Log::Debug("Zed: timer = " + NumberFormat::General(timer));
}

// The interstitial point: the cooldown is kept, nothing is shown.
void AdManager::ShowInterstitial() { Log::Debug("Zed: timer = " + NumberFormat::General(timer)); }

void AdManager::StopTime() { Time::SetTimeScale(0); }

void AdManager::ContinueTime() { Time::SetTimeScale(QuitUI::IsGamePaused() ? 0.0f : 1.0f); }

void AdManager::RewardedVideoAvailabilityChangedEvent(bool available) {
  hasRewarded = available;
  if (UIManager::instance) UIManager::instance->ToggleRewardedButtons(available);
}

void AdManager::RewardedVideoAdOpenedEvent() { StopTime(); }

void AdManager::RewardedVideoAdRewardedEvent() {
  // Only notes the result, which ends the wait in RewardWait.
  rewardResultStatus = 2;
  giveReward = true;
}

void AdManager::RewardedVideoAdShowFailedEvent() {
  ContinueTime();
  rewardResultStatus = 1;
}

void AdManager::RewardedVideoAdClosedEvent() {
  // A second close event replaces the running wait, so two of them never run side by side.
  if (rewardWait_) StopRoutine(rewardWait_);
  rewardWait_ = StartRoutine(RewardWait());
}

// After a rewarded ad closes: wait for its result, then let time run again. The reward itself
// comes through the wrapper's callback (ShowRewarded); granting it here as well would pay twice.
Routine AdManager::RewardWait() {
  float waited = 0;
  while (rewardResultStatus == 0 && waited < kResultWaitSeconds) {
    co_await NextFrame{};
    // Must be unscaled: the ad has set the time scale to 0, so scaled time would not advance and
    // the wait would not time out.
    waited += Time::unscaledDeltaTime();
  }
  if (rewardResultStatus == 0) rewardResultStatus = 1;
  rewardWait_ = 0;
  ContinueTime();
}

void AdManager::InterstitialAdShowSucceededEvent() { StopTime(); }

void AdManager::InterstitialAdShowFailedEvent() { ContinueTime(); }

void AdManager::InterstitialAdClosedEvent() {
  Log::Debug("Zed: timer = " + NumberFormat::General(timer));
  timer = ABcooldown;
  ContinueTime();
  // Reads the values again and restarts the timer with them, in case they changed since the last
  // load.
  LoadAds();
}

void AdManager::BannerAdLoadedEvent() { Log::Debug("Banner ad Loaded"); }
