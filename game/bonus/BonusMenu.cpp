/*
 * Runs the course that the bonus levels share: hint, one end report, end menu, payment and the way
 * out. EndLevel fixes the result and reward and schedules the end menu's parts; Continue pays
 * rewardMoney and leaves through GoBack. Get3XReward goes by way of a rewarded ad, whose
 * completion replaces rewardMoney and calls Continue itself. ended_ keeps the report single, and
 * moneyAdded does the same for the payment.
 */
#include "game/bonus/BonusMenu.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/ExactAmount.h"
#include "game/core/UIManager.h"
#include "game/services/EventManager.h"
#include "game/services/HapticsManager.h"
#include "game/services/OruADManager.h"
#include "game/services/TjManager.h"
#include "game/services/VekADManager.h"

using namespace engine;

namespace {
constexpr const char* kLoadMsg = "load_msg";

HapticsManager* Haptics() { return HapticsManager::instance; }
}  // namespace

// The division is done in integers, so a cash of 999 with a divisor of 5 gives 199 before the cap.
// The divisor must not be zero.
int64_t BonusMenu::RewardFor(int64_t cash, int64_t divisor) {
  // Through a float, as the reward always was: above 2^24 the share rounds to a float step.
  float share = static_cast<float>(cash / divisor);
  // Capping comes before the cast, so a share too large for int32_t never reaches it.
  share = std::min(share, static_cast<float>(kRewardCap));
  return static_cast<int32_t>(share);
}

// Goes through the virtual Created, so a game's override runs its own setup at this point.
void BonusMenu::Awake() { Created(); }

void BonusMenu::Created() {
  if (family_.creationHidesTutorial) {
    SetActive(tutorialObject, false);
    SetActive(finger, false);
  }
  SetActive(endLevelMenu, false);
}

void BonusMenu::OnDisable() {
  // The listener's callback holds this object, so it is dropped before the early return, for each
  // family alike. A reward that completes later must not reach a menu that is gone.
  rewardConnection_.Disconnect();
  if (!family_.closeLoadMsgOnDisable) return;
  AdState = false;
  Oru::ADManager::Instance().CloseAd(kLoadMsg);
}

// A result already reported is kept; otherwise the level ends as an unpaid loss. The end menu then
// comes up at once if it is not showing, whatever the family's delays, so the player still has a
// way on.
void BonusMenu::OnFaulted() {
  if (!ended_) EndLevel(false, 0);
  if (!endLevelMenu || !endLevelMenu->activeSelf()) ActivateEndMenu();
}

void BonusMenu::OpenTutorial() {
  startMenuClosed = true;
  if (auto* h = Haptics()) h->LightClick();
  SetActive(startMenu, false);
  SetActive(startButton, false);
  if (banner) banner->gameObject()->SetActive(false);
  SetActive(tutorialObject, true);
  if (tutorialText && !family_.startHint.empty()) tutorialText->text = family_.startHint;
  Log::Debug("Finger Activated");
  SetActive(finger, true);
}

void BonusMenu::HideTutorial() {
  SetActive(tutorialObject, false);
  SetActive(finger, false);
}

void BonusMenu::ShowPlaceHint() {
  if (tutorialText && !family_.placeHint.empty()) tutorialText->text = family_.placeHint;
}

void BonusMenu::EndLevel(bool success) {
  // Cash is read when the game ends, not when the reward is paid. Without a UIManager it counts as
  // 0, and so does the reward.
  const int64_t cash = UIManager::instance ? UIManager::instance->longMoney : 0;
  EndLevel(success, success ? RewardFor(cash, family_.rewardDivisor) : 0);
}

void BonusMenu::EndLevel(bool success, int64_t reward) {
  // A game reports its end once; a second report (a late line, a double tap) changes nothing.
  if (ended_) return;
  ended_ = true;
  success_ = success;
  if (UIManager::instance) UIManager::instance->ToggleRepeatBonusLevelButton(true);
  SetActive(tutorialObject, false);
  rewardMoney = reward;
  ExactAmount::ShowDollars(rewardAmount, rewardMoney);
  if (success)
    SuccessMenu();
  else
    FailMenu();

  const BonusFamily::EndTimings& t = success ? family_.onWin : family_.onLoss;
  // A negative delay such as kNever drops the step, zero runs it inside this call, and a positive
  // one queues it. With the default timings all three steps are queued for 2 seconds.
  auto schedule = [this](const char* name, float delay, void (BonusMenu::*step)()) {
    if (delay < 0) return;
    if (delay == 0)
      (this->*step)();
    else
      Invoke(name, delay, [this, step] { (this->*step)(); });
  };
  schedule("ShowEndMenuPanel", t.menu, &BonusMenu::ShowEndMenuPanel);
  schedule("ShowBanner", t.banner, &BonusMenu::ShowBanner);
  schedule("DispatchOpenYuans", t.openYuans, &BonusMenu::DispatchOpenYuans);
}

void BonusMenu::SuccessMenu() {
  if (ps) ps->Play();
  if (family_.winHaptic)
    if (auto* h = Haptics()) h->HapticCardEntered();
  if (levelResultText) levelResultText->text = family_.winTitle;
  // Kept until Continue, which opens this ad on leaving unless the name is empty or AdState is
  // set.
  AdName = family_.winAd;
  if (family_.analytics) Oru::TjManager::Instance().FinishLevel(LevelName(), "");
}

void BonusMenu::FailMenu() {
  SetActive(button3x, false);
  if (banner) banner->color = orange;
  if (levelResultText) levelResultText->text = family_.failTitle;
  AdName = family_.failAd;
  if (family_.analytics) Oru::TjManager::Instance().FailLevel(LevelName(), "");
}

void BonusMenu::ActivateEndMenu() {
  DispatchOpenYuans();
  ShowBanner();
  ShowEndMenuPanel();
}

void BonusMenu::ShowEndMenuPanel() { SetActive(endLevelMenu, true); }

void BonusMenu::ShowBanner() {
  if (banner) banner->gameObject()->SetActive(true);
}

void BonusMenu::DispatchOpenYuans() { Vek::EventManager::eventManager.DispatchEvent("OPENYUANS"); }

void BonusMenu::Continue() {
  if (moneyAdded) return;
  // Set before any payment, so a second press or a late ad completion can neither pay nor leave
  // again.
  moneyAdded = true;
  // Moves still running (a bundle settling) would fight the scene change.
  if (family_.killTweensOnLeave) context().Get<TweenManager>().KillAll();
  UIManager* ui = UIManager::instance;
  if (family_.continueHaptic)
    if (auto* h = Haptics()) h->HapticButtonClick();
  // The paid delay replaces this one only when there is a positive reward and a UIManager to
  // collect it.
  float delay = family_.leaveAfterUnpaid;
  if (rewardMoney > 0 && ui) {
    ui->bonusEarnings = rewardMoney;
    ui->CollectMoneyEffectBonusLevel();
    SetActive(ui->myMoneyBar, true);
    delay = family_.leaveAfterPaid;
  }
  if (delay <= 0)
    GoBack();
  else
    Invoke("GoBack", delay, [this] { GoBack(); });
  // When the delay is zero or less, GoBack has already run by this point; otherwise the ad opens
  // while the leave is still pending.
  if (!AdState && !AdName.empty()) Vek::ADManager::Instance().OpenAd(AdName);
}

void BonusMenu::GoBack() {
  // A handler set here replaces the normal ending completely: the level is not raised and no scene
  // is selected.
  if (onLeave) {
    if (family_.leaveHaptic)
      if (auto* h = Haptics()) h->LightClick();
    // Called through a copy, so a handler that clears or replaces onLeave does not destroy the
    // function it is running in.
    auto leave = onLeave;
    leave();
    return;
  }
  UIManager* ui = UIManager::instance;
  if (!ui) return;
  ui->IncreaseLevel();
  if (family_.leaveHaptic)
    if (auto* h = Haptics()) h->LightClick();
  ui->SelectScene(UIManager::Scenes::Gameplay);
}

void BonusMenu::Get3XReward() {
  if (moneyAdded) return;
  UIManager* ui = UIManager::instance;
  if (!ui) return;
  // A second request replaces the first handler, so one completion pays once.
  rewardConnection_ = UIManager::OnRewardComplete.AddListener(this, [this](int64_t money) { FinishRewarded(money); });
  // The listener and both fields are in place before ShowRewarded, so a completion that arrives
  // during that call is still heard.
  ui->bonusRewardText = rewardAmount;
  ui->bonusRewardMoneyStart = rewardMoney;
  ui->ShowRewarded(UIManager::RewardedAds::BonusTriple);
  if (family_.tripleMarksAdState) AdState = true;
}

// The amount passed in becomes the whole payment and is not added to the earlier reward. If the
// player has already continued, moneyAdded is set and the completion is ignored.
void BonusMenu::FinishRewarded(int64_t money) {
  rewardConnection_.Disconnect();
  if (moneyAdded) return;
  rewardMoney = money;
  Continue();
}

// A level that was never stored reads as 1, so the name is then day1.
std::string BonusMenu::LevelName() const { return "day" + std::to_string(PlayerPrefs::GetInt("level", 1)); }
