#pragma once
// The gift window with its prize wheel (the game controller's giftScript). Each opening fills the
// gift box by 20 % (kept under "gift"); a rewarded ad fills it by 30 %. A full box is unlocked
// with a rewarded ad that spins a wheel of eight weighted segments: cash, coins, or a car or boat
// shown in the trading day's gift showcase. At most three spins per window.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class GameObject;
class RectTransform;
class Image;
class Text;
class Button;
}  // namespace engine

class SpinTheWheel : public engine::Behaviour {
 public:
  static constexpr int kSegments = 8;
  static constexpr int kMaxSpins = 3;

  engine::Ref<engine::RectTransform> wheel;
  engine::Ref<engine::Image> fillImage;
  engine::Ref<engine::RectTransform> giftObject;
  engine::Ref<engine::GameObject> continueButton;
  engine::Ref<engine::Button> accelerateButton;
  engine::Ref<engine::Button> openGiftButton;
  engine::Ref<engine::Text> percentText;
  engine::Ref<engine::Text> spinButtonText;
  engine::Ease easeCurve = engine::Ease::OutQuart;
  int32_t percent = 0;
  std::array<engine::Ref<engine::Text>, 3> btcTexts;
  std::array<engine::Ref<engine::Text>, 3> moneyTexts;
  std::vector<int32_t> probabilityList{1, 150, 15, 15, 150, 5, 80, 80};
  int32_t rewardIndex = 0;
  int32_t spinCount = 0;
  static bool AdState;

  // The opening steps run each time the window is shown.
  void OnEnable() override;
  void OnDisable() override;

  void IncreaseAfterAd();
  void OpenGift();
  void CloseWindow();
  void UnlockGiftAfterAd();
  void ShowUnlockButton();
  void Spin();
  void SetRewards();

  // The segment for a draw r in [0, sum of weights): the first whose running total exceeds r.
  static int32_t IndexForDraw(const std::vector<int32_t>& weights, int32_t r);
  int32_t GetRandomRewardIndex() const;
  // The prizes from the current balances: coins max(myBTC / 4, 4), cash max(cash / 4, 1000).
  static double CoinPrize(double coins);
  static int64_t CashPrize(int64_t cash);
  // Pays segment `index` (the award at the end of a spin).
  void Award();

 private:
  void IncreasePercent(int32_t step, bool shake);
  void StorePercent();
  void ShowButtons(bool full);
  // A car or boat segment with nothing left to give pays this cash instead and ends the window.
  void PayInsteadOfGift(int64_t cash);
  bool spinning_ = false;
};
