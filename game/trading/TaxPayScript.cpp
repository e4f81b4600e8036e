/*
 * Runs the tax gauge. Update swings time between 0 and 1 and moves the arrow with it; Stop freezes
 * it and turns the position into a rate from 0 to 50 percent. Half a second later the result menu
 * counts up the three amounts, and two seconds after that CallEnd reports to GameManager.
 * moneyAmount must be set before Stop, and OnEnable rearms the gauge.
 */
#include "game/trading/TaxPayScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/ExactAmount.h"
#include "game/core/UIManager.h"
#include "game/trading/GameManager.h"

using namespace engine;

std::string TaxPayScript::RateText(int32_t rate) { return "%" + AbbrevationUtility::AbbreviateNumber(rate); }

void TaxPayScript::OnEnable() {
  if (menus.size() > 0 && menus[0]) menus[0]->SetActive(true);
  if (menus.size() > 1 && menus[1]) menus[1]->SetActive(false);
  stop = false;
  time = 0;
  direction = 1;
}

void TaxPayScript::Update() {
  if (stop) return;
  float a = 1;
  if (UIManager::instance && UIManager::instance->level >= 20 && curve.length() > 0) a = curve.Evaluate(time);
  time += Time::deltaTime() * a * static_cast<float>(direction) * 1.5f;
  // The turn is decided before the clamp: 1.02 flips the direction and is then held at 1, which
  // the strict test does not flip again.
  if (time > 1 || time < 0) direction = -direction;
  time = std::clamp(time, 0.0f, 1.0f);
  if (arrow) arrow->anchoredPosition = {kArrowStartX + time * kArrowTravel, kArrowY};
  if (buttonText) buttonText->text = RateText(static_cast<int32_t>(std::floor(time * 50)));
}

void TaxPayScript::Stop() {
  if (stop) return;  // a second tap must not report the tax twice
  stop = true;
  int32_t rate = static_cast<int32_t>(std::clamp(time * 0.5f, 0.0f, 1.0f) * 100.0f);
  if (buttonText) buttonText->text = RateText(rate);
  float share = static_cast<float>(rate) / 100.0f;
  // For 101 at time 0.5 the rate is 25 and the tax -25.25; floor makes it -26, so the balance is
  // 75.
  float tax = share * static_cast<float>(-moneyAmount);
  taxAmount = static_cast<int64_t>(std::floor(tax));
  balanceAmount = moneyAmount + taxAmount;
  Invoke("SetResultTexts", 0.5f, [this] { SetResultTexts(); });
}

void TaxPayScript::SetResultTexts() {
  if (menus.size() > 0 && menus[0]) menus[0]->SetActive(false);
  if (menus.size() > 1 && menus[1]) menus[1]->SetActive(true);
  StartRoutine(RunningNumbers(beforeTaxText, moneyAmount));
  StartRoutine(RunningNumbers(taxAmountText, taxAmount));
  StartRoutine(RunningNumbers(balanceText, balanceAmount));
  Invoke("CallEnd", 2, [this] { CallEnd(); });
}

void TaxPayScript::CallEnd() {
  if (GameManager::instance) GameManager::instance->TaxComplete(balanceAmount, taxAmount);
}

Routine TaxPayScript::RunningNumbers(Ref<Text> _text, int64_t _amount) {
  int64_t magnitude = _amount < 0 ? -_amount : _amount;
  // About a hundredth of the amount per frame, kept between 1 and 100000, so 1000 counts up in
  // steps of 10. The line after the loop writes the final amount, which the loop itself never
  // shows.
  int64_t step = static_cast<int64_t>(std::ceil(std::clamp(static_cast<float>(magnitude) / 100.0f, 1.0f, 100000.0f)));
  int64_t count = 0;
  std::string sign = _amount < 0 ? "-" : "";
  while (magnitude > count) {
    if (_text) _text->text = sign + "$" + AbbrevationUtility::AbbreviateNumber(static_cast<double>(count));
    count += step;
    co_await NextFrame{};
  }
  ExactAmount::ShowPlain(_text, sign + "$" + AbbrevationUtility::AbbreviateNumber(static_cast<double>(magnitude)),
                         sign + "$" + ExactAmount::Grouped(static_cast<uint64_t>(magnitude)));
}
