/*
 * Runs the gift window, where a saved fill percentage grows from visit to visit and a prize wheel
 * can be spun. OnEnable resets the visit, adds the opening step and brings up the buttons when the
 * fill animation ends. Spin draws the segment first and turns the wheel to it, then Award pays
 * that segment once the turn completes. spinning_ and spinCount keep spins from overlapping or
 * exceeding the limit. Delayed calls are named so that later steps can cancel them.
 */
#include "game/possessions/SpinTheWheel.h"

#include <algorithm>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AbbrevationUtility.h"
#include "game/core/ExactAmount.h"
#include "game/core/Tr.h"
#include "game/core/UIManager.h"
#include "game/services/OruADManager.h"
#include "game/services/VekADManager.h"

using namespace engine;

bool SpinTheWheel::AdState = false;

namespace {
constexpr const char* kGift = "gift";
// Five openings fill an empty box. With one ad step after each opening two are enough: 20, 50, 70,
// 100.
constexpr int32_t kOpenStep = 20;
constexpr int32_t kAdStep = 30;
constexpr float kFillSeconds = 1.0f;
constexpr float kSpinSeconds = 8.0f;

UIManager* UI() { return UIManager::instance; }

void SetActive(const Ref<Button>& b, bool on) {
  if (b) b->gameObject()->SetActive(on);
}
}  // namespace

void SpinTheWheel::OnEnable() {
  spinCount = 0;
  spinning_ = false;
  SetRewards();
  percent = std::clamp(PlayerPrefs::GetInt(kGift, 0), 0, 100);
  SetActive(openGiftButton, false);
  SetActive(accelerateButton, false);
  if (spinButtonText) spinButtonText->text = "旋转轮盘";
  if (continueButton) continueButton->SetActive(false);
  Invoke("ShowContinue", 1.0f, [this] {
    if (continueButton) continueButton->SetActive(true);
  });
  // The image covers the unfilled part, so 30 percent gives 0.7 and a full box gives 0. It is set
  // to the old value first, so that IncreasePercent can animate from there.
  if (fillImage) fillImage->fillAmount = 1 - static_cast<float>(percent) / 100;
  IncreasePercent(kOpenStep, true);
  AdState = false;
}

void SpinTheWheel::OnDisable() {
  // The pending calls capture this object and would otherwise show buttons or close the window
  // after it has been disabled.
  CancelInvoke();
  Oru::ADManager::Instance().CloseAd("load_msg");
}

void SpinTheWheel::StorePercent() {
  PlayerPrefs::SetInt(kGift, percent);
  PlayerPrefs::Save();
}

void SpinTheWheel::IncreasePercent(int32_t step, bool shake) {
  // The upper clamp makes a full box exactly 100, which the equality tests elsewhere rely on: 90 +
  // 20 is stored as 100.
  percent = std::clamp(percent + step, 0, 100);
  if (percentText) percentText->text = percent >= 100 ? std::string() : std::to_string(percent) + "%";
  // Saved before the animation starts, so closing the window in mid-fill does not lose the step.
  StorePercent();
  if (!fillImage) {
    ShowButtons(percent >= 100);
    return;
  }
  auto tween = DOFillAmount(*fillImage, 1 - static_cast<float>(percent) / 100, kFillSeconds);
  if (shake) {
    tween->OnComplete([this] {
      if (giftObject) DOPunchRotation(*giftObject, {0, 0, 2}, 2, 10, 1);
      ShowButtons(percent >= 100);
    });
  } else {
    tween->OnComplete([this] {
      // Below 100 the buttons stay as they are; only a box that has become full swaps them.
      if (percent == 100) ShowButtons(true);
    });
  }
}

void SpinTheWheel::ShowButtons(bool full) {
  // A fill animation can end while the wheel is turning, and without this check it would bring the
  // buttons back in mid-spin.
  if (spinning_) return;
  SetActive(openGiftButton, full);
  SetActive(accelerateButton, !full);
}

void SpinTheWheel::IncreaseAfterAd() { IncreasePercent(kAdStep, false); }

void SpinTheWheel::OpenGift() {
  // Resets only the stored value. The percent field stays at 100 until OnEnable reads the store
  // again, so the open window still counts as full.
  PlayerPrefs::SetInt(kGift, 0);
  PlayerPrefs::Save();
}

void SpinTheWheel::CloseWindow() {
  if (percent == 100) OpenGift();
  if (UI()) UI()->ClosedGiftWindow();
  gameObject()->SetActive(false);
  if (!AdState) Vek::ADManager::Instance().OpenAd("level_win");
}

void SpinTheWheel::UnlockGiftAfterAd() { Spin(); }

void SpinTheWheel::ShowUnlockButton() {
  SetActive(openGiftButton, true);
  SetActive(accelerateButton, false);
}

// Returns the first segment whose running total exceeds r. With weights {10, 0, 30}, r from 0 to 9
// gives 0 and r from 10 to 39 gives 2, so a zero weight is skipped. If no total exceeds r, as when
// all weights are zero, the last segment is returned.
int32_t SpinTheWheel::IndexForDraw(const std::vector<int32_t>& weights, int32_t r) {
  int32_t running = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    if (running > r) return static_cast<int32_t>(i);
  }
  return weights.empty() ? 0 : static_cast<int32_t>(weights.size()) - 1;
}

int32_t SpinTheWheel::GetRandomRewardIndex() const {
  const int32_t sum = std::accumulate(probabilityList.begin(), probabilityList.end(), 0);
  const int32_t r = sum > 0 ? Random::Range(0, sum) : 0;
  return IndexForDraw(probabilityList, r);
}

void SpinTheWheel::Spin() {
  if (spinning_ || spinCount >= kMaxSpins) return;
  spinning_ = true;
  // A ShowContinue still pending from OnEnable or Award would put the button back during the turn.
  CancelInvoke("ShowContinue");
  if (continueButton) continueButton->SetActive(false);
  SetActive(openGiftButton, false);
  SetActive(accelerateButton, false);
  rewardIndex = GetRandomRewardIndex();
  Log::Debug("抽中奖品:" + std::to_string(rewardIndex));
  // Segments are 45 degrees wide, and the random part stops 5 degrees short of either edge. Index
  // 3 ends between 140 and 175 degrees after the five full turns.
  const float angle = Random::Range(5.0f, 40.0f) + 1800 + static_cast<float>(rewardIndex) * 45;
  if (wheel) {
    // Whatever angle the wheel rests at, it stops at the same orientation: 1800 is five turns.
    DOLocalRotate(*wheel, {0, 0, angle}, kSpinSeconds, RotateMode::FastBeyond360)
        ->SetEase(easeCurve)
        ->OnComplete([this] { Award(); });
  }
  // Must be raised before Award runs, because Award compares it with the limit. The tween calls
  // Award later; without a wheel it is called directly below.
  spinCount += 1;
  if (!wheel) Award();
}

double SpinTheWheel::CoinPrize(double coins) { return std::max(coins * 0.25, 4.0); }

// A quarter of the cash in whole dollars, but at least 1000: 40000 gives 10000, while 3000 would
// give 750 and is raised to 1000.
int64_t SpinTheWheel::CashPrize(int64_t cash) { return std::max<int64_t>(cash / 4, 1000); }

void SpinTheWheel::Award() {
  spinning_ = false;
  UIManager* ui = UI();
  if (spinCount >= kMaxSpins) {
    Invoke("CloseWindow", 2.0f, [this] { CloseWindow(); });
  } else {
    SetActive(openGiftButton, true);
    SetActive(accelerateButton, false);
    if (spinButtonText) spinButtonText->text = tr("再次旋转！\n{}/2", spinCount);
    Invoke("ShowContinue", 2.0f, [this] {
      if (continueButton) continueButton->SetActive(true);
    });
  }
  if (!ui) return;
  const double coins = CoinPrize(ui->myBTC);
  const int64_t cash = CashPrize(ui->longMoney);
  Log::Debug("发放奖励：" + std::to_string(rewardIndex));
  switch (rewardIndex) {
    case 0:
    case 5: {
      ui->ShowGift(rewardIndex == 0 ? 1 : 0);
      // Read straight after ShowGift to learn whether a gift was handed out; if not, the full cash
      // prize replaces it.
      if (!ui->giftGiven) {
        PayInsteadOfGift(cash);
        return;
      }
      // The showcase finishes the gift window; a full box is used up.
      CancelInvoke();
      // This path does not go through CloseWindow, so the full box has to be emptied here.
      if (percent == 100) OpenGift();
      gameObject()->SetActive(false);
      return;
    }
    case 1:
      // The amount is already a quarter of the balance, and this takes a quarter of that. With
      // 40000 in cash, segments 1, 7 and 3 pay 2500, 5000 and 10000.
      ui->AddMyMoney(cash / 4);
      break;
    case 2:
      ui->SetBtcAmount(coins);
      break;
    case 3:
      ui->AddMyMoney(cash);
      break;
    case 4:
      ui->SetBtcAmount(coins * 0.25);
      break;
    case 6:
      ui->SetBtcAmount(coins * 0.5);
      break;
    case 7:
      ui->AddMyMoney(cash / 2);
      break;
    default:
      break;
  }
  ui->CollectMoneyEffectGift();
}

void SpinTheWheel::PayInsteadOfGift(int64_t cash) {
  UIManager* ui = UI();
  Log::Info("gift wheel: nothing left to give for segment " + std::to_string(rewardIndex) + "; paying " +
            std::to_string(cash) + " instead");
  ui->AddMyMoney(cash);
  ui->CollectMoneyEffectGift();
  SetActive(openGiftButton, false);
  ExactAmount::ShowDollarsIn(spinButtonText, "已全部拥有，改发 {}", cash);
  // Drops the call Award has just scheduled, whether ShowContinue or CloseWindow, so that the
  // window closes once, 2 seconds from now. Any spin left over is given up.
  CancelInvoke();
  Invoke("CloseWindow", 2.0f, [this] { CloseWindow(); });
}

void SpinTheWheel::SetRewards() {
  UIManager* ui = UI();
  const double btc = ui ? ui->myBTC : 0;
  const double cash = ui ? static_cast<double>(ui->longMoney) : 0;
  const double c = std::max(btc * 0.25, 4.0);
  const double m = std::max(cash * 0.25, 1000.0);
  // The labels use the same quarter, half and full shares as Award. With 20 coins the full prize
  // is 5, and the labels read from 1.25, 2.5 and 5.
  const double coinSteps[3] = {c * 0.25, c * 0.5, c};
  const double cashSteps[3] = {m * 0.25, m * 0.5, m};
  for (size_t i = 0; i < 3; ++i) {
    if (btcTexts[i]) btcTexts[i]->text = AbbrevationUtility::AbbreviateNumber(coinSteps[i]) + " Btc";
    if (moneyTexts[i]) moneyTexts[i]->text = "$" + AbbrevationUtility::AbbreviateNumber(cashSteps[i]);
  }
}
