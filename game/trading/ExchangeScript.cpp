/*
 * Runs the currency exchange as three states: the card is pushed in, the rate drifts until the
 * player presses the button, and the bills are paid out one by one. SetEuro must come first, as it
 * sets the amount and resets the machine. ExecuteGameState makes each transition and shows the
 * matching menu. While in Exchange, Update keeps a drift routine going that rewrites rate and
 * dollarAmount; the press freezes them, and WithdrawMoney finally reports the result to the
 * GameManager.
 */
#include "game/trading/ExchangeScript.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/ExactAmount.h"
#include "game/core/UIManager.h"
#include "game/services/HapticsManager.h"
#include "game/trading/AttentionAnimation.h"
#include "game/trading/GameManager.h"

using namespace engine;

namespace {

// The sign of a number as the drift uses it: zero counts as positive.
float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

int32_t Level() { return UIManager::instance ? UIManager::instance->level : 1; }

}  // namespace

// The pulse loops without end on a shared material, so it has to be stopped explicitly.
void ExchangeScript::OnDestroy() {
  if (slotColorTween) slotColorTween->Kill();
}

void ExchangeScript::SetEuro(int64_t _euro) {
  euroAmount = _euro;
  int32_t currency = Random::Range(0, 5);
  // Keeps the index within 0 to 4 before it is used on moneySymbols.
  if (currency < 0 || currency > 4) currency = 0;
  const std::string& symbol = moneySymbols[static_cast<size_t>(currency)];
  ExactAmount::ShowPlain(euroText, symbol + AbbrevationUtility::AbbreviateNumber(static_cast<double>(euroAmount)),
                         symbol + ExactAmount::Grouped(ExactAmount::Magnitude(euroAmount)));
  if (exchangeTypeText) exchangeTypeText->text = "货币兑换";
  StartExchange();
}

void ExchangeScript::StartExchange() {
  // The colour is set before ResetAll, which stores it as slotStartColor. Otherwise a shade left
  // over from an earlier pulse could be taken as the resting colour.
  if (slotMaterial) slotMaterial->color = kSlotGreen;
  ResetAll();
}

void ExchangeScript::ResetAll() {
  if (slotMaterial) {
    slotStartColor = slotMaterial->color;
    if (slotColorTween) slotColorTween->Kill();
    slotColorTween = DOColor(*slotMaterial, darkGreen, 0.5f)->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
    // The material is shared and outlives the scene: tie the pulse to this machine.
    slotColorTween->SetTarget(static_cast<const Object*>(this));
  }
  haptics = HapticsManager::instance;
  rate = Random::Range(0.75f, 1.25f);
  changingRate = false;
  cardMovement = 0;
  for (auto& m : menus) SetActive(m, false);
  if (card) card->SetLocalPosition(cardStartingPosition);
  ExecuteGameState(GameState::InsertCard);
  moneyCount = 0;
}

void ExchangeScript::ExecuteGameState(GameState _state) {
  // Hiding all menus first leaves at most one visible: entry 0 for the card, 1 for the exchange
  // and 2 for the payout.
  for (auto& m : menus) SetActive(m, false);
  switch (_state) {
    case GameState::InsertCard:
      if (!menus.empty()) SetActive(menus[0], true);
      state = GameState::InsertCard;
      if (buttonAnimation) buttonAnimation->gameObject()->SetActive(false);
      break;
    case GameState::Exchange:
      if (slotColorTween) slotColorTween->Kill();
      slotColorTween.reset();
      if (buttonAnimation) buttonAnimation->gameObject()->SetActive(true);
      if (menus.size() > 1) SetActive(menus[1], true);
      state = GameState::Exchange;
      PlayButtonAnimation();
      break;
    case GameState::Complete:
      if (menus.size() > 2) SetActive(menus[2], true);
      StopButtonAnimation();
      WithdrawMoney();
      state = GameState::Complete;
      break;
  }
}

void ExchangeScript::Update() {
  // Holding the pointer, or Space on a keyboard, pushes the card in.
  if (state == GameState::InsertCard && (Input::GetMouseButton(0) || Input::GetKey(KeyCode::Space))) InsertCard();
  // changingRate keeps a second routine from starting beside the first. When one reaches its
  // target, the flag clears and a later Update starts another with a new target.
  if (state == GameState::Exchange && !changingRate) StartRoutine(ChangeRateAsync());
}

void ExchangeScript::InsertCard() {
  // At 0.15 units a second, passing the 0.23 threshold takes about 1.5 seconds of holding.
  // Progress is kept when the player lets go.
  float step = Time::deltaTime() * 0.15f;
  cardMovement += step;
  if (card) card->SetPosition(card->position() + Vector3{0, 0, -step});
  if (haptics) haptics->HapticCardEntering();
  if (cardMovement > 0.23f) {
    // The colour stays put because ExecuteGameState kills the pulse within this same call, before
    // it can write again.
    if (slotMaterial) slotMaterial->color = slotStartColor;
    if (haptics) haptics->HapticCardEntered();
    ExecuteGameState(GameState::Exchange);
  }
}

// Moves the rate towards a random target by a fixed step per frame and stops within 0.05 of it.
// From 1.00 to a target of 1.20 at 0.005 a step, that is about 30 frames, ending near 1.15.
Routine ExchangeScript::ChangeRateAsync() {
  changingRate = true;
  targetRate = Random::Range(0.75f, 1.25f);
  const float increment = Level() >= 20 ? 0.0065f : 0.005f;
  bool first = true;
  for (;;) {
    // The distance test is skipped on the first pass, so a target that is already close still
    // gives one step and one frame of waiting.
    if (!first && std::fabs(targetRate - rate) <= 0.05f) break;
    first = false;
    // A press leaves rate and dollarAmount at their last values, which become the payout. Routines
    // started during the delay before Complete also end here without touching them.
    if (buttonClicked) break;
    rate += increment * Sign(targetRate - rate);
    dollarAmount = static_cast<int64_t>(std::floor(rate * static_cast<float>(euroAmount)));
    if (dollarText) {
      dollarText->color = rate >= 1 ? Color::green() : Color::red();
      ExactAmount::ShowDollars(dollarText, dollarAmount);
    }
    SetGauge();
    co_await NextFrame{};
  }
  changingRate = false;
}

// The factor 4 maps a deviation of 0.25 to a full bar: 1.10 fills green to 0.4 and 0.75 fills red
// completely. At exactly 1 both are empty.
void ExchangeScript::SetGauge() {
  if (!green || !red) return;
  if (rate > 1) {
    red->fillAmount = 0;
    green->fillAmount = (rate - 1) * 4;
  } else {
    green->fillAmount = 0;
    red->fillAmount = (1 - rate) * 4;
  }
}

bool ExchangeScript::ButtonActive() const { return state == GameState::Exchange && !buttonClicked; }

void ExchangeScript::Exchange() {
  // One press per day: a second one would dispense and report twice.
  if (!ButtonActive()) return;
  // The payout waits, leaving the frozen rate on display; the state stays Exchange until then, so
  // buttonClicked is what blocks another press.
  Invoke("DelayedExecute", 1, [this] { DelayedExecute(); });
  if (buttonAnimation) {
    buttonAnimation->DOPause();
    buttonAnimation->DORewind();
  }
  buttonClicked = true;
  if (HapticsManager::instance) HapticsManager::instance->HapticButtonClick();
}

void ExchangeScript::DelayedExecute() { ExecuteGameState(GameState::Complete); }

void ExchangeScript::PlayButtonAnimation() {
  if (buttonAnimation) buttonAnimation->DOPlay();
}

void ExchangeScript::StopButtonAnimation() {
  if (!buttonAnimation) return;
  buttonAnimation->DORewind();
  buttonAnimation->DOKill();
}

// Pays out one bill per call and is called again when that bill has moved, until kBillCount is
// reached. Callers must reset moneyCount to 0 first, as ResetAll does.
void ExchangeScript::WithdrawMoney() {
  if (moneyCount < kBillCount) {
    ++moneyCount;
    GameObject* bill = money && dispenser ? money(dispenser.Get()) : nullptr;
    // The integer division drops the remainder: for 1234 each bill adds 123, so the third shows
    // 369. The exact amount replaces this running total after the last bill.
    ExactAmount::ShowDollars(resultMoney, static_cast<int64_t>(moneyCount) * (dollarAmount / 10));
    if (bill) {
      bills_.emplace_back(bill);
      Transform& t = *bill->transform();
      t.SetLocalPosition({0, 0, 0});
      // Only this tween carries the callback, so each bill triggers one successor although two
      // tweens move it.
      DOMoveZ(t, t.position().z + 0.22f, 0.25f)->OnComplete([this] { WithdrawMoney(); });
      // Each bill rises 0.01 higher than the one before, which stacks them; the third goes up by
      // 0.03.
      DOMoveY(t, t.position().y + static_cast<float>(moneyCount) * 0.01f, 0.25f);
    } else {
      // Without a bill to move, the next one follows after the same time.
      Invoke("WithdrawMoney", 0.25f, [this] { WithdrawMoney(); });
    }
    if (HapticsManager::instance) HapticsManager::instance->HapticMoneyWithdraw();
    return;
  }
  ExactAmount::ShowDollars(resultMoney, dollarAmount);
  // The second value is the gain over the amount brought in, negative for a rate below 1: 900 for
  // 1000 reports -100.
  if (GameManager::instance) GameManager::instance->ExchangeComplete(dollarAmount, dollarAmount - euroAmount);
}
