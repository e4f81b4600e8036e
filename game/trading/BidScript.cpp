/*
 * Works out how much the player can stake and turns a choice into a bid. OnEnable refreshes money,
 * maxMoney and the captions and selects the plain or the ad version of all in. ChooseBid then
 * computes the stake from that stored money, so SetTexts has to run before a choice is made.
 */
#include "game/trading/BidScript.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/ExactAmount.h"
#include "game/core/UIManager.h"
#include "game/services/HapticsManager.h"
#include "game/trading/GameManager.h"

using namespace engine;

namespace {

std::string Abbrev(double v) { return AbbrevationUtility::AbbreviateNumber(v); }

int32_t Level() { return UIManager::instance ? UIManager::instance->level : 1; }

void ButtonClick() {
  if (HapticsManager::instance) HapticsManager::instance->HapticButtonClick();
}

}  // namespace

// Rounds up to a whole amount: a quarter of 1001 is 250.25 and gives 251.
int64_t BidScript::Stake(float fraction, int64_t amount) {
  return static_cast<int32_t>(std::ceil(fraction * static_cast<float>(amount)));
}

void BidScript::OnEnable() {
  SetTexts();
  bool adVariant = Level() > kLastPlainAllInLevel;
  if (allInRv) allInRv->SetActive(adVariant);
  if (allInNoRv) allInNoRv->SetActive(!adVariant);
  if (allInActivator) allInActivator->SetEnabled(adVariant);
  // The plain variant has its activator switched off, so the button is made pressable here
  // directly.
  if (!adVariant && allInButton) allInButton->SetInteractable(true);
}

void BidScript::SetTexts() {
  maxMoney = GameManager::instance ? GameManager::instance->maxTradeAmount : 0;
  float cash = UIManager::instance ? static_cast<float>(UIManager::instance->longMoney) : 0.0f;
  // Cash of 900 against a limit of 500 gives 500. The inner max keeps the upper bound from falling
  // below zero, because std::clamp needs its bounds in order.
  money = static_cast<int64_t>(std::clamp(cash, 0.0f, static_cast<float>(std::max<int64_t>(maxMoney, 0))));
  auto caption = [&](size_t i) { return i < texts.size() ? texts[i].Get() : nullptr; };
  auto share = [&](size_t i, float fraction) {
    // The caption amount is rounded down: a quarter of 1001 is shown as 250.
    const double stake = std::floor(static_cast<float>(money) * fraction);
    ExactAmount::ShowPlain(caption(i), "$" + Abbrev(stake), ExactAmount::FullDollars(static_cast<int64_t>(stake)));
  };
  share(0, 0.25f);
  share(1, 0.5f);
  // Equality means the machine's limit is what caps the stake, so the limit is named; with less
  // cash than that, the caption says that everything goes in.
  if (money == maxMoney)
    ExactAmount::ShowNumberIn(caption(2), "最大限额 ${}", maxMoney);
  else if (Text* all = caption(2))
    all->text = "全部投入";
}

void BidScript::ChooseBid(int32_t index) {
  GameManager* gm = GameManager::instance;
  switch (index) {
    case 0:
      bidAmount = 0.25f;
      if (gm) gm->BidComplete(Stake(0.25f, money));
      ButtonClick();
      break;
    case 1:
      bidAmount = 0.5f;
      if (gm) gm->BidComplete(Stake(0.5f, money));
      ButtonClick();
      break;
    case 2: {
      bidAmount = 1;
      int64_t stake = Stake(1, money);
      if (Level() > kLastPlainAllInLevel) {
        // The stake is handed to the GameManager before the ad is requested, and BidComplete is
        // not called on this path. The level test matches the one in OnEnable, so the press
        // behaves like the variant on display.
        if (gm) gm->SetBidBeforeAd(stake);
        ButtonClick();
        if (UIManager::instance) UIManager::instance->ShowRewarded(UIManager::RewardedAds::AllIn);
      } else {
        if (gm) gm->BidComplete(stake);
        ButtonClick();
      }
      break;
    }
    default:
      break;
  }
}
