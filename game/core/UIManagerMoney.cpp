// Trade money, targets and earnings: the day's target, the trading purse, buying and selling at
// the chart's price, the payout, and every operation that adds or spends cash or coins.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/Consts.h"
#include "game/core/ExactAmount.h"
#include "game/core/NumberFormat.h"
#include "game/core/Tr.h"
#include "game/core/UIManager.h"
#include "game/possessions/DashboardManager.h"
#include "game/services/AdManager.h"
#include "game/services/AudioSourceManager.h"
#include "game/services/EventManager.h"
#include "game/services/HapticsManager.h"
#include "game/services/OruADManager.h"
#include "game/trading/GameManager.h"
#include "game/trading/MoneyCollectScript.h"
#include "game/trading/TradeResultText.h"

using namespace engine;
using Zed::Constants::Consts;

namespace {

// Money passes through three stages here. SetTargetProfit derives the day's goal from the cash,
// SetBidMoney moves part of the cash into the trading purse, and each Buy and Sell pair changes
// that purse at the chart's current price. A sale adds its result to the day's total, and reaching
// the target tells the GameManager that trading is complete. AddEarnings later turns the day's
// result into cash through AddMyMoney, which also writes it to the store. Update runs the progress
// bar animation and keeps the buy button in step with what the purse can afford.
constexpr int kFillFrames = 25;

std::string Abbr(double v) { return AbbrevationUtility::AbbreviateNumber(v); }

// Cash never wraps around: a sum beyond the 64-bit range stops at its end.
int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t out;
  // Only two operands of the same sign can overflow, so the sign of b alone tells which end of the
  // range was passed.
  if (__builtin_add_overflow(a, b, &out))
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return out;
}

// A single-precision value truncated into the 32-bit range (a plain cast is undefined behaviour
// outside it).
int32_t TruncateToInt32(float v) {
  // NaN is the one value that differs from itself; it becomes 0 here because it would pass both
  // range checks below and reach the cast.
  if (!(v == v)) return 0;
  // The limit is the largest float below 2^31. The next float up no longer fits, so clamping
  // starts here.
  if (v >= 2147483520.0f) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

int64_t TruncateToInt64(float v) {
  if (!(v == v)) return 0;
  if (v >= 9.2233715e18f) return std::numeric_limits<int64_t>::max();
  if (v <= -9.2233720e18f) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

// May be null, so each use tests the result before calling through it.
GameManager* GM() { return GameManager::instance; }

}  // namespace

// ---- prices, buying and selling ----

void UIManager::SetBuyPrice(int32_t value) { currentPrice = value; }

// Writes the same field as SetBuyPrice: Buy and Sell both trade at whichever price was set last.
void UIManager::SetSellPrice(int32_t value) { currentPrice = value; }

// Index 0 buys and index 1 sells. The result tells whether the press was passed on to Buy or Sell,
// not whether a trade took place: Buy still returns early when the purse is short of the price.
bool UIManager::ClickButton(int32_t index) {
  GameManager* gm = GM();
  const bool flowing = gm && gm->IsFlowing();
  // Day 1's scripted tutorial: each press must match the step the chart paused for.
  if (level == 1 && ABTutorial == 0) {
    if (index == 1) {
      // With the chart paused, a sell press counts only while something is held. With the chart
      // flowing it passes this check, and Sell applies its own flowing test.
      if (!flowing && !isBought) return false;
      if (!flowing && isBought) NextTutorialStep();
    } else if (index == 0) {
      if (isBought || flowing) return false;
      NextTutorialStep();
    }
  }
  if (!gm || gm->gameOver) return false;
  if (index == 1 && isBought && tradeScreenReady) {
    Sell();
    return true;
  }
  if (index == 0 && !isBought && tradeScreenReady) {
    Buy();
    return true;
  }
  return false;
}

void UIManager::Buy() {
  if (bidMoney < currentPrice) return;
  // Taken before the price is deducted, so that Sell can measure the whole round trip. With a
  // purse of 100, buying at 40 leaves 60; selling at 55 gives 115, a profit of 15.
  moneyAtStart = bidMoney;
  bidMoney -= currentPrice;
  SetMoneyText();
  isBought = true;
  if (GM()) GM()->SetRedline();
  if (haptics) haptics->HapticButtonClick();
  if (GM()) GM()->ToggleButtons();
}

void UIManager::Sell() {
  GameManager* gm = GM();
  if (level == 1 && ABTutorial == 0 && gm && gm->IsFlowing()) return;
  if (!isBought) return;

  bidMoney += currentPrice;
  profit = bidMoney - moneyAtStart;
  // Losses count too, so the day's total can fall and go below zero.
  totalProfit += profit;

  if (profitText) {
    const float magnitude = std::fabs(static_cast<float>(totalProfit));
    const char* sign = totalProfit < 0 ? "-" : "+";
    ExactAmount::Show(profitText, tr("目标:{}${}/{}", sign, Abbr(magnitude), Abbr(static_cast<double>(targetProfit))),
                      tr("目标:{}${}/{}", sign, ExactAmount::Grouped(ExactAmount::Magnitude(totalProfit)),
                         ExactAmount::Grouped(ExactAmount::Magnitude(targetProfit))));
    profitText->color = totalProfit < 0 ? Color::red() : Color::white();
  }
  SetMoneyText();
  // Cleared only after the price has gone into the purse. Until a new price is set, a purse of
  // zero or more passes the affordability test in UpdateBuyButtonState.
  currentPrice = 0;
  isBought = false;
  if (tradeResult) tradeResult->SetText(profit);
  if (totalProfit >= targetProfit && gm) gm->TradeComplete();

  if (gm) gm->RemoveRedline();
  FillImage();
  lastProfit = totalProfit;
  if (haptics) haptics->HapticButtonClick();
  if (gm) gm->ToggleButtons();
}

void UIManager::TradeScreenReady() { tradeScreenReady = true; }

void UIManager::SetBidMoney(int64_t bid) {
  // Moves the bid out of cash: 1000 in cash and a bid of 300 leave 700 and a purse of 300. Any
  // earlier purse is overwritten, not returned, and nothing is saved here.
  bidMoney = bid;
  longMoney -= bid;
  SetMoneyText();
}

void UIManager::ResetBidMoney() {
  longMoney = SaturatingAdd(longMoney, bidMoney);
  SetMoneyText();
}

void UIManager::BidBarOff(bool state) { SetActive(bidBar, state); }

void UIManager::ToggleFillBar(bool state) { SetActive(FillBar, state); }

void UIManager::ToggleStopText(bool state) { SetActive(TaxStopText, state); }

void UIManager::TaxStop() {
  if (GM()) GM()->TaxStopButton();
  SetActive(TaxStopText, false);
}

// Starts the bar moving from its present fill to the new share of the target, restarting any run
// in progress. A total of 50 against a target of 200 gives 0.25; from an empty bar that is 25
// steps of 0.01. The first step is taken at once.
void UIManager::FillImage() {
  if (!fillImage) return;
  float target;
  // A target of zero would divide by zero, so that case shows a full bar when the total has
  // reached the target and an empty one otherwise. A negative total clamps to an empty bar.
  if (targetProfit > 0)
    target = std::clamp(static_cast<float>(totalProfit) / static_cast<float>(targetProfit), 0.0f, 1.0f);
  else
    target = totalProfit >= targetProfit ? 1.0f : 0.0f;
  fillStep_ = (target - fillImage->fillAmount) / static_cast<float>(kFillFrames);
  fillStepsLeft_ = kFillFrames;
  fillStartFrame_ = Time::frameCount();
  StepFillAnimation();
}

void UIManager::StepFillAnimation() {
  if (fillStepsLeft_ <= 0) return;
  --fillStepsLeft_;
  if (fillImage) fillImage->fillAmount = std::clamp(fillImage->fillAmount + fillStep_, 0.0f, 1.0f);
}

void UIManager::UpdateBuyButtonState() {
  GameManager* gm = GM();
  if (!gm || !gm->IsGameplay()) return;
  // Affordability matters only before buying. While a position is held, the purse has already paid
  // and may well be below the price, so the text stays white and the buy button is left alone.
  if (!isBought && bidMoney < currentPrice) {
    if (bidText) bidText->color = Color::red();
    gm->ToggleBuyButton(false);
  } else {
    if (bidText) bidText->color = Color::white();
    if (!isBought) gm->ToggleBuyButton(true);
  }
}

void UIManager::Update() {
  // A sale pressed on the desk is handled before the updates of its frame, which already had
  // its step; the next one belongs to the next frame.
  if (Time::frameCount() != fillStartFrame_) StepFillAnimation();
  UpdateBuyButtonState();
}

// ---- cash and coins ----

void UIManager::AddMyMoney(int64_t amount) {
  if (dashboardManager) dashboardManager->CheckAvailableUpgrades();
  // Restarts the sound count; it must come before PlayMoneySound, which counts its own plays in
  // this field.
  num = 0;
  longMoney = SaturatingAdd(longMoney, amount);
  // One run of five coin sounds, counted from the latest increase.
  CancelInvoke("PlayMoneySound");
  PlayMoneySound();
  SetMoneyText();
  // The flush below also commits store changes made just before this call, which AddEarnings
  // relies on when it deletes the pending purse.
  PlayerPrefs::SetString(Consts::LONGMONEY, std::to_string(longMoney));
  PlayerPrefs::Save();
}

void UIManager::PlayMoneySound() {
  if (AudioSourceManager::Inst) AudioSourceManager::Inst->PlayAudio(AUDIONAME::GET_MONEY);
  ++num;
  // The first play makes the count 1 and the fifth makes it 5, which ends the chain; the plays are
  // 0.2 seconds apart.
  if (num > 4) return;
  Invoke("PlayMoneySound", 0.2f, [this] { PlayMoneySound(); });
}

// An amount above the cash is refused silently and the cash stays as it was, so a caller must
// check the balance before handing anything over. The money text is not refreshed here.
void UIManager::SpendMoney(int64_t amount) {
  if (longMoney >= amount) longMoney -= amount;
  PlayerPrefs::SetString(Consts::LONGMONEY, std::to_string(longMoney));
  PlayerPrefs::Save();
}

// Adds to the coins rather than replacing them, then saves the progress.
void UIManager::SetBtcAmount(double amount) {
  myBTC += amount;
  SaveGameInfo();
  SetMoneyText();
}

// Like SpendMoney, leaves the balance unchanged when it is too small and reports nothing, but it
// does refresh the texts.
void UIManager::SpendBitcoin(double amount) {
  if (myBTC >= amount) myBTC -= amount;
  SetMoneyText();
  PlayerPrefs::SetString(Consts::BTCAMOUNT, NumberFormat::General(myBTC));
  PlayerPrefs::Save();
}

void UIManager::SetMoneyText() {
  ExactAmount::ShowDollars(moneyText, longMoney);
  ExactAmount::ShowDollarsIn(bidText, "持有:{}", bidMoney);
  ExactAmount::ShowCoins(btcAmount.Get(), myBTC, myBTC > 999 ? Abbr(myBTC) : NumberFormat::Fixed2(myBTC));
}

void UIManager::ChangeTextColor(Text* text, int64_t amount) {
  if (text) text->color = amount < 0 ? Color::red() : Color::green();
}

// ---- the day's target and payout ----

void UIManager::SetTargetProfit() {
  float factor;
  float cap;
  // Without a GameManager the cap is 0, which makes the target 0 from day 4 on; the machine's
  // limit must be in place before the target is drawn.
  const float machineCap = GM() ? static_cast<float>(GM()->maxTradeAmount) : 0.0f;
  if (level <= 3) {
    factor = 0.25f;
    cap = 50;
  } else if (level <= 19) {
    factor = 0.5f;
    cap = machineCap;
  } else if (level <= 49) {
    factor = 0.55f;
    cap = machineCap;
  } else if (level <= 99) {
    factor = 0.6f;
    cap = machineCap;
  } else {
    factor = 0.65f;
    cap = machineCap;
  }
  // On day 2 with 100 in cash this is min(50, 25) = 25, and the target is drawn between 12 and 25,
  // since the halving below is an integer division. On day 10 with 1000 in cash and a machine
  // limit of 300, it is min(300, 500) = 300, drawn between 150 and 300.
  const float m = std::min(cap, factor * static_cast<float>(longMoney));
  maxTarget = TruncateToInt32(m);
  const float drawn = Random::Range(static_cast<float>(maxTarget / 2), static_cast<float>(maxTarget));
  targetProfit = TruncateToInt64(drawn);
  // Day 1 has a fixed target, but maxTarget still comes from the cash and is what
  // CalculateFreeMoney draws from.
  if (level == 1) targetProfit = 35;

  ExactAmount::ShowDollarsIn(targetText, "赚取 {} 收益!", targetProfit);
  if (profitText) {
    ExactAmount::ShowNumberIn(profitText, "目标:+$0/{}", targetProfit);
    profitText->color = Color::white();
  }
  if (fillImage) fillImage->fillAmount = 0;
}

int64_t UIManager::CalculateFreeMoney() {
  const float drawn = Random::Range(static_cast<float>(maxTarget / 2), static_cast<float>(maxTarget));
  const int64_t v = TruncateToInt64(drawn);
  // Rounds down to a multiple of ten: a draw of 37 gives 30. A draw below 10 gives 0, which keeps
  // the free money button hidden.
  return v - v % 10;
}

void UIManager::AddEarnings() {
  // A day that was not passed pays back what is left in the purse; a passed day pays teProfit
  // instead and draws a new free money amount.
  if (!levelPassed) {
    AddMyMoney(bidMoney);
    return;
  }
  // Paid now: the pending purse leaves the store in the same save as the cash it becomes.
  PlayerPrefs::DeleteKey(kWonPurseKey);
  AddMyMoney(teProfit);
  freeMoneyRewardAmount = CalculateFreeMoney();
}

void UIManager::BonusAddMoney() { AddMyMoney(bonusEarnings); }

void UIManager::CollectMoneyEffect() {
  if (moneyCollected) return;
  if (haptics) haptics->HapticMoneyCollect();
  if (moneyCollectScript) moneyCollectScript->CollectMoney();
  moneyCollected = true;
}

// The flag blocks a second payout from repeated presses. It is shared with CollectMoneyEffect and
// the bonus version, so whichever runs first shuts out the others until it is cleared. The cash
// itself arrives one second after the effect starts.
void UIManager::CollectMoneyEffectWithMoney() {
  if (moneyCollected) return;
  if (haptics) haptics->HapticMoneyCollect();
  if (moneyCollectScript) moneyCollectScript->CollectMoney();
  Invoke("AddEarnings", 1.0f, [this] { AddEarnings(); });
  moneyCollected = true;
}

void UIManager::CollectMoneyEffectBonusLevel() {
  if (moneyCollected) return;
  if (haptics) haptics->HapticMoneyCollect();
  if (moneyCollectScript) moneyCollectScript->CollectMoney();
  // bonusEarnings is read when the delay ends, so it must hold its final value by then.
  Invoke("BonusAddMoney", 1.0f, [this] { BonusAddMoney(); });
  moneyCollected = true;
}

// Plays even when money was already collected, yet sets the flag, so it blocks the guarded effects
// that follow.
void UIManager::CollectMoneyEffectGift() {
  if (haptics) haptics->HapticMoneyCollect();
  if (moneyCollectScript) moneyCollectScript->CollectMoney();
  moneyCollected = true;
}

void UIManager::CollectMoneyEffectBitcoin() {
  if (haptics) haptics->HapticMoneyCollect();
  if (moneyCollectScript) moneyCollectScript->CollectMoney();
  SetMoneyText();
}

void UIManager::UpdateTotalMoneyText() { ExactAmount::ShowDollars(totalProfitText, teProfit); }

void UIManager::ShowFreeMoneyRewardButton(bool show) {
  // The key stores the day of the last payout. Its default of 0 can't equal a day of 3 or more, so
  // a save without the key counts as not yet taken.
  const bool available = level >= 3 && freeMoneyRewardAmount > 0 && PlayerPrefs::GetInt(kFreeMoneyDayKey, 0) != level;
  const bool adLoaded = AdManager::instance && AdManager::instance->hasRewarded;
  if (show && available && adLoaded && menuSelect == MenuSelect::start) {
    SetActive(getFreeMoney, true);
    ExactAmount::ShowDollars(freeMoneyText, freeMoneyRewardAmount);
  } else {
    SetActive(getFreeMoney, false);
  }
}

// ---- trade machine upgrade offer ----

void UIManager::CheckTradeMachineUpgrade() {
  if (level != 25 && level != 50 && level != 75 && level != 100) return;
  const std::string pc = PlayerPrefs::GetString(Consts::PC, "10000");
  // Days 25, 50, 75 and 100 map to tiers 1 to 4, each an index into the status string. The default
  // string marks only tier 0 as owned.
  const size_t tier = static_cast<size_t>(level / 25);
  // A status string too short to hold the tier counts the tier as not owned.
  if (tier < pc.size() && pc[tier] != '0') return;
  SetPopupOn();
  // The offer appears in two timed stages: 0.75 seconds to the camera or desk move in
  // ShowUpgradePopUp, then one more second to the window. DropTradeMachineOffer has to cancel both
  // by these names.
  Invoke("ShowUpgradePopUp", 0.75f, [this] { ShowUpgradePopUp(); });
  const int64_t limit = GM() ? GM()->GetTradeLimit(static_cast<int32_t>(tier)) : 0;
  ExactAmount::ShowDollarsIn(tradeUpgradeText, "提高交易限额至 {}", limit);
}

void UIManager::DropTradeMachineOffer() {
  const bool pending = IsInvoking("ShowUpgradePopUp") || IsInvoking("SetTradeUpgradePopupOn");
  const bool shown = tradeUpgradePopup && tradeUpgradePopup->activeSelf();
  // Leaves early when no offer is waiting or open, so that popUpOn is not cleared while it belongs
  // to another popup.
  if (!pending && !shown) return;
  CancelInvoke("ShowUpgradePopUp");
  CancelInvoke("SetTradeUpgradePopupOn");
  if (shown) Oru::ADManager::Instance().CloseAd("load_msg");
  SetActive(tradeUpgradePopup, false);
  popUpOn = false;
}

void UIManager::ShowUpgradePopUp() {
  Invoke("SetTradeUpgradePopupOn", 1.0f, [this] { SetTradeUpgradePopupOn(); });
  if (GM()) GM()->MoveToUpgradeMachinePosition();
}

void UIManager::SetTradeUpgradePopupOn() {
  SetActive(tradeUpgradePopup, true);
  Vek::EventManager::eventManager.DispatchEvent("OPENYUANS");
}

// Both answers close the window and release the popup state; only true goes on to upgrade the
// machine.
void UIManager::TradeMachineUpgradeDecision(bool state) {
  Oru::ADManager::Instance().CloseAd("load_msg");
  SetActive(tradeUpgradePopup, false);
  SetPopupOff();
  if (state && GM()) GM()->UpgradeMachine();
}
